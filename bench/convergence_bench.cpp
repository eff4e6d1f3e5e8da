// The convergence table's cost: every entry (Euler and RK4, float and double, steps 2^-6 …
// 2^-16 s) of the 128-segment benchmark chain over 10 s of run time, on two workers against the
// same on one, alternately. The argument fluid is 0 for the chain without density, compared
// with the exact motion, and 1 for it with density, compared with the reference integration,
// which the table then waits for.
// Counters: s/table (two workers), one_s/table, x_one (the one over the other), of_goal (the
// two workers' time over the goal of 2 s) and cpu_s/table, the processor time of both workers
// together. The workers keep normal priority here: at the lowest they would measure whatever
// else the machine runs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "analysis/convergence_study.h"
#include "chain.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int SEGMENTS = 128;
constexpr double RUN_TIME = 10.0;
constexpr double GOAL_SECONDS = 2.0;

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The benchmark chain of chain.h from its deflected start, its fluid's density left out unless
// withDensity.
zv::RunSetup tableSetup(bool withDensity) {
    zv::RunSetup setup;
    setup.chain.segmentCount = SEGMENTS;
    setup.chain.segmentLength = 2;
    setup.chain.nodeMass = 1;
    setup.chain.nodeRadius = 0.25;
    setup.chain.angFrequency = 20;
    setup.chain.amplitude = 0.05;
    setup.chain.viscosity = 0.5;
    setup.chain.density = withDensity ? 1.2 : 0;
    setup.initialState = zv::bench::chainState<double>(SEGMENTS);
    return setup;
}

struct TableTimes {
    double wall = 0;
    double processor = 0;
};

TableTimes table(const zv::RunSetup& setup, int workers) {
    zv::ConvergenceStudy study({}, workers, zv::ConvergenceStudy::Priority::Normal);
    const double startProcessor = processSeconds();
    const auto start = Clock::now();
    study.start(setup, RUN_TIME);
    study.wait();
    TableTimes times;
    times.wall = std::chrono::duration<double>(Clock::now() - start).count();
    times.processor = processSeconds() - startProcessor;
    const std::vector<zv::ConvergenceStudy::Entry> entries = study.results();
    benchmark::DoNotOptimize(entries.data());
    return times;
}

void BM_ConvergenceTable(benchmark::State& state) {
    const zv::RunSetup setup = tableSetup(state.range(0) != 0);
    TableTimes two, one;
    long tables = 0;
    for (auto _ : state) {
        const TableTimes t = table(setup, 2);
        state.SetIterationTime(t.wall);
        const TableTimes o = table(setup, 1);
        two.wall += t.wall;
        two.processor += t.processor;
        one.wall += o.wall;
        ++tables;
    }
    state.SetItemsProcessed(tables * zv::ConvergenceStudy::ENTRY_COUNT);
    state.counters["s/table"] = two.wall / tables;
    state.counters["one_s/table"] = one.wall / tables;
    state.counters["x_one"] = one.wall / two.wall;
    state.counters["of_goal"] = two.wall / tables / GOAL_SECONDS;
    state.counters["cpu_s/table"] = two.processor / tables;
}

BENCHMARK(BM_ConvergenceTable)
    ->ArgName("fluid")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(2);

}  // namespace
