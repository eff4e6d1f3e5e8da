#include "view/canvas.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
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
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "analysis/energy_balance.h"
#include "analysis/normal_modes.h"
#include "analysis/run_analysis.h"
#include "canvas_peer.h"
#include "frame_pixels.h"
#include "gl_driver_pin.h"
#include "manual_clock.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"
#include "view/status_readout.h"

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

// The chain's equation until `from` s of run time, then not-a-number everywhere: a state that
// stops being finite within one tick.
template <typename T>
class NanFrom : public zv::ODEFun<T> {
public:
    NanFrom(std::unique_ptr<zv::ODEFun<T>> inner, T from) : inner(std::move(inner)), from(from) {}

    std::vector<T> operator()(T t, const std::vector<T>& y) const override {
        std::vector<T> r = (*inner)(t, y);
        if (t >= from) {
            std::fill(r.begin(), r.end(), std::numeric_limits<T>::quiet_NaN());
        }
        return r;
    }
    void evaluate(T t, const T* y, std::size_t size, T* out) const override {
        inner->evaluate(t, y, size, out);
        if (t >= from) {
            std::fill(out, out + size, std::numeric_limits<T>::quiet_NaN());
        }
    }

private:
    std::unique_ptr<zv::ODEFun<T>> inner;
    T from;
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

// The run clock as a real run finds it: the start reads it at run time 0, and by the first tick
// some milliseconds have passed (up to a frame), so no tick shows run time 0. Moved by the test,
// read by the updater thread: atomic.
class LateFirstTickClock final : public zv::RunClock {
public:
    static constexpr std::int64_t FIRST_TICK_MS = 20;

