/*
 * Measures how far chains integrated with Euler or RK4, in float or double and over a range of
 * step sizes, end from a reference. start() turns the table's entries into tasks in a shared Job
 * and spawns workers. They loop through takeNext(), integrate() and publish(), then report to
 * workerEnded(). Without density the reference is the exact motion, known before the workers
 * start; otherwise it is one more task, and entries that finish before it wait in the Job. The
 * table, the progress and the current job are shared under one mutex, while integration runs
 * outside it and watches only the Job's stop flag.
 */
#include "analysis/convergence_study.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "analysis/exact_motion.h"
#include "analysis/lowest_priority.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"

namespace zv {

namespace {

// One integration: the method, precision and step, and how many steps reach the run time.
struct Task {
    // 1 is RK4, anything else Euler.
    int integratorKind;
    // 0 is float, anything else double.
    int precisionKind;
    double step;
    long steps;
};

// The chain of a run over steps of h from the set-up's start; the final deflections of nodes
// 1 … n, or empty if stopped. Ends early once the numbers are no longer finite: they stay so.
template <typename T>
std::vector<double> integrate(const RunSetup& setup, const Task& task,
                              const std::atomic<bool>& stop) {
    const ChainParameters& chain = setup.chain;
    const int n = chain.segmentCount;
    // The chain as a run builds it, each parameter in T.
    const PendulumODEFun<T> f(static_cast<T>(chain.segmentLength), static_cast<T>(chain.nodeMass),
                              static_cast<T>(chain.nodeRadius), static_cast<T>(chain.angFrequency),
                              static_cast<T>(chain.amplitude), static_cast<T>(chain.viscosity),
                              static_cast<T>(chain.density));
    std::vector<T> y(setup.initialState.size());
    std::transform(setup.initialState.begin(), setup.initialState.end(), y.begin(),
                   [](double value) { return static_cast<T>(value); });
    typename ODE<T>::Point point(T(0), y);
    const T h = static_cast<T>(task.step);
    std::unique_ptr<Integrator<T>> integrator;
    if (task.integratorKind == 1) {
        integrator = std::make_unique<RK4Integrator<T>>(h);
    } else {
        integrator = std::make_unique<EulerIntegrator<T>>(h);
    }
    // The stop flag and the finiteness of the state are looked at only between chunks of
    // CHECK_STEPS, which keeps both out of the inner loop. A cancelled run therefore ends within
    // one chunk. The last chunk is cut at task.steps so that the run ends exactly at the run time.
    long done = 0;
    while (done < task.steps) {
        const long until = std::min(task.steps, done + ConvergenceStudy::CHECK_STEPS);
        for (; done < until; ++done) {
            integrator->advance(point, f);
        }
        if (stop.load(std::memory_order_relaxed)) {
            return {};
        }
        const bool finite = std::all_of(point.y.begin(), point.y.end(),
                                        [](T value) { return std::isfinite(value); });
        if (!finite) {
            break;
        }
    }
    // Entry 0 of the state is the anchor, so node i lands at i - 1. As n is at least 1, a finished
    // run is never empty, which leaves the empty vector free to mean stopped.
    std::vector<double> deflections(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        deflections[i - 1] = static_cast<double>(point.y[i]);
    }
    return deflections;
}

}  // namespace

// One study's inputs, fixed at its start, and its own stop flag and position in the tasks, so
// that the workers of a cancelled study, still winding down, never touch the next one's.
struct ConvergenceStudy::Job {
    Job(const RunSetup& setup, std::vector<Task> tasks, std::vector<int> order)
        : setup(setup), tasks(std::move(tasks)), order(std::move(order)) {}

