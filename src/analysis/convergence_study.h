#pragma once
// How each method's error falls with the step: a run's chain integrated from its start over a
// run time with Euler and RK4, in float and in double, at every step 2^−6 … 2^−16 s, each
// compared at its end with a reference: the exact motion (ExactMotion) when the fluid's density
// is 0, else RK4 in double at the much finer step 2^−REFERENCE_EXPONENT s.
//
// The integrations are those of a run: the chain equations in the run's precision, their
// parameters rounded to it, through the single-chain integrators, the anchor moving from its
// start x_0(0) as x_0(0) + A·sin(ω·t) (the linear chain moves as a whole with its anchor, so the
// exact motion is taken relative to x_0(0)). The run time is rounded to a whole number of the
// coarsest step, so that every step ends on it.
//
// The error of an entry is the largest |deflection − reference| over the nodes 1 … n, in m. An
// entry is diverged when its numbers left the finite range or its error exceeds the chain's
// length plus the reference's largest deflection: it then says nothing of the step's accuracy
// (Euler's steps beyond its stability limit, where the highest modes grow every step).
//
// Threads and locks:
// - start, cancel, wait and the destructor are called from one thread, the owner's (the GUI
//   thread), which alone spawns and joins the workers. start and cancel never wait: a cancelled
//   study's workers wind down on their own (within CHECK_STEPS steps of their next turn on a
//   core) and are joined at a later start once ended, or by wait or the destructor, which block
//   until every worker has ended.
// - results and progress may be called from any thread, the arrived callback included.
// - The workers run at the lowest priority a normal thread can take (nice 19, per thread on
//   Linux; Priority::Normal leaves theirs as it is). Each takes the next integration of its
//   study, the longest first so that the last to end are short, and checks its study's stop
//   flag at least every CHECK_STEPS steps.
// - mutex guards the current study (which one it is, its next integration, its workers left,
//   the final states waiting for the reference), the table and the progress; a worker takes it
//   only to take an integration, to publish one and to end, never while integrating. Nothing is
//   published once its study is stopped, checked under the lock, so the table does not change
//   once cancel (or a new start) has returned.
// - arrived is called by a worker, without the lock, after each integration it publishes and
//   once the current study's last worker ends; it must be quick and thread-safe (post a queued
//   event, say). It may be called until the workers are joined.

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "analysis/worker_pool.h"
#include "run/run_listener.h"

namespace zv {

class ConvergenceStudy {
public:
    static constexpr int COARSEST_EXPONENT = 6;
    static constexpr int FINEST_EXPONENT = 16;
    static constexpr int STEP_COUNT = FINEST_EXPONENT - COARSEST_EXPONENT + 1;
    // RK4's error there is 4^4 = 256 times below its error at the finest step of the table.
    static constexpr int REFERENCE_EXPONENT = 18;
    static constexpr int ENTRY_COUNT = 4 * STEP_COUNT;
    static constexpr double DEFAULT_RUN_TIME = 10.0;
    static constexpr int CHECK_STEPS = 4096;

    enum class Status {
        Pending,   // not yet integrated, or waiting for the reference
        Measured,  // error holds the error at the end
        Diverged,
    };

    struct Entry {
        int integratorKind = 0;  // 0 = Euler, 1 = RK4
        int precisionKind = 0;   // 0 = single, 1 = double precision
        int exponent = 0;        // the step is 2^−exponent s
        double step = 0;
        Status status = Status::Pending;
        double error = 0;  // m; meaningful when Measured
    };

    struct Progress {
        int done = 0;  // integrations ended, the reference included
        int total = 0;
        bool running = false;      // started, not yet finished, cancelled or failed
        bool cancelled = false;    // the latest study was cancelled
        std::exception_ptr error;  // what ended a worker, if anything did
    };

    enum class Priority { Lowest, Normal };

    // workers: the pool's size, 0 for one per core.
    explicit ConvergenceStudy(std::function<void()> arrived = {}, int workers = 0,
                              Priority priority = Priority::Lowest);
    ~ConvergenceStudy();  // cancels and joins
    ConvergenceStudy(const ConvergenceStudy&) = delete;
    ConvergenceStudy& operator=(const ConvergenceStudy&) = delete;

    int workerCount() const { return workers; }

    // The entry's place in results(): Euler float, Euler double, RK4 float, RK4 double, each
    // over the exponents in ascending order.
    static int entryIndex(int integratorKind, int precisionKind, int exponent);

    // Studies setup's chain from setup.initialState over runTime simulated seconds (rounded as
    // said above); setup's integrator, precision and step are not read. A study in progress is
    // cancelled first and the table starts over, every entry Pending. Throws
    // std::invalid_argument if the run time is not positive and finite, if the initial state's
    // length is not 2·(n + 1), if n is outside 1 … 128, or, with density 0, for whatever
    // ExactMotion refuses.
    void start(const RunSetup& setup, double runTime = DEFAULT_RUN_TIME);
    // Stops the current study: returns at once, and the table does not change after it.
    void cancel();
    // Blocks until every worker has ended (finished, cancelled or failed) and joins them.
    void wait();

    // The run time of the latest study, as rounded; 0 before the first.
    double runTime() const;
    // The table, ENTRY_COUNT entries in entryIndex's order.
    std::vector<Entry> results() const;
    Progress progress() const;

private:
    struct Job;

    void work(Job& job);
    // Under mutex: the next integration (an entry's index, or ENTRY_COUNT for the reference),
    // or −1 when none is left or the job is stopped.
    int takeNext(Job& job);
    // Records an integration's final deflections under mutex unless the job is stopped, then
    // calls arrived.
    void publish(Job& job, int task, std::vector<double> finalDeflections);
    // Under mutex: the entry's status and error against the reference.
    void settleLocked(const Job& job, int entry, const std::vector<double>& finalDeflections);
    void workerEnded(Job& job, std::exception_ptr error);

    const std::function<void()> arrived;
    const int workers;
    const Priority priority;

    WorkerPool pool;  // the owner's thread only

    mutable std::mutex mutex;
    std::shared_ptr<Job> job;  // the latest study; its workers share it
    std::vector<Entry> table;
    Progress state;
    double latestRunTime = 0;
};

}  // namespace zv