    void restart() override {
        base = now.load();
        started = false;
    }
    std::int64_t elapsed() const override {
        // The first reading after a restart is the start's own.
        return now.load() - base.load() + (started.exchange(true) ? FIRST_TICK_MS : 0);
    }
    void advance(std::int64_t ms) { now += ms; }

private:
    std::atomic<std::int64_t> now = 0;
    std::atomic<std::int64_t> base = 0;
    mutable std::atomic<bool> started = false;
};

// The energy balance over a run of the driven chain in the fluid, sampled a display frame apart:
// integrated directly and sampled so, it keeps its first value to 6e-7 of the run's largest
// energy (4.5 J); the display's spacing is what the program's ticks give the accounting.
constexpr double BALANCE_SHARE = 1e-4;
constexpr std::int64_t BALANCE_FRAME_MS = 33;
constexpr double BALANCE_RUN_SECONDS = 20;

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
        setUp(rig.canvas, CHAIN);
        rig.canvas.start();
        // The run started it.
        CanvasPeer::frameTimer(rig.canvas).stop();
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
                                "can no longer advance with this step. Press Stop, choose "
                                "\"Double\" precision or a coarser step, then Start."));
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
        // The state the run starts from: the set-up deflections, at rest.
        QCOMPARE(setup.initialState.size(), 2 * CHAIN.deflections.size());
        for (std::size_t i = 0; i < CHAIN.deflections.size(); ++i) {
            QCOMPARE(setup.initialState[i], double(CHAIN.deflections[i]));
            QCOMPARE(setup.initialState[CHAIN.deflections.size() + i], 0.0);
        }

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
        QTest::addRow("Double") << "Double";
    }

    // Euler on a long chain of short segments at the coarsest step swings out to a thousand
    // chain lengths within seconds (1.25 s here; it overflowed at about 4 s). The picture and
    // time stay at the last state shown, the listeners see only states in range, the producer
    // goes to sleep, and Stop or a fresh start clear it.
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
        QVERIFY2(lastTime > 0.5f && lastTime < 6.0f, qPrintable(QString::number(lastTime)));
        QCOMPARE(status.state, zv::RunStatus::State::Running);
        QCOMPARE(status.notice, zv::StatusReadout::outOfRangeNotice(
                                    lastTime + 0.25, Canvas::RANGE_CHAIN_LENGTHS, false));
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

    // The run path as the program takes it: the updater thread's ticks feed the analysis, which
    // follows the run from its start. Mode 2 of three segments, driven at that mode's resonance
    // in a fluid with both drags, RK4 in double at 2^-12: total − driver work + losses stays the
    // set-up chain's energy to a ten-thousandth of the run's largest energy for 20 s, although
    // the first tick shows the chain some milliseconds after the start.
    void energyBalanceHoldsFromTheRunsStart() {
        Canvas canvas(30, nullptr);
        auto owned = std::make_unique<LateFirstTickClock>();
        LateFirstTickClock* clock = owned.get();
        canvas.setClock(std::move(owned));
        CanvasPeer::setTickBudget(canvas, std::chrono::milliseconds(TICK_TIMEOUT_MS));
        canvas.resize(CANVAS_WIDTH, CANVAS_HEIGHT);
        canvas.show();
        Chain chain;
        chain.angFrequency = 3.35f;  // the panel's Resonance 2 of this chain
        chain.amplitude = 0.1f;
        chain.viscosity = 1.0f;
        chain.density = 50.0f;
        const std::vector<double> mode2 = zv::NormalModes(chain.segments, chain.length)
                                              .shape(1, zv::NormalModes::EXCITATION_FRACTION);
        chain.deflections.assign(mode2.begin(), mode2.end());
        setUp(canvas, chain);
        canvas.setIntegrator("RK4");
        canvas.setPrecision("Double");
        canvas.setStepExp(12);
        zv::RunAnalysis analysis;
        analysis.setActive(true);
        canvas.addRunListener(&analysis);

        // The set-up chain's energy, at rest.
        zv::ChainParameters parameters;
        parameters.segmentCount = chain.segments;
        parameters.segmentLength = chain.length;
        parameters.nodeMass = chain.mass;
        std::vector<double> atRest(2 * chain.deflections.size(), 0.0);
        std::copy(chain.deflections.begin(), chain.deflections.end(), atRest.begin());
        const double initial = zv::EnergyBalance(parameters).addSample(0.0, atRest).total;

        canvas.start();
        zv::RunAnalysis::Snapshot snapshot;
        for (std::int64_t ms = BALANCE_FRAME_MS; ms <= BALANCE_RUN_SECONDS * 1000;
             ms += BALANCE_FRAME_MS) {
            clock->advance(BALANCE_FRAME_MS);
            const double due = (ms + LateFirstTickClock::FIRST_TICK_MS) / 1000.0;
            QElapsedTimer waited;
            waited.start();
            while (!(analysis.snapshot(snapshot), snapshot.current.time >= due)) {
                QVERIFY2(waited.elapsed() < TICK_TIMEOUT_MS, "no tick reached the clock's time");
                QTest::qWait(1);
            }
        }
        canvas.stop();
        canvas.removeRunListener(&analysis);

        QVERIFY(snapshot.history.size() > 500);
        double largest = 0;
        double worst = 0;
        for (const zv::EnergyBalance::Energies& e : snapshot.history) {
            for (double v : {e.kinetic, e.potential, e.total, e.driverWork, e.linearDragLoss,
                             e.quadraticDragLoss}) {
                largest = std::max(largest, std::abs(v));
            }
            worst = std::max(worst, std::abs(e.balance - initial));
        }
        QVERIFY2(worst <= BALANCE_SHARE * largest,
                 qPrintable(
                     QString("balance off by %1 J, largest energy %2 J").arg(worst).arg(largest)));
        // Every term was at work.
        QVERIFY(snapshot.current.driverWork > 1.0);
        QVERIFY(snapshot.current.linearDragLoss > 0.1);
        QVERIFY(snapshot.current.quadraticDragLoss > 1.0);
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

    void nonFiniteStateFreezesTheRunAndSaysSo_data() {
        QTest::addColumn<QString>("integrator");
        QTest::addRow("Euler") << "Euler";
        QTest::addRow("RK4") << "RK4";
    }

    // A state that stops being finite between two ticks, before it could swing out of range:
    // the chain and time stay at the last state shown, the notice says so and names the remedy,
    // and the canvas tells that the run froze, once.
    void nonFiniteStateFreezesTheRunAndSaysSo() {
        QFETCH(QString, integrator);
        Rig rig;
        QSignalSpy frozen(&rig.canvas, &Canvas::runFrozen);
        setUp(rig.canvas, CHAIN);
        rig.canvas.setIntegrator(integrator);
        CanvasPeer::wrapEquation(rig.canvas, [](std::unique_ptr<zv::ODEFun<float>> f) {
            return std::unique_ptr<zv::ODEFun<float>>(new NanFrom<float>(std::move(f), 0.6f));
        });
        rig.canvas.start();
        rig.clock->advance(500);
        rig.tick();
        const std::vector<float> shown = deflectionsOf(rig.drawn());
        QVERIFY(!rig.canvas.frozen());
        rig.clock->advance(250);
        rig.tick();

        QVERIFY(rig.canvas.frozen());
        const zv::RunStatus status = rig.canvas.status();
        QVERIFY(status.diverged);
        QCOMPARE(status.notice, zv::StatusReadout::divergedNotice(0.75, integrator == "RK4"));
        QCOMPARE(rig.time(), 0.5f);
        COMPARE_DEFLECTIONS(deflectionsOf(rig.drawn()), shown);
        QTRY_COMPARE_WITH_TIMEOUT(frozen.count(), 1, TICK_TIMEOUT_MS);
        rig.clock->advance(1000);
        rig.tick();
        QTest::qWait(50);
        QCOMPARE(frozen.count(), 1);
        rig.canvas.stop();
        QVERIFY(!rig.canvas.frozen());
    }

    // A student's first look at Euler: 9 segments of 2 m, mode 1 excited, Euler in single
    // precision at 2^-6. Rounding errors feed the highest mode, which Euler's step amplifies by
    // about e a second: the chain leaves the picture at about 20 s. The run freezes as diverged
    // within seconds of that, where the deflection passes a thousand chain lengths; it used to
    // run on until the numbers overflowed, at about 100 s.
    void eulerBlowUpFreezesSoonAfterTheChainLeavesThePicture() {
        constexpr int SEGMENTS = 9;
        constexpr float LENGTH = 2.0f;
        // An exponential growth of about e a second passes from the picture's edge (about 10 m
        // here) to 18 km in 7.5 s.
        constexpr float CAUGHT_WITHIN_S = 15.0f;
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        QSignalSpy frozen(&rig.canvas, &Canvas::runFrozen);
        rig.canvas.setSegmentCnt(SEGMENTS);
        rig.canvas.setSegmentLength(LENGTH);
        const std::vector<double> mode =
            zv::NormalModes(SEGMENTS, LENGTH).shape(0, zv::NormalModes::EXCITATION_FRACTION);
        rig.canvas.setSetupDeflections(std::vector<float>(mode.begin(), mode.end()));
        rig.canvas.setIntegrator("Euler");
        rig.canvas.setPrecision("Float");
        rig.canvas.setStepExp(6);
        // Half the view's width at the chain's scale, in metres from the centre line.
        const float pictureEdge = 0.5f * CanvasPeer::viewWidth(rig.canvas) /
                                  (Canvas::HEIGHT / (static_cast<float>(SEGMENTS) * LENGTH));
        rig.canvas.start();

        float leftAt = -1.0f;
        for (int tick = 0; tick < 4 * 200 && !rig.canvas.frozen(); ++tick) {
            rig.clock->advance(250);
            rig.tick();
            const std::vector<float> d = deflectionsOf(rig.drawn());
            if (leftAt < 0.0f && std::any_of(d.begin(), d.end(),
                                             [&](float x) { return std::abs(x) > pictureEdge; })) {
                leftAt = rig.time();
            }
        }
        const QByteArray times = QStringLiteral("left the picture at %1 s, frozen at %2 s")
                                     .arg(leftAt)
                                     .arg(rig.time())
                                     .toUtf8();
        QVERIFY2(rig.canvas.frozen(), times.constData());
        QVERIFY2(leftAt > 0.0f && rig.time() - leftAt <= CAUGHT_WITHIN_S, times.constData());
        QVERIFY(rig.canvas.status().diverged);
        QVERIFY(rig.canvas.status().notice.contains("1000 times its length"));
        QTRY_COMPARE_WITH_TIMEOUT(frozen.count(), 1, TICK_TIMEOUT_MS);
        rig.canvas.stop();
    }

    // The fastest-growing resonance the panel offers: one segment of the shortest length, the
    // largest amplitude, no fluid, the driver at the resonance, RK4. The swing grows by about
    // 0.8 m a second without bound, as the linear chain does: some 470 m after ten minutes (the
    // picture spans about a metre), half the range, and nothing is flagged.
    void undampedResonanceRunsForMinutesUnflagged() {
        constexpr int SECONDS = 600;
        Rig rig;
        rig.canvas.setSegmentCnt(1);
        rig.canvas.setSegmentLength(1.0f);
        rig.canvas.setAmplitude(0.5f);
        rig.canvas.setAngFrequency(std::sqrt(9.81f));
        rig.canvas.setViscosity(0.0f);
        rig.canvas.setDensity(0.0f);
        rig.canvas.setIntegrator("RK4");
        rig.canvas.setPrecision("Double");
        rig.canvas.setStepExp(7);
        rig.canvas.start();
        float widest = 0.0f;
        // Quarter seconds: a quarter of a swing apart, so that the peaks are seen.
        for (int tick = 1; tick <= 4 * SECONDS; ++tick) {
            rig.clock->advance(250);
            rig.tick();
            QVERIFY2(!rig.canvas.frozen(), qPrintable(QStringLiteral("frozen at %1 s, %2 m out: %3")
                                                          .arg(rig.time())
                                                          .arg(widest)
                                                          .arg(rig.canvas.status().notice)));
            widest = std::max(widest, std::abs(rig.drawn().deflection(1)));
        }
        QCOMPARE(rig.time(), static_cast<float>(SECONDS));
        QVERIFY2(widest > 400.0f, qPrintable(QString::number(widest)));
        QCOMPARE(rig.canvas.status().state, zv::RunStatus::State::Running);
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
            QSignalSpy frozen(&rig.canvas, &Canvas::runFrozen);
            rig.canvas.start();
            for (int tick = 0; tick < 40 && !rig.canvas.frozen(); ++tick) {
                rig.clock->advance(250);
                rig.tick();
            }
            if (run == "paused") {
                rig.canvas.pause();
            } else {
                QVERIFY(rig.canvas.frozen());
                QTRY_COMPARE_WITH_TIMEOUT(frozen.count(), 1, TICK_TIMEOUT_MS);
            }
        }
        QTest::qWait(SETTLE_MS);

        PaintedTimes painted(rig.canvas);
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
    CatchingApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    CanvasDriverTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "canvas_driver_test.moc"
