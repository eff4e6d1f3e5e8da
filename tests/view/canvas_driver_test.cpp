#include "view/canvas.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <QtTest>

#include "canvas_peer.h"
#include "frame_pixels.h"
#include "gl_driver_pin.h"
#include "manual_clock.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"

namespace {

using zv::Canvas;
using zv::CanvasPeer;
using zv::Pendulum;
using zv::test::BACKGROUND;
using zv::test::BLACK;
using zv::test::deflectionsOf;
using zv::test::ManualClock;
using zv::test::WEIGHT_BLUE;
using zv::test::WHITE;

// Generous bounds on waits that only end when a tick has run, so that a hang fails the test;
// sanitizer builds run many times slower than a release build. A wait that fails goes on for
// twice as long again (QtTest looks whether more time would have helped), and all of it must
// stay well within QtTest's five minutes per test function.
constexpr int TICK_TIMEOUT_MS = 30000;
// Bound on integrating to the single-precision limit, 2^24 points, which a release build does in
// seconds and the address sanitizer's in about a minute.
constexpr qint64 LIMIT_TIMEOUT_MS = 200000;

// Linear interpolation between points h = 2^-9 s apart errs by at most h²/8·max|x''|. The
// chain below never accelerates faster than 200 m/s² (tension factors of at most 7·g/L on
// deflection differences under a metre, plus the driver's Aω² = 20), which bounds the error by
// 1e-4; a double-precision run and a fine reference add nothing near that.
constexpr float INTERPOLATION_TOLERANCE = 1e-4f;

constexpr int CANVAS_WIDTH = 600;
constexpr int CANVAS_HEIGHT = 720;
constexpr float VIEW_WIDTH = 130.0f * CANVAS_WIDTH / CANVAS_HEIGHT;

const QString EVAL_MESSAGE = QStringLiteral(
    "ODESolution::eval(): Argument must not be smaller than in the last call and the initial "
    "argument.");

// A deflected chain in a fluid, driven at the anchor.
struct Chain {
    int segments = 3;
    float length = 2.0f;
    float mass = 1.0f;
    float radius = 0.25f;
    float angFrequency = 20.0f;
    float amplitude = 0.05f;
    float viscosity = 0.1f;
    float density = 1.2f;  // apart from every other value, so that no two crossed can pass
    std::vector<float> deflections{0.0f, 0.3f, 0.5f, 0.6f};
};

const Chain CHAIN;

// Step 2^-9: 512 points a second, so whole milliseconds of a quarter second fall on points.
constexpr int STEP_EXP = 9;
constexpr float STEP = 1.0f / 512.0f;

void setUp(Canvas& canvas, const Chain& chain) {
    canvas.setSegmentCnt(chain.segments);
    canvas.setSegmentLength(chain.length);
    canvas.setNodeMass(chain.mass);
    canvas.setNodeRadius(chain.radius);
    canvas.setAngFrequency(chain.angFrequency);
    canvas.setAmplitude(chain.amplitude);
    canvas.setViscosity(chain.viscosity);
    canvas.setDensity(chain.density);
    canvas.setStepExp(STEP_EXP);
    for (std::size_t i = 0; i < chain.deflections.size(); ++i) {
        CanvasPeer::setupPendulum(canvas).setDeflection(static_cast<int>(i), chain.deflections[i]);
    }
}

// The deflections after `steps` steps of `step` from the chain at rest in its deflected shape,
// integrated directly with the same equations, as the canvas narrows them for drawing.
template <typename T>
std::vector<float> integrate(const Chain& chain, bool rk4, double step, int steps) {
    const std::size_t nodes = chain.deflections.size();
    std::vector<T> y(2 * nodes, T(0));
    for (std::size_t i = 0; i < nodes; ++i) {
        y[i] = static_cast<T>(chain.deflections[i]);
    }
    const zv::PendulumODEFun<T> f(static_cast<T>(chain.length), static_cast<T>(chain.mass),
                                  static_cast<T>(chain.radius), static_cast<T>(chain.angFrequency),
                                  static_cast<T>(chain.amplitude), static_cast<T>(chain.viscosity),
                                  static_cast<T>(chain.density));
    std::unique_ptr<zv::Integrator<T>> integrator;
    if (rk4) {
        integrator = std::make_unique<zv::RK4Integrator<T>>(static_cast<T>(step));
    } else {
        integrator = std::make_unique<zv::EulerIntegrator<T>>(static_cast<T>(step));
    }
    typename zv::ODE<T>::Point point(T(0), y);
    for (int k = 0; k < steps; ++k) {
        integrator->advance(point, f);
    }
    return std::vector<float>(point.y.begin(), point.y.begin() + static_cast<long>(nodes));
}

QByteArray text(const std::vector<float>& values) {
    QStringList items;
    for (float v : values) {
        items << QString::number(static_cast<double>(v), 'g', 9);
    }
    return items.join(", ").toUtf8();
}

#define COMPARE_DEFLECTIONS(actual, expected) \
    QVERIFY2(                                 \
        (actual) == (expected),               \
        QByteArray("drawn [" + text(actual) + "], expected [" + text(expected) + "]").constData())

QPoint toPixel(float x, float y) {
    return {static_cast<int>(std::lround((x / VIEW_WIDTH + 0.5f) * CANVAS_WIDTH)),
            static_cast<int>(std::lround((y + 15.0f) / 130.0f * CANVAS_HEIGHT))};
}

// A point on the time bar, x measured from the view's left edge.
QPoint barPixel(float x) {
    return toPixel(x - 0.5f * VIEW_WIDTH, -13.5f);
}

// Bound on a control call while the integration lags: a tick waits about a frame (33 ms), so a
// call that takes this long hangs; far above what a loaded machine or a sanitizer needs.
constexpr qint64 CONTROL_BOUND_MS = 2000;

// The chain's equation, slowed on purpose: every evaluation first sleeps, so that the producer
// falls far behind real time (at step 2^-9, Euler, about 2.5 wall seconds per run second).
template <typename T>
class SlowEquation : public zv::ODEFun<T> {
public:
    static constexpr std::chrono::milliseconds DELAY{5};