    // The inputs are const, so workers read them without the mutex.
    const RunSetup setup;
    const std::vector<Task> tasks;  // the entries in entryIndex's order, then the reference
    const std::vector<int> order;   // the tasks' indices, the longest first
    // Atomic because integrate() reads it without the mutex.
    std::atomic<bool> stop = false;
    int next = 0;         // under mutex: into order
    int workersLeft = 0;  // under mutex
    // Under mutex: the reference's deflections at the end (the exact ones from the start), and
    // the entries' final deflections that ended before it.
    std::vector<double> reference;
    // Pairs of table index and final deflections.
    std::vector<std::pair<int, std::vector<double>>> waiting;
};

// A worker count of 0 or less means one per core, and at least one, since hardware_concurrency()
// may return 0. The table's kinds, exponents and steps are filled in here once; start() resets
// only status and error.
ConvergenceStudy::ConvergenceStudy(std::function<void()> arrived, int workers, Priority priority)
    : arrived(std::move(arrived)),
      workers(workers > 0 ? workers
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))),
      priority(priority) {
    table.resize(ENTRY_COUNT);
    for (int kind = 0; kind < 2; ++kind) {
        for (int precision = 0; precision < 2; ++precision) {
            for (int e = COARSEST_EXPONENT; e <= FINEST_EXPONENT; ++e) {
                Entry& entry = table[entryIndex(kind, precision, e)];
                entry.integratorKind = kind;
                entry.precisionKind = precision;
                entry.exponent = e;
                // A power of two, so the step is the same number in float and double: exponent 9
                // gives 1/512 s in both.
                entry.step = std::ldexp(1.0, -e);
            }
        }
    }
}

// The workers use this object's mutex, table and callback, so they must be joined before the
// members go. Cancelling first keeps the wait short.
ConvergenceStudy::~ConvergenceStudy() {
    cancel();
    wait();
}

// Four blocks of STEP_COUNT entries follow one another: Euler float, Euler double, RK4 float, RK4
// double, each from the coarsest step to the finest. RK4 in float, two exponents past the
// coarsest, is at 2 * STEP_COUNT + 2.
int ConvergenceStudy::entryIndex(int integratorKind, int precisionKind, int exponent) {
    return (2 * integratorKind + precisionKind) * STEP_COUNT + (exponent - COARSEST_EXPONENT);
}

