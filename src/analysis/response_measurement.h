#pragma once
// The measured frequency response: the chain equations themselves (both drag terms) integrated
// with a run's integrator, precision and step, at one driving frequency after another until the
// bottom node's motion settles, on a pool of worker threads that each advance several
// frequencies at once in a PendulumBatch.
//
// Where each frequency starts. From rest, the start's transient, spread over the normal modes,
// decays at only c1 / 2 (a decade every 23.5 s at c1 = 0.196 /s) and beats against the driver,
// so the change between periods swings and may pass the test for the steady state with a
// percent of it left. The default start is the chain's equivalent-linear steady state instead:
// the exact linear response (FrequencyResponse) with each node's quadratic drag replaced by the
// linear drag of equal work per period, c1 + 8/(3π)·c2·ω·|X_i|, found by a damped fixed-point
// iteration. Without density that is the integrated equations' own steady state but for the
// integrator's error, about (ω·h)^4 of the driver's amplitude with RK4, which would outweigh the
// small responses above the modes for minutes; a few rounds of one-step residuals remove it, so
// that only rounding is left. With density it is an estimate (within about 1 % at the bottom
// node, its transient far larger than the small responses above the modes), which Newton steps
// on the map of one driver period then refine, each integrating one period (the deviations'
// map taken as the modes', each damped by its share of the drag), to the integration's own
// periodic steady state at its step (found at the two steps next to it that divide the period
// and taken between them, the integrator's error growing as h^4 with RK4): a few periods as a
// rule, at most 30 s and a tenth of the cap (the worker's other lanes wait meanwhile), counted in
// the point's time. Start::Rest stays selectable as the baseline.
//
// Below resolution: a frequency at which the start's bottom amplitude is below the precision's
// rounding (DOUBLE_RESOLUTION or FLOAT_RESOLUTION of the driver's amplitude) is not integrated,
// whatever the start: it is reported as such at once, without an amplitude (NaN) and with no
// simulated time, since no integration in that precision could measure it.
//
// What is measured. Over each driver period the bottom node's samples are fitted, by least
// squares, with c + a·cos(ω·t) + b·sin(ω·t): X = b + i·a is its complex amplitude at the
// driver's frequency, as FrequencyResponse defines it (|X|, and the phase against A·sin(ω·t)).
// The fit is exact for a sinusoid however the steps fall in the period, and leaves out the
// offset an Euler anchor drifts by and the odd harmonics of the quadratic drag. The samples are
// taken SAMPLES_PER_PERIOD times a period (every step when the step is coarser).
//
// Steady state: the complex amplitude X changes between successive periods by less than
// STEADY_CHANGE (0.1 %) of |X|, counting the changes still to come. The change counted is the
// largest of the last RECENT_CHANGES periods', since a transient in several modes beats against
// the driver and a single period may fall on a low point of the swing. While successive changes
// shrink by a ratio r < 1, as a decaying transient makes them, the changes to come are that
// change times max(1, r / (1 − r)), their sum. The change of X rather than of |X|, since a
// transient turning against the driven motion moves the phase first. Two successive periods must
// pass. A frequency that does not settle within the cap of simulated time is reported as capped
// with its last period's amplitude; one whose numbers leave the finite range (Euler with too coarse
// a step) as diverged.
//
// From the periodic steady state (density, RK4, the refinement done) the test differs in three
// ways, since such a start leaves next to no transient and the changes mostly last. A point may
// settle only once a disturbance from the anchor has had 1.5 times its time to reach the bottom
// node, 2·√(H / 9.81) for a chain of height H, so that whatever the integration adds to the
// periodic motion shows. The changes to come are projected with the complex ratio q of the last
// two changes, |q / (1 − q)| of the last (the sizes' ratio, near 1 for the alternation of the fit
// between windows of different samples, would project a transient never to end). And since
// every transient decays at least at c1 / 2, changes whose largest over a quarter of a decade
// (2·ln 10 / c1) has not shrunk to a third of the largest a decade before do not belong to one:
// the integration at that step keeps a swing of its own there (as it does at small responses
// above the modes, many times their size), no integration settles, and the point is capped
// then.
//
// Threads and locks:
// - start, cancel, wait and the destructor are called from one thread, the owner's (the GUI
//   thread), which alone spawns and joins the workers. start and cancel never wait: a cancelled
//   measurement's workers wind down on their own (within CHECK_STEPS steps of their next turn on
//   a core) and are joined at a later start once ended, or by wait or the destructor, which
//   block until every worker has ended.
// - takePoints and progress may be called from any thread, the arrived callback included.
// - The workers run at the lowest priority a normal thread can take (nice 19, per thread on
//   Linux; Priority::Normal leaves theirs as it is), so that the run on the canvas and the GUI
//   keep their cores. Each takes the next unmeasured frequency of its measurement whenever one
//   of its lanes is free, and checks its measurement's stop flag at every sample of any lane and
//   at least every CHECK_STEPS steps, those that refine a start included.
// - mutex guards the current measurement (which one it is, its next frequency, its workers
//   left), the queue of published points and the progress; a worker takes it only to take a
//   frequency, to publish a point and to end, never while integrating. A point is published
//   only while its measurement is not stopped, checked under the lock, so nothing arrives once
//   cancel (or a new start) has returned.
// - arrived is called by a worker, without the lock, after each point it publishes and once the
//   current measurement's last worker ends; it must be quick and thread-safe (post a queued
//   event, say). It may be called until the workers are joined.