    explicit SlowEquation(std::unique_ptr<zv::ODEFun<T>> inner) : inner(std::move(inner)) {}

    std::vector<T> operator()(T t, const std::vector<T>& y) const override {
        std::this_thread::sleep_for(DELAY);
        return (*inner)(t, y);
    }
    void evaluate(T t, const T* y, std::size_t size, T* out) const override {
        std::this_thread::sleep_for(DELAY);
        inner->evaluate(t, y, size, out);
    }

private:
    std::unique_ptr<zv::ODEFun<T>> inner;
};

// Counts the evaluations of the chain's equation, which the producer thread makes.
template <typename T>
class CountedEquation : public zv::ODEFun<T> {
public:
    CountedEquation(std::unique_ptr<zv::ODEFun<T>> inner, std::atomic<long>& count)
        : inner(std::move(inner)), count(count) {}

    std::vector<T> operator()(T t, const std::vector<T>& y) const override {
        ++count;
        return (*inner)(t, y);
    }
    void evaluate(T t, const T* y, std::size_t size, T* out) const override {
        ++count;
        inner->evaluate(t, y, size, out);
    }

private:
    std::unique_ptr<zv::ODEFun<T>> inner;
    std::atomic<long>& count;
};

// How long a call takes, in wall milliseconds.
template <typename F>
qint64 msTaken(F&& f) {
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.elapsed();
}

bool allFinite(const std::vector<float>& values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// Keeps what an event handler, slot or timer throws, as the program's application object does,
// and notes whether it arrived on the GUI thread.
class CatchingApplication : public QApplication {
public:
    using QApplication::QApplication;

    struct Caught {
        QString message;
        bool onGuiThread = false;
    };

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            keep(QString::fromUtf8(e.what()));
        } catch (...) {
            keep(QStringLiteral("unknown"));
        }
        return true;
    }

