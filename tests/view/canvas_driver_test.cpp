#include "view/canvas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include "../run/run_driver_peer.h"
#include "canvas_peer.h"
#include "frame_pixels.h"
#include "gl_driver_pin.h"
#include "support/canvas_rig.h"

// The canvas as the view of its run: what it paints of the run and when, and what its slots
// change of the run and the set-up. The run itself (times, states, pace, freezing, listeners,
// failures) is run_driver_test's.

namespace {

using zv::Canvas;
using zv::CanvasPeer;
using zv::Pendulum;
using namespace zv::test;

// Generous bounds on waits that only end when a tick has run, so that a hang fails the test;
// sanitizer builds run many times slower than a release build. A wait that fails goes on for
// twice as long again (QtTest looks whether more time would have helped), and all of it must
// stay well within QtTest's five minutes per test function.
constexpr int TICK_TIMEOUT_MS = 30000;
// Bound on integrating to the single-precision limit, 2^24 points, which a release build does in
// seconds and the address sanitizer's in about a minute.
constexpr qint64 LIMIT_TIMEOUT_MS = 200000;

// A canvas shown at the size the main window gives it, on a clock the test moves; each tick
// reaches the time asked for, not slow motion.
struct Rig : CanvasRig {
    Rig() : CanvasRig(std::chrono::milliseconds(TICK_TIMEOUT_MS)) { canvas.show(); }
};

// The run time the canvas shows at each of its paint events, read as the event arrives.
class PaintedTimes : public QObject {
public:
    PaintedTimes(Canvas& canvas, const zv::RunDriver& run) : canvas(canvas), run(run) {
        canvas.installEventFilter(this);
    }
    ~PaintedTimes() override { canvas.removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &canvas && event->type() == QEvent::Paint) {
            times.push_back(run.shownTime());
        }
        return false;
    }

    std::vector<float> times;

private:
    Canvas& canvas;
    const zv::RunDriver& run;
};