// Whatever can reject the input comes before cancel(), so a call that throws for it leaves a
// running study and its results as they were.
void ConvergenceStudy::start(const RunSetup& setup, double runTime) {
    // Written as a negation so that NaN is rejected too.
    if (!(runTime > 0) || !std::isfinite(runTime)) {
        throw std::invalid_argument(
            "ConvergenceStudy::start(): The run time is not positive and finite.");
    }
    const ChainParameters& chain = setup.chain;
    const int n = chain.segmentCount;
    if (n < 1 || n > ExactMotion::MAX_SEGMENTS) {
        throw std::invalid_argument("ConvergenceStudy::start(): The segment count " +
                                    std::to_string(n) + " is outside 1 to " +
                                    std::to_string(ExactMotion::MAX_SEGMENTS) + ".");
    }
    // The state holds n + 1 positions, the anchor's first, then n + 1 velocities, so node i's
    // velocity is at width + i.
    const std::size_t width = static_cast<std::size_t>(n) + 1;
    if (setup.initialState.size() != 2 * width) {
        throw std::invalid_argument("ConvergenceStudy::start(): The initial state has " +
                                    std::to_string(setup.initialState.size()) +
                                    " entries instead of " + std::to_string(2 * width) + ".");
    }
    const double coarsest = std::ldexp(1.0, -COARSEST_EXPONENT);
    // Rounds to a whole number of coarsest steps, at least one, so that the finer power-of-two
    // steps also divide the run time and all runs end at the same instant. Were the coarsest step
    // 0.125 s, 1.3 s would become 10 steps or 1.25 s, which is 40 steps of 2^-5 s.
    const double rounded = std::max(1.0, std::round(runTime / coarsest)) * coarsest;

    // The exact reference, relative to the anchor's start.
    const double anchor = setup.initialState[0];
    std::vector<double> reference;
    if (chain.density == 0) {
        std::vector<double> x(static_cast<std::size_t>(n));
        std::vector<double> v(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
            x[i - 1] = setup.initialState[i] - anchor;
            v[i - 1] = setup.initialState[width + i];
        }
        const ExactMotion motion(n, chain.segmentLength, chain.nodeMass, chain.nodeRadius,
                                 chain.viscosity, chain.amplitude, chain.angFrequency, std::move(x),
                                 std::move(v));
        reference = motion.deflections(rounded);
        // The integrated positions include the anchor's start, so it is added back before they are
        // compared.
        for (double& value : reference) {
            value += anchor;
        }
    }

    // A task's index is its entry's index in the table, which lets publish() settle a result by
    // task number alone.
    std::vector<Task> tasks(ENTRY_COUNT);
    for (const Entry& entry : table) {
        tasks[entryIndex(entry.integratorKind, entry.precisionKind, entry.exponent)] = {
            entry.integratorKind, entry.precisionKind, entry.step,
            std::lround(rounded / entry.step)};
    }
    // With density there is no exact reference. The run standing in for it is appended last, so
    // its index is ENTRY_COUNT, by which publish() recognises it.
    if (reference.empty()) {
        const double step = std::ldexp(1.0, -REFERENCE_EXPONENT);
        tasks.push_back({1, 1, step, std::lround(rounded / step)});
    }
    // RK4 evaluates four times a step, Euler once; float takes about half the time of double.
    const auto cost = [&](int k) {
        const Task& task = tasks[k];
        return static_cast<double>(task.steps) * (task.integratorKind == 1 ? 4 : 1) *
               (task.precisionKind == 1 ? 2 : 1);
    };
    std::vector<int> order(tasks.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = static_cast<int>(k);
    }
    // Starting the longest first avoids a long run beginning last while the other workers stand
    // idle. Equal costs keep their index order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return cost(a) > cost(b); });

    // Must come before job is replaced: cancel() reaches only the current job, and the old workers
    // would otherwise run on to the end of their tasks.
    cancel();
    pool.joinEnded();

    auto next = std::make_shared<Job>(setup, std::move(tasks), std::move(order));
    next->reference = std::move(reference);
    const int total = static_cast<int>(next->tasks.size());
    const int count = std::min(workers, total);
    // Set before any worker is spawned, so that one ending early cannot bring the count to zero
    // while others are still to start.
    next->workersLeft = count;
    {
        // Job, entries and progress change under one lock, so a reader never sees the new progress
        // beside the old entries.
        std::lock_guard lock(mutex);
        job = next;
        for (Entry& entry : table) {
            entry.status = Status::Pending;
            entry.error = 0;
        }
        state = Progress{0, total, true, false, nullptr};
        latestRunTime = rounded;
    }
    for (int k = 0; k < count; ++k) {
        // The captured shared pointer keeps the Job alive for its workers even after a later
        // start() has replaced it.
        pool.spawn([this, next] { work(*next); });
    }
}

void ConvergenceStudy::cancel() {
    std::lock_guard lock(mutex);
    if (job) {
        job->stop.store(true);
    }
    // Cancelling a study that has already finished does not mark it cancelled.
    if (state.running) {
        state.running = false;
        state.cancelled = true;
    }
}

// Called without the mutex, which the workers need in order to publish and end.
void ConvergenceStudy::wait() {
    pool.join();
}

// The rounded run time, which can differ from the one given to start().
double ConvergenceStudy::runTime() const {
    std::lock_guard lock(mutex);
    return latestRunTime;
}

std::vector<ConvergenceStudy::Entry> ConvergenceStudy::results() const {
    std::lock_guard lock(mutex);
    return table;
}

ConvergenceStudy::Progress ConvergenceStudy::progress() const {
    std::lock_guard lock(mutex);
    return state;
}

// Returns -1 when the job is stopped or used up. Reading and advancing next under the mutex gives
// each task to one worker only.
int ConvergenceStudy::takeNext(Job& job) {
    std::lock_guard lock(mutex);
    if (job.stop.load() || job.next >= static_cast<int>(job.order.size())) {
        return -1;
    }
    return job.order[job.next++];
}