    std::vector<Caught> takeCaught() {
        std::lock_guard lock(mutex);
        return std::exchange(caught, {});
    }

private:
    void keep(const QString& message) {
        std::lock_guard lock(mutex);
        caught.push_back({message, QThread::currentThread() == thread()});
    }

    std::mutex mutex;  // notify runs on every thread with an event loop
    std::vector<Caught> caught;
};

CatchingApplication* catchingApp() {
    return static_cast<CatchingApplication*>(QCoreApplication::instance());
}

// A canvas shown at the size the main window gives it, on a clock the test moves.
struct Rig {
    Canvas canvas{30, nullptr};
    ManualClock* clock = nullptr;  // owned by the canvas

    Rig() {
        auto manual = std::make_unique<ManualClock>();
        clock = manual.get();
        canvas.setClock(std::move(manual));
        // The checks below want each tick to reach the time asked for, not slow motion.
        CanvasPeer::setTickBudget(canvas, std::chrono::milliseconds(TICK_TIMEOUT_MS));
        canvas.resize(CANVAS_WIDTH, CANVAS_HEIGHT);
        canvas.show();
    }

    // One tick on the test's thread; it finishes before the checks that follow.
    void tick() { canvas.update(); }
    Pendulum drawn() { return CanvasPeer::currentPendulum(canvas); }
    float time() { return CanvasPeer::displayTime(canvas); }
};

// The run time the canvas shows at each of its paint events, read as the event arrives.
class PaintedTimes : public QObject {
public:
    explicit PaintedTimes(Canvas& canvas) : canvas(canvas) { canvas.installEventFilter(this); }
    ~PaintedTimes() override { canvas.removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &canvas && event->type() == QEvent::Paint) {
            times.push_back(CanvasPeer::displayTime(canvas));
        }
        return false;
    }

    std::vector<float> times;

private:
    Canvas& canvas;
};

class CanvasDriverTest : public QObject {
    Q_OBJECT

private slots:
    void init() { catchingApp()->takeCaught(); }
    void cleanupTestCase() { zv::test::keepGlDriverLoaded(); }

    void freshStartRunsTheChosenSolution_data() {
        QTest::addColumn<QString>("integrator");
        QTest::addColumn<QString>("precision");
        QTest::addRow("Euler, Float") << "Euler"
                                      << "Float";
        QTest::addRow("RK4, Float") << "RK4"
                                    << "Float";
        QTest::addRow("Euler, Double") << "Euler"
                                       << "Double";
        QTest::addRow("RK4, Double") << "RK4"
                                     << "Double";
    }

    // The updater thread ticks by itself; at a run time that falls on a point the drawn chain is
    // that point, bit for bit, of the chosen integrator in the chosen precision, started from the
    // set-up deflections at rest.
    void freshStartRunsTheChosenSolution() {
        QFETCH(QString, integrator);
        QFETCH(QString, precision);
        const bool rk4 = integrator == "RK4";
        const bool isDouble = precision == "Double";
        Rig rig;
        setUp(rig.canvas, CHAIN);
        rig.canvas.setIntegrator(integrator);
        rig.canvas.setPrecision(precision);

        rig.canvas.start();
        QVERIFY(rig.canvas.running());
        QCOMPARE(CanvasPeer::floatSolution(rig.canvas).buffering(), !isDouble);
        QCOMPARE(CanvasPeer::doubleSolution(rig.canvas).buffering(), isDouble);
        QCOMPARE(CanvasPeer::floatSolution(rig.canvas).running(), !isDouble);
        QCOMPARE(CanvasPeer::doubleSolution(rig.canvas).running(), isDouble);

        rig.clock->advance(250);
        const std::vector<float> expected = isDouble ? integrate<double>(CHAIN, rk4, STEP, 128)
                                                     : integrate<float>(CHAIN, rk4, STEP, 128);
        QTRY_VERIFY_WITH_TIMEOUT(deflectionsOf(rig.drawn()) == expected, TICK_TIMEOUT_MS);
        QCOMPARE(rig.time(), 0.25f);
        QCOMPARE(rig.drawn().segmentCnt(), 3u);
        rig.canvas.stop();
    }

