#include "app/application.h"

#include <QMainWindow>
#include <QtTest>

#include "../view/gl_driver_pin.h"
#include "app/central_widget.h"
#include "view/canvas.h"

namespace {

QMainWindow* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(w)) {
            return window;
        }
    }
    return nullptr;
}

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void showsOneTitledWindowWithTheCanvas() {
        QCOMPARE(qApp->metaObject()->className(), "zv::Application");
        QMainWindow* window = mainWindow();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Chain Pendulum"));
        QCOMPARE(window->minimumSize(), QSize(900, 770));
        QVERIFY(dynamic_cast<zv::CentralWidget*>(window->centralWidget()) != nullptr);
        QCOMPARE(window->centralWidget()->findChildren<zv::Canvas*>().size(), 1);
    }

    void canvasFillsAllButTheTopStripAndRightColumn_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("canvas");
        QTest::addRow("minimum size")
            << QSize(900, 770) << QSize(900, 770) << QRect(0, 50, 600, 720);
        QTest::addRow("wider by 100")
            << QSize(1000, 770) << QSize(1000, 770) << QRect(0, 50, 700, 720);
        QTest::addRow("taller by 30")
            << QSize(900, 800) << QSize(900, 800) << QRect(0, 50, 600, 750);
        QTest::addRow("smaller than the minimum")
            << QSize(800, 700) << QSize(900, 770) << QRect(0, 50, 600, 720);
    }

    void canvasFillsAllButTheTopStripAndRightColumn() {
        QFETCH(QSize, requested);
        QFETCH(QSize, window);
        QFETCH(QRect, canvas);
        QMainWindow* main = mainWindow();
        QVERIFY(main != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        auto* view = main->centralWidget()->findChild<zv::Canvas*>();
        QVERIFY(view != nullptr);
        main->resize(requested);
        QTRY_COMPARE(main->size(), window);
        QTRY_COMPARE(main->centralWidget()->size(), window);
        QTRY_COMPARE(view->geometry(), canvas);
    }
};

}  // namespace

// The application under test is the program's own, built before the test runs.
int main(int argc, char** argv) {
    zv::Application app(argc, argv);
    ApplicationTest test;
    const int status = QTest::qExec(&test, argc, argv);
    zv::test::keepGlDriverLoaded();
    return status;
}

#include "application_test.moc"
