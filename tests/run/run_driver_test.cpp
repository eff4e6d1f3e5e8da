#include "run/run_driver.h"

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
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "analysis/energy_balance.h"
#include "analysis/normal_modes.h"
#include "analysis/run_analysis.h"
#include "run/run_notices.h"
#include "run_driver_peer.h"
#include "support/catching_application.h"
#include "support/manual_clock.h"
#include "support/run_chain.h"

namespace {

using zv::RunDriver;
using zv::RunDriverPeer;
using zv::RunNotices;
using zv::test::Chain;
using zv::test::CHAIN;
using zv::test::integrate;
using zv::test::ManualClock;
using zv::test::STEP;
using zv::test::STEP_EXP;

// Generous bounds on waits that only end when a tick has run, so that a hang fails the test;
// sanitizer builds run many times slower than a release build. A wait that fails goes on for
// twice as long again (QtTest looks whether more time would have helped), and all of it must
// stay well within QtTest's five minutes per test function.
constexpr int TICK_TIMEOUT_MS = 30000;

// Linear interpolation between points h = 2^-9 s apart errs by at most h²/8·max|x''|. The
// chain below never accelerates faster than 200 m/s² (tension factors of at most 7·g/L on
// deflection differences under a metre, plus the driver's Aω² = 20), which bounds the error by
// 1e-4; a double-precision run and a fine reference add nothing near that.
constexpr float INTERPOLATION_TOLERANCE = 1e-4f;

const QString EVAL_MESSAGE = QStringLiteral(
    "ODESolution::eval(): Argument must not be smaller than in the last call and the initial "
    "argument.");

constexpr zv::Method EULER = zv::Method::Euler;
constexpr zv::Method RK4 = zv::Method::RK4;
constexpr zv::Precision FLOAT = zv::Precision::Float;
constexpr zv::Precision DOUBLE = zv::Precision::Double;

// The panel's words for a method and a precision.
zv::Method methodOf(const QString& text) {
    return text == "RK4" ? RK4 : EULER;
}
zv::Precision precisionOf(const QString& text) {
    return text == "Double" ? DOUBLE : FLOAT;
}

// `chain` as a fresh start takes it, at STEP, by Euler in float.
zv::Setup setUp(const Chain& chain) {
    zv::Setup s;
    s.segmentCount = chain.segments;
    s.segmentLength = chain.length;
    s.nodeMass = chain.mass;
    s.nodeRadius = chain.radius;
    s.deflections = chain.deflections;
    s.angFrequency = chain.angFrequency;
    s.amplitude = chain.amplitude;
    s.viscosity = chain.viscosity;
    s.density = chain.density;
    s.stepExp = STEP_EXP;
    return s;
}

// A chain of `segments` at rest, undriven, of the default build otherwise.
zv::Setup chainOf(int segments, float length, std::vector<float> deflections = {}) {
    zv::Setup s;
    s.segmentCount = segments;
    s.segmentLength = length;
    s.deflections = deflections.empty()
                        ? std::vector<float>(static_cast<std::size_t>(segments) + 1, 0.0f)
                        : std::move(deflections);
    s.angFrequency = 0.0f;
    return s;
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

using CatchingApplication = zv::test::CatchingApplication<QCoreApplication>;

CatchingApplication* catchingApp() {
    return CatchingApplication::instance();
}

// `options` with a manual clock, kept in `clock`, and unless they give one a tick budget that
// lets each tick reach the time asked for, not slow motion.
RunDriver::Options onManualClock(RunDriver::Options options, ManualClock*& clock) {
    auto manual = std::make_unique<ManualClock>();
    clock = manual.get();
    options.clock = std::move(manual);
    if (!options.tickBudget) {
        options.tickBudget = std::chrono::milliseconds(TICK_TIMEOUT_MS);
    }
    return options;
}

template <typename T>
RunDriver::EquationWrap<T> slowed() {
    return [](std::unique_ptr<zv::ODEFun<T>> f) -> std::unique_ptr<zv::ODEFun<T>> {
        return std::make_unique<SlowEquation<T>>(std::move(f));
    };
}

// A driver on a clock the test moves, at the main window's frame rate, built with `options`
// otherwise, with the set-up its next fresh start takes.
struct Rig {
    ManualClock* clock = nullptr;  // owned by the driver
    RunDriver driver;
    zv::Setup setup;

    explicit Rig(RunDriver::Options options = {})
        : driver(30, onManualClock(std::move(options), clock)) {}

    void setUp(const Chain& c) { setup = ::setUp(c); }
    void setStepExp(int exp) { setup.stepExp = exp; }
    void start() { driver.start(setup); }
    // One tick on the test's thread; it finishes before the checks that follow.
    void tick() { driver.tick(); }
    std::vector<float> drawn() { return driver.shownDeflections(); }
    float time() { return driver.shownTime(); }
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

class RunDriverTest : public QObject {
    Q_OBJECT

private slots:
    void init() { catchingApp()->takeCaught(); }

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
        rig.setUp(CHAIN);
        rig.setup.method = methodOf(integrator);
        rig.setup.precision = precisionOf(precision);

        rig.start();
        QVERIFY(rig.driver.running());
        QCOMPARE(RunDriverPeer::floatSolution(rig.driver).buffering(), !isDouble);
        QCOMPARE(RunDriverPeer::doubleSolution(rig.driver).buffering(), isDouble);
        QCOMPARE(RunDriverPeer::floatSolution(rig.driver).running(), !isDouble);
        QCOMPARE(RunDriverPeer::doubleSolution(rig.driver).running(), isDouble);

        rig.clock->advance(250);
        const std::vector<float> expected = isDouble ? integrate<double>(CHAIN, rk4, STEP, 128)
                                                     : integrate<float>(CHAIN, rk4, STEP, 128);
        QTRY_VERIFY_WITH_TIMEOUT(rig.drawn() == expected, TICK_TIMEOUT_MS);
        QCOMPARE(rig.time(), 0.25f);
        QCOMPARE(rig.driver.runSetup().segmentCount, 3);
        rig.driver.stop();
    }

    // Between points the chain shown is the solution of the equations at that time, up to the
    // interpolation.
    void shownChainFollowsTheEquationsBetweenPoints() {
        Rig rig;
        rig.setUp(CHAIN);
        rig.setup.method = RK4;
        rig.setup.precision = DOUBLE;
        rig.start();
        rig.clock->advance(300);  // 153.6 steps: between two points
        rig.tick();
        QCOMPARE(rig.time(), 0.3f);

        // RK4 with a step that lands on 0.3 s and is 8 times finer.
        const std::vector<float> reference = integrate<double>(CHAIN, true, 0.3 / 1200, 1200);
        const std::vector<float> drawn = rig.drawn();
        QCOMPARE(drawn.size(), reference.size());
        float moved = 0.0f;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            QVERIFY2(std::abs(drawn[i] - reference[i]) <= INTERPOLATION_TOLERANCE,
                     QByteArray("drawn [" + zv::test::text(drawn) + "], reference [" +
                                zv::test::text(reference) + "]")
                         .constData());
            moved = std::max(moved, std::abs(drawn[i] - CHAIN.deflections[i]));
        }
        // The check means something only if the chain has moved far more than the tolerance.
        QVERIFY(moved > 100 * INTERPOLATION_TOLERANCE);
        rig.driver.stop();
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
        rig.setUp(CHAIN);
        rig.setup.method = RK4;
        rig.start();
        rig.clock->advance(3000);
        rig.tick();
        QCOMPARE(rig.time(), 3.0f);
        const std::vector<float> atPause = rig.drawn();

        rig.driver.pause();
        QVERIFY(rig.driver.running());
        QVERIFY(!RunDriverPeer::floatSolution(rig.driver).buffering());
        rig.clock->advance(2000);
        if (pauseTwice) {
            rig.driver.pause();
        }
        rig.clock->advance(3000);
        rig.tick();
        QCOMPARE(rig.time(), 3.0f);
        QCOMPARE(rig.drawn(), atPause);

        rig.start();
        QVERIFY(RunDriverPeer::floatSolution(rig.driver).buffering());
        rig.tick();
        QCOMPARE(rig.time(), 3.0f);
        QCOMPARE(rig.drawn(), atPause);

        // An uninterrupted run at 4 s, bit for bit.
        rig.clock->advance(1000);
        rig.tick();
        QCOMPARE(rig.time(), 4.0f);
        const std::vector<float> at4 = integrate<float>(CHAIN, true, STEP, 4 * 512);
        COMPARE_DEFLECTIONS(rig.drawn(), at4);
        // And the updater thread goes on by itself.
        rig.clock->advance(500);
        QTRY_COMPARE_WITH_TIMEOUT(rig.time(), 4.5f, TICK_TIMEOUT_MS);
        rig.driver.stop();
    }

    void startWhileGoingStartsAfresh() {
        Rig rig;
        rig.setUp(CHAIN);
        rig.start();
        rig.clock->advance(1000);
        rig.tick();
        rig.start();
        QVERIFY(RunDriverPeer::floatSolution(rig.driver).buffering());
        rig.tick();
        QCOMPARE(rig.time(), 0.0f);
        QCOMPARE(rig.drawn(), CHAIN.deflections);
        rig.driver.stop();
    }

    // A double run, Stop, "Float", Start: only the single-precision solution runs.
    void precisionChosenBeforeAFreshStartTakesOver() {
        Rig rig;
        rig.setUp(CHAIN);
        rig.setup.precision = DOUBLE;
        rig.start();
        rig.clock->advance(250);
        rig.tick();
        QVERIFY(RunDriverPeer::doubleSolution(rig.driver).buffering());
        rig.driver.stop();

        rig.setup.precision = FLOAT;
        rig.start();
        QVERIFY(RunDriverPeer::floatSolution(rig.driver).buffering());
        QVERIFY(!RunDriverPeer::doubleSolution(rig.driver).running());
        rig.clock->advance(250);
        rig.tick();
        COMPARE_DEFLECTIONS(rig.drawn(), integrate<float>(CHAIN, false, STEP, 128));
        QVERIFY(!RunDriverPeer::doubleSolution(rig.driver).running());
        rig.driver.stop();
    }

    // A failing tick on the updater thread ends the run and its exception reaches the GUI
    // thread's event loop. A clock turned back makes the solution refuse the earlier time.
    // canvas_fault_test checks the same in the real program.
    void failedTickStopsTheRunAndReportsOnTheGuiThread() {
        Rig rig;
        rig.setUp(CHAIN);
        rig.start();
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
        QVERIFY(!rig.driver.running());
        QVERIFY(!RunDriverPeer::floatSolution(rig.driver).running());

        // The driver is usable again.
        rig.start();
        rig.clock->advance(250);
        rig.tick();
        COMPARE_DEFLECTIONS(rig.drawn(), integrate<float>(CHAIN, false, STEP, 128));
        rig.driver.stop();
        QVERIFY(catchingApp()->takeCaught().empty());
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
        rig.driver.addRunListener(&recorder);
        rig.setUp(CHAIN);
        rig.setup.method = RK4;
        rig.setup.precision = DOUBLE;
        QCOMPARE(rig.driver.status().state, State::Stopped);

        rig.start();
        QCOMPARE(rig.driver.status().state, State::Running);
        QCOMPARE(recorder.setups().size(), std::size_t(1));
        const zv::RunSetup setup = recorder.setups().front();
        QCOMPARE(setup.chain.segmentCount, CHAIN.segments);
        QCOMPARE(setup.chain.segmentLength, double(CHAIN.length));
        QCOMPARE(setup.chain.angFrequency, double(CHAIN.angFrequency));
        QCOMPARE(setup.chain.density, double(CHAIN.density));
        QVERIFY(setup.method == zv::Method::RK4);
        QVERIFY(setup.precision == zv::Precision::Double);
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
        COMPARE_DEFLECTIONS(shown, rig.drawn());
        QVERIFY(state[5] != 0.0);  // a node's velocity
        QCOMPARE(rig.driver.status().time, 0.25f);

        rig.driver.pause();
        QCOMPARE(rig.driver.status().state, State::Paused);
        rig.driver.stop();
        QCOMPARE(rig.driver.status().state, State::Stopped);
        QCOMPARE(rig.driver.status().time, 0.0f);

        rig.driver.removeRunListener(&recorder);
        rig.start();
        QCOMPARE(recorder.setups().size(), std::size_t(1));
        rig.driver.stop();
    }

    // An integration far slower than real time: the updater thread ticks by itself on the real
    // clock, the run goes on in slow motion and says so, and every button answers within a
    // frame or two instead of waiting for the producer.
    void slowIntegrationRunsInSlowMotionAndButtonsAnswer() {
        RunDriver::Options slow;
        slow.floatEquation = slowed<float>();
        RunDriver driver(30, std::move(slow));
        const zv::Setup chain = setUp(CHAIN);

        QVERIFY(msTaken([&] { driver.start(chain); }) < CONTROL_BOUND_MS);
        QTRY_VERIFY_WITH_TIMEOUT(driver.status().slowMotion, TICK_TIMEOUT_MS);
        zv::RunStatus status = driver.status();
        QCOMPARE(status.state, zv::RunStatus::State::Running);
        QVERIFY2(status.realTimeFactor < 0.95f, qPrintable(QString::number(status.realTimeFactor)));
        QVERIFY(status.notice.startsWith("Slow motion: "));
        QVERIFY2(status.notice.contains(
                     QStringLiteral("%1% of real time").arg(qRound(100 * status.realTimeFactor))),
                 qPrintable(status.notice));

        // The run time falls behind the wall clock, and never goes back.
        QElapsedTimer wall;
        wall.start();
        const float runStart = driver.status().time;
        float last = runStart;
        while (wall.elapsed() < 1000) {
            const float now = driver.status().time;
            QVERIFY2(now >= last, qPrintable(QStringLiteral("%1 after %2").arg(now).arg(last)));
            last = now;
            QTest::qWait(20);
        }
        const float runTaken = driver.status().time - runStart;
        QVERIFY2(
            runTaken < 0.95f * static_cast<float>(wall.elapsed()) / 1000.0f,
            qPrintable(QStringLiteral("%1 s of run in %2 ms").arg(runTaken).arg(wall.elapsed())));

        QVERIFY(msTaken([&] { driver.pause(); }) < CONTROL_BOUND_MS);
        QCOMPARE(driver.status().state, zv::RunStatus::State::Paused);
        QVERIFY(!driver.status().slowMotion);
        QVERIFY(msTaken([&] { driver.start(chain); }) < CONTROL_BOUND_MS);
        QCOMPARE(driver.status().state, zv::RunStatus::State::Running);
        QTest::qWait(200);
        QVERIFY(msTaken([&] { driver.stop(); }) < CONTROL_BOUND_MS);
        QCOMPARE(driver.status().state, zv::RunStatus::State::Stopped);
        QVERIFY(!driver.status().slowMotion);
        QCOMPARE(driver.status().realTimeFactor, 1.0f);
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
        std::atomic<long> evaluations = 0;
        RunDriver::Options counted;
        counted.floatEquation = [&](std::unique_ptr<zv::ODEFun<float>> f) {
            return std::unique_ptr<zv::ODEFun<float>>(
                new CountedEquation<float>(std::move(f), evaluations));
        };
        counted.doubleEquation = [&](std::unique_ptr<zv::ODEFun<double>> f) {
            return std::unique_ptr<zv::ODEFun<double>>(
                new CountedEquation<double>(std::move(f), evaluations));
        };
        Rig rig(std::move(counted));
        FiniteCheck check;
        rig.driver.addRunListener(&check);
        constexpr int SEGMENTS = 128;
        std::vector<float> setup;
        for (int i = 0; i <= SEGMENTS; ++i) {
            setup.push_back(0.01f * static_cast<float>(i));
        }
        rig.setup = chainOf(SEGMENTS, 1.0f, setup);
        rig.setup.method = EULER;
        rig.setup.precision = precisionOf(precision);
        rig.setStepExp(6);
        rig.start();

        std::vector<float> lastShown;
        float lastTime = 0.0f;
        for (int tick = 0; tick < 40 && !rig.driver.status().diverged; ++tick) {
            lastShown = rig.drawn();
            lastTime = rig.time();
            rig.clock->advance(250);
            rig.tick();
        }
        zv::RunStatus status = rig.driver.status();
        QVERIFY(status.diverged);
        QVERIFY2(lastTime > 0.5f && lastTime < 6.0f, qPrintable(QString::number(lastTime)));
        QCOMPARE(status.state, zv::RunStatus::State::Running);
        // The notice names the instant the chain stays at, as the readout does.
        QCOMPARE(status.notice,
                 zv::RunNotices::outOfRange(lastTime, zv::RunDriver::RANGE_CHAIN_LENGTHS, false));
        QVERIFY(!status.slowMotion);
        QCOMPARE(status.time, lastTime);
        QVERIFY(allFinite(lastShown));
        COMPARE_DEFLECTIONS(rig.drawn(), lastShown);
        QVERIFY(check.states > 0);
        QVERIFY(check.allFinite);

        // Frozen through more ticks, a pause and a resume; the producer fills its queue once
        // more and then sleeps.
        rig.clock->advance(1000);
        rig.tick();
        rig.driver.pause();
        rig.start();
        rig.clock->advance(1000);
        rig.tick();
        QCOMPARE(rig.time(), lastTime);
        COMPARE_DEFLECTIONS(rig.drawn(), lastShown);
        QVERIFY(rig.driver.status().diverged);
        long seen = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const long now = evaluations;
                QTest::qWait(100);
                return std::exchange(seen, evaluations.load()) == now && seen == now;
            }(),
            TICK_TIMEOUT_MS);

