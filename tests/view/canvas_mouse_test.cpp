#include "view/canvas.h"

#include <cmath>
#include <memory>
#include <vector>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include "support/canvas_rig.h"
#include "canvas_peer.h"
#include "frame_pixels.h"
#include "gl_driver_pin.h"

namespace {

using zv::Canvas;
using zv::CanvasPeer;
using Vec = zv::math::vector2<float>;
using namespace zv::test;

// Node positions are single-precision values below 10, and the pointer goes from pixels to
// model units in single precision: a few units in the last place of each.
constexpr float POSITION_TOLERANCE = 1e-4f;

// The panel's first chain: 3 segments of length 2 with nodes of radius 0.25, drawn at a scale of
// 100 / 6; node i hangs at (0, 2i).
constexpr int SEGMENTS = 3;
constexpr float LENGTH = 2.0f;
constexpr float RADIUS = 0.25f;
constexpr double SCALE = 100.0 / 6.0;
// Model units per pixel, the same across and down.
constexpr double PIXEL = 130.0 / CANVAS_HEIGHT / SCALE;

// The pixel nearest to a point of the model, through the projection and the drawing scale.
QPoint pixelOf(double x, double y) {
    constexpr double viewWidth =
        130.0 * CANVAS_WIDTH / CANVAS_HEIGHT;  // in double, unlike the rig's
    return {static_cast<int>(std::lround((x * SCALE / viewWidth + 0.5) * CANVAS_WIDTH)),
            static_cast<int>(std::lround((y * SCALE + 15.0) / 130.0 * CANVAS_HEIGHT))};
}

QPoint nodePixel(const Canvas& canvas, int i) {
    const Vec p = CanvasPeer::setupPositions(canvas)[static_cast<std::size_t>(i)];
    return pixelOf(p.x, p.y);
}

// The panel's first chain in a canvas of the main window's size, on a clock the test moves.
struct Rig : CanvasRig {
    MoveWatch watch;

    Rig() {
        canvas.setSegmentCnt(SEGMENTS);
        canvas.setSegmentLength(LENGTH);
        canvas.setNodeRadius(RADIUS);
        canvas.installEventFilter(&watch);
        canvas.show();
    }
    // The watch goes before the canvas it watches.
    ~Rig() { canvas.removeEventFilter(&watch); }

    // The events go to the canvas's window as the display server would hand them to Qt, and
    // arrive before these return. Qt sends no move to where its pointer already is, which may
    // be where the test before left it: then the pointer steps aside first.
    bool moveTo(QPoint p) {
        if (watch.last == p) {
            return true;
        }
        QTest::mouseMove(canvas.windowHandle(), p);
        if (watch.last != p) {
            QTest::mouseMove(canvas.windowHandle(), p + QPoint(1, 0));
            QTest::mouseMove(canvas.windowHandle(), p);
        }
        return watch.last == p;
    }
    void press(Qt::MouseButton button, QPoint p) {
        QTest::mousePress(canvas.windowHandle(), button, {}, p);
    }
    void release(Qt::MouseButton button, QPoint p) {
        QTest::mouseRelease(canvas.windowHandle(), button, {}, p);
    }

    int hover() { return CanvasPeer::hoverIndex(canvas); }
    int hold() { return CanvasPeer::holdIndex(canvas); }
    std::vector<float> deflections() { return deflectionsOf(CanvasPeer::setupPendulum(canvas)); }
};

class CanvasMouseTest : public QObject {
    Q_OBJECT

private slots:
    // The display's own pointer would send its moves to a window mapped under it, mixed with
    // the test's: it waits in the screen's far corner, off the canvas at the origin.
    void initTestCase() {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    }
    void cleanupTestCase() { zv::test::keepGlDriverLoaded(); }

