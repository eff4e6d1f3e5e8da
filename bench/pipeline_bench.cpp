// The whole pipeline: ODESolution with its producer thread and queue, and a consumer that asks
// for the state in 33 ms slices of simulated time, as the canvas's updater does, but without
// waiting for the wall clock between slices. Each iteration starts a fresh run, takes 16 slices
// and stops it; the engine alone then integrates as many steps on this thread, so that the
// two are measured under the same load.
//
// Counters: rt_factor, the sustained real-time factor of the pipeline; engine_rt, the engine
// alone's; kept, their ratio (the share of the engine's speed that survives the queue, the
// copies and the thread hand-off).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "chain.h"
#include "numerics/ode.h"
#include "numerics/ode_solution.h"
#include "numerics/pendulum_ode.h"

namespace {

using Clock = std::chrono::steady_clock;

enum class Method { Euler, RK4 };

template <typename T, Method M>
zv::Integrator<T>* newIntegrator(T h) {
    if constexpr (M == Method::RK4) {
        return new zv::RK4Integrator<T>(h);
    } else {
        return new zv::EulerIntegrator<T>(h);
    }
}

constexpr int SLICES = 16;
constexpr int SLICE_MS = 1000 / 30;  // the updater's interval

template <typename T, Method M>
void BM_Pipeline(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    const T h = zv::bench::stepSize<T>();
    const std::vector<T> y0 = zv::bench::chainState<T>(segments);
    // Stopped until the loop starts it; owns the equation and the integrator.
    zv::ODESolution<T> solution(T(0), y0, nullptr, newIntegrator<T, M>(h));
    solution.setEquation(new zv::PendulumODEFun<T>(zv::bench::chainEquation<T>()));

    const zv::PendulumODEFun<T> f = zv::bench::chainEquation<T>();
    const std::unique_ptr<zv::Integrator<T>> integrator(newIntegrator<T, M>(h));
    const T end = T(SLICES * SLICE_MS) / T(1000);
    const long steps = std::lround(std::ceil(double(end) / double(h)));

    double pipelineTime = 0, engineTime = 0;
    double simulated = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        solution.start();
        for (int k = 1; k <= SLICES; ++k) {
            const std::vector<T> y = solution(T(k * SLICE_MS) / T(1000));
            benchmark::DoNotOptimize(y.data());
        }
        const double chunk = std::chrono::duration<double>(Clock::now() - start).count();
        solution.stop();
        state.SetIterationTime(chunk);
        pipelineTime += chunk;
        simulated += double(end);

        typename zv::ODE<T>::Point p(T(0), y0);
        start = Clock::now();
        for (long i = 0; i < steps; ++i) {
            integrator->advance(p, f);
        }
        engineTime += std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(p.y.data());
    }
    const double rt = simulated / pipelineTime;
    const double engineRt = double(state.iterations()) * double(steps) * double(h) / engineTime;
    state.SetItemsProcessed(state.iterations() * steps);
    state.counters["rt_factor"] = rt;
    state.counters["engine_rt"] = engineRt;
    state.counters["kept"] = rt / engineRt;
}

void segmentCounts(benchmark::internal::Benchmark* b) {
    b->ArgName("segments")->Arg(3)->Arg(32)->Arg(128);
    b->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
}

BENCHMARK_TEMPLATE(BM_Pipeline, float, Method::Euler)->Apply(segmentCounts);
BENCHMARK_TEMPLATE(BM_Pipeline, double, Method::Euler)->Apply(segmentCounts);
BENCHMARK_TEMPLATE(BM_Pipeline, float, Method::RK4)->Apply(segmentCounts);
BENCHMARK_TEMPLATE(BM_Pipeline, double, Method::RK4)->Apply(segmentCounts);

}  // namespace