        rig.driver.stop();
        status = rig.driver.status();
        QVERIFY(!status.diverged);
        QVERIFY(status.notice.isEmpty());
        rig.start();
        rig.tick();
        QVERIFY(!rig.driver.status().diverged);
        QCOMPARE(rig.time(), 0.0f);
        COMPARE_DEFLECTIONS(rig.drawn(), setup);
        rig.driver.stop();
        rig.driver.removeRunListener(&check);
    }

    // The run path as the program takes it: the updater thread's ticks feed the analysis, which
    // follows the run from its start. Mode 2 of three segments, driven at that mode's resonance
    // in a fluid with both drags, RK4 in double at 2^-12: total − driver work + losses stays the
    // set-up chain's energy to a ten-thousandth of the run's largest energy for 20 s, although
    // the first tick shows the chain some milliseconds after the start.
    void energyBalanceHoldsFromTheRunsStart() {
        auto owned = std::make_unique<LateFirstTickClock>();
        LateFirstTickClock* clock = owned.get();
        RunDriver::Options late;
        late.clock = std::move(owned);
        late.tickBudget = std::chrono::milliseconds(TICK_TIMEOUT_MS);
        RunDriver driver(30, std::move(late));
        Chain chain;
        chain.angFrequency = 3.35f;  // the panel's Resonance 2 of this chain
        chain.amplitude = 0.1f;
        chain.viscosity = 1.0f;
        chain.density = 50.0f;
        const std::vector<double> mode2 = zv::NormalModes(chain.segments, chain.length)
                                              .shape(1, zv::NormalModes::EXCITATION_FRACTION);
        chain.deflections.assign(mode2.begin(), mode2.end());
        zv::Setup runChain = setUp(chain);
        runChain.method = RK4;
        runChain.precision = DOUBLE;
        runChain.stepExp = 12;
        zv::RunAnalysis analysis;
        analysis.setActive(true);
        driver.addRunListener(&analysis);

        // The set-up chain's energy, at rest.
        zv::ChainParameters parameters;
        parameters.segmentCount = chain.segments;
        parameters.segmentLength = chain.length;
        parameters.nodeMass = chain.mass;
        std::vector<double> atRest(2 * chain.deflections.size(), 0.0);
        std::copy(chain.deflections.begin(), chain.deflections.end(), atRest.begin());
        const double initial = zv::EnergyBalance(parameters).addSample(0.0, atRest).total;

        driver.start(runChain);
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
        driver.stop();
        driver.removeRunListener(&analysis);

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

    void energyBalanceHoldsAtEverySpeed_data() {
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("mode");  // excited, counted from 0; -1: the chain at rest
        QTest::addColumn<float>("angFrequency");
        QTest::addColumn<float>("viscosity");
        QTest::addColumn<float>("density");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("seconds");
        // One segment driven well above its resonance, no fluid: the driver's work swings by
        // far more than the chain's energy.
        QTest::addRow("1 segment above resonance, 8x")
            << 1 << -1 << 9.91f << 0.0f << 0.0f << 8.0 << 200.0;
        QTest::addRow("1 segment above resonance, 2x")
            << 1 << -1 << 9.91f << 0.0f << 0.0f << 2.0 << 200.0;
        // Mode 2 of three segments driven at its resonance in a fluid with both drags.
        QTest::addRow("mode 2 at resonance, 8x") << 3 << 1 << 3.35f << 1.0f << 1.0f << 8.0 << 200.0;
        QTest::addRow("mode 2 at resonance, 1x") << 3 << 1 << 3.35f << 1.0f << 1.0f << 1.0 << 200.0;
        QTest::addRow("mode 2 at resonance, 1/8x")
            << 3 << 1 << 3.35f << 1.0f << 1.0f << 0.125 << 200.0;
        QTest::addRow("1 segment above resonance, 1/8x")
            << 1 << -1 << 9.91f << 0.0f << 0.0f << 0.125 << 200.0;
    }

    // The run path at any speed: ticks a frame apart on the test's clock, a tick spanning up to
    // 0.27 s of run time at 8x, yet total - driver work + losses stays the set-up chain's energy
    // to a ten-thousandth of the run's largest energy, RK4 in double at 2^-9: the work and the
    // losses follow every integrated point, not the states shown.
    void energyBalanceHoldsAtEverySpeed() {
        QFETCH(int, segments);
        QFETCH(int, mode);
        QFETCH(float, angFrequency);
        QFETCH(float, viscosity);
        QFETCH(float, density);
        QFETCH(double, scale);
        QFETCH(double, seconds);
        Rig rig;
        Chain chain;
        chain.segments = segments;
        chain.angFrequency = angFrequency;
        chain.amplitude = 0.1f;
        chain.viscosity = viscosity;
        chain.density = density;
        chain.deflections.assign(static_cast<std::size_t>(segments) + 1, 0.0f);
        if (mode >= 0) {
            const std::vector<double> shape =
                zv::NormalModes(chain.segments, chain.length)
                    .shape(mode, zv::NormalModes::EXCITATION_FRACTION);
            chain.deflections.assign(shape.begin(), shape.end());
        }
        rig.setUp(chain);
        rig.setup.method = RK4;
        rig.setup.precision = DOUBLE;
        rig.driver.setTimeScale(scale);
        zv::RunAnalysis analysis;
        rig.driver.addRunListener(&analysis);

        zv::ChainParameters parameters;
        parameters.segmentCount = chain.segments;
        parameters.segmentLength = chain.length;
        parameters.nodeMass = chain.mass;
        std::vector<double> atRest(2 * chain.deflections.size(), 0.0);
        std::copy(chain.deflections.begin(), chain.deflections.end(), atRest.begin());
        const double initial = zv::EnergyBalance(parameters).addSample(0.0, atRest).total;

        rig.start();
        const auto frames = static_cast<std::int64_t>(seconds * 1000.0 / scale) / BALANCE_FRAME_MS;
        for (std::int64_t k = 0; k < frames; ++k) {
            rig.clock->advance(BALANCE_FRAME_MS);
            rig.tick();
        }
        zv::RunAnalysis::Snapshot snapshot;
        QVERIFY(analysis.snapshot(snapshot));
        rig.driver.stop();
        rig.driver.removeRunListener(&analysis);
        rig.driver.setTimeScale(1.0);

        QVERIFY(snapshot.current.time >= 0.99 * seconds);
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
        qInfo("balance %.4g J after %.1f s (off by at most %.3g J, largest energy %.4g J)",
              snapshot.current.balance - initial, snapshot.current.time, worst, largest);
        QVERIFY2(worst <= BALANCE_SHARE * largest,
                 qPrintable(
                     QString("balance off by %1 J, largest energy %2 J").arg(worst).arg(largest)));
    }

    void inaccurateRunGoesOnAndSaysSo_data() {
        QTest::addColumn<QString>("integrator");
        QTest::addColumn<bool>("warned");
        QTest::addRow("Euler") << "Euler" << true;
        QTest::addRow("RK4") << "RK4" << false;
    }

    // Nine segments with the highest mode excited, in single precision at 2^-6, in a fluid:
    // Euler's step amplifies that mode by far more than the drag takes, and the chain soon lies
    // flat, yet the quadratic drag keeps it within range, so the run never freezes. Within 10 s
    // the run says that its numbers are wrong and what to choose instead, and goes on; RK4 on
    // the same set-up holds its balance and says nothing.
    void inaccurateRunGoesOnAndSaysSo() {
        QFETCH(QString, integrator);
        QFETCH(bool, warned);
        constexpr int SEGMENTS = 9;
        constexpr float LENGTH = 2.0f;
        Rig rig;
        const std::vector<double> mode =
            zv::NormalModes(SEGMENTS, LENGTH)
                .shape(SEGMENTS - 1, zv::NormalModes::EXCITATION_FRACTION);
        rig.setup = chainOf(SEGMENTS, LENGTH, std::vector<float>(mode.begin(), mode.end()));
        rig.setup.amplitude = 0.1f;
        rig.setup.angFrequency = 20.0f;  // the panel's default
        rig.setup.viscosity = 0.5f;
        rig.setup.density = 1.0f;
        rig.setup.method = methodOf(integrator);
        rig.setup.precision = FLOAT;
        rig.setStepExp(6);
        rig.start();
        float warnedAt = -1.0f;
        for (int tick = 1; tick <= 4 * 30; ++tick) {
            rig.clock->advance(250);
            rig.tick();
            if (warnedAt < 0.0f && rig.driver.status().inaccurate) {
                warnedAt = rig.time();
            }
        }
        const zv::RunStatus status = rig.driver.status();
        QCOMPARE(status.state, zv::RunStatus::State::Running);
        QVERIFY(!rig.driver.frozen());
        QCOMPARE(status.time, 30.0f);
        QCOMPARE(status.inaccurate, warned);
        if (warned) {
            QVERIFY2(warnedAt > 0.0f && warnedAt <= 10.0f, qPrintable(QString::number(warnedAt)));
            QCOMPARE(status.notice,
                     RunNotices::inaccurate(warnedAt, RunDriver::INACCURATE_SHARE, false, false));
            QVERIFY(status.notice.contains("\"RK4\""));
        } else {
            QVERIFY2(status.notice.isEmpty(), qPrintable(status.notice));
        }
        // Stop forgets it.
        rig.driver.stop();
        QVERIFY(!rig.driver.status().inaccurate);
        QVERIFY(rig.driver.status().notice.isEmpty());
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
        RunDriver::Options nan;
        nan.floatEquation = [](std::unique_ptr<zv::ODEFun<float>> f) {
            return std::unique_ptr<zv::ODEFun<float>>(new NanFrom<float>(std::move(f), 0.6f));
        };
        Rig rig(std::move(nan));
        QSignalSpy frozen(&rig.driver, &zv::RunDriver::runFrozen);
        rig.setUp(CHAIN);
        rig.setup.method = methodOf(integrator);
        rig.start();
        rig.clock->advance(500);
        rig.tick();
        const std::vector<float> shown = rig.drawn();
        QVERIFY(!rig.driver.frozen());
        rig.clock->advance(250);
        rig.tick();

        QVERIFY(rig.driver.frozen());
        const zv::RunStatus status = rig.driver.status();
        QVERIFY(status.diverged);
        QCOMPARE(status.notice, zv::RunNotices::diverged(0.5, integrator == "RK4"));
        QCOMPARE(rig.time(), 0.5f);
        COMPARE_DEFLECTIONS(rig.drawn(), shown);
        QTRY_COMPARE_WITH_TIMEOUT(frozen.count(), 1, TICK_TIMEOUT_MS);
        rig.clock->advance(1000);
        rig.tick();
        QTest::qWait(50);
        QCOMPARE(frozen.count(), 1);
        rig.driver.stop();
        QVERIFY(!rig.driver.frozen());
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
        QSignalSpy frozen(&rig.driver, &zv::RunDriver::runFrozen);
        const std::vector<double> mode =
            zv::NormalModes(SEGMENTS, LENGTH).shape(0, zv::NormalModes::EXCITATION_FRACTION);
        rig.setup = chainOf(SEGMENTS, LENGTH, std::vector<float>(mode.begin(), mode.end()));
        rig.setup.method = EULER;
        rig.setup.precision = FLOAT;
        rig.setStepExp(6);
        // Half the view's width at the chain's scale, in metres from the centre line: the
        // canvas in the main window is 130·600/720 drawing units wide, and the chain 100 long.
        const float pictureEdge =
            0.5f * (130.0f * 600.0f / 720.0f) / (100.0f / (static_cast<float>(SEGMENTS) * LENGTH));
        rig.start();

        float leftAt = -1.0f;
        for (int tick = 0; tick < 4 * 200 && !rig.driver.frozen(); ++tick) {
            rig.clock->advance(250);
            rig.tick();
            const std::vector<float> d = rig.drawn();
            if (leftAt < 0.0f && std::any_of(d.begin(), d.end(),
                                             [&](float x) { return std::abs(x) > pictureEdge; })) {
                leftAt = rig.time();
            }
        }
        const QByteArray times = QStringLiteral("left the picture at %1 s, frozen at %2 s")
                                     .arg(leftAt)
                                     .arg(rig.time())
                                     .toUtf8();
        QVERIFY2(rig.driver.frozen(), times.constData());
        QVERIFY2(leftAt > 0.0f && rig.time() - leftAt <= CAUGHT_WITHIN_S, times.constData());
        QVERIFY(rig.driver.status().diverged);
        QVERIFY(rig.driver.status().notice.contains("1000 times its length"));
        QTRY_COMPARE_WITH_TIMEOUT(frozen.count(), 1, TICK_TIMEOUT_MS);
        rig.driver.stop();
    }

    // The fastest-growing resonance the panel offers: one segment of the shortest length, the
    // largest amplitude, no fluid, the driver at the resonance, RK4. The swing grows by about
    // 0.8 m a second without bound, as the linear chain does: some 470 m after ten minutes (the
    // picture spans about a metre), half the range, and nothing is flagged, neither as diverged
    // nor as inaccurate.
    void undampedResonanceRunsForMinutesUnflagged() {
        constexpr int SECONDS = 600;
        Rig rig;
        rig.setup = chainOf(1, 1.0f);
        rig.setup.amplitude = 0.5f;
        rig.setup.angFrequency = std::sqrt(9.81f);
        rig.setup.viscosity = 0.0f;
        rig.setup.density = 0.0f;
        rig.setup.method = RK4;
        rig.setup.precision = DOUBLE;
        rig.setStepExp(7);
        rig.start();
        float widest = 0.0f;
        // Quarter seconds: a quarter of a swing apart, so that the peaks are seen.
        for (int tick = 1; tick <= 4 * SECONDS; ++tick) {
            rig.clock->advance(250);
            rig.tick();
            QVERIFY2(!rig.driver.frozen(), qPrintable(QStringLiteral("frozen at %1 s, %2 m out: %3")
                                                          .arg(rig.time())
                                                          .arg(widest)
                                                          .arg(rig.driver.status().notice)));
            widest = std::max(widest, std::abs(rig.drawn()[1]));
        }
        QCOMPARE(rig.time(), static_cast<float>(SECONDS));
        QVERIFY2(widest > 400.0f, qPrintable(QString::number(widest)));
        QCOMPARE(rig.driver.status().state, zv::RunStatus::State::Running);
        // An accurate integration of a growing swing: no notice that the numbers are wrong.
        QVERIFY(!rig.driver.status().inaccurate);
        QVERIFY2(rig.driver.status().notice.isEmpty(), qPrintable(rig.driver.status().notice));
        rig.driver.stop();
    }

    void runTimeGoesAtTheChosenScale_data() {
        QTest::addColumn<double>("scale");
        QTest::addRow("1/8") << 0.125;
        QTest::addRow("1/2") << 0.5;
        QTest::addRow("2") << 2.0;
        QTest::addRow("8") << 8.0;
    }

    // One clock second is `scale` run seconds, for the state shown, the status and the
    // listeners alike, bit for bit the equations' state at that run time; Stop and a fresh start
    // keep the scale.
    void runTimeGoesAtTheChosenScale() {
        QFETCH(double, scale);
        // Called on the updater thread by its own ticks as well as on the test's: locked.
        struct LastTime : zv::RunListener {
            void runStarted(const zv::RunSetup&) override {}
            void stateShown(double t, const std::vector<double>&) override {
                std::lock_guard lock(mutex);
                last = t;
            }
            double time() {
                std::lock_guard lock(mutex);
                return last;
            }
            std::mutex mutex;
            double last = -1.0;
        };
        Rig rig;
        LastTime listener;
        rig.driver.addRunListener(&listener);
        QSignalSpy changed(&rig.driver, &RunDriver::timeScaleChanged);
        rig.setUp(CHAIN);
        rig.setup.method = RK4;
        rig.driver.setTimeScale(scale);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toDouble(), scale);
        QCOMPARE(rig.driver.status().timeScale, scale);

        rig.start();
        rig.clock->advance(1000);
        rig.tick();
        QCOMPARE(rig.time(), static_cast<float>(scale));
        QCOMPARE(listener.time(), scale);
        const int steps = static_cast<int>(scale * 512);
        COMPARE_DEFLECTIONS(rig.drawn(), integrate<float>(CHAIN, true, STEP, steps));

        rig.driver.stop();
        QCOMPARE(rig.driver.timeScale(), scale);
        rig.start();
        rig.clock->advance(500);
        rig.tick();
        QCOMPARE(rig.time(), static_cast<float>(0.5 * scale));
        QCOMPARE(rig.driver.status().timeScale, scale);
        rig.driver.stop();
        rig.driver.removeRunListener(&listener);
        QCOMPARE(changed.count(), 1);
    }

    // A change during a run, going or paused, keeps the run time reached and goes on at the new
    // pace from there.
    void aChangeOfScaleKeepsTheRunTimeReached() {
        Rig rig;
        rig.setUp(CHAIN);
        rig.start();
        rig.clock->advance(1000);
        rig.tick();
        QCOMPARE(rig.time(), 1.0f);
        rig.driver.faster();
        rig.clock->advance(500);
        rig.tick();
        QCOMPARE(rig.time(), 2.0f);
        rig.driver.pause();
        rig.clock->advance(3000);
        rig.driver.slower();
        rig.driver.slower();
        rig.driver.start(rig.setup);
        rig.clock->advance(1000);
        rig.tick();
        QCOMPARE(rig.time(), 2.5f);
        COMPARE_DEFLECTIONS(rig.drawn(), integrate<float>(CHAIN, false, STEP, 1280));
        rig.driver.stop();
    }

    // The last row of a record's CSV text: the time and every deflection shown last.
    static QString lastRow(const RunDriver& driver) {
        const QStringList lines = driver.record().csv().split('\n', Qt::SkipEmptyParts);
        return lines.isEmpty() ? QString() : lines.back();
    }

    void stepsWhilePausedGoOneFrameEach_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("precision");
        QTest::addColumn<int>("pauseAtMs");  // clock ms
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("referenceMs");  // clock ms at which a ticking run is there
        // 30 frames at 30 fps are one clock second, at the scale chosen.
        QTest::addRow("real time, float") << 1.0 << "Float" << 500 << 30 << 1500;
        QTest::addRow("2x, double") << 2.0 << "Double" << 250 << 15 << 750;
        QTest::addRow("1/8x, float") << 0.125 << "Float" << 800 << 24 << 1600;
        QTest::addRow("8x, double, from the start") << 8.0 << "Double" << 0 << 3 << 100;
    }

    // n steps while paused are n frames of run time at the chosen scale: the chain, the time
    // and the record are bit for bit those of a run that ticks there, and a resumed run goes on
    // from the stepped time.
    void stepsWhilePausedGoOneFrameEach() {
        QFETCH(double, scale);
        QFETCH(QString, precision);
        QFETCH(int, pauseAtMs);
        QFETCH(int, steps);
        QFETCH(int, referenceMs);
        Rig reference;
        reference.setUp(CHAIN);
        reference.setup.method = RK4;
        reference.setup.precision = precisionOf(precision);
        reference.driver.setTimeScale(scale);
        reference.start();
        reference.clock->advance(referenceMs);
        reference.tick();

        Rig rig;
        rig.setUp(CHAIN);
        rig.setup.method = RK4;
        rig.setup.precision = precisionOf(precision);
        rig.driver.setTimeScale(scale);
        rig.start();
        rig.clock->advance(pauseAtMs);
        rig.tick();
        rig.driver.pause();
        // A pause of any length adds nothing.
        rig.clock->advance(5000);
        float before = rig.time();
        for (int k = 0; k < steps; ++k) {
            rig.driver.stepFrame();
            QVERIFY2(rig.time() > before, qPrintable(QString::number(k)));
            before = rig.time();
        }
        QCOMPARE(rig.driver.status().state, zv::RunStatus::State::Paused);
        QCOMPARE(rig.time(), reference.time());
        QCOMPARE(rig.drawn(), reference.drawn());
        QCOMPARE(lastRow(rig.driver), lastRow(reference.driver));
        // One row per step, after the header and the state shown at the pause.
        const int rows = static_cast<int>(rig.driver.record().csv().count('\n'));
        QCOMPARE(rows, 2 + steps);

        // Resumed, both go on alike.
        rig.start();
        rig.clock->advance(100);
        rig.tick();
        reference.clock->advance(100);
        reference.tick();
        QCOMPARE(rig.time(), reference.time());
        QCOMPARE(rig.drawn(), reference.drawn());
        // A going run and a stopped one take no step.
        rig.driver.stepFrame();
        QCOMPARE(rig.time(), reference.time());
        rig.driver.stop();
        rig.driver.stepFrame();
        QVERIFY(!rig.driver.running());
        QCOMPARE(lastRow(rig.driver), lastRow(reference.driver));
        reference.driver.stop();
    }

    // Stepping into a divergence freezes the run there; later steps change nothing, and the
    // record holds no state out of range.
    void stepsStopAtAFreeze() {
        Rig rig;
        constexpr int SEGMENTS = 128;
        std::vector<float> setup;
        for (int i = 0; i <= SEGMENTS; ++i) {
            setup.push_back(0.01f * static_cast<float>(i));
        }
        rig.setup = chainOf(SEGMENTS, 1.0f, setup);
        rig.setup.method = EULER;
        rig.setStepExp(6);
        rig.start();
        rig.clock->advance(500);
        rig.tick();
        rig.driver.pause();
        int steps = 0;
        while (!rig.driver.frozen() && steps < 300) {
            rig.driver.stepFrame();
            ++steps;
        }
        QVERIFY(rig.driver.status().diverged);
        QCOMPARE(rig.driver.status().state, zv::RunStatus::State::Paused);
        const float frozenAt = rig.time();
        const std::vector<float> frozenChain = rig.drawn();
        const QString frozenRow = lastRow(rig.driver);
        QVERIFY2(frozenAt > 0.5f && frozenAt < 6.0f, qPrintable(QString::number(frozenAt)));
        for (int k = 0; k < 3; ++k) {
            rig.driver.stepFrame();
        }
        QCOMPARE(rig.time(), frozenAt);
        QCOMPARE(rig.drawn(), frozenChain);
        QCOMPARE(lastRow(rig.driver), frozenRow);
        QVERIFY(allFinite(frozenChain));
        rig.driver.stop();
    }

    // From real time, seven halvings reach 1/8 only, seven doublings 8 only; a step past either
    // end changes nothing and tells nothing.
    void scaleStaysWithinAnEighthAndEight() {
        RunDriver driver(30);
        QSignalSpy changed(&driver, &RunDriver::timeScaleChanged);
        for (int k = 0; k < 7; ++k) {
            driver.slower();
        }
        QCOMPARE(driver.timeScale(), RunDriver::SLOWEST);
        QCOMPARE(driver.timeScale(), 0.125);
        QCOMPARE(changed.count(), 3);
        driver.setTimeScale(1.0);
        for (int k = 0; k < 7; ++k) {
            driver.faster();
        }
        QCOMPARE(driver.timeScale(), RunDriver::FASTEST);
        QCOMPARE(driver.timeScale(), 8.0);
        QCOMPARE(changed.count(), 7);
        driver.setTimeScale(100.0);
        QCOMPARE(driver.timeScale(), 8.0);
        QCOMPARE(changed.count(), 7);
    }

    // At 8x an integration slowed on purpose delivers far less than asked: slow motion, and its
    // notice measures the delivered rate against the chosen speed, not against real time.
    void slowMotionIsToldAgainstTheChosenSpeed() {
        RunDriver::Options slow;
        slow.tickBudget = std::chrono::milliseconds(33);
        slow.floatEquation = slowed<float>();
        Rig rig(std::move(slow));
        rig.setUp(CHAIN);
        rig.driver.setTimeScale(8.0);
        rig.start();
        for (int k = 0; k < 40; ++k) {
            rig.clock->advance(33);
            rig.tick();
        }
        const zv::RunStatus status = rig.driver.status();
        QVERIFY(status.slowMotion);
        QVERIFY2(status.realTimeFactor < 0.95f * 8.0f,
                 qPrintable(QString::number(status.realTimeFactor)));
        QCOMPARE(status.notice, RunNotices::slowMotion(status.realTimeFactor, 8.0));
        QVERIFY2(status.notice.contains(QString::fromUtf8("at 8\u00d7 speed")),
                 qPrintable(status.notice));
        rig.driver.stop();
    }
};

}  // namespace

int main(int argc, char** argv) {
    CatchingApplication app(argc, argv);
    RunDriverTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "run_driver_test.moc"
