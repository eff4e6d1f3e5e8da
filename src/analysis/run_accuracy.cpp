/*
 * Measures how far a running chain's shown states stray from a more accurate solution of the same
 * setup. Without density the truth is the closed-form motion, evaluated and compared at once
 * inside record; with density it is an RK4 integration at a finer step on a thread of its own,
 * which takes the states from a pending queue in time order. Both paths end in compareLocked,
 * which extends the published snapshot. One mutex guards the queue, the snapshot and the run's
 * state, and a rising version tells readers whether anything is new. A new run retires the
 * previous reference thread without waiting for it.
 */
#include "analysis/run_accuracy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "analysis/exact_motion.h"
#include "analysis/keep_every_other.h"
#include "analysis/lowest_priority.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"

namespace zv {

RunAccuracy::RunAccuracy(Priority priority) : priority(priority) {}

// The joins happen after the lock is released, since a stopping thread needs the mutex to leave
// its wait or to see its flag after integrating.
RunAccuracy::~RunAccuracy() {
    std::vector<Reference> ending;
    {
        std::lock_guard lock(mutex);
        retireReferenceLocked();
        ending = std::move(retired);
    }
    wake.notify_all();
    for (Reference& r : ending) {
        r.thread.join();
    }
}

// The smaller bound wins: the fixed power of two caps the step for coarse runs, the divisor keeps
// the reference finer than a run whose own step is already small.
double RunAccuracy::referenceStep(double runStep) {
    return std::min(std::ldexp(1.0, -REFERENCE_EXPONENT), runStep / REFERENCE_DIVISOR);
}

bool RunAccuracy::snapshot(Snapshot& out) const {
    std::lock_guard lock(mutex);
    if (out.version == published.version) {
        return false;
    }
    out = published;
    return true;
}

// Leaves out the history, so frequent polling stays cheap, yet marks out as current. A Snapshot
// passed here should not also go to snapshot, which would find the version equal and leave the
// history stale.
const RunAccuracy::Snapshot& RunAccuracy::latest(Snapshot& out) const {
    std::lock_guard lock(mutex);
    if (out.version != published.version) {
        out.version = published.version;
        out.runs = published.runs;
        out.truth = published.truth;
        out.referenceStep = published.referenceStep;
        out.referenceTime = published.referenceTime;
        out.waiting = published.waiting;
        out.hasSample = published.hasSample;
        out.latest = published.latest;
    }
    return out;
}

void RunAccuracy::runStarted(const RunSetup& setup) {
    std::lock_guard lock(mutex);
    retireReferenceLocked();
    // Retired threads share this condition variable. Waking them all here, with their flags set,
    // lets record's notify_one reach the current thread later.
    wake.notify_all();
    exact.reset();
    pending.clear();
    const ChainParameters& chain = setup.chain;
    const int n = chain.segmentCount;
    const std::size_t width = static_cast<std::size_t>(std::max(n, 0)) + 1;
    segments = n;
    anchorStart = setup.initialState.empty() ? 0.0 : setup.initialState[0];
    lastTime = 0;
    anyRecorded = false;
    largestDeflection = 0;
    stride = 1;
    sinceRecorded = 0;
    // Both counters outlive the reset, so a reader holding the previous run's snapshot still sees
    // a different version.
    const std::uint64_t runs = published.runs + 1;
    const std::uint64_t version = published.version + 1;
    published = Snapshot{};
    published.runs = runs;
    published.version = version;
    // The state holds width deflections, anchor first, then width velocities. On a mismatch truth
    // stays None and record ignores the whole run.
    if (n < 1 || setup.initialState.size() != 2 * width) {
        return;
    }
    if (chain.density == 0) {
        std::vector<double> x(width - 1);
        std::vector<double> v(width - 1);
        for (std::size_t i = 1; i < width; ++i) {
            // The exact motion is given deflections relative to the anchor's start; record adds
            // anchorStart back before comparing.
            x[i - 1] = setup.initialState[i] - anchorStart;
            v[i - 1] = setup.initialState[width + i];
        }
        try {
            exact = std::make_unique<const ExactMotion>(
                n, chain.segmentLength, chain.nodeMass, chain.nodeRadius, chain.viscosity,
                chain.amplitude, chain.angFrequency, std::move(x), std::move(v));
        } catch (const std::invalid_argument&) {
            return;  // a chain the exact motion does not cover: nothing to compare with
        }
        published.truth = Truth::Exact;
    } else {
        const double step = referenceStep(setup.step);
        published.truth = Truth::Reference;
        published.referenceStep = step;
        reference.stop = std::make_shared<std::atomic<bool>>(false);
        reference.ended = std::make_shared<std::atomic<bool>>(false);
        // The thread owns copies of the setup and both flags, so they stay valid after reference
        // is moved to retired or reset. ended is set last, once the mutex is no longer held.
        reference.thread =
            std::thread([this, setup, step, stop = reference.stop, ended = reference.ended] {
                integrateReference(setup, step, *stop);
                ended->store(true);
            });
    }
}

void RunAccuracy::stateShown(double t, const std::vector<double>& state) {
    record(t, state.data(), state.size());
}

void RunAccuracy::record(double t, const double* state, std::size_t size) {
    std::lock_guard lock(mutex);
    const std::size_t width = static_cast<std::size_t>(std::max(segments, 0)) + 1;
    // Written as !(t > lastTime) so that a repeated or earlier time, and a NaN after the first
    // state, are all dropped; the reference can only go forward.
    if (published.truth == Truth::None || size < width || (anyRecorded && !(t > lastTime))) {
        return;
    }
    lastTime = t;
    anyRecorded = true;
    // Only every stride-th state is compared: at stride 4, three are skipped and the fourth is
    // taken.
    if (++sinceRecorded < stride) {
        return;
    }
    sinceRecorded = 0;
    std::vector<double> deflections(state + 1, state + width);
    if (exact) {
        std::vector<double> truth = exact->deflections(t);
        for (double& value : truth) {
            value += anchorStart;
        }
        compareLocked(t, deflections, truth);
        published.referenceTime = t;
        return;
    }
    // The time becomes a whole number of reference steps, the nearest: at a step of 0.001, t =
    // 0.0123 gives 12.
    pending.push_back({t, std::lround(t / published.referenceStep), std::move(deflections)});
    if (pending.size() >= PENDING_LIMIT) {
        // Keep the even entries, the oldest first: the reference still meets them in order.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pending.size(); i += 2) {
            pending[kept++] = std::move(pending[i]);
        }
        pending.resize(kept);
    }
    published.waiting = pending.size();
    ++published.version;
    wake.notify_one();
}