// Needs the mutex held and the reference present. The error is the largest absolute difference
// over the nodes.
void ConvergenceStudy::settleLocked(const Job& job, int entry,
                                    const std::vector<double>& finalDeflections) {
    const ChainParameters& chain = job.setup.chain;
    double largest = 0;
    double error = 0;
    bool finite = true;
    for (std::size_t i = 0; i < finalDeflections.size(); ++i) {
        // Tracked separately because std::max(error, NaN) returns error, so a NaN deflection would
        // otherwise go unnoticed.
        finite = finite && std::isfinite(finalDeflections[i]);
        largest = std::max(largest, std::abs(job.reference[i]));
        error = std::max(error, std::abs(finalDeflections[i] - job.reference[i]));
    }
    Entry& out = table[entry];
    // An error above this bound means that some node is deflected by more than the chain's whole
    // length. For 3 segments of 2 and a largest reference deflection of 0.5 the bound is 6.5, so
    // an error of 7 counts as diverged.
    const double bound = chain.segmentCount * chain.segmentLength + largest;
    if (!finite || !(error <= bound)) {
        out.status = Status::Diverged;
        out.error = 0;
    } else {
        out.status = Status::Measured;
        out.error = error;
    }
}

void ConvergenceStudy::publish(Job& job, int task, std::vector<double> finalDeflections) {
    {
        std::lock_guard lock(mutex);
        // cancel() sets the flag under this same mutex, so once it has returned no result of that
        // job reaches the table, not even after the next study has taken it over.
        if (job.stop.load()) {
            return;
        }
        if (task == ENTRY_COUNT) {
            job.reference = std::move(finalDeflections);
            for (const auto& [entry, deflections] : job.waiting) {
                settleLocked(job, entry, deflections);
            }
            job.waiting.clear();
        } else if (job.reference.empty()) {
            job.waiting.emplace_back(task, std::move(finalDeflections));
        } else {
            settleLocked(job, task, finalDeflections);
        }
        // The reference run counts too, as total includes it.
        ++state.done;
        if (state.done == state.total) {
            state.running = false;
        }
    }
    // Called after the lock is released, so that the callback can itself call results() or
    // progress() without deadlock.
    if (arrived) {
        arrived();
    }
}

void ConvergenceStudy::workerEnded(Job& job, std::exception_ptr error) {
    bool last = false;
    {
        std::lock_guard lock(mutex);
        // A worker of a replaced study must not touch the new one's state. Its own pointer keeps
        // the old Job alive, so the two addresses cannot coincide.
        if (&job != this->job.get()) {
            return;
        }
        // The first error is kept. The failed task is never counted as done, so done cannot reach
        // total and running has to be cleared here.
        if (error && !state.error) {
            state.error = error;
            state.running = false;
        }
        last = --job.workersLeft == 0;
    }
    // A cancelled study publishes nothing more, so this call is what tells the listener that its
    // last worker has ended.
    if (last && arrived) {
        arrived();
    }
}

void ConvergenceStudy::work(Job& job) {
    if (priority == Priority::Lowest) {
        lowerThisThreadsPriority();
    }
    std::exception_ptr error;
    try {
        for (int task = takeNext(job); task >= 0; task = takeNext(job)) {
            const Task& t = job.tasks[task];
            std::vector<double> deflections = t.precisionKind == 0
                                                  ? integrate<float>(job.setup, t, job.stop)
                                                  : integrate<double>(job.setup, t, job.stop);
            // Empty means stopped, so there is nothing to publish.
            if (deflections.empty()) {
                break;
            }
            publish(job, task, std::move(deflections));
        }
    } catch (...) {
        // Kept rather than let out of the thread, so that workerEnded() runs on this path too and
        // workersLeft still reaches zero.
        error = std::current_exception();
    }
    workerEnded(job, error);
}

}  // namespace zv
