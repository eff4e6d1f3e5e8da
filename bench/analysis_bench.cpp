// One display tick of the analysis at the panel's segment counts: the energy balance and the
// energy per mode from one state, as the updater would do them every 33 ms. The baseline, timed
// in alternating chunks of the same iterations, is the integration that the producer does for
// the same 33 ms of simulated time (RK4 at the panel's default step 2^-9).
//
// Counters: tick_us (microseconds per tick), budget (the share of the 1 ms a tick may take at
// 128 segments) and x_integration (a tick's cost over that of integrating its 33 ms).
//
// BM_ListenerTick is the same work as the canvas's updater pays for it: RunAnalysis::stateShown
// with the view shown (balance, modes, history, under the analysis's lock) and hidden (balance
// and history, which count from the run's start either way), on the widened double state that
// the canvas hands its listeners.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "analysis/energy_balance.h"
#include "analysis/normal_modes.h"
#include "analysis/run_analysis.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"
#include "run/chain_parameters.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int STEP_EXP = 9;
constexpr int STEPS_PER_TICK = 17;  // 17·2^-9 s ≈ 33 ms
constexpr int TICKS_PER_CHUNK = 64;
constexpr double TICK_BUDGET_SECONDS = 1e-3;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Driven at 20 rad/s in a fluid with both drags, every term of the balance at work.
zv::ChainParameters benchChain(int segments) {
    zv::ChainParameters p;
    p.segmentCount = segments;
    p.segmentLength = 2;
    p.nodeMass = 1;
    p.nodeRadius = 0.25;
    p.angFrequency = 20;
    p.amplitude = 0.05;
    p.viscosity = 0.5;
    p.density = 1.2;
    return p;
}

template <typename T>
zv::PendulumODEFun<T> equationOf(const zv::ChainParameters& p) {
    return {T(p.segmentLength), T(p.nodeMass),  T(p.nodeRadius), T(p.angFrequency),
            T(p.amplitude),     T(p.viscosity), T(p.density)};
}

template <typename T>
void BM_AnalysisTick(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    const zv::ChainParameters params = benchChain(segments);
    const zv::PendulumODEFun<T> f = equationOf<T>(params);
    const T h = std::ldexp(T(1), -STEP_EXP);

    // The states the updater would read, one per tick, from a deflected start.
    std::vector<T> y0(2 * (static_cast<std::size_t>(segments) + 1), T(0));
    for (int i = 1; i <= segments; ++i) {
        y0[i] = static_cast<T>(0.3 * std::sin(3.0 * i / segments));
    }
    std::vector<typename zv::ODE<T>::Point> ticks;
    {
        typename zv::ODE<T>::Point p(T(0), y0);
        zv::RK4Integrator<T> rk4(h);
        for (int k = 0; k < TICKS_PER_CHUNK; ++k) {
            for (int j = 0; j < STEPS_PER_TICK; ++j) {
                rk4.advance(p, f);
            }
            ticks.push_back(p);
        }
    }

    const zv::NormalModes modes(segments, params.segmentLength);
    zv::EnergyBalance balance(params);
    zv::RK4Integrator<T> rk4(h);
    double tickTime = 0, integrationTime = 0;
    long tickCount = 0;
    for (auto _ : state) {
        balance.reset();
        auto start = Clock::now();
        for (const auto& p : ticks) {
            const double t = static_cast<double>(p.t);
            benchmark::DoNotOptimize(balance.addSample(t, p.y).balance);
            const auto modal = modes.project(p.y, params.anchorVelocity(t), params.nodeMass);
            benchmark::DoNotOptimize(modal.energy.data());
        }
        const double chunk = seconds(Clock::now() - start);
        state.SetIterationTime(chunk);
        tickTime += chunk;
        tickCount += TICKS_PER_CHUNK;

        typename zv::ODE<T>::Point q(T(0), y0);
        start = Clock::now();
        for (int k = 0; k < TICKS_PER_CHUNK * STEPS_PER_TICK; ++k) {
            rk4.advance(q, f);
        }
        integrationTime += seconds(Clock::now() - start);
        benchmark::DoNotOptimize(q.y.data());
    }
    const double perTick = tickTime / tickCount;
    state.SetItemsProcessed(tickCount);
    state.counters["tick_us"] = perTick * 1e6;
    state.counters["budget"] = perTick / TICK_BUDGET_SECONDS;
    state.counters["x_integration"] = tickTime / integrationTime;
}

void BM_ListenerTick(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    const bool shown = state.range(1) != 0;
    zv::RunSetup setup;
    setup.chain = benchChain(segments);
    setup.method = zv::Method::RK4;
    setup.precision = zv::Precision::Double;
    setup.step = std::ldexp(1.0, -STEP_EXP);
    const zv::PendulumODEFun<double> f = equationOf<double>(setup.chain);

    std::vector<double> y0(2 * (static_cast<std::size_t>(segments) + 1), 0.0);
    for (int i = 1; i <= segments; ++i) {
        y0[i] = 0.3 * std::sin(3.0 * i / segments);
    }
    std::vector<zv::ODE<double>::Point> ticks;
    zv::ODE<double>::Point p(0.0, y0);
    zv::RK4Integrator<double> rk4(setup.step);
    for (int k = 0; k < TICKS_PER_CHUNK; ++k) {
        for (int j = 0; j < STEPS_PER_TICK; ++j) {
            rk4.advance(p, f);
        }
        ticks.push_back(p);
    }
    const double chunkSeconds = p.t;

    zv::RunAnalysis analysis;
    analysis.setActive(shown);
    // The start builds the modes and takes the initial state, once a run: not a tick's cost.
    setup.initialState = y0;
    analysis.runStarted(setup);
    double tickTime = 0;
    long tickCount = 0;
    double offset = 0;
    for (auto _ : state) {
        // Run time goes on from chunk to chunk, as along one run.
        offset += chunkSeconds;
        const auto start = Clock::now();
        for (const auto& tick : ticks) {
            analysis.stateShown(offset + tick.t, tick.y);
        }
        const double chunk = seconds(Clock::now() - start);
        state.SetIterationTime(chunk);
        tickTime += chunk;
        tickCount += TICKS_PER_CHUNK;
    }
    zv::RunAnalysis::Snapshot snapshot;
    analysis.snapshot(snapshot);
    benchmark::DoNotOptimize(snapshot.current.balance);
    const double perTick = tickTime / tickCount;
    state.SetItemsProcessed(tickCount);
    state.counters["tick_us"] = perTick * 1e6;
    state.counters["budget"] = perTick / TICK_BUDGET_SECONDS;
}

BENCHMARK(BM_ListenerTick)
    ->ArgNames({"segments", "shown"})
    ->Args({128, 1})
    ->Args({128, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5);

void segmentCounts(benchmark::internal::Benchmark* b) {
    b->ArgName("segments")->Arg(3)->Arg(32)->Arg(128);
    b->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
}

BENCHMARK_TEMPLATE(BM_AnalysisTick, float)->Apply(segmentCounts);
BENCHMARK_TEMPLATE(BM_AnalysisTick, double)->Apply(segmentCounts);

}  // namespace
