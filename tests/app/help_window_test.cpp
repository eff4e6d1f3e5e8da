#include "app/help_window.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QtTest>

#include "app/help_text.h"
#include "panel/interface.h"

// The help window, opened with F1 from a window of its own on this suite's display, and the
// help's names of the panel's inputs against a panel built here.

namespace {

using zv::HelpWindow;

// A generous bound on waits for the display.
constexpr int TIMEOUT_MS = 30000;

// The number as the help writes a range's ends.
QString number(double value) {
    return QString::number(value);
}

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    // F1 opens the help beside the window, on the side with room, never past the screen's
    // available area; over the window only where neither side has room. (It once opened at
    // the screen's left edge over the window, reaching past the bottom.)
    void opensBesideTheWindowOnTheScreen_data() {
        QTest::addColumn<QRect>("owner");  // the window, from the available area's corner
        QTest::addColumn<bool>("roomBeside");
        QTest::addRow("window at the left") << QRect(0, 0, 900, 770) << true;
        QTest::addRow("window at the right") << QRect(700, 100, 900, 770) << true;
        QTest::addRow("window low on the screen") << QRect(2, 430, 900, 770) << true;
        QTest::addRow("window with a docked view") << QRect(100, 0, 1300, 900) << false;
        QTest::addRow("window as wide as the screen") << QRect(0, 0, 1600, 900) << false;
    }
    void opensBesideTheWindowOnTheScreen() {
        QFETCH(QRect, owner);
        QFETCH(bool, roomBeside);
        QWidget window;
        HelpWindow::installKey(window);
        const QRect area = window.screen()->availableGeometry();
        QVERIFY2(area.width() >= 1600 && area.height() >= 1200, "the display is 1600 by 1200");
        window.setGeometry(owner.translated(area.topLeft()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT((window.activateWindow(), window.isActiveWindow()), TIMEOUT_MS);

        QTest::keyClick(window.windowHandle(), Qt::Key_F1);
        auto* help = window.findChild<HelpWindow*>();
        QVERIFY(help != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(help->isVisible(), TIMEOUT_MS);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect placed = help->frameGeometry();
        QVERIFY2(area.contains(placed), qPrintable(QString("%1,%2 %3x%4")
                                                       .arg(placed.x())
                                                       .arg(placed.y())
                                                       .arg(placed.width())
                                                       .arg(placed.height())));
        const QRect w = window.frameGeometry();
        QVERIFY2(placed.intersects(w) == !roomBeside,
                 qPrintable(QString("%1,%2 %3x%4 against %5,%6 %7x%8")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())
                                .arg(w.x())
                                .arg(w.y())
                                .arg(w.width())
                                .arg(w.height())));
        // Readable: as large as it asks to be, the area allowing.
        QVERIFY(placed.width() >= 480 && placed.height() >= 500);
    }

    // The help names each input by the label the panel shows it under, with the range its
    // control offers.
    void namesThePanelsInputsAsThePanelDoes() {
        QWidget owner;
        zv::Interface panel(&owner);
        const QString help = zv::HelpText::html();
        int labels = 0;
        for (const QLabel* label : panel.findChildren<QLabel*>()) {
            if (label->buddy() == nullptr) {
                continue;
            }
            ++labels;
            QVERIFY2(help.contains(label->text().toHtmlEscaped()), qPrintable(label->text()));
            QString range;
            if (const auto* box = qobject_cast<const QDoubleSpinBox*>(label->buddy())) {
                range = QString("%1 to %2").arg(number(box->minimum()), number(box->maximum()));
            } else if (const auto* box = qobject_cast<const QSpinBox*>(label->buddy())) {
                range = QString("%1 to %2").arg(box->minimum()).arg(box->maximum());
            }
            QVERIFY2(range.isEmpty() || help.contains(range),
                     qPrintable(label->text() + ": " + range));
        }
        QCOMPARE(labels, 11);
    }
};

}  // namespace

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