class CanvasDriverTest : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { zv::test::keepGlDriverLoaded(); }

    // A tick that publishes a state has it painted without waiting for the frame timer, which
    // is stopped here: each state is painted once, in step with the ticks, and none is skipped.
    void aPublishedStateIsPaintedWithoutTheFrameTimer() {
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        setUp(rig.canvas, CHAIN);
        rig.canvas.start();
        // The run started it.
        CanvasPeer::frameTimer(rig.canvas).stop();
        PaintedTimes painted(rig.canvas, rig.run);
        for (int k = 1; k <= 5; ++k) {
            rig.clock->advance(40);
            rig.tick();
            QTRY_VERIFY_WITH_TIMEOUT(!painted.times.empty() && painted.times.back() == rig.time(),
                                     TICK_TIMEOUT_MS);
        }
        rig.canvas.stop();
    }

    // Stop shows the set-up chain at time 0; the next start begins there again.
    void stopShowsTheSetUpAndStartBeginsAgain() {
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        setUp(rig.canvas, CHAIN);
        rig.canvas.start();
        rig.clock->advance(1000);
        rig.tick();
        const std::vector<float> firstRun = deflectionsOf(rig.drawn());
        QVERIFY(firstRun != CHAIN.deflections);
        // At 1 s the bar has moved by one stretch: white where black was at 0.
        VERIFY_PIXEL(rig.canvas.grabFramebuffer(), barPixel(20), WHITE);

        rig.canvas.stop();
        QVERIFY(!rig.run.running());
        QVERIFY(!zv::RunDriverPeer::floatSolution(rig.run).running());
        // A run never writes the set-up chain.
        QCOMPARE(deflectionsOf(CanvasPeer::setupPendulum(rig.canvas)), CHAIN.deflections);
        const QImage stopped = rig.canvas.grabFramebuffer();
        VERIFY_PIXEL(stopped, barPixel(20), BLACK);
        VERIFY_PIXEL(stopped, barPixel(60), WHITE);

        rig.clock->advance(5000);
        rig.canvas.start();
        QCOMPARE(rig.time(), 0.0f);
        rig.tick();
        QCOMPARE(rig.time(), 0.0f);
        QCOMPARE(deflectionsOf(rig.drawn()), CHAIN.deflections);
        rig.clock->advance(1000);
        rig.tick();
        QCOMPARE(rig.time(), 1.0f);
        COMPARE_DEFLECTIONS(deflectionsOf(rig.drawn()), firstRun);
        rig.canvas.stop();
    }

    // The panel locks its inputs during a run; a set-up change that arrives all the same leaves
    // the run alone (its state has the run's node count) and takes effect at the next start.
    void setUpChangesDuringARunWaitForTheNextStart() {
        Rig rig;
        setUp(rig.canvas, CHAIN);
        rig.canvas.start();
        rig.clock->advance(500);
        rig.tick();

        rig.canvas.setSegmentCnt(8);
        rig.clock->advance(250);
        rig.tick();
        rig.canvas.setSegmentCnt(1);
        rig.canvas.setSegmentLength(4.0f);
        rig.canvas.setNodeRadius(0.5f);
        rig.clock->advance(250);
        QTRY_COMPARE_WITH_TIMEOUT(rig.time(), 1.0f, TICK_TIMEOUT_MS);
        rig.tick();
        const Pendulum drawn = rig.drawn();
        QCOMPARE(drawn.segmentCnt(), 3u);
        QCOMPARE(drawn.length(), CHAIN.length);
        QCOMPARE(drawn.radius(), CHAIN.radius);
        COMPARE_DEFLECTIONS(deflectionsOf(drawn), integrate<float>(CHAIN, false, STEP, 512));

        rig.canvas.stop();
        rig.canvas.start();
        rig.tick();
        QCOMPARE(rig.drawn().segmentCnt(), 1u);
        QCOMPARE(rig.drawn().length(), 4.0f);
        rig.canvas.stop();
    }

    // The running chain is drawn at its own scale, not at that of a set-up changed meanwhile.
    void runKeepsItsDrawingScale() {
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        setUpOneSegment(rig.canvas);
        rig.canvas.start();  // at rest: one segment, bottom node at 100
        rig.tick();
        rig.canvas.setSegmentCnt(4);  // a set-up scale of 25
        const QImage image = rig.canvas.grabFramebuffer();
        VERIFY_PIXEL(image, toPixel(8, 105), WEIGHT_BLUE);
        VERIFY_PIXEL(image, toPixel(3, 25), BACKGROUND);
        rig.canvas.stop();
    }

    // In single precision the step 2^-16 stops the time at 2^(24-16) = 256 s.
    void singlePrecisionLimitFreezesTheRunAndSaysSo() {
#if defined(__SANITIZE_THREAD__)
        QSKIP(
            "2^24 points take far too long under ThreadSanitizer; the tick that meets the limit "
            "locks as every other tick does");
#endif
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        setUpOneSegment(rig.canvas);
        rig.canvas.setStepExp(16);
        rig.canvas.start();  // Euler, Float
        // 2^24 points to integrate and pass. A tick that runs out of time moves the run's start
        // on: the clock moves past the limit again before each tick, so that every tick asks
        // for a time beyond it.
        QElapsedTimer wall;
        wall.start();
        while (!rig.run.limitReached() && wall.elapsed() < LIMIT_TIMEOUT_MS) {
            rig.clock->advance(257000);
            rig.tick();
        }
        QVERIFY(rig.run.limitReached());
        QCOMPARE(rig.time(), 256.0f);
        QCOMPARE(
            rig.run.status().notice,
            QStringLiteral("Single-precision time limit reached at 256.00 s: the simulated time "
                           "can no longer advance with this step. Press Stop, choose "
                           "\"Double\" precision or a coarser step, then Start."));
        QVERIFY(rig.run.running());

        // Frozen: later ticks return at once and change nothing.
        const std::vector<float> frozen = deflectionsOf(rig.drawn());
        rig.clock->advance(60000);
        rig.tick();
        QCOMPARE(rig.time(), 256.0f);
        QCOMPARE(deflectionsOf(rig.drawn()), frozen);

        // The notice sits in the bottom-left corner, over the finished frame.
        const QPoint corner(12, CANVAS_HEIGHT - 12);
        const QImage withNotice = rig.canvas.grabFramebuffer();
        QVERIFY2(withNotice.pixelColor(corner).lightness() > 230,
                 qPrintable(withNotice.pixelColor(corner).name()));
        VERIFY_PIXEL(withNotice, toPixel(8, 5), BLACK);
        // The frame after it is drawn as before: the painter's state did not stay behind.
        const QImage next = rig.canvas.grabFramebuffer();
        VERIFY_PIXEL(next, toPixel(8, 5), BLACK);
        VERIFY_PIXEL(next, toPixel(8, 105), WEIGHT_BLUE);
        VERIFY_PIXEL(next, toPixel(-40, 50), BACKGROUND);
        VERIFY_PIXEL(next, barPixel(20), BLACK);  // 256 s: a whole number of 2 s periods

        // A moving driver, so that the corner is not taken by the hint of a chain that cannot
        // move: the notice must leave with the run.
        rig.canvas.setAmplitude(0.01f);
        rig.canvas.stop();
        QVERIFY(!rig.run.running());
        QVERIFY(!rig.run.limitReached());
        const QImage stopped = rig.canvas.grabFramebuffer();
        VERIFY_PIXEL(stopped, corner, BACKGROUND);
        VERIFY_PIXEL(stopped, toPixel(8, 5), BLACK);

        rig.canvas.start();
        rig.tick();
        QVERIFY(!rig.run.limitReached());
        QCOMPARE(rig.time(), 0.0f);
        rig.canvas.stop();
    }

    // The set-up chain takes a whole shape at once while stopped, and none during a run.
    void setupDeflectionsTakeAWholeShapeWhileStopped() {
        Rig rig;
        setUp(rig.canvas, CHAIN);
        const std::vector<float> shape{0.0f, -0.1f, 0.2f, 0.4f};
        rig.canvas.setSetupDeflections(shape);
        COMPARE_DEFLECTIONS(deflectionsOf(CanvasPeer::setupPendulum(rig.canvas)), shape);
        QCOMPARE(CanvasPeer::setupPositions(rig.canvas)[3].x, 0.4f);

        bool refused = false;
        try {
            rig.canvas.setSetupDeflections({0.0f, 1.0f});
        } catch (const std::invalid_argument&) {
            refused = true;
        }
        QVERIFY(refused);

        rig.canvas.start();
        rig.canvas.setSetupDeflections(CHAIN.deflections);
        COMPARE_DEFLECTIONS(deflectionsOf(CanvasPeer::setupPendulum(rig.canvas)), shape);
        rig.canvas.stop();
    }

    void idleCanvasPaintsOnlyWhatChanged_data() {
        QTest::addColumn<QString>("run");  // the run's state during the quiet second
        QTest::addRow("stopped") << "stopped";
        QTest::addRow("paused") << "paused";
        QTest::addRow("frozen") << "frozen";
    }

    // While no run goes the canvas paints nothing over a quiet second (the frame timer used to
    // paint 30 frames in it), and paints again as soon as something changes: a parameter while
    // stopped, Start while paused, Stop while frozen. A going run paints at every tick.
    void idleCanvasPaintsOnlyWhatChanged() {
        QFETCH(QString, run);
        // The run before the quiet second has this long to have its last frames painted.
        constexpr int SETTLE_MS = 300;
        constexpr int QUIET_MS = 1000;
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        setUp(rig.canvas, CHAIN);
        if (run == "frozen") {
            // As in the divergence test above: frozen after about a second.
            rig.canvas.setSegmentCnt(128);
            rig.canvas.setSegmentLength(1.0f);
            std::vector<float> setup;
            for (int i = 0; i <= 128; ++i) {
                setup.push_back(0.01f * static_cast<float>(i));
            }
            rig.canvas.setSetupDeflections(setup);
            rig.canvas.setViscosity(0.0f);
            rig.canvas.setDensity(0.0f);
            rig.canvas.setStepExp(6);
        }
        if (run != "stopped") {
            QSignalSpy frozen(&rig.run, &zv::RunDriver::runFrozen);
            rig.canvas.start();
            for (int tick = 0; tick < 40 && !rig.run.frozen(); ++tick) {
                rig.clock->advance(250);
                rig.tick();
            }
            if (run == "paused") {
                rig.canvas.pause();
            } else {
                QVERIFY(rig.run.frozen());
                QTRY_COMPARE_WITH_TIMEOUT(frozen.count(), 1, TICK_TIMEOUT_MS);
            }
        }
        QTest::qWait(SETTLE_MS);

        PaintedTimes painted(rig.canvas, rig.run);
        QTest::qWait(QUIET_MS);
        QCOMPARE(painted.times.size(), std::size_t{0});

        if (run == "stopped") {
            rig.canvas.setNodeRadius(0.4f);
        } else if (run == "paused") {
            rig.canvas.start();
        } else {
            rig.canvas.stop();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!painted.times.empty(), TICK_TIMEOUT_MS);
        if (run == "paused") {
            // Going: the updater thread's ticks repaint, the clock standing still or not.
            const std::size_t before = painted.times.size();
            QTRY_VERIFY_WITH_TIMEOUT(painted.times.size() >= before + 3, TICK_TIMEOUT_MS);
        }
        rig.canvas.stop();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    CanvasDriverTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "canvas_driver_test.moc"