// Call with mutex held. Joining here cannot deadlock, since only threads whose ended flag is set
// are joined; one still running is told to stop and kept for a later call or the destructor.
void RunAccuracy::retireReferenceLocked() {
    std::erase_if(retired, [](Reference& r) {
        if (!r.ended->load()) {
            return false;
        }
        r.thread.join();
        return true;
    });
    if (reference.thread.joinable()) {
        reference.stop->store(true);
        retired.push_back(std::move(reference));
        reference = Reference{};
    }
}

// Integrates once through the run, carrying point and done from one queued state to the next. The
// mutex is released while stepping, so record never waits for the integration.
void RunAccuracy::integrateReference(RunSetup setup, double step, const std::atomic<bool>& stop) {
    if (priority == Priority::Lowest) {
        lowerThisThreadsPriority();
    }
    const ChainParameters& chain = setup.chain;
    const std::size_t width = static_cast<std::size_t>(chain.segmentCount) + 1;
    const PendulumODEFun<double> f(chain.segmentLength, chain.nodeMass, chain.nodeRadius,
                                   chain.angFrequency, chain.amplitude, chain.viscosity,
                                   chain.density);
    ODE<double>::Point point(0.0, setup.initialState);
    RK4Integrator<double> integrator(step);
    long done = 0;
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this, &stop] { return stop.load() || !pending.empty(); });
        if (stop.load()) {
            return;
        }
        const long target = pending.front().steps;
        lock.unlock();
        while (done < target) {
            // Long stretches are cut into blocks of CHECK_STEPS, which bounds how long a retired
            // thread keeps computing.
            const long until = std::min(target, done + CHECK_STEPS);
            for (; done < until; ++done) {
                integrator.advance(point, f);
            }
            if (stop.load(std::memory_order_relaxed)) {
                return;
            }
        }
        const std::vector<double> truth(point.y.begin() + 1, point.y.begin() + width);
        lock.lock();
        // Checked again under the lock: a new run may have refilled pending meanwhile, and its
        // states must not be compared with this run's truth.
        if (stop.load()) {
            return;
        }
        // The entries at the time reached; an entry thinned away meanwhile is simply gone.
        while (!pending.empty() && pending.front().steps <= done) {
            // Several states may round to the same step; each is compared with the same truth.
            if (pending.front().steps == done) {
                compareLocked(pending.front().time, pending.front().deflections, truth);
            }
            pending.pop_front();
        }
        published.referenceTime = static_cast<double>(done) * step;
        published.waiting = pending.size();
        ++published.version;
    }
}

// Call with mutex held. The error is the largest absolute difference over the nodes.
void RunAccuracy::compareLocked(double t, const std::vector<double>& deflections,
                                const std::vector<double>& truth) {
    double error = 0;
    bool finite = true;
    for (std::size_t i = 0; i < deflections.size(); ++i) {
        const double difference = std::abs(deflections[i] - truth[i]);
        // Tracked separately because std::max(error, NaN) returns error, which would hide a NaN.
        finite = finite && std::isfinite(difference);
        error = std::max(error, difference);
        largestDeflection = std::max(largestDeflection, std::abs(truth[i]));
    }
    if (!finite) {
        error = std::numeric_limits<double>::infinity();
    }
    // The relative error divides by the largest true deflection so far in the run, not the
    // momentary one, so it does not jump as the chain swings through zero: 0.002 against 0.5 gives
    // 0.004. It is NaN while the truth has been zero throughout.
    Sample sample{t, error,
                  largestDeflection > 0 ? error / largestDeflection
                                        : std::numeric_limits<double>::quiet_NaN()};
    published.latest = sample;
    published.hasSample = true;
    ++published.version;
    std::vector<Sample>& history = published.history;
    history.push_back(sample);
    if (history.size() < HISTORY_LIMIT) {
        return;
    }
    // Thinning the history and doubling the stride together bound its size for a run of any
    // length, at a coarser spacing in time.
    keepEveryOther(history);
    stride *= 2;
}

}  // namespace zv