    void hoverFindsTheNodeUnderThePointer_data() {
        QTest::addColumn<int>("node");
        QTest::addColumn<double>("dx");  // pointer offset from the node, model units
        QTest::addColumn<double>("dy");
        QTest::addColumn<int>("hovered");
        QTest::addRow("bottom node") << 3 << 0.0 << 0.0 << 3;
        QTest::addRow("middle node") << 2 << 0.0 << 0.0 << 2;
        QTest::addRow("inside the edge of the disc") << 3 << 0.23 << 0.0 << 3;
        // 0.28 lies inside the highlight's 1.1 radii but outside the 0.25 disc: a miss.
        QTest::addRow("just outside the disc") << 3 << 0.28 << 0.0 << 0;
        QTest::addRow("between two nodes") << 1 << 0.0 << 1.0 << 0;
        QTest::addRow("anchor") << 0 << 0.0 << 0.0 << 0;
    }

    // The pointer first rests on the bottom node, then moves to the row's place.
    void hoverFindsTheNodeUnderThePointer() {
        QFETCH(int, node);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(int, hovered);
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        QVERIFY(rig.moveTo(nodePixel(rig.canvas, 3)));
        QCOMPARE(rig.hover(), 3);

        const Vec p = CanvasPeer::setupPositions(rig.canvas)[static_cast<std::size_t>(node)];
        QVERIFY(rig.moveTo(pixelOf(p.x + dx, p.y + dy)));
        QCOMPARE(rig.hover(), hovered);
        QCOMPARE(rig.hold(), 0);
    }

    void pressPicksTheHoveredNodeWithTheLeftButton_data() {
        QTest::addColumn<int>("node");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("held");
        QTest::addRow("left button on the bottom node") << 3 << Qt::LeftButton << 3;
        QTest::addRow("left button on the middle node") << 2 << Qt::LeftButton << 2;
        QTest::addRow("right button") << 3 << Qt::RightButton << 0;
        QTest::addRow("middle button") << 3 << Qt::MiddleButton << 0;
        QTest::addRow("left button on the anchor") << 0 << Qt::LeftButton << 0;
    }

    // White while hovered, red while held, white again once released where it was picked.
    void pressPicksTheHoveredNodeWithTheLeftButton() {
        QFETCH(int, node);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, held);
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        const QPoint pixel = nodePixel(rig.canvas, node);
        const int hovered = node == 0 ? 0 : node;
        QVERIFY(rig.moveTo(pixel));
        QCOMPARE(rig.hover(), hovered);
        if (hovered != 0) {
            VERIFY_PIXEL(rig.canvas.grabFramebuffer(), pixel, WHITE);
        }

        rig.press(button, pixel);
        QCOMPARE(rig.hold(), held);
        QCOMPARE(rig.hover(), held != 0 ? 0 : hovered);
        if (held != 0) {
            VERIFY_PIXEL(rig.canvas.grabFramebuffer(), pixel, RED);
        }

        rig.release(button, pixel);
        QCOMPARE(rig.hold(), 0);
        QCOMPARE(rig.hover(), hovered);
        if (hovered != 0) {
            VERIFY_PIXEL(rig.canvas.grabFramebuffer(), pixel, WHITE);
        }
        QCOMPARE(rig.deflections(), std::vector<float>(SEGMENTS + 1, 0.0f));
    }

    void dragSwingsTheNodeAroundTheOneAbove_data() {
        QTest::addColumn<int>("node");
        QTest::addColumn<double>("dx");  // pointer movement after the press, model units
        QTest::addColumn<double>("dy");
        QTest::addRow("bottom node to the right") << 3 << 1.2 << 0.0;
        QTest::addRow("middle node to the right") << 2 << 1.0 << 0.0;
        QTest::addRow("middle node to the left and down") << 2 << -0.8 << 0.5;
        QTest::addRow("middle node far out") << 2 << 6.0 << 0.0;
        // Dragged higher than its parent: it ends beside the parent, one segment away.
        QTest::addRow("middle node above its node") << 2 << 1.0 << -3.0;
    }

