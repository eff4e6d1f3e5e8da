// The engine alone, one step after another on one thread, against two baselines measured in
// the same iterations: the same arithmetic written plainly (a new array for every operator and
// stage) and Boost.Odeint's stepper on the same right-hand side. The chunks of the three
// alternate, so a load that comes and goes on the machine weighs on all of them alike.
//
// Counters: steps/s and rt_factor (simulated seconds per wall second) of the engine; the
// baselines' real-time factors; x_plain and x_odeint, the engine's speed over each baseline;
// ceiling_rt, the real-time factor at this core's floating-point ceiling for the step (see
// ceiling.h), rt_best, the engine's real-time factor in its fastest chunk, and of_ceiling,
// rt_best over ceiling_rt (both undisturbed figures: the ceiling's rates are each the best of
// their runs). BM_Ceiling prints the rates behind it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/numeric/odeint/stepper/euler.hpp>
#include <boost/numeric/odeint/stepper/runge_kutta4.hpp>
#include <chrono>
#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include "ceiling.h"
#include "chain.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"
#include "support/plain_steppers.h"

namespace {

using Clock = std::chrono::steady_clock;
using zv::ODE;
using zv::PendulumODEFun;

enum class Method { Euler, RK4 };

template <typename T, Method M>
using OdeintStepper =
    std::conditional_t<M == Method::RK4,
                       boost::numeric::odeint::runge_kutta4<std::vector<T>, T, std::vector<T>, T>,
                       boost::numeric::odeint::euler<std::vector<T>, T, std::vector<T>, T>>;

template <typename T, Method M>
std::unique_ptr<zv::Integrator<T>> engineIntegrator(T h) {
    if constexpr (M == Method::RK4) {
        return std::make_unique<zv::RK4Integrator<T>>(h);
    } else {
        return std::make_unique<zv::EulerIntegrator<T>>(h);
    }
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

template <typename T, Method M>
void BM_Engine(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    const T h = zv::bench::stepSize<T>();
    const PendulumODEFun<T> f = zv::bench::chainEquation<T>();
    const std::vector<T> y0 = zv::bench::chainState<T>(segments);
    const auto integrator = engineIntegrator<T, M>(h);
    OdeintStepper<T, M> stepper;
    const auto system = [&f](const std::vector<T>& x, std::vector<T>& dxdt, T t) {
        f.evaluate(t, x.data(), x.size(), dxdt.data());
    };
    // 1/16 of a simulated second for the engine per chunk; the slower baselines run fewer
    // steps, since only the time per step is compared.
    const int steps = 4096;
    const int plainSteps = steps / 8;
    const int odeintSteps = steps / 4;

    double engineTime = 0, plainTime = 0, odeintTime = 0, fastestChunk = 1e300;
    long engineCount = 0, plainCount = 0, odeintCount = 0;
    for (auto _ : state) {
        typename ODE<T>::Point p(T(0), y0);
        auto start = Clock::now();
        for (int i = 0; i < steps; ++i) {
            integrator->advance(p, f);
        }
        const double chunk = seconds(Clock::now() - start);
        benchmark::DoNotOptimize(p.y.data());
        state.SetIterationTime(chunk);
        engineTime += chunk;
        fastestChunk = std::min(fastestChunk, chunk);
        engineCount += steps;

        typename ODE<T>::Point q(T(0), y0);
        start = Clock::now();
        for (int i = 0; i < plainSteps; ++i) {
            if constexpr (M == Method::RK4) {
                zv::plain::rk4Step(q, f, h);
            } else {
                zv::plain::eulerStep(q, f, h);
            }
        }
        plainTime += seconds(Clock::now() - start);
        benchmark::DoNotOptimize(q.y.data());
        plainCount += plainSteps;

        std::vector<T> x = y0;
        T t = T(0);
        start = Clock::now();
        for (int i = 0; i < odeintSteps; ++i) {
            stepper.do_step(system, x, t, h);
            t = t + h;
        }
        odeintTime += seconds(Clock::now() - start);
        benchmark::DoNotOptimize(x.data());
        odeintCount += odeintSteps;
    }
    const double rate = engineCount / engineTime;
    const double plainRate = plainCount / plainTime;
    const double odeintRate = odeintCount / odeintTime;
    state.SetItemsProcessed(engineCount);
    state.counters["steps/s"] = rate;
    state.counters["rt_factor"] = rate * double(h);
    state.counters["plain_rt"] = plainRate * double(h);
    state.counters["odeint_rt"] = odeintRate * double(h);
    state.counters["x_plain"] = rate / plainRate;
    state.counters["x_odeint"] = rate / odeintRate;
    const zv::bench::StepOps ops =
        M == Method::RK4 ? zv::bench::rk4Ops(segments) : zv::bench::eulerOps(segments);
    const double ceiling = zv::bench::ceilingRealTime<T>(ops, double(h));
    const double best = steps / fastestChunk * double(h);
    state.counters["ceiling_rt"] = ceiling;
    state.counters["rt_best"] = best;
    state.counters["of_ceiling"] = best / ceiling;
}

// This core's rates in vectors of the engine's width, in operations per second.
template <typename T>
void BM_Ceiling(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zv::bench::rates<T>());
    }
    const zv::bench::Rates& r = zv::bench::rates<T>();
    state.counters["addmul_G/s"] = r.addMul / 1e9;
    state.counters["div_G/s"] = r.div / 1e9;
    state.counters["cos_M/s"] = r.cosine / 1e6;
    state.counters["rk4_128_rt"] = zv::bench::ceilingRealTime<T>(
        zv::bench::rk4Ops(128), std::ldexp(1.0, -zv::bench::STEP_EXP));
}

void segmentCounts(benchmark::internal::Benchmark* b) {
    b->ArgName("segments")->Arg(3)->Arg(32)->Arg(128);
    b->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

BENCHMARK_TEMPLATE(BM_Ceiling, float)->Iterations(1);
BENCHMARK_TEMPLATE(BM_Ceiling, double)->Iterations(1);
BENCHMARK_TEMPLATE(BM_Engine, float, Method::Euler)->Apply(segmentCounts);
BENCHMARK_TEMPLATE(BM_Engine, double, Method::Euler)->Apply(segmentCounts);
BENCHMARK_TEMPLATE(BM_Engine, float, Method::RK4)->Apply(segmentCounts);
BENCHMARK_TEMPLATE(BM_Engine, double, Method::RK4)->Apply(segmentCounts);

}  // namespace
