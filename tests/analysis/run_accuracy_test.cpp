#include "analysis/run_accuracy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "analysis/exact_motion.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"

namespace {

using zv::RunAccuracy;

// A hang of the reference thread fails the test instead of running into the suite's time-out.
constexpr auto GENEROUS = std::chrono::seconds(120);

struct Case {
    const char* name;
    int segments;
    double viscosity;    // Pa·s
    double density;      // kg/m³
    double amplitude;    // m
    double omega;        // rad/s
    double anchorStart;  // x_0(0), m
};

zv::RunSetup setupOf(const Case& c, zv::Method method, double step) {
    zv::RunSetup setup;
    setup.chain.segmentCount = c.segments;
    setup.chain.segmentLength = 0.5;
    setup.chain.nodeMass = 1.2;
    setup.chain.nodeRadius = 0.1;
    setup.chain.viscosity = c.viscosity;
    setup.chain.density = c.density;
    setup.chain.amplitude = c.amplitude;
    setup.chain.angFrequency = c.omega;
    setup.method = method;
    setup.precision = zv::Precision::Double;
    setup.step = step;
    const std::size_t width = static_cast<std::size_t>(c.segments) + 1;
    setup.initialState.assign(2 * width, 0.0);
    for (std::size_t i = 0; i < width; ++i) {
        // A bent start, moving: every mode takes part.
        setup.initialState[i] = c.anchorStart + 0.02 * static_cast<double>(i * i) / width;
        setup.initialState[width + i] = i == 0 ? 0.0 : 0.01 * std::sin(static_cast<double>(i));
    }
    return setup;
}

zv::PendulumODEFun<double> equationsOf(const zv::RunSetup& s) {
    const zv::ChainParameters& c = s.chain;
    return {c.segmentLength, c.nodeMass,  c.nodeRadius, c.angFrequency,
            c.amplitude,     c.viscosity, c.density};
}

// A run as the driver shows it: integrated at the set-up's step, a state shown every `every`
// steps up to `end`, each handed to the listener.
void run(RunAccuracy& accuracy, const zv::RunSetup& setup, double end, int every) {
    accuracy.runStarted(setup);
    const auto f = equationsOf(setup);
    zv::ODE<double>::Point point(0.0, setup.initialState);
    std::unique_ptr<zv::Integrator<double>> integrator;
    if (setup.method == zv::Method::RK4) {
        integrator = std::make_unique<zv::RK4Integrator<double>>(setup.step);
    } else {
        integrator = std::make_unique<zv::EulerIntegrator<double>>(setup.step);
    }
    const long steps = std::lround(end / setup.step);
    for (long k = 1; k <= steps; ++k) {
        integrator->advance(point, f);
        if (k % every == 0) {
            accuracy.stateShown(static_cast<double>(k) * setup.step, point.y);
        }
    }
}

// The snapshot once the truth has been compared up to `end` with nothing left waiting.
RunAccuracy::Snapshot settled(const RunAccuracy& accuracy, double end) {
    const auto deadline = std::chrono::steady_clock::now() + GENEROUS;
    RunAccuracy::Snapshot s;
    for (;;) {
        accuracy.snapshot(s);
        if ((s.waiting == 0 && s.referenceTime >= end) ||
            std::chrono::steady_clock::now() > deadline) {
            return s;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double finalError(const zv::RunSetup& setup, double end, int every) {
    RunAccuracy accuracy(RunAccuracy::Priority::Normal);
    run(accuracy, setup, end, every);
    const RunAccuracy::Snapshot s = settled(accuracy, end);
    EXPECT_TRUE(s.hasSample);
    EXPECT_DOUBLE_EQ(s.latest.time, end);
    return s.latest.error;
}

const Case CASES[] = {
    {"one segment, damped, driven", 1, 0.8, 0.0, 0.05, 2.0, 0.0},
    {"four segments, undamped, at rest anchor", 4, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"six segments, damped, driven, anchor offset", 6, 0.5, 0.0, 0.03, 3.1, 0.25},
    {"three segments in water", 3, 0.001, 1000.0, 0.04, 2.5, 0.0},
    {"five segments in a thick fluid, undriven", 5, 2.0, 1500.0, 0.0, 0.0, 0.1},
};

// The error measured is the run's own: halving the step divides it by 2^order. A listener
// that compares at a shifted time, with the wrong nodes or against a wrong truth keeps an error
// that does not fall with the step. With density the truth is the reference integration.
TEST(RunAccuracyTest, TheRunsErrorFallsWithItsStepAsTheMethodsOrder) {
    struct Order {
        zv::Method kind;
        int exponent;  // of the coarser step
        double low;
        double high;
    };
    const Order methods[] = {{zv::Method::Euler, 9, 1.7, 2.3}, {zv::Method::RK4, 5, 10.0, 24.0}};
    const double end = 2.0;
    for (const Case& c : CASES) {
        for (const Order& m : methods) {
            SCOPED_TRACE(std::string(c.name) + (m.kind == zv::Method::RK4 ? ", RK4" : ", Euler"));
            const double h = std::ldexp(1.0, -m.exponent);
            // Shown every 1/32 s, as at the frame rate but on both steps' grid.
            const int every = 1 << (m.exponent - 5);
            const double coarse = finalError(setupOf(c, m.kind, h), end, every);
            const double fine = finalError(setupOf(c, m.kind, h / 2), end, 2 * every);
            EXPECT_GT(coarse, 1e-12);
            EXPECT_GE(coarse / fine, m.low);
            EXPECT_LE(coarse / fine, m.high);
        }
    }
}

// States on the exact motion read an error of rounding alone; a node moved by d reads d, and d
// relative to the largest deflection so far. The anchor's start is the exact motion's origin.
TEST(RunAccuracyTest, ExactStatesReadNoErrorAndAMovedNodeReadsItsOffset) {
    for (const Case& c : CASES) {
        if (c.density != 0) {
            continue;
        }
        SCOPED_TRACE(c.name);
        const zv::RunSetup setup = setupOf(c, zv::Method::RK4, 1.0 / 1024);
        const std::size_t width = static_cast<std::size_t>(c.segments) + 1;
        std::vector<double> x(width - 1);
        std::vector<double> v(width - 1);
        for (std::size_t i = 1; i < width; ++i) {
            x[i - 1] = setup.initialState[i] - c.anchorStart;
            v[i - 1] = setup.initialState[width + i];
        }
        const zv::ExactMotion motion(c.segments, setup.chain.segmentLength, setup.chain.nodeMass,
                                     setup.chain.nodeRadius, setup.chain.viscosity,
                                     setup.chain.amplitude, setup.chain.angFrequency, x, v);
        RunAccuracy accuracy;
        accuracy.runStarted(setup);
        double largest = 0;
        std::vector<double> state(2 * width, 0.0);
        for (int k = 1; k <= 90; ++k) {
            const double t = k / 30.0;
            const std::vector<double> exact = motion.deflections(t);
            state[0] = c.anchorStart + c.amplitude * std::sin(c.omega * t);
            for (std::size_t i = 1; i < width; ++i) {
                state[i] = exact[i - 1] + c.anchorStart;
                largest = std::max(largest, std::abs(state[i]));
            }
            accuracy.stateShown(t, state);
        }
        RunAccuracy::Snapshot s;
        accuracy.snapshot(s);
        ASSERT_EQ(s.truth, RunAccuracy::Truth::Exact);
        ASSERT_EQ(s.history.size(), 90u);
        for (const RunAccuracy::Sample& sample : s.history) {
            EXPECT_LT(sample.error, 1e-12);
        }
        // The bottom node, then the top one, moved at the next tick.
        double t = 3.0;
        for (const std::size_t node : {width - 1, std::size_t{1}}) {
            t += 1.0 / 30;
            const std::vector<double> exact = motion.deflections(t);
            for (std::size_t i = 1; i < width; ++i) {
                state[i] = exact[i - 1] + c.anchorStart;
                largest = std::max(largest, std::abs(state[i]));
            }
            const double offset = 1e-3 * static_cast<double>(node);
            state[node] += offset;
            accuracy.stateShown(t, state);
            accuracy.snapshot(s);
            EXPECT_NEAR(s.latest.error, offset, 1e-12);
            EXPECT_NEAR(s.latest.relative, offset / largest, 1e-9);
        }
    }
}

// A long run keeps a bounded history that still spans it from its start, in order; a paused
// run's repeated ticks add nothing; a fresh start begins anew.
TEST(RunAccuracyTest, HistoryStaysBoundedOverALongRunAndBeginsAnewAtAStart) {
    const zv::RunSetup setup = setupOf(CASES[0], zv::Method::RK4, 1.0 / 1024);
    RunAccuracy accuracy;
    accuracy.runStarted(setup);
    const std::vector<double> state(setup.initialState);
    const int ticks = 10 * static_cast<int>(RunAccuracy::HISTORY_LIMIT);
    for (int k = 1; k <= ticks; ++k) {
        accuracy.stateShown(k / 32.0, state);
        accuracy.stateShown(k / 32.0, state);
    }
    RunAccuracy::Snapshot s;
    accuracy.snapshot(s);
    EXPECT_LT(s.history.size(), RunAccuracy::HISTORY_LIMIT);
    EXPECT_GT(s.history.size(), RunAccuracy::HISTORY_LIMIT / 4);
    EXPECT_LE(s.history.front().time, 1.0);
    EXPECT_GE(s.history.back().time, (ticks - 16) / 32.0);
    for (std::size_t i = 1; i < s.history.size(); ++i) {
        ASSERT_LT(s.history[i - 1].time, s.history[i].time);
    }
    const auto runs = s.runs;
    accuracy.runStarted(setup);
    accuracy.snapshot(s);
    EXPECT_EQ(s.runs, runs + 1);
    EXPECT_TRUE(s.history.empty());
    EXPECT_FALSE(s.hasSample);
}

// The tick only queues what it shows: a state far beyond what the reference can reach soon
// returns at once and waits; a fresh start and the destructor stop the reference without
// waiting for it to get there, and the next run's reference sees nothing of the last run's.
TEST(RunAccuracyTest, TheTickNeverWaitsForAReferenceFarBehind) {
    Case c = CASES[3];
    c.segments = 128;
    const zv::RunSetup setup = setupOf(c, zv::Method::RK4, 1.0 / 64);
    auto accuracy = std::make_unique<RunAccuracy>();
    accuracy->runStarted(setup);
    auto tick = std::async(std::launch::async, [&] {
        accuracy->stateShown(1e5, setup.initialState);
        accuracy->stateShown(2e5, setup.initialState);
    });
    ASSERT_EQ(tick.wait_for(GENEROUS), std::future_status::ready);
    RunAccuracy::Snapshot s;
    accuracy->snapshot(s);
    EXPECT_EQ(s.truth, RunAccuracy::Truth::Reference);
    EXPECT_EQ(s.referenceStep, std::ldexp(1.0, -16));
    EXPECT_EQ(s.waiting, 2u);
    EXPECT_FALSE(s.hasSample);
    // The next run's reference starts at once and compares that run's states alone, while the
    // stopped one may still be winding down.
    const zv::RunSetup next = setupOf(CASES[3], zv::Method::RK4, 1.0 / 32);
    auto restart = std::async(std::launch::async, [&] { run(*accuracy, next, 1.0, 2); });
    ASSERT_EQ(restart.wait_for(GENEROUS), std::future_status::ready);
    s = settled(*accuracy, 1.0);
    EXPECT_EQ(s.waiting, 0u);
    ASSERT_EQ(s.history.size(), 16u);
    EXPECT_EQ(s.history.back().time, 1.0);
    for (const RunAccuracy::Sample& sample : s.history) {
        EXPECT_LT(sample.error, 1e-3);
    }
    auto stop = std::async(std::launch::async, [&] {
        accuracy->runStarted(setup);
        accuracy->stateShown(1e5, setup.initialState);
        accuracy.reset();
    });
    ASSERT_EQ(stop.wait_for(GENEROUS), std::future_status::ready);
}

// The reference's step is the finer of 2^-16 s and the run's step / 64.
TEST(RunAccuracyTest, ReferenceStepIsMuchFinerThanTheRuns) {
    const struct {
        double run;
        double reference;
    } rows[] = {{1.0 / 64, std::ldexp(1.0, -16)},
                {std::ldexp(1.0, -10), std::ldexp(1.0, -16)},
                {std::ldexp(1.0, -11), std::ldexp(1.0, -17)},
                {std::ldexp(1.0, -16), std::ldexp(1.0, -22)}};
    for (const auto& row : rows) {
        EXPECT_EQ(RunAccuracy::referenceStep(row.run), row.reference) << row.run;
    }
}

}  // namespace