    // The held node swings on its segment towards the pointer, never above its parent; what
    // hangs below shifts with it, what is above stays put.
    void dragSwingsTheNodeAroundTheOneAbove() {
        QFETCH(int, node);
        QFETCH(double, dx);
        QFETCH(double, dy);
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        const std::vector<Vec> before = CanvasPeer::setupPositions(rig.canvas);
        const QPoint press = nodePixel(rig.canvas, node);
        const QPoint moveBy(static_cast<int>(std::lround(dx / PIXEL)),
                            static_cast<int>(std::lround(dy / PIXEL)));
        QVERIFY(rig.moveTo(press));
        rig.press(Qt::LeftButton, press);
        QVERIFY(rig.moveTo(press + moveBy));

        // The pointer's place for the node, clamped to the parent's height.
        const Vec above = before[static_cast<std::size_t>(node - 1)];
        const double mx = before[static_cast<std::size_t>(node)].x + moveBy.x() * PIXEL;
        const double my = std::max<double>(
            before[static_cast<std::size_t>(node)].y + moveBy.y() * PIXEL, above.y);
        const double distance = std::hypot(mx - above.x, my - above.y);
        const double targetX = above.x + LENGTH * (mx - above.x) / distance;
        const double targetY = above.y + LENGTH * (my - above.y) / distance;

        const std::vector<Vec> after = CanvasPeer::setupPositions(rig.canvas);
        const Vec held = after[static_cast<std::size_t>(node)];
        QVERIFY2(std::abs(held.x - targetX) <= POSITION_TOLERANCE &&
                     std::abs(held.y - targetY) <= POSITION_TOLERANCE,
                 qPrintable(QStringLiteral("held node at (%1, %2), expected (%3, %4)")
                                .arg(held.x)
                                .arg(held.y)
                                .arg(targetX)
                                .arg(targetY)));
        const std::vector<float> d = rig.deflections();
        for (int i = 0; i < static_cast<int>(d.size()); ++i) {
            const float shift = d[static_cast<std::size_t>(i)];
            if (i < node) {
                QCOMPARE(shift, 0.0f);
                QCOMPARE(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);
            } else {
                QCOMPARE(shift, d[static_cast<std::size_t>(node)]);
            }
        }
        QCOMPARE(after, CanvasPeer::setupPendulum(rig.canvas).positions());
        QCOMPARE(rig.hold(), node);
        VERIFY_PIXEL(rig.canvas.grabFramebuffer(), pixelOf(held.x, held.y), RED);

        rig.release(Qt::LeftButton, press + moveBy);
        QCOMPARE(rig.hold(), 0);
        QCOMPARE(rig.deflections(), d);
    }

    // With the pointer, less the grab offset, exactly on the node above there is no direction
    // to swing to: the chain stays as it is.
    void dragOntoTheNodeAboveLeavesTheChain() {
        Rig rig;
        CanvasPeer::setupPendulum(rig.canvas).setDeflection(1, 0.5f);
        rig.canvas.setSegmentLength(LENGTH);  // refreshes the positions
        const std::vector<float> before = rig.deflections();
        CanvasPeer::holdIndex(rig.canvas) = 2;
        CanvasPeer::grabOffset(rig.canvas) = Vec(0.0f, 0.0f);
        const Vec above = CanvasPeer::setupPositions(rig.canvas)[1];

        CanvasPeer::checkHover(rig.canvas, above);
        QCOMPARE(rig.deflections(), before);
        for (const Vec& p : CanvasPeer::setupPositions(rig.canvas)) {
            QVERIFY(std::isfinite(p.x) && std::isfinite(p.y));
        }
        QCOMPARE(rig.hold(), 2);
    }

    void runIgnoresTheMouse_data() {
        QTest::addColumn<bool>("paused");
        QTest::addRow("going") << false;
        QTest::addRow("paused") << true;
    }

    // While a run is active the mouse changes nothing (Start cleared the highlight); once
    // stopped, dragging edits the set-up chain again.
    void runIgnoresTheMouse() {
        QFETCH(bool, paused);
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        const QPoint bottom = nodePixel(rig.canvas, 3);
        const QPoint middle = nodePixel(rig.canvas, 2);
        QVERIFY(rig.moveTo(bottom));
        QCOMPARE(rig.hover(), 3);

        rig.canvas.start();
        if (paused) {
            rig.canvas.pause();
        }
        QVERIFY(rig.moveTo(middle));
        rig.press(Qt::LeftButton, middle);
        QVERIFY(rig.moveTo(middle + QPoint(100, 0)));
        rig.release(Qt::LeftButton, middle + QPoint(100, 0));
        QVERIFY(rig.moveTo(QPoint(10, 10)));
        QCOMPARE(rig.hover(), 0);
        QCOMPARE(rig.hold(), 0);
        QCOMPARE(rig.deflections(), std::vector<float>(SEGMENTS + 1, 0.0f));

        rig.canvas.stop();
        QVERIFY(rig.moveTo(middle));
        QCOMPARE(rig.hover(), 2);
        rig.press(Qt::LeftButton, middle);
        QCOMPARE(rig.hold(), 2);
        QVERIFY(rig.moveTo(middle + QPoint(100, 0)));
        rig.release(Qt::LeftButton, middle + QPoint(100, 0));
        QVERIFY(rig.deflections()[2] > 0.5f);
    }

