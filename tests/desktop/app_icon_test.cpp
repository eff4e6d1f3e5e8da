#include "desktop/app_icon.h"

#include <QMainWindow>
#include <QWindow>
#include <QtTest>

#include "../view/gl_driver_pin.h"
#include "app/application.h"
#include "view/drawing.h"
#include "zv/version.h"

namespace {

// Largest difference per channel between a drawn node's or anchor's inside and the canvas's
// colour: one step of rounding the canvas's float colours to 8 bits.
constexpr int COLOR_TOLERANCE = 1;
// From these sizes up a node (19 of the icon's 128 units across) and a segment (3 units wide)
// have an inside drawn unblended.
constexpr int SOLID_NODE_SIZE = 32;
constexpr int SOLID_SEGMENT_SIZE = 64;
// The tile's rounded corners leave the image's corner pixels mostly clear at any size.
constexpr int CORNER_ALPHA_BELOW = 128;

QMainWindow* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(w)) {
            return window;
        }
    }
    return nullptr;
}

QColor toColor(zv::drawing::Color c) {
    return QColor::fromRgbF(c.x, c.y, c.z);
}

bool near(QRgb pixel, const QColor& color) {
    return qAlpha(pixel) == 255 && std::abs(qRed(pixel) - color.red()) <= COLOR_TOLERANCE &&
           std::abs(qGreen(pixel) - color.green()) <= COLOR_TOLERANCE &&
           std::abs(qBlue(pixel) - color.blue()) <= COLOR_TOLERANCE;
}

int countNear(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += near(image.pixel(x, y), color) ? 1 : 0;
        }
    }
    return count;
}

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void drawsTheChainAtEachSize_data() {
        QTest::addColumn<int>("side");
        for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QTest::addRow("%dx%d", side, side) << side;
        }
    }

    // The chain in the canvas's colours on a rounded tile, drawn for each size.
    void drawsTheChainAtEachSize() {
        QFETCH(int, side);
        const QIcon icon = zv::appIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(side, side)));
        const QImage image =
            icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(side, side));
        const int last = side - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            QVERIFY(qAlpha(image.pixel(corner)) < CORNER_ALPHA_BELOW);
        }
        QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
        if (side >= SOLID_NODE_SIZE) {
            QVERIFY(countNear(image, toColor(zv::drawing::WEIGHT_COLOR)) > 0);
            QVERIFY(countNear(image, toColor(zv::drawing::ANCHOR_COLOR)) > 0);
        }
        if (side >= SOLID_SEGMENT_SIZE) {
            QVERIFY(countNear(image, toColor(zv::drawing::SEGMENT_COLOR)) > 0);
        }
    }

    // The title is the name alone; the title bar and the task switcher get the icon, and the
    // switcher finds the desktop entry by its id.
    void windowCarriesTheNameAndTheIcon() {
        QMainWindow* window = mainWindow();
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Chain Pendulum"));
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Chain Pendulum"));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QCOMPARE(window->windowHandle()->icon().cacheKey(), QApplication::windowIcon().cacheKey());
        QCOMPARE(QGuiApplication::desktopFileName(), QString::fromUtf8(zv::APP_ID));
        QCOMPARE(QCoreApplication::applicationVersion(), QString::fromUtf8(zv::VERSION));
    }
};

}  // namespace

// The application under test is the program's own.
int main(int argc, char** argv) {
    zv::Application app(argc, argv);
    AppIconTest test;
    const int status = QTest::qExec(&test, argc, argv);
    zv::test::keepGlDriverLoaded();
    return status;
}

#include "app_icon_test.moc"