#include <complex>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "analysis/worker_pool.h"
#include "run/chain_parameters.h"
#include "run/run_listener.h"

namespace zv {

class ResponseMeasurement {
public:
    static constexpr double DEFAULT_TIME_CAP = 300.0;  // simulated seconds per frequency
    static constexpr double STEADY_CHANGE = 1e-3;
    static constexpr int SAMPLES_PER_PERIOD = 32;
    static constexpr int CHECK_STEPS = 1024;
    static constexpr int RECENT_CHANGES = 4;
    // The smallest bottom amplitude measured, of the driver's: rounding is about 1e-16 in
    // double and 1e-7 in float, and the transient a rounded start leaves a hundred times that.
    static constexpr double DOUBLE_RESOLUTION = 1e-12;
    static constexpr double FLOAT_RESOLUTION = 1e-4;

    enum class Outcome {
        Steady,           // settled
        Capped,           // still changing at the cap of simulated time
        Diverged,         // the numbers left the finite range
        BelowResolution,  // the response lies below the precision's rounding; not measured
    };

    enum class Start {
        EquivalentLinear,  // the equivalent-linear steady state (the linear one without density)
        Linear,            // the exact linear steady state, the quadratic drag left out
        Rest,              // at rest, the baseline
    };

    struct Point {
        int index = 0;                   // into the measured frequencies
        double angFrequency = 0;         // ω, rad/s
        std::complex<double> amplitude;  // the bottom node's X; NaN without a whole period
        Outcome outcome = Outcome::Steady;
        double time = 0;  // simulated seconds integrated
    };

    struct Progress {
        int done = 0;  // points published
        int total = 0;
        bool running = false;      // started, not yet finished, cancelled or failed
        bool cancelled = false;    // the latest measurement was cancelled
        std::exception_ptr error;  // what ended a worker, if anything did
    };

    enum class Priority { Lowest, Normal };

    // workers: the pool's size, 0 for one per core.
    // `publishGate`, if given, is called by a worker, without the lock, before it publishes each
    // point: tests hold the workers at a known point with it.
    explicit ResponseMeasurement(std::function<void()> arrived = {}, int workers = 0,
                                 Priority priority = Priority::Lowest,
                                 std::function<void()> publishGate = {});
    ~ResponseMeasurement();  // cancels and joins
    ResponseMeasurement(const ResponseMeasurement&) = delete;
    ResponseMeasurement& operator=(const ResponseMeasurement&) = delete;

    int workerCount() const { return workers; }

    // Whether the chain is damped at all. Without viscosity and density its amplitude grows
    // without bound at a resonance, so no steady state is to be waited for.
    static bool reachesSteadyState(const ChainParameters& chain);

    // The frequencies to measure on (from, to]: count evenly spaced, to included, and around
    // every normal mode in the range the mode's own and ±1, 2 and 4 half-widths of its peak
    // (c1 / 2, at least 0.5 % of ω_k for a chain damped by density alone), none below half the
    // mode's frequency (a long period takes long to settle). Points closer than
    // (to − from) / (8·count) to one taken before are left out, the modes taken first, then
    // their neighbours, then the even ones. Ascending, all positive. Throws
    // std::invalid_argument unless 0 ≤ from < to and count ≥ 1.
    static std::vector<double> angFrequencies(const ChainParameters& chain, double from, double to,
                                              int count);

    // Measures setup's chain (its angFrequency is not read) at every frequency, each from
    // begin, with setup's method, precision and step, until steady or timeCap simulated
    // seconds. A measurement in progress is cancelled first; the points not yet taken from it
    // are dropped. Throws std::invalid_argument if the chain does not reachSteadyState, if a
    // frequency is not positive and finite, or if the step or the cap is not positive.
    void start(const RunSetup& setup, std::vector<double> angFrequencies,
               double timeCap = DEFAULT_TIME_CAP, Start begin = Start::EquivalentLinear);
    // The equivalent-linear steady state's X_0 … X_n at omega, as the default start takes it;
    // the exact linear one without density.
    static std::vector<std::complex<double>> equivalentLinear(const ChainParameters& chain,
                                                              double omega);

    // Stops the current measurement: returns at once, and nothing is published after it.
    void cancel();
    // Blocks until every worker has ended (finished, cancelled or failed) and joins them.
    void wait();

    // Appends the points published since the last call to out, in order of arrival; returns
    // whether there were any.
    bool takePoints(std::vector<Point>& out);
    Progress progress() const;

private:
    struct Job;

    void work(Job& job);
    template <typename T>
    void measure(Job& job);
    // Under mutex: the next frequency's index, or −1 when none is left or the job is stopped.
    int takeNext(Job& job);
    // Publishes under mutex unless the job is stopped, then calls arrived.
    void publish(const Job& job, const Point& point);
    // The worker's last report: its error, and arrived if it is the current job's last.
    void workerEnded(Job& job, std::exception_ptr error);

    const std::function<void()> arrived;
    const std::function<void()> publishGate;
    const int workers;
    const Priority priority;

    WorkerPool pool;  // the owner's thread only

    mutable std::mutex mutex;
    std::shared_ptr<Job> job;  // the latest measurement; its workers share it
    std::vector<Point> queue;  // published, not yet taken
    Progress state;
};

}  // namespace zv
