#pragma once
// How far a run is from the true motion of its chain: follows each run as a
// RunListener and keeps, against run time, the largest node error of the states shown (in m)
// and that error relative to the chain's largest deflection so far, in a bounded history.
//
// The truth depends on the fluid. With density 0 the chain is linear and ExactMotion gives its
// motion from the run's initial state (taken relative to the anchor's start, as
// ConvergenceStudy does), evaluated at the tick: O(n²), as RunAnalysis's modal projection. With
// a density above 0 no closed form exists for the quadratic drag, and a reference integration
// of the same run, RK4 in double at referenceStep(run's step), runs on a thread of its own at
// the lowest priority: the tick only queues the state shown and its time, and the reference
// compares a queued state once it has reached that time. At 128 segments the reference is
// slower than real time and falls behind; it catches up whenever the run pauses or ends.
//
// A state whose time does not pass the latest one recorded (a paused run's repeated ticks) is
// left out. The tick picks every stride-th state for the history: when the history reaches
// HISTORY_LIMIT samples every other one is dropped and the stride doubles, as RunAnalysis's
// does. States waiting for the reference are thinned the same way at PENDING_LIMIT.
//
// Threads and locks:
// - runStarted and stateShown come from the run (GUI thread and updater thread), never
//   together; snapshot comes from the viewer, on any thread.
// - mutex guards every member but the reference thread's own integration state. The tick holds
//   it for its copy (and, with density 0, the exact evaluation); the reference thread takes it
//   only to take its next target time and to publish a comparison, never while integrating, so
//   the tick never waits for the reference.
// - runStarted stops the previous run's reference thread without waiting for it: each thread
//   has a stop flag of its own, set under mutex, and checks it under mutex before it touches
//   anything of the run's and every CHECK_STEPS steps while integrating, so a stopped thread
//   winds down on its own, whenever its low priority lets it, and never sees the next run's
//   states. It is joined at a later start once it has ended, or by the destructor, which stops
//   and joins every thread.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "run/run_listener.h"

namespace zv {

class ExactMotion;

class RunAccuracy : public RunListener {
public:
    static constexpr std::size_t HISTORY_LIMIT = 2048;
    static constexpr std::size_t PENDING_LIMIT = 1024;
    // The reference's step: 2^−REFERENCE_EXPONENT s, or the run's step / REFERENCE_DIVISOR if
    // that is finer.
    static constexpr int REFERENCE_EXPONENT = 16;
    static constexpr int REFERENCE_DIVISOR = 64;
    static constexpr long CHECK_STEPS = 256;

    enum class Truth {
        None,       // no run yet, or a chain ExactMotion refuses
        Exact,      // density 0: the exact motion
        Reference,  // density above 0: the reference integration
    };

    enum class Priority { Lowest, Normal };

    struct Sample {
        double time = 0;      // s
        double error = 0;     // m: the largest |x_i − truth_i| over the nodes 1 … n
        double relative = 0;  // error / the largest |truth_i| so far; NaN while that is 0
    };

    // What a viewer draws, copied out at once.
    struct Snapshot {
        std::uint64_t version = 0;  // grows with every change; redraw only when it moved
        std::uint64_t runs = 0;     // counts fresh starts: a change begins a new history
        Truth truth = Truth::None;
        double referenceStep = 0;  // s; with Truth::Reference
        double referenceTime = 0;  // s: how far the truth has been compared
        std::size_t waiting = 0;   // states shown that wait for the reference
        bool hasSample = false;
        Sample latest;
        std::vector<Sample> history;  // oldest first
    };

    explicit RunAccuracy(Priority priority = Priority::Lowest);
    ~RunAccuracy() override;
    RunAccuracy(const RunAccuracy&) = delete;
    RunAccuracy& operator=(const RunAccuracy&) = delete;

    static double referenceStep(double runStep);

    // Fills out unless out.version is already current; returns whether it changed out.
    bool snapshot(Snapshot& out) const;
    // The same without the history, for a glance at the latest error; returns out.
    const Snapshot& latest(Snapshot& out) const;

    void runStarted(const RunSetup& setup) override;
    void stateShown(double t, const std::vector<double>& state) override;

private:
    struct Pending {
        double time;
        long steps;                       // of the reference to reach time
        std::vector<double> deflections;  // nodes 1 … n
    };

    // The tick's part, whatever else the listener interface hands it: the time and the state.
    void record(double t, const double* state, std::size_t size);
    // A reference thread and what it shares with the listener.
    struct Reference {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> stop;   // set under mutex
        std::shared_ptr<std::atomic<bool>> ended;  // the thread's last act: joining it is quick
    };

    // Under mutex: stops the current reference thread and joins those stopped before that have
    // ended.
    void retireReferenceLocked();
    // The reference thread's loop.
    void integrateReference(RunSetup setup, double step, const std::atomic<bool>& stop);
    // Under mutex: the sample of deflections against truth (both nodes 1 … n) at t.
    void compareLocked(double t, const std::vector<double>& deflections,
                       const std::vector<double>& truth);

    const Priority priority;

    mutable std::mutex mutex;
    std::condition_variable wake;    // the reference thread waits on it for a target or its stop
    Reference reference;             // the current run's, if any
    std::vector<Reference> retired;  // stopped, perhaps still winding down
    std::unique_ptr<const ExactMotion> exact;
    double anchorStart = 0;
    int segments = 0;
    double lastTime = 0;
    bool anyRecorded = false;
    double largestDeflection = 0;
    std::size_t stride = 1;
    std::size_t sinceRecorded = 0;
    std::deque<Pending> pending;
    Snapshot published;
};

}  // namespace zv
