// Runs with QT_SCALE_FACTOR=2: two device pixels to the logical pixel across and down.
#include "view/canvas.h"

#include <cmath>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QtTest>

#include "canvas_peer.h"
#include "frame_pixels.h"
#include "gl_driver_pin.h"
#include "support/canvas_rig.h"

namespace {

using zv::Canvas;
using zv::CanvasPeer;
using Vec = zv::math::vector2<float>;
using namespace zv::test;

constexpr qreal RATIO = 2.0;

// Logical size; the picture has twice as many pixels each way. Small enough for the virtual
// screen, whose logical size is half its pixel size.
constexpr int CANVAS_WIDTH = 300;
constexpr int CANVAS_HEIGHT = 360;
constexpr double VIEW_WIDTH = 130.0 * CANVAS_WIDTH / CANVAS_HEIGHT;

// One logical pixel is 130 / 360 drawing units, 0.036 model units at the scale 100 / 6 below;
// the pointer lands on whole logical pixels, the drag target follows it to within two of them.
constexpr float POSITION_TOLERANCE = 0.08f;

// A point in drawing units (x = 0 at the centre, y = -15 at the top edge) as a device pixel.
QPoint devicePixel(double x, double y) {
    return {static_cast<int>(std::lround((x / VIEW_WIDTH + 0.5) * CANVAS_WIDTH * RATIO)),
            static_cast<int>(std::lround((y + 15.0) / 130.0 * CANVAS_HEIGHT * RATIO))};
}

class CanvasHiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    }
    void cleanupTestCase() { zv::test::keepGlDriverLoaded(); }

    void pictureFillsTheCanvas_data() {
        QTest::addColumn<QPointF>("at");  // drawing units
        QTest::addColumn<QColor>("color");
        // The default chain: anchor at (0, 0), bottom node at (0, 100), discs of radius 20.
        QTest::addRow("anchor at the top centre") << QPointF(8, 5) << BLACK;
        QTest::addRow("bottom node near the bottom") << QPointF(8, 105) << WEIGHT_BLUE;
        QTest::addRow("beside the bottom node") << QPointF(-40, 105) << BACKGROUND;
        // At time 0 the third black stretch of the bar spans 80 to 120 units from the left edge.
        QTest::addRow("right end of the time bar") << QPointF(0.5 * VIEW_WIDTH - 2, -13.5) << BLACK;
        QTest::addRow("bottom-right corner") << QPointF(0.5 * VIEW_WIDTH - 2, 113) << BACKGROUND;
    }

    // Every device pixel of the canvas is drawn: the chain centred and at full height.
    void pictureFillsTheCanvas() {
        QFETCH(QPointF, at);
        QFETCH(QColor, color);
        zv::test::CanvasStack stack;
        Canvas& canvas = stack.canvas;
        canvas.setSegmentCnt(1);
        canvas.setSegmentLength(1.0f);
        canvas.setNodeRadius(0.2f);
        // A moving driver: the hint of a chain that cannot move would cover the bottom rows.
        canvas.setAmplitude(0.1f);
        canvas.resize(CANVAS_WIDTH, CANVAS_HEIGHT);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        QCOMPARE(canvas.devicePixelRatioF(), RATIO);

        const QImage image = canvas.grabFramebuffer();
        QCOMPARE(image.size(), QSize(CANVAS_WIDTH, CANVAS_HEIGHT) * RATIO);
        const QPoint pixel = devicePixel(at.x(), at.y());
        VERIFY_PIXEL(image, pixel, color);
    }

    // The pointer, in logical pixels, picks the node drawn under it and drags it there.
    void dragMovesTheNodeUnderThePointer() {
        MoveWatch watch;
        zv::test::CanvasStack stack;
        Canvas& canvas = stack.canvas;
        canvas.setSegmentCnt(3);
        canvas.setSegmentLength(2.0f);
        canvas.setNodeRadius(0.25f);
        canvas.installEventFilter(&watch);
        canvas.setGeometry(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        QWindow* window = canvas.windowHandle();
        const double scale = 100.0 / 6.0;
        // Node i of the panel's first chain hangs at (0, 2i) in model units.
        const auto logical = [&](double x, double y) {
            return QPoint(
                static_cast<int>(std::lround((x * scale / VIEW_WIDTH + 0.5) * CANVAS_WIDTH)),
                static_cast<int>(std::lround((y * scale + 15.0) / 130.0 * CANVAS_HEIGHT)));
        };
        const auto moveTo = [&](QPoint p) {
            QTest::mouseMove(window, p + QPoint(1, 0));
            QTest::mouseMove(window, p);
            return watch.last == p;
        };

        const QPoint bottom = logical(0.0, 6.0);
        QVERIFY(moveTo(bottom));
        QCOMPARE(CanvasPeer::hoverIndex(canvas), 3);
        VERIFY_PIXEL(canvas.grabFramebuffer(), bottom * RATIO, WHITE);

        QTest::mousePress(window, Qt::LeftButton, {}, bottom);
        QCOMPARE(CanvasPeer::holdIndex(canvas), 3);
        // 1.2 m to the right: the node swings round the one above, at (0, 4), towards the
        // pointer, to 2 m along (1.2, 2) from it.
        const QPoint to = logical(1.2, 6.0);
        QVERIFY(moveTo(to));
        const double reach = 2.0 / std::hypot(1.2, 2.0);
        const Vec held = CanvasPeer::setupPositions(canvas)[3];
        QVERIFY2(std::abs(held.x - 1.2 * reach) <= POSITION_TOLERANCE &&
                     std::abs(held.y - (4.0 + 2.0 * reach)) <= POSITION_TOLERANCE,
                 qPrintable(QStringLiteral("held node at (%1, %2)").arg(held.x).arg(held.y)));
        const QImage image = canvas.grabFramebuffer();
        VERIFY_PIXEL(image, logical(held.x, held.y) * RATIO, RED);
        VERIFY_PIXEL(image, bottom * RATIO, BACKGROUND);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        QCOMPARE(CanvasPeer::holdIndex(canvas), 0);
    }
};

}  // namespace

QTEST_MAIN(CanvasHiDpiTest)
#include "canvas_hidpi_test.moc"
