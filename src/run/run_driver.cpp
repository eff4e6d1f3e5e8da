#include "run/run_driver.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <type_traits>
#include <utility>

#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"
#include "run/run_notices.h"

namespace zv {

namespace {

// Stops the solution, keeping in `failure` the first producer failure that a stop reports.
template <typename T>
void stopKeepingFailure(ODESolution<T>& solution, std::exception_ptr& failure) {
    try {
        solution.stop();
    } catch (...) {
        if (!failure) {
            failure = std::current_exception();
        }
    }
}

}  // namespace

RunDriver::RunDriver(int fps, Options options, QObject* parent)
    : QObject(parent),
      // Idle until the first start replaces equation, integrator and initial condition.
      floatSolution(0.0f, std::vector<float>(1, 0.0f), nullptr, new EulerIntegrator<float>(0.001f)),
      doubleSolution(0.0, std::vector<double>(1, 0.0), nullptr, new EulerIntegrator<double>(0.001)),
      clock(options.clock ? std::move(options.clock) : std::make_unique<ElapsedRunClock>()),
      framesPerSecond(fps),
      frameBudget(1000 / fps),
      tickBudget(options.tickBudget.value_or(frameBudget / 2)),
      wrapFloatEquation(std::move(options.floatEquation)),
      wrapDoubleEquation(std::move(options.doubleEquation)),
      updater(this) {
    addRunListener(&runRecord);
    updateTimer.setInterval(1000 / fps);
    // At exactly the interval: Qt's default coarse timers may fire up to 5 % early or late.
    updateTimer.setTimerType(Qt::PreciseTimer);
    connect(&updateTimer, &QTimer::timeout, &updater, &RunUpdater::update);
    // The last act of the updater thread, on that thread: a timer is stopped on its own thread,
    // and runMutex, which the destructor takes after the join, orders every tick before the
    // members go for the tools that cannot see through QThread::wait().
    connect(
        &updaterThread, &QThread::finished, &updateTimer,
        [this] {
            updateTimer.stop();
            std::lock_guard lock(runMutex);
        },
        Qt::DirectConnection);
    updater.moveToThread(&updaterThread);
    updateTimer.moveToThread(&updaterThread);
    updaterThread.start(QThread::InheritPriority);
    // The timer starts with the first run (followRun).
}

RunDriver::~RunDriver() {
    updaterThread.quit();
    updaterThread.wait();
    std::lock_guard lock(runMutex);  // see the constructor
}

bool RunDriver::running() const {
    return withRunSolution([](const auto& solution) { return solution.running(); });
}

bool RunDriver::buffering() const {
    return withRunSolution([](const auto& solution) { return solution.buffering(); });
}

bool RunDriver::paused() const {
    return running() && !floatSolution.buffering() && !doubleSolution.buffering();
}

bool RunDriver::going() const {
    return buffering() && !frozen();
}

bool RunDriver::limitReached() const {
    std::lock_guard lock(statusMutex);
    return !limitNotice.isEmpty();
}

bool RunDriver::frozen() const {
    if (!running()) {
        return false;
    }
    std::lock_guard lock(statusMutex);
    return !limitNotice.isEmpty() || !divergedNotice.isEmpty();
}

RunStatus RunDriver::status() const {
    RunStatus s;
    {
        std::lock_guard lock(statusMutex);
        s.timeScale = chosenScale;
    }
    if (running()) {
        s.state = buffering() ? RunStatus::State::Running : RunStatus::State::Paused;
    }
    std::lock_guard lock(statusMutex);
    if (s.state != RunStatus::State::Stopped) {
        s.time = timeShown;
        s.limitReached = !limitNotice.isEmpty();
        s.diverged = !divergedNotice.isEmpty();
        s.realTimeFactor = realTimeFactor;
        // A frozen or paused run is in no motion, slow or not.
        s.slowMotion =
            slowMotion && s.state == RunStatus::State::Running && !s.limitReached && !s.diverged;
        s.inaccurate = !inaccurateNotice.isEmpty();
        if (s.diverged) {
            s.notice = divergedNotice;
        } else if (s.limitReached) {
            s.notice = limitNotice;
        } else if (s.inaccurate) {
            s.notice = inaccurateNotice;
        } else if (s.slowMotion) {
            s.notice = RunNotices::slowMotion(realTimeFactor, chosenScale);
        }
    }
    return s;
}

std::vector<float> RunDriver::shownDeflections() const {
    std::lock_guard lock(shownMutex);
    return deflectionsShown;
}

float RunDriver::shownTime() const {
    std::lock_guard lock(statusMutex);
    return timeShown;
}

void RunDriver::setTimeScale(double value) {
    const double chosen = std::clamp(value, SLOWEST, FASTEST);
    if (chosen == scale) {
        return;
    }
    {
        std::lock_guard lock(runMutex);
        const std::int64_t now = clock->elapsed();
        timeline.setScale(now, chosen);
        pace.setScale(chosen);
        // The rate measured so far was at the other scale.
        pace.beginAt(now, timeline.runMs(now) / 1000.0);
        std::lock_guard statusLock(statusMutex);
        chosenScale = chosen;
    }
    scale = chosen;
    emit timeScaleChanged(scale);
}

void RunDriver::addRunListener(RunListener* listener) {
    std::lock_guard lock(runMutex);
    listeners.push_back(listener);
}

void RunDriver::removeRunListener(RunListener* listener) {
    std::lock_guard lock(runMutex);
    std::erase(listeners, listener);
}

void RunDriver::start(const Setup& setup) {
    {
        std::lock_guard lock(runMutex);
        if (running() && !buffering()) {
            withRunSolution([this](auto& solution) { resumeLocked(solution); });
        } else {
            if (running()) {
                stopLocked();
            }
            // The run keeps its own copy: the tick must not follow later changes of the set-up.
            setupOfRun = setup;
            runRange = RANGE_CHAIN_LENGTHS * setupOfRun.totalLength();
            {
                std::lock_guard shownLock(shownMutex);
                deflectionsShown = setupOfRun.deflections;
            }
            {
                std::lock_guard statusLock(statusMutex);
                timeShown = 0.0f;
                limitNotice.clear();
            }
            resetRunStatusLocked();
            withRunSolution([this](auto& solution) { startFreshLocked(solution); });
            clock->restart();
            const std::int64_t now = clock->elapsed();
            timeline.start(now);
            pace.beginAt(now, 0.0);
            if (!listeners.empty()) {
                const RunSetup started = runSetupOf(setupOfRun);
                for (RunListener* listener : listeners) {
                    listener->runStarted(started);
                }
            }
        }
    }
    followRun();
}

template <typename T>
void RunDriver::resumeLocked(ODESolution<T>& solution) {
    const std::int64_t now = clock->elapsed();
    timeline.resume(now);
    solution.start();
    // The pause is no part of the run's rate.
    pace.beginAt(now, timeline.runMs(now) / 1000.0);
}

template <typename T>
void RunDriver::startFreshLocked(ODESolution<T>& solution) {
    // The deflections of all nodes, anchor first, then as many zero velocities.
    const Setup& s = setupOfRun;
    const std::size_t n = s.deflections.size();
    std::vector<T> y0(2 * n, T(0));
    for (std::size_t i = 0; i < n; ++i) {
        y0[i] = static_cast<T>(s.deflections[i]);
    }
    solution.setInitialCondition(T(0), y0);
    // The account follows every point the tick takes, from the initial one on.
    account.emplace(setupOfRun.chain());
    account->begin(T(0), y0);
    {
        std::vector<double> widened(y0.begin(), y0.end());
        ChainEnergy& energy = account->energy();
        startBalance = energy.kinetic(widened.data()) + energy.potential(widened.data());
        largestEnergy = std::abs(startBalance);
    }
    solution.observePoints([this](const typename ODESolution<T>::Point& point) {
        account->addPoint(point.t, point.y);
    });
    // Each object passes to the solution only once it has taken it.
    std::unique_ptr<ODEFun<T>> equation = std::make_unique<PendulumODEFun<T>>(
        static_cast<T>(s.segmentLength), static_cast<T>(s.nodeMass), static_cast<T>(s.nodeRadius),
        static_cast<T>(s.angFrequency), static_cast<T>(s.amplitude), static_cast<T>(s.viscosity),
        static_cast<T>(s.density));
    if constexpr (std::is_same_v<T, float>) {
        if (wrapFloatEquation) {
            equation = wrapFloatEquation(std::move(equation));
        }
    } else if (wrapDoubleEquation) {
        equation = wrapDoubleEquation(std::move(equation));
    }
    solution.setEquation(equation.get());
    equation.release();
    std::unique_ptr<Integrator<T>> integrator;
    if (s.method == Method::Euler) {
        integrator = std::make_unique<EulerIntegrator<T>>(static_cast<T>(s.step()));
    } else {
        integrator = std::make_unique<RK4Integrator<T>>(static_cast<T>(s.step()));
    }
    solution.setIntegrator(integrator.get());
    integrator.release();
    solution.start();
}

void RunDriver::pause() {
    {
        std::lock_guard lock(runMutex);
        withRunSolution([](auto& solution) { solution.pause(); });
        timeline.pause(clock->elapsed());
    }
    followRun();
}

void RunDriver::stop() {
    {
        std::lock_guard lock(runMutex);
        stopLocked();
    }
    followRun();
}

void RunDriver::followRun() {
    const bool shouldTick = going();
    if (shouldTick != ticking) {
        ticking = shouldTick;
        // A timer is started and stopped on its own thread; its event loop keeps the order.
        QMetaObject::invokeMethod(&updateTimer, shouldTick ? "start" : "stop",
                                  Qt::QueuedConnection);
    }
    emit runChanged();
}

void RunDriver::showFreeze() {
    // The run may have been stopped or started afresh since the tick queued this.
    if (!frozen()) {
        return;
    }
    followRun();
    emit runFrozen();
}

void RunDriver::stopLocked() {
    // A producer's failure that no tick has met comes out of its solution's stop(): the run
    // ends all the same, and the failure goes on once the driver is reset.
    std::exception_ptr failure;
    stopKeepingFailure(floatSolution, failure);
    stopKeepingFailure(doubleSolution, failure);
    {
        std::lock_guard statusLock(statusMutex);
        limitNotice.clear();
    }
    resetRunStatusLocked();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void RunDriver::resetRunStatusLocked() {
    pace.reset();
    runDiverged = false;
    runInaccurate = false;
    std::lock_guard statusLock(statusMutex);
    realTimeFactor = pace.factor();
    slowMotion = false;
    divergedNotice.clear();
    inaccurateNotice.clear();
}

void RunDriver::tick() {
    std::lock_guard lock(runMutex);
    try {
        withRunSolution([this](auto& solution) {
            if (solution.buffering()) {
                tickLocked(solution);
            }
        });
    } catch (...) {
        // A run whose tick failed cannot go on; whoever catches the exception reports it.
        stopLocked();
        throw;
    }
}

void RunDriver::stepFrame() {
    std::lock_guard lock(runMutex);
    try {
        withRunSolution([this](auto& solution) {
            if (solution.running() && !solution.buffering()) {
                stepLocked(solution);
            }
        });
    } catch (...) {
        stopLocked();
        throw;
    }
}

template <typename T>
void RunDriver::stepLocked(ODESolution<T>& solution) {
    // A frozen run stays where it stopped.
    if (solution.exhausted() || runDiverged) {
        return;
    }
    timeline.stepFrame(framesPerSecond);
    // The producer goes for the one frame the tick waits for, then rests again.
    solution.start();
    tickLocked(solution);
    solution.pause();
}

template <typename T>
void RunDriver::tickLocked(ODESolution<T>& solution) {
    // At the limit, or once diverged, the chain and the time stay where they stopped; the
    // producer, no longer consumed, fills its queue and sleeps.
    if (solution.exhausted() || runDiverged) {
        return;
    }
    const std::int64_t now = clock->elapsed();
    const T t = timeline.runTime<T>(now);
    const auto [reached, state] =
        solution.evalBefore(t, std::chrono::steady_clock::now() + tickBudget);
    const bool exhausted = solution.exhausted();
    if (reached < t && !exhausted) {
        timeline.fellBehind(now, static_cast<double>(reached));
    }
    const T shownAt = exhausted ? RunTimeline::limitOf(static_cast<T>(setupOfRun.step())) : reached;
    if (divergedLocked(state)) {
        return;
    }
    publishLocked(shownAt, state, exhausted);
    // A step while paused says nothing of the pace.
    if (!exhausted && !timeline.paused() && pace.sample(now, static_cast<double>(shownAt))) {
        std::lock_guard statusLock(statusMutex);
        realTimeFactor = pace.factor();
        slowMotion = pace.slowMotion();
    }
    shownState.assign(state.begin(), state.end());
    tellListenersLocked(static_cast<double>(shownAt), static_cast<double>(reached));
}

template <typename T>
bool RunDriver::divergedLocked(const std::vector<T>& state) {
    const std::size_t n = setupOfRun.deflections.size();
    const bool finite =
        std::all_of(state.begin(), state.end(), [](T v) { return std::isfinite(v); });
    const T range = static_cast<T>(runRange);
    const bool inRange =
        finite && std::all_of(state.begin(), state.begin() + static_cast<std::ptrdiff_t>(n),
                              [range](T x) { return std::abs(x) <= range; });
    if (inRange) {
        return false;
    }
    // The picture and the time stay at the last state shown.
    runDiverged = true;
    const bool rk4 = setupOfRun.method == Method::RK4;
    {
        std::lock_guard statusLock(statusMutex);
        // The instant the chain stays at, as the readout shows it.
        const auto at = static_cast<double>(timeShown);
        divergedNotice = finite ? RunNotices::outOfRange(at, RANGE_CHAIN_LENGTHS, rk4)
                                : RunNotices::diverged(at, rk4);
        slowMotion = false;
    }
    QMetaObject::invokeMethod(this, "showFreeze", Qt::QueuedConnection);
    return true;
}

template <typename T>
void RunDriver::publishLocked(T shownAt, const std::vector<T>& state, bool exhausted) {
    const std::size_t n = setupOfRun.deflections.size();
    std::vector<float> deflections(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Within the range, a float holds every deflection.
        deflections[i] = static_cast<float>(state[i]);
    }
    {
        std::lock_guard statusLock(statusMutex);
        timeShown = static_cast<float>(shownAt);
        if (exhausted) {
            limitNotice =
                RunNotices::timeLimit(static_cast<double>(shownAt), std::is_same_v<T, double>);
            slowMotion = false;
        }
    }
    if (exhausted) {
        QMetaObject::invokeMethod(this, "showFreeze", Qt::QueuedConnection);
    }
    {
        std::lock_guard shownLock(shownMutex);
        deflectionsShown = std::move(deflections);
    }
}

void RunDriver::tellListenersLocked(double shownAt, double reached) {
    const RunWork work = accountLocked(reached);
    emit stateShown();
    for (RunListener* listener : listeners) {
        listener->stateAccounted(shownAt, shownState, work);
    }
}

RunWork RunDriver::accountLocked(double at) {
    if (!account) {
        return {};
    }
    const RunWork work = account->at(at, shownState);
    ChainEnergy& energy = account->energy();
    const double total = energy.kinetic(shownState.data()) + energy.potential(shownState.data());
    const double balance = total - work.driverWork + work.linearDragLoss + work.quadraticDragLoss;
    for (const double e : {total, work.driverWork, work.linearDragLoss, work.quadraticDragLoss}) {
        largestEnergy = std::max(largestEnergy, std::abs(e));
    }
    if (!runInaccurate && std::abs(balance - startBalance) > INACCURATE_SHARE * largestEnergy) {
        runInaccurate = true;
        std::lock_guard statusLock(statusMutex);
        inaccurateNotice = RunNotices::inaccurate(static_cast<double>(timeShown), INACCURATE_SHARE,
                                                  setupOfRun.method == Method::RK4,
                                                  setupOfRun.precision == Precision::Double);
    }
    return work;
}

}  // namespace zv