    // Between points the drawn chain is the solution of the equations at that time, up to the
    // interpolation.
    // A tick that publishes a state has it painted without waiting for the frame timer, which
    // is stopped here: each state is painted once, in step with the ticks, and none is skipped.
    void aPublishedStateIsPaintedWithoutTheFrameTimer() {
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        CanvasPeer::frameTimer(rig.canvas).stop();
        setUp(rig.canvas, CHAIN);
        rig.canvas.start();
        PaintedTimes painted(rig.canvas);
        for (int k = 1; k <= 5; ++k) {
            rig.clock->advance(40);
            rig.tick();
            QTRY_VERIFY_WITH_TIMEOUT(!painted.times.empty() && painted.times.back() == rig.time(),
                                     TICK_TIMEOUT_MS);
        }
        rig.canvas.stop();
    }

    void drawnChainFollowsTheEquationsBetweenPoints() {
        Rig rig;
        setUp(rig.canvas, CHAIN);
        rig.canvas.setIntegrator("RK4");
        rig.canvas.setPrecision("Double");
        rig.canvas.start();
        rig.clock->advance(300);  // 153.6 steps: between two points
        rig.tick();
        QCOMPARE(rig.time(), 0.3f);

        // RK4 with a step that lands on 0.3 s and is 8 times finer.
        const std::vector<float> reference = integrate<double>(CHAIN, true, 0.3 / 1200, 1200);
        const std::vector<float> drawn = deflectionsOf(rig.drawn());
        QCOMPARE(drawn.size(), reference.size());
        float moved = 0.0f;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            QVERIFY2(std::abs(drawn[i] - reference[i]) <= INTERPOLATION_TOLERANCE,
                     QByteArray("drawn [" + text(drawn) + "], reference [" + text(reference) + "]")
                         .constData());
            moved = std::max(moved, std::abs(drawn[i] - CHAIN.deflections[i]));
        }
        // The check means something only if the chain has moved far more than the tolerance.
        QVERIFY(moved > 100 * INTERPOLATION_TOLERANCE);
        rig.canvas.stop();
    }

    void pauseFreezesAndStartResumesAtThePausedTime_data() {
        QTest::addColumn<bool>("pauseTwice");
        QTest::addRow("paused once") << false;
        QTest::addRow("paused again while paused") << true;
    }

    // Start, 3 s, Pause, 5 s, Start: the run goes on from 3 s, as if it had not been paused.
    void pauseFreezesAndStartResumesAtThePausedTime() {
        QFETCH(bool, pauseTwice);
        Rig rig;
        setUp(rig.canvas, CHAIN);
        rig.canvas.setIntegrator("RK4");
        rig.canvas.start();
        rig.clock->advance(3000);
        rig.tick();
        QCOMPARE(rig.time(), 3.0f);
        const Pendulum atPause = rig.drawn();

        rig.canvas.pause();
        QVERIFY(rig.canvas.running());
        QVERIFY(!CanvasPeer::floatSolution(rig.canvas).buffering());
        rig.clock->advance(2000);
        if (pauseTwice) {
            rig.canvas.pause();
        }
        rig.clock->advance(3000);
        rig.tick();
        QCOMPARE(rig.time(), 3.0f);
        QCOMPARE(deflectionsOf(rig.drawn()), deflectionsOf(atPause));

        rig.canvas.start();
        QVERIFY(CanvasPeer::floatSolution(rig.canvas).buffering());
        rig.tick();
        QCOMPARE(rig.time(), 3.0f);
        QCOMPARE(deflectionsOf(rig.drawn()), deflectionsOf(atPause));

        // An uninterrupted run at 4 s, bit for bit.
        rig.clock->advance(1000);
        rig.tick();
        QCOMPARE(rig.time(), 4.0f);
        const std::vector<float> at4 = integrate<float>(CHAIN, true, STEP, 4 * 512);
        COMPARE_DEFLECTIONS(deflectionsOf(rig.drawn()), at4);
        // And the updater thread goes on by itself.
        rig.clock->advance(500);
        QTRY_COMPARE_WITH_TIMEOUT(rig.time(), 4.5f, TICK_TIMEOUT_MS);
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
        QVERIFY(!rig.canvas.running());
        QVERIFY(!CanvasPeer::floatSolution(rig.canvas).running());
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

    void startWhileGoingStartsAfresh() {
        Rig rig;
        setUp(rig.canvas, CHAIN);
        rig.canvas.start();
        rig.clock->advance(1000);
        rig.tick();
        rig.canvas.start();
        QVERIFY(CanvasPeer::floatSolution(rig.canvas).buffering());
        rig.tick();
        QCOMPARE(rig.time(), 0.0f);
        QCOMPARE(deflectionsOf(rig.drawn()), CHAIN.deflections);
        rig.canvas.stop();
    }

    // A double run, Stop, "Float", Start: only the single-precision solution runs.
    void precisionChosenBeforeAFreshStartTakesOver() {
        Rig rig;
        setUp(rig.canvas, CHAIN);
        rig.canvas.setPrecision("Double");
        rig.canvas.start();
        rig.clock->advance(250);
        rig.tick();
        QVERIFY(CanvasPeer::doubleSolution(rig.canvas).buffering());
        rig.canvas.stop();

        rig.canvas.setPrecision("Float");
        rig.canvas.start();
        QVERIFY(CanvasPeer::floatSolution(rig.canvas).buffering());
        QVERIFY(!CanvasPeer::doubleSolution(rig.canvas).running());
        rig.clock->advance(250);
        rig.tick();
        COMPARE_DEFLECTIONS(deflectionsOf(rig.drawn()), integrate<float>(CHAIN, false, STEP, 128));
        QVERIFY(!CanvasPeer::doubleSolution(rig.canvas).running());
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
        rig.canvas.start();  // the default chain at rest: one segment, bottom node at 100
        rig.tick();
        rig.canvas.setSegmentCnt(4);  // a set-up scale of 25
        const QImage image = rig.canvas.grabFramebuffer();
        VERIFY_PIXEL(image, toPixel(8, 105), WEIGHT_BLUE);
        VERIFY_PIXEL(image, toPixel(3, 25), BACKGROUND);
        rig.canvas.stop();
    }

    // A failing tick on the updater thread ends the run and its exception reaches the GUI
    // thread's event loop. A clock turned back makes the solution refuse the earlier time.
    // canvas_fault_test checks the same in the real program.
    void failedTickStopsTheRunAndReportsOnTheGuiThread() {
        Rig rig;
        setUp(rig.canvas, CHAIN);
        rig.canvas.start();
        rig.clock->advance(2000);
        QTRY_COMPARE_WITH_TIMEOUT(rig.time(), 2.0f, TICK_TIMEOUT_MS);
        rig.clock->advance(-1000);

        std::vector<CatchingApplication::Caught> caught;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (auto& c : catchingApp()->takeCaught()) {
                    caught.push_back(c);
                }
                return !caught.empty();
            }(),
            TICK_TIMEOUT_MS);
        QCOMPARE(caught.size(), std::size_t{1});
        QCOMPARE(caught[0].message, EVAL_MESSAGE);
        QVERIFY(caught[0].onGuiThread);
        QVERIFY(!rig.canvas.running());
        QVERIFY(!CanvasPeer::floatSolution(rig.canvas).running());

        // The canvas is usable again.
        rig.canvas.start();
        rig.clock->advance(250);
        rig.tick();
        COMPARE_DEFLECTIONS(deflectionsOf(rig.drawn()), integrate<float>(CHAIN, false, STEP, 128));
        rig.canvas.stop();
        QVERIFY(catchingApp()->takeCaught().empty());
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
        rig.canvas.setStepExp(16);
        rig.canvas.start();  // the default chain, Euler, Float
        // 2^24 points to integrate and pass. A tick that runs out of time moves the run's start
        // on: the clock moves past the limit again before each tick, so that every tick asks
        // for a time beyond it.
        QElapsedTimer wall;
        wall.start();
        while (!rig.canvas.limitReached() && wall.elapsed() < LIMIT_TIMEOUT_MS) {
            rig.clock->advance(257000);
            rig.tick();
        }
        QVERIFY(rig.canvas.limitReached());
        QCOMPARE(rig.time(), 256.0f);
        QCOMPARE(CanvasPeer::limitNotice(rig.canvas),
                 QStringLiteral("Single-precision time limit reached at 256 s: the simulated time "
                                "can no longer advance with this step. Choose \"Double\" precision "
                                "or a coarser step, then Start again."));
        QVERIFY(rig.canvas.running());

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

        rig.canvas.stop();
        QVERIFY(!rig.canvas.running());
        QVERIFY(!rig.canvas.limitReached());
        const QImage stopped = rig.canvas.grabFramebuffer();
        VERIFY_PIXEL(stopped, corner, BACKGROUND);
        VERIFY_PIXEL(stopped, toPixel(8, 5), BLACK);

        rig.canvas.start();
        rig.tick();
        QVERIFY(!rig.canvas.limitReached());
        QCOMPARE(rig.time(), 0.0f);
        rig.canvas.stop();
    }

    // A listener hears each fresh start with the run's settings, and each state shown, the
    // velocities included, in double; the status follows the buttons.
    void listenersFollowTheRunAndStatusItsState() {
        // Called on the updater thread by its own ticks as well as on the test's: locked.
        struct Recorder : zv::RunListener {
            void runStarted(const zv::RunSetup& setup) override {
                std::lock_guard lock(mutex);
                setupList.push_back(setup);
            }
            void stateShown(double t, const std::vector<double>& state) override {
                std::lock_guard lock(mutex);
                last = {t, state};
                ++stateCount;
            }
            std::vector<zv::RunSetup> setups() {
                std::lock_guard lock(mutex);
                return setupList;
            }
            std::optional<std::pair<double, std::vector<double>>> lastState() {
                std::lock_guard lock(mutex);
                return stateCount > 0 ? std::optional(last) : std::nullopt;
            }

        private:
            std::mutex mutex;
            std::vector<zv::RunSetup> setupList;
            std::pair<double, std::vector<double>> last;
            int stateCount = 0;
        };
        using State = zv::RunStatus::State;
        Rig rig;
        Recorder recorder;
        rig.canvas.addRunListener(&recorder);
        setUp(rig.canvas, CHAIN);
        rig.canvas.setIntegrator("RK4");
        rig.canvas.setPrecision("Double");
        QCOMPARE(rig.canvas.status().state, State::Stopped);

        rig.canvas.start();
        QCOMPARE(rig.canvas.status().state, State::Running);
        QCOMPARE(recorder.setups().size(), std::size_t(1));
        const zv::RunSetup setup = recorder.setups().front();
        QCOMPARE(setup.chain.segmentCount, CHAIN.segments);
        QCOMPARE(setup.chain.segmentLength, double(CHAIN.length));
        QCOMPARE(setup.chain.angFrequency, double(CHAIN.angFrequency));
        QCOMPARE(setup.chain.density, double(CHAIN.density));
        QCOMPARE(setup.integratorKind, 1);
        QCOMPARE(setup.precisionKind, 1);
        QCOMPARE(setup.step, double(STEP));

        // The clock stands at 0.25 s: the updater's own ticks show the same state as this one.
        rig.clock->advance(250);
        rig.tick();
        const auto shownLast = recorder.lastState();
        QVERIFY(shownLast.has_value());
        const auto& [t, state] = *shownLast;
        QCOMPARE(t, 0.25);
        QCOMPARE(state.size(), 2 * CHAIN.deflections.size());
        std::vector<float> shown(state.begin(), state.begin() + 4);
        COMPARE_DEFLECTIONS(shown, deflectionsOf(rig.drawn()));
        QVERIFY(state[5] != 0.0);  // a node's velocity
        QCOMPARE(rig.canvas.status().time, 0.25f);

        rig.canvas.pause();
        QCOMPARE(rig.canvas.status().state, State::Paused);
        rig.canvas.stop();
        QCOMPARE(rig.canvas.status().state, State::Stopped);
        QCOMPARE(rig.canvas.status().time, 0.0f);

        rig.canvas.removeRunListener(&recorder);
        rig.canvas.start();
        QCOMPARE(recorder.setups().size(), std::size_t(1));
        rig.canvas.stop();
    }

    // An integration far slower than real time: the updater thread ticks by itself on the real
    // clock, the run goes on in slow motion and says so, and every button answers within a
    // frame or two instead of waiting for the producer.
    void slowIntegrationRunsInSlowMotionAndButtonsAnswer() {
        Canvas canvas(30, nullptr);
        canvas.resize(CANVAS_WIDTH, CANVAS_HEIGHT);
        canvas.show();
        setUp(canvas, CHAIN);
        CanvasPeer::wrapEquation(canvas, [](std::unique_ptr<zv::ODEFun<float>> f) {
            return std::unique_ptr<zv::ODEFun<float>>(new SlowEquation<float>(std::move(f)));
        });

        QVERIFY(msTaken([&] { canvas.start(); }) < CONTROL_BOUND_MS);
        QTRY_VERIFY_WITH_TIMEOUT(canvas.status().slowMotion, TICK_TIMEOUT_MS);
        zv::RunStatus status = canvas.status();
        QCOMPARE(status.state, zv::RunStatus::State::Running);
        QVERIFY2(status.realTimeFactor < 0.95f, qPrintable(QString::number(status.realTimeFactor)));
        QVERIFY(status.notice.startsWith("Slow motion: "));
        QVERIFY2(status.notice.contains(
                     QStringLiteral("%1% of real time").arg(qRound(100 * status.realTimeFactor))),
                 qPrintable(status.notice));

        // The run time falls behind the wall clock, and never goes back.
        QElapsedTimer wall;
        wall.start();
        const float runStart = canvas.status().time;
        float last = runStart;
        while (wall.elapsed() < 1000) {
            const float now = canvas.status().time;
            QVERIFY2(now >= last, qPrintable(QStringLiteral("%1 after %2").arg(now).arg(last)));
            last = now;
            QTest::qWait(20);
        }
        const float runTaken = canvas.status().time - runStart;
        QVERIFY2(
            runTaken < 0.95f * static_cast<float>(wall.elapsed()) / 1000.0f,
            qPrintable(QStringLiteral("%1 s of run in %2 ms").arg(runTaken).arg(wall.elapsed())));

        QVERIFY(msTaken([&] { canvas.pause(); }) < CONTROL_BOUND_MS);
        QCOMPARE(canvas.status().state, zv::RunStatus::State::Paused);
        QVERIFY(!canvas.status().slowMotion);
        QVERIFY(msTaken([&] { canvas.start(); }) < CONTROL_BOUND_MS);
        QCOMPARE(canvas.status().state, zv::RunStatus::State::Running);
        QTest::qWait(200);
        QVERIFY(msTaken([&] { canvas.stop(); }) < CONTROL_BOUND_MS);
        QCOMPARE(canvas.status().state, zv::RunStatus::State::Stopped);
        QVERIFY(!canvas.status().slowMotion);
        QCOMPARE(canvas.status().realTimeFactor, 1.0f);
        QVERIFY(catchingApp()->takeCaught().empty());
    }

    void explicitEulerDivergesAndTheRunFreezesAndSaysSo_data() {
        QTest::addColumn<QString>("precision");
        QTest::addRow("Float") << "Float";
        // The double state outgrows the float of the drawing first.
        QTest::addRow("Double") << "Double";
    }

    // Euler on a long chain of short segments at the coarsest step overflows within seconds
    // (about 4 s here). The picture and time stay at the last finite state, the listeners see
    // only finite states, the producer goes to sleep, and Stop or a fresh start clear it.
    void explicitEulerDivergesAndTheRunFreezesAndSaysSo() {
        QFETCH(QString, precision);
        // Called on the updater thread by its own ticks as well as on the test's: atomic.
        struct FiniteCheck : zv::RunListener {
            std::atomic<int> states = 0;
            std::atomic<bool> allFinite = true;
            void runStarted(const zv::RunSetup&) override {}
            void stateShown(double t, const std::vector<double>& state) override {
                ++states;
                if (!std::isfinite(t) || !std::all_of(state.begin(), state.end(),
                                                      [](double v) { return std::isfinite(v); })) {
                    allFinite = false;
                }
            }
        };
        Rig rig;
        FiniteCheck check;
        rig.canvas.addRunListener(&check);
        std::atomic<long> evaluations = 0;
        CanvasPeer::wrapEquation(rig.canvas, [&](std::unique_ptr<zv::ODEFun<float>> f) {
            return std::unique_ptr<zv::ODEFun<float>>(
                new CountedEquation<float>(std::move(f), evaluations));
        });
        CanvasPeer::wrapEquation(rig.canvas, [&](std::unique_ptr<zv::ODEFun<double>> f) {
            return std::unique_ptr<zv::ODEFun<double>>(
                new CountedEquation<double>(std::move(f), evaluations));
        });
        constexpr int SEGMENTS = 128;
        rig.canvas.setSegmentCnt(SEGMENTS);
        rig.canvas.setSegmentLength(1.0f);
        std::vector<float> setup;
        for (int i = 0; i <= SEGMENTS; ++i) {
            setup.push_back(0.01f * static_cast<float>(i));
        }
        rig.canvas.setSetupDeflections(setup);
        rig.canvas.setIntegrator("Euler");
        rig.canvas.setPrecision(precision);
        rig.canvas.setStepExp(6);
        rig.canvas.start();

        std::vector<float> lastShown;
        float lastTime = 0.0f;
        for (int tick = 0; tick < 40 && !rig.canvas.status().diverged; ++tick) {
            lastShown = deflectionsOf(rig.drawn());
            lastTime = rig.time();
            rig.clock->advance(250);
            rig.tick();
        }
        zv::RunStatus status = rig.canvas.status();
        QVERIFY(status.diverged);
        QVERIFY(lastTime > 2.0f && lastTime < 6.0f);
        QCOMPARE(status.state, zv::RunStatus::State::Running);
        QCOMPARE(status.notice,
                 QStringLiteral("The method diverged at %1 s: the numbers grew without bound. "
                                "Choose \"RK4\" or a smaller step, then Start again.")
                     .arg(lastTime + 0.25f, 0, 'f', 1));
        QVERIFY(!status.slowMotion);
        QCOMPARE(status.time, lastTime);
        QVERIFY(allFinite(lastShown));
        COMPARE_DEFLECTIONS(deflectionsOf(rig.drawn()), lastShown);
        QVERIFY(check.states > 0);
        QVERIFY(check.allFinite);

        // Frozen through more ticks, a pause and a resume; the producer fills its queue once
        // more and then sleeps.
        rig.clock->advance(1000);
        rig.tick();
        rig.canvas.pause();
        rig.canvas.start();
        rig.clock->advance(1000);
        rig.tick();
        QCOMPARE(rig.time(), lastTime);
        COMPARE_DEFLECTIONS(deflectionsOf(rig.drawn()), lastShown);
        QVERIFY(rig.canvas.status().diverged);
        long seen = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const long now = evaluations;
                QTest::qWait(100);
                return std::exchange(seen, evaluations.load()) == now && seen == now;
            }(),
            TICK_TIMEOUT_MS);

        rig.canvas.stop();
        status = rig.canvas.status();
        QVERIFY(!status.diverged);
        QVERIFY(status.notice.isEmpty());
        QCOMPARE(deflectionsOf(CanvasPeer::setupPendulum(rig.canvas)), setup);
        rig.canvas.start();
        rig.tick();
        QVERIFY(!rig.canvas.status().diverged);
        QCOMPARE(rig.time(), 0.0f);
        COMPARE_DEFLECTIONS(deflectionsOf(rig.drawn()), setup);
        rig.canvas.stop();
        rig.canvas.removeRunListener(&check);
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
};

}  // namespace

int main(int argc, char** argv) {
    CatchingApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    CanvasDriverTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "canvas_driver_test.moc"
