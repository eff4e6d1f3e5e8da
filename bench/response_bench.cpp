// The frequency response's costs, each against its baseline in the same run:
// - BM_Batch: the batched engine against the single-chain engine, in steps per second per
//   driving frequency. Both integrate the same chains (the benchmark workload at frequencies
//   spread over the panel's range, one per lane) over the same steps in alternating chunks,
//   the single chain taking the lanes' equations in turn. Counters: steps/s (per frequency,
//   batched), single_steps/s, x_single (the one over the other) and lanes; the label names the
//   instruction set that steps the batch, the widest the processor runs, and at 128 segments
//   each narrower one it runs has a row too (set: 0 portable, 1 AVX2, 2 AVX-512).
// - BM_Workers: a whole measurement (the frequencies the measurement offers for the panel's
//   range, both drags, RK4 at 2^-9 s) on one worker per core against the same on one worker,
//   alternately. Counters: freq/s (all workers), one_freq/s, x_one (the one over the other),
//   workers. The workers keep normal priority here: at the lowest they would measure whatever
//   else the machine runs. Where other programs hold the cores (and the scheduler shares them
//   out by session, as Linux's autogroups do, so that more threads get no more time), the wall
//   times say little: x_one_cpu is the speed-up with a core for each worker, the one worker's
//   processor time over the busiest worker's, and cpu_overhead the workers' processor time
//   together over the one worker's.
// - BM_Start: a whole measurement (the frequencies the page measures, viscosity 1, RK4 in double
//   at 2^-9 s, one worker per core) from the default start, the chain's equivalent-linear
//   steady state (with density refined to the integration's periodic one), against the same
//   from rest, alternately, without density and with. Counters:
//   sim_s, the simulated seconds integrated over all frequencies (a figure of the strategy, not
//   of the machine), rest_sim_s the same from rest, of_rest the one over the other, and
//   of_capped_rest the same against from rest with the points below resolution run to the cap
//   of 300 s, as a measurement did before it told them apart; wall_s and rest_wall_s the wall
//   times of a measurement; steady, capped and below the default start's outcomes, rest_steady
//   and rest_capped those from rest.
// - BM_ExactCurve: the exact curve of the bottom node at 1,000 frequencies over the panel's
//   range, 128 segments. Counters: ms/curve and of_goal, the time over the goal of 5 ms, and
//   cpu_ms/curve, the thread's processor time for it (the wall time less the waits for a core
//   on a shared machine).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "analysis/frequency_response.h"
#include "analysis/response_measurement.h"
#include "chain.h"
#include "numerics/instruction_set.h"
#include "numerics/ode.h"
#include "numerics/pendulum_batch.h"
#include "numerics/pendulum_ode.h"