    void highlightGoesWithThePointerAndTheRun_data() {
        QTest::addColumn<QString>("what");
        QTest::addRow("the pointer leaves the canvas") << "leave";
        QTest::addRow("a run starts and goes") << "run";
        QTest::addRow("a run starts and pauses") << "pause";
        // Space pressed in the middle of a drag: the run ignores the release.
        QTest::addRow("a run starts while a node is held") << "hold";
    }

    // A node highlighted under the pointer is drawn white (red while held) until the pointer
    // leaves the canvas or a run starts; the run draws no highlight, going or paused, nor does
    // the set-up after Stop until the pointer moves onto a node again, and no drag goes on.
    void highlightGoesWithThePointerAndTheRun() {
        QFETCH(QString, what);
        // The canvas beside a strip of its parent, so that the pointer can leave it for another
        // widget of the same window.
        QWidget host;
        MoveWatch watch;
        Canvas canvas(30, &host);
        canvas.setClock(std::make_unique<zv::test::ManualClock>());
        canvas.setSegmentCnt(SEGMENTS);
        canvas.setSegmentLength(LENGTH);
        canvas.setNodeRadius(RADIUS);
        canvas.installEventFilter(&watch);
        canvas.setGeometry(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
        host.resize(CANVAS_WIDTH + 200, CANVAS_HEIGHT);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QWindow* window = host.windowHandle();
        const QPoint bottom = nodePixel(canvas, 3);
        const auto hoverBottom = [&] {
            QTest::mouseMove(window, bottom + QPoint(1, 0));
            QTest::mouseMove(window, bottom);
            return watch.last == bottom && CanvasPeer::hoverIndex(canvas) == 3;
        };
        QVERIFY(hoverBottom());
        VERIFY_PIXEL(canvas.grabFramebuffer(), bottom, WHITE);
        if (what == "hold") {
            QTest::mousePress(window, Qt::LeftButton, {}, bottom);
            VERIFY_PIXEL(canvas.grabFramebuffer(), bottom, RED);
        }

        if (what == "leave") {
            QTest::mouseMove(window, QPoint(CANVAS_WIDTH + 100, CANVAS_HEIGHT / 2));
            QCOMPARE(CanvasPeer::hoverIndex(canvas), 0);
            VERIFY_PIXEL(canvas.grabFramebuffer(), bottom, WEIGHT_BLUE);
        } else {
            // The chain hangs at rest with the driver still: the node stays where it was.
            canvas.start();
            canvas.update();
            VERIFY_PIXEL(canvas.grabFramebuffer(), bottom, WEIGHT_BLUE);
            if (what == "pause") {
                canvas.pause();
                VERIFY_PIXEL(canvas.grabFramebuffer(), bottom, WEIGHT_BLUE);
            }
            if (what == "hold") {
                QTest::mouseRelease(window, Qt::LeftButton, {}, bottom);
            }
            canvas.stop();
            VERIFY_PIXEL(canvas.grabFramebuffer(), bottom, WEIGHT_BLUE);
            QTest::mouseMove(window, bottom + QPoint(60, 0));
            QCOMPARE(CanvasPeer::holdIndex(canvas), 0);
            QCOMPARE(deflectionsOf(CanvasPeer::setupPendulum(canvas)),
                     std::vector<float>(SEGMENTS + 1, 0.0f));
        }
        QVERIFY(hoverBottom());
        VERIFY_PIXEL(canvas.grabFramebuffer(), bottom, WHITE);
    }
};

}  // namespace

QTEST_MAIN(CanvasMouseTest)
#include "canvas_mouse_test.moc"
