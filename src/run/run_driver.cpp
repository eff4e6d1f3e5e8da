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

RunDriver::RunDriver(int fps, QObject* parent)
    : QObject(parent),
      // Idle until the first start replaces equation, integrator and initial condition.
      floatSolution(0.0f, std::vector<float>(1, 0.0f), nullptr, new EulerIntegrator<float>(0.001f)),
      doubleSolution(0.0, std::vector<double>(1, 0.0), nullptr, new EulerIntegrator<double>(0.001)),
      clock(std::make_unique<ElapsedRunClock>()),
      framesPerSecond(fps),
      frameBudget(1000 / fps),
      tickBudget(frameBudget),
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
    return floatSolution.running() || doubleSolution.running();
}

bool RunDriver::paused() const {
    return running() && !floatSolution.buffering() && !doubleSolution.buffering();
}

bool RunDriver::going() const {
    return (floatSolution.buffering() || doubleSolution.buffering()) && !frozen();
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
        const bool buffering = floatSolution.buffering() || doubleSolution.buffering();
        s.state = buffering ? RunStatus::State::Running : RunStatus::State::Paused;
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

void RunDriver::setClock(std::unique_ptr<RunClock> runClock) {
    std::lock_guard lock(runMutex);
    clock = std::move(runClock);
}

void RunDriver::addRunListener(RunListener* listener) {
    std::lock_guard lock(runMutex);
    listeners.push_back(listener);
}

void RunDriver::removeRunListener(RunListener* listener) {
    std::lock_guard lock(runMutex);
    std::erase(listeners, listener);
}

RunSetup RunDriver::runSetupLocked() const {
    RunSetup setup;
    setup.chain.segmentCount = static_cast<int>(chainOfRun.segmentCount);
    setup.chain.segmentLength = chainOfRun.segmentLength;
    setup.chain.nodeMass = chainOfRun.nodeMass;
    setup.chain.nodeRadius = chainOfRun.nodeRadius;
    setup.chain.angFrequency = settingsOfRun.angFrequency;
    setup.chain.amplitude = settingsOfRun.amplitude;
    setup.chain.viscosity = settingsOfRun.viscosity;
    setup.chain.density = settingsOfRun.density;
    setup.integratorKind = settingsOfRun.integratorKind;
    setup.precisionKind = settingsOfRun.precisionKind;
    setup.step = settingsOfRun.step;
    // As startFreshLocked builds it: the deflections, then as many zero velocities.
    const std::size_t n = chainOfRun.deflections.size();
    setup.initialState.assign(2 * n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        setup.initialState[i] = chainOfRun.deflections[i];
    }
    return setup;
}

void RunDriver::start(const Chain& chain) {
    {
        std::lock_guard lock(runMutex);
        if (floatSolution.running() && !floatSolution.buffering()) {
            resumeLocked(floatSolution);
        } else if (doubleSolution.running() && !doubleSolution.buffering()) {
            resumeLocked(doubleSolution);
        } else {
            if (running()) {
                stopLocked();
            }
            // The run keeps its own copy: the tick must not follow later changes of the set-up.
            chainOfRun = chain;
            settingsOfRun = next;
            runRange = RANGE_CHAIN_LENGTHS * chainOfRun.totalLength();
            {
                std::lock_guard shownLock(shownMutex);
                deflectionsShown = chainOfRun.deflections;
            }
            {
                std::lock_guard statusLock(statusMutex);
                timeShown = 0.0f;
                limitNotice.clear();
            }
            resetRunStatusLocked();
            tickBudget = testTickBudget.value_or(frameBudget);
            if (settingsOfRun.precisionKind == 0) {
                startFreshLocked(floatSolution);
            } else if (settingsOfRun.precisionKind == 1) {
                startFreshLocked(doubleSolution);
            }
            clock->restart();
            const std::int64_t now = clock->elapsed();
            timeline.start(now);
            pace.beginAt(now, 0.0);
            if (!listeners.empty()) {
                const RunSetup setup = runSetupLocked();
                for (RunListener* listener : listeners) {
                    listener->runStarted(setup);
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
    const std::size_t n = chainOfRun.deflections.size();
    std::vector<T> y0(2 * n, T(0));
    for (std::size_t i = 0; i < n; ++i) {
        y0[i] = static_cast<T>(chainOfRun.deflections[i]);
    }
    solution.setInitialCondition(T(0), y0);
    // The account follows every point the tick takes, from the initial one on.
    account.emplace(runSetupLocked().chain);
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
    const Settings& s = settingsOfRun;
    // Each object passes to the solution only once it has taken it.
    std::unique_ptr<ODEFun<T>> equation = std::make_unique<PendulumODEFun<T>>(
        static_cast<T>(chainOfRun.segmentLength), static_cast<T>(chainOfRun.nodeMass),
        static_cast<T>(chainOfRun.nodeRadius), static_cast<T>(s.angFrequency),
        static_cast<T>(s.amplitude), static_cast<T>(s.viscosity), static_cast<T>(s.density));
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
    if (s.integratorKind == 0) {
        integrator = std::make_unique<EulerIntegrator<T>>(static_cast<T>(s.step));
    } else if (s.integratorKind == 1) {
        integrator = std::make_unique<RK4Integrator<T>>(static_cast<T>(s.step));
    }
    if (integrator) {
        solution.setIntegrator(integrator.get());
        integrator.release();
    }
    solution.start();
}

void RunDriver::pause() {
    {
        std::lock_guard lock(runMutex);
        floatSolution.pause();
        doubleSolution.pause();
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
        if (floatSolution.buffering()) {
            tickLocked(floatSolution);
        } else if (doubleSolution.buffering()) {
            tickLocked(doubleSolution);
        }
    } catch (...) {
        // A run whose tick failed cannot go on; whoever catches the exception reports it.
        stopLocked();
        throw;
    }
}

void RunDriver::stepFrame() {
    std::lock_guard lock(runMutex);
    try {
        if (floatSolution.running() && !floatSolution.buffering()) {
            stepLocked(floatSolution);
        } else if (doubleSolution.running() && !doubleSolution.buffering()) {
            stepLocked(doubleSolution);
        }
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
    const T shownAt =
        exhausted ? RunTimeline::limitOf(static_cast<T>(settingsOfRun.step)) : reached;

    const std::size_t n = chainOfRun.deflections.size();
    const bool finite =
        std::all_of(state.begin(), state.end(), [](T v) { return std::isfinite(v); });
    const T range = static_cast<T>(runRange);
    const bool inRange =
        finite && std::all_of(state.begin(), state.begin() + static_cast<std::ptrdiff_t>(n),
                              [range](T x) { return std::abs(x) <= range; });
    const bool rk4 = settingsOfRun.integratorKind == 1;
    if (!inRange) {
        // The picture and the time stay at the last state shown.
        runDiverged = true;
        {
            std::lock_guard statusLock(statusMutex);
            // The instant the chain stays at, as the readout shows it.
            const auto at = static_cast<double>(timeShown);
            divergedNotice = finite ? RunNotices::outOfRange(at, RANGE_CHAIN_LENGTHS, rk4)
                                    : RunNotices::diverged(at, rk4);
            slowMotion = false;
        }
        QMetaObject::invokeMethod(this, "showFreeze", Qt::QueuedConnection);
        return;
    }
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
    // A step while paused says nothing of the pace.
    if (!exhausted && !timeline.paused() && pace.sample(now, static_cast<double>(shownAt))) {
        std::lock_guard statusLock(statusMutex);
        realTimeFactor = pace.factor();
        slowMotion = pace.slowMotion();
    }
    shownState.assign(state.begin(), state.end());
    const RunWork work = accountLocked(static_cast<double>(reached));
    emit stateShown();
    for (RunListener* listener : listeners) {
        listener->stateAccounted(static_cast<double>(shownAt), shownState, work);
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
                                                  settingsOfRun.integratorKind == 1,
                                                  settingsOfRun.precisionKind == 1);
    }
    return work;
}

}  // namespace zv