namespace {

using Clock = std::chrono::steady_clock;
using zv::Method;
using zv::ODE;
using zv::PendulumODEFun;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The benchmark chain of chain.h driven at lane's frequency: 2 … 50 rad/s over the lanes.
template <typename T>
PendulumODEFun<T> laneEquation(int lane, int lanes) {
    const double omega = 2.0 + 48.0 * lane / std::max(1, lanes - 1);
    return PendulumODEFun<T>(T(2), T(1), T(0.25), T(omega), T(0.05), T(0.5), T(1.2));
}

template <typename T>
std::unique_ptr<zv::Integrator<T>> singleIntegrator(Method method, T h) {
    if (method == Method::RK4) {
        return std::make_unique<zv::RK4Integrator<T>>(h);
    }
    return std::make_unique<zv::EulerIntegrator<T>>(h);
}

template <typename T, Method M>
void BM_Batch(benchmark::State& state) {
    using Batch = zv::PendulumBatch<T>;
    constexpr int LANES = Batch::LANE_COUNT;
    const int segments = static_cast<int>(state.range(0));
    const auto set = static_cast<zv::InstructionSet>(state.range(1));
    const T h = zv::bench::stepSize<T>();
    // Every chunk starts the same chains from the same point, 10 s into a measurement, where
    // the driver's cosines take arguments of a measurement's size (the library's cosine costs
    // more for larger ones).
    const typename ODE<T>::Point start(T(10), zv::bench::chainState<T>(segments));
    std::vector<PendulumODEFun<T>> equations;
    for (int lane = 0; lane < LANES; ++lane) {
        equations.push_back(laneEquation<T>(lane, LANES));
    }
    Batch batch(segments, M, h, set);
    state.SetLabel(zv::instructionSetName(set));
    const auto integrator = singleIntegrator<T>(M, h);
    // Each chunk is the same work for both: every lane's chain 512 steps on.
    const int steps = 512;

    double batchTime = 0, singleTime = 0;
    long count = 0;
    for (auto _ : state) {
        for (int lane = 0; lane < LANES; ++lane) {
            batch.load(lane, equations[lane], start);
        }
        auto begin = Clock::now();
        for (int i = 0; i < steps; ++i) {
            batch.advance();
        }
        const double chunk = seconds(Clock::now() - begin);
        benchmark::DoNotOptimize(batch.value(0, 1));
        state.SetIterationTime(chunk);
        batchTime += chunk;

        double single = 0;
        for (int lane = 0; lane < LANES; ++lane) {
            typename ODE<T>::Point p = start;
            const PendulumODEFun<T>& f = equations[lane];
            begin = Clock::now();
            for (int i = 0; i < steps; ++i) {
                integrator->advance(p, f);
            }
            single += seconds(Clock::now() - begin);
            benchmark::DoNotOptimize(p.y.data());
        }
        singleTime += single;
        count += static_cast<long>(steps) * LANES;
    }
    const double rate = count / batchTime;
    const double singleRate = count / singleTime;
    state.SetItemsProcessed(count);
    state.counters["steps/s"] = rate;
    state.counters["single_steps/s"] = singleRate;
    state.counters["x_single"] = rate / singleRate;
    state.counters["lanes"] = LANES;
}

void batchSegmentCounts(benchmark::internal::Benchmark* b) {
    const auto best = static_cast<long>(zv::bestInstructionSet());
    b->ArgNames({"segments", "set"});
    for (const long segments : {3, 9, 32, 128}) {
        b->Args({segments, best});
    }
    for (const zv::InstructionSet set : zv::INSTRUCTION_SETS) {
        if (zv::isSupported(set) && set != zv::bestInstructionSet()) {
            b->Args({128, static_cast<long>(set)});
        }
    }
    b->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// One measurement from start to end: its wall time, and the processor time of each worker,
// read on the worker as it publishes its points (its last one just before it ends).
struct MeasurementTimes {
    double wall = 0;
    double busiestWorker = 0;  // the largest processor time of a worker
    double allWorkers = 0;     // their sum
};

MeasurementTimes measure(const zv::RunSetup& setup, const std::vector<double>& frequencies,
                         int workers) {
    std::mutex mutex;
    std::map<std::thread::id, double> processor;
    zv::ResponseMeasurement measurement(
        [&] {
            const double now = threadSeconds();
            std::lock_guard lock(mutex);
            processor[std::this_thread::get_id()] = now;
        },
        workers, zv::ResponseMeasurement::Priority::Normal);
    const auto start = Clock::now();
    measurement.start(setup, frequencies);
    measurement.wait();
    MeasurementTimes times;
    times.wall = seconds(Clock::now() - start);
    std::vector<zv::ResponseMeasurement::Point> points;
    measurement.takePoints(points);
    benchmark::DoNotOptimize(points.data());
    for (const auto& [thread, time] : processor) {
        times.busiestWorker = std::max(times.busiestWorker, time);
        times.allWorkers += time;
    }
    return times;
}

void BM_Workers(benchmark::State& state) {
    zv::RunSetup setup;
    setup.chain.segmentCount = static_cast<int>(state.range(0));
    setup.chain.segmentLength = 2;
    setup.chain.nodeMass = 1;
    setup.chain.nodeRadius = 0.25;
    setup.chain.amplitude = 0.05;
    setup.chain.viscosity = 1;
    setup.chain.density = 1.2;
    setup.method = zv::Method::RK4;
    setup.precision = zv::Precision::Double;
    setup.step = std::ldexp(1.0, -9);
    const std::vector<double> frequencies =
        zv::ResponseMeasurement::angFrequencies(setup.chain, 0, 50, 40);
    const int workers = zv::ResponseMeasurement({}, 0).workerCount();

    MeasurementTimes all, one;
    long count = 0;
    for (auto _ : state) {
        const MeasurementTimes a = measure(setup, frequencies, 0);
        state.SetIterationTime(a.wall);
        const MeasurementTimes o = measure(setup, frequencies, 1);
        all.wall += a.wall;
        all.busiestWorker += a.busiestWorker;
        all.allWorkers += a.allWorkers;
        one.wall += o.wall;
        one.busiestWorker += o.busiestWorker;
        count += static_cast<long>(frequencies.size());
    }
    state.SetItemsProcessed(count);
    state.counters["freq/s"] = count / all.wall;
    state.counters["one_freq/s"] = count / one.wall;
    state.counters["x_one"] = one.wall / all.wall;
    state.counters["x_one_cpu"] = one.busiestWorker / all.busiestWorker;
    state.counters["cpu_overhead"] = all.allWorkers / one.busiestWorker;
    state.counters["workers"] = workers;
    state.counters["frequencies"] = static_cast<double>(frequencies.size());
}

struct StrategyRun {
    double simulated = 0;
    double wall = 0;
    int steady = 0;
    int capped = 0;
    int below = 0;
};

StrategyRun runStrategy(const zv::RunSetup& setup, const std::vector<double>& frequencies,
                        zv::ResponseMeasurement::Start begin) {
    using Outcome = zv::ResponseMeasurement::Outcome;
    zv::ResponseMeasurement measurement({}, 0, zv::ResponseMeasurement::Priority::Normal);
    const auto start = Clock::now();
    measurement.start(setup, frequencies, zv::ResponseMeasurement::DEFAULT_TIME_CAP, begin);
    measurement.wait();
    StrategyRun run;
    run.wall = seconds(Clock::now() - start);
    std::vector<zv::ResponseMeasurement::Point> points;
    measurement.takePoints(points);
    for (const zv::ResponseMeasurement::Point& p : points) {
        run.simulated += p.time;
        run.steady += p.outcome == Outcome::Steady ? 1 : 0;
        run.capped += p.outcome == Outcome::Capped ? 1 : 0;
        run.below += p.outcome == Outcome::BelowResolution ? 1 : 0;
    }
    return run;
}

void BM_Start(benchmark::State& state) {
    zv::RunSetup setup;
    setup.chain.segmentCount = static_cast<int>(state.range(0));
    setup.chain.segmentLength = setup.chain.segmentCount < 32 ? 1 : 2;
    setup.chain.nodeMass = 1;
    setup.chain.nodeRadius = 0.25;
    setup.chain.amplitude = 0.05;
    setup.chain.viscosity = 1;
    setup.chain.density = static_cast<double>(state.range(1));
    setup.method = zv::Method::RK4;
    setup.precision = zv::Precision::Double;
    setup.step = std::ldexp(1.0, -9);
    const std::vector<double> frequencies =
        zv::ResponseMeasurement::angFrequencies(setup.chain, 0, 50, 40);
    StrategyRun ours, rest;
    for (auto _ : state) {
        ours = runStrategy(setup, frequencies, zv::ResponseMeasurement::Start::EquivalentLinear);
        state.SetIterationTime(ours.wall);
        rest = runStrategy(setup, frequencies, zv::ResponseMeasurement::Start::Rest);
    }
    const double cappedRest =
        rest.simulated + rest.below * zv::ResponseMeasurement::DEFAULT_TIME_CAP;
    state.counters["sim_s"] = ours.simulated;
    state.counters["rest_sim_s"] = rest.simulated;
    state.counters["of_rest"] = ours.simulated / rest.simulated;
    state.counters["of_capped_rest"] = ours.simulated / cappedRest;
    state.counters["wall_s"] = ours.wall;
    state.counters["rest_wall_s"] = rest.wall;
    state.counters["steady"] = ours.steady;
    state.counters["capped"] = ours.capped;
    state.counters["below"] = ours.below;
    state.counters["rest_steady"] = rest.steady;
    state.counters["rest_capped"] = rest.capped;
    state.counters["workers"] = zv::ResponseMeasurement({}, 0).workerCount();
}

void BM_ExactCurve(benchmark::State& state) {
    const int segments = 128;
    const int count = 1000;
    const zv::FrequencyResponse response(segments, 2, 1, 0.25, 0.5, 0.05);
    double total = 0, processor = 0;
    long curves = 0;
    for (auto _ : state) {
        const double startProcessor = threadSeconds();
        const auto start = Clock::now();
        const std::vector<zv::FrequencyResponse::Sample> curve =
            response.curve(segments, 0, 50, count);
        const double elapsed = seconds(Clock::now() - start);
        processor += threadSeconds() - startProcessor;
        benchmark::DoNotOptimize(curve.data());
        state.SetIterationTime(elapsed);
        total += elapsed;
        ++curves;
    }
    state.SetItemsProcessed(curves * count);
    state.counters["ms/curve"] = total / curves * 1e3;
    state.counters["cpu_ms/curve"] = processor / curves * 1e3;
    state.counters["of_goal"] = total / curves / 5e-3;
}

BENCHMARK_TEMPLATE(BM_Batch, float, Method::Euler)->Apply(batchSegmentCounts);
BENCHMARK_TEMPLATE(BM_Batch, double, Method::Euler)->Apply(batchSegmentCounts);
BENCHMARK_TEMPLATE(BM_Batch, float, Method::RK4)->Apply(batchSegmentCounts);
BENCHMARK_TEMPLATE(BM_Batch, double, Method::RK4)->Apply(batchSegmentCounts);
BENCHMARK(BM_Workers)
    ->ArgName("segments")
    ->Arg(9)
    ->Arg(32)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_Start)
    ->ArgNames({"segments", "density"})
    ->ArgsProduct({{3, 9, 32, 128}, {0, 50}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_ExactCurve)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
