#include "analysis/convergence_study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

using zv::ConvergenceStudy;
using Status = ConvergenceStudy::Status;

// Tolerances on the fitted slopes of log2(error) over the step's exponent.
constexpr double EULER_SLOPE_TOLERANCE = 0.1;
constexpr double RK4_SLOPE_TOLERANCE = 0.3;
// Below this error (relative to the motion's size, 0.1 m here) double's rounding, not the
// step, sets the error: RK4's last points flatten out there.
constexpr double ROUNDING_FLOOR = 1e-11;
// Above it the error is not yet in its asymptotic fall.
constexpr double ASYMPTOTIC_CEILING = 1e-2;

// A chain leaning to one side, in a fluid, driven: every mode takes part.
zv::RunSetup setupOf(int n, double length, double viscosity, double density, double anchor = 0.0) {
    zv::RunSetup setup;
    setup.chain.segmentCount = n;
    setup.chain.segmentLength = length;
    setup.chain.nodeMass = 1;
    setup.chain.nodeRadius = 0.25;
    setup.chain.viscosity = viscosity;
    setup.chain.density = density;
    setup.chain.amplitude = 0.05;
    setup.chain.angFrequency = 2.5;
    setup.initialState.assign(2 * (static_cast<std::size_t>(n) + 1), 0.0);
    for (int i = 0; i <= n; ++i) {
        setup.initialState[i] = anchor + 0.1 * i / n + 0.01 * std::sin(3.0 * i);
    }
    return setup;
}

std::vector<ConvergenceStudy::Entry> studied(const zv::RunSetup& setup, double runTime) {
    ConvergenceStudy study({}, 2, ConvergenceStudy::Priority::Normal);
    study.start(setup, runTime);
    study.wait();
    const ConvergenceStudy::Progress progress = study.progress();
    EXPECT_EQ(progress.done, progress.total);
    EXPECT_FALSE(progress.running);
    EXPECT_FALSE(progress.error);
    return study.results();
}

// The least-squares slope of log2(error) against the exponent over the entries of one method
// and precision whose error lies between the floor and the ceiling; NaN for fewer than three.
double slope(const std::vector<ConvergenceStudy::Entry>& table, int integrator, int precision) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int e = ConvergenceStudy::COARSEST_EXPONENT; e <= ConvergenceStudy::FINEST_EXPONENT; ++e) {
        const ConvergenceStudy::Entry& entry =
            table[ConvergenceStudy::entryIndex(integrator, precision, e)];
        EXPECT_EQ(entry.exponent, e);
        EXPECT_EQ(entry.step, std::ldexp(1.0, -e));
        if (entry.status != Status::Measured || entry.error < ROUNDING_FLOOR ||
            entry.error > ASYMPTOTIC_CEILING) {
            continue;
        }
        const double x = e;
        const double y = -std::log2(entry.error);
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    if (n < 3) {
        return std::nan("");
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

void printTable(const std::vector<ConvergenceStudy::Entry>& table) {
    for (const ConvergenceStudy::Entry& entry : table) {
        std::printf("%s %s 2^-%d: %s %.3e\n", entry.integratorKind ? "RK4" : "Euler",
                    entry.precisionKind ? "double" : "float", entry.exponent,
                    entry.status == Status::Measured   ? "measured"
                    : entry.status == Status::Diverged ? "diverged"
                                                       : "pending",
                    entry.error);
    }
}

// Euler's error falls as h, RK4's as h^4, against the exact motion (density 0) and against the
// fine reference integration (density > 0), where double's rounding does not dominate.
TEST(ConvergenceStudyTest, ErrorsFallAsTheMethodsOrder) {
    struct Case {
        const char* name;
        int n;
        double length, viscosity, density, anchor;
    };
    const Case cases[] = {
        {"three segments, viscous", 3, 1.0, 0.5, 0.0, 0.0},
        {"five segments, undamped, the anchor started aside", 5, 2.0, 0.0, 0.0, 0.3},
        {"three segments, both drags", 3, 1.0, 0.5, 1.2, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ConvergenceStudy::Entry> table =
            studied(setupOf(c.n, c.length, c.viscosity, c.density, c.anchor), 10.0);
        ASSERT_EQ(table.size(), static_cast<std::size_t>(ConvergenceStudy::ENTRY_COUNT));
        for (const ConvergenceStudy::Entry& entry : table) {
            EXPECT_NE(entry.status, Status::Pending);
        }
        const double euler = slope(table, 0, 1);
        const double rk4 = slope(table, 1, 1);
        EXPECT_NEAR(euler, 1.0, EULER_SLOPE_TOLERANCE);
        EXPECT_NEAR(rk4, 4.0, RK4_SLOPE_TOLERANCE);
        if (HasFailure()) {
            printTable(table);
        }
    }
}

// A stiff chain: Euler's coarse steps lie beyond its stability limit for the highest modes and
// are marked diverged, while RK4's are measured at every step.
TEST(ConvergenceStudyTest, MarksDivergedSteps) {
    const std::vector<ConvergenceStudy::Entry> table = studied(setupOf(12, 1.0, 0.0, 0.0), 10.0);
    for (const int precision : {0, 1}) {
        EXPECT_EQ(table[ConvergenceStudy::entryIndex(0, precision, 6)].status, Status::Diverged);
        EXPECT_EQ(table[ConvergenceStudy::entryIndex(0, precision, 16)].status, Status::Measured);
        for (int e = ConvergenceStudy::COARSEST_EXPONENT; e <= ConvergenceStudy::FINEST_EXPONENT;
             ++e) {
            EXPECT_EQ(table[ConvergenceStudy::entryIndex(1, precision, e)].status, Status::Measured)
                << e;
        }
    }
    // Float's rounding bounds its RK4 error from below, a little above double's.
    const double floatFinest = table[ConvergenceStudy::entryIndex(1, 0, 16)].error;
    const double doubleFinest = table[ConvergenceStudy::entryIndex(1, 1, 16)].error;
    EXPECT_GT(floatFinest, 1e-8);
    EXPECT_LT(floatFinest, 1e-3);
    EXPECT_LT(doubleFinest, 1e-10);
}

// Cancelled, nothing more is published; a new start on the same object completes.
TEST(ConvergenceStudyTest, CancelFreezesTheTableAndAStartOverCompletes) {
    std::mutex mutex;
    int calls = 0;
    ConvergenceStudy study(
        [&] {
            std::lock_guard lock(mutex);
            ++calls;
        },
        1, ConvergenceStudy::Priority::Lowest);
    study.start(setupOf(128, 1.0, 0.5, 0.0), 10.0);
    study.cancel();
    const std::vector<ConvergenceStudy::Entry> atCancel = study.results();
    study.wait();
    const ConvergenceStudy::Progress cancelled = study.progress();
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.running);
    EXPECT_LT(cancelled.done, cancelled.total);
    const std::vector<ConvergenceStudy::Entry> afterWait = study.results();
    for (std::size_t k = 0; k < atCancel.size(); ++k) {
        EXPECT_EQ(atCancel[k].status, afterWait[k].status) << k;
        EXPECT_EQ(atCancel[k].error, afterWait[k].error) << k;
    }

    {
        std::lock_guard lock(mutex);
        calls = 0;
    }
    study.start(setupOf(2, 1.0, 0.5, 0.0), 1.0);
    study.wait();
    const ConvergenceStudy::Progress done = study.progress();
    EXPECT_EQ(done.total, ConvergenceStudy::ENTRY_COUNT);
    EXPECT_EQ(done.done, done.total);
    EXPECT_FALSE(done.cancelled);
    EXPECT_EQ(study.runTime(), 1.0);
    for (const ConvergenceStudy::Entry& entry : study.results()) {
        EXPECT_NE(entry.status, Status::Pending);
    }
    std::lock_guard lock(mutex);
    // One call per integration and one as the last worker ends.
    EXPECT_EQ(calls, ConvergenceStudy::ENTRY_COUNT + 1);
}

TEST(ConvergenceStudyTest, RefusesWhatCannotBeStudied) {
    ConvergenceStudy study({}, 1);
    zv::RunSetup shortState = setupOf(3, 1.0, 0.5, 0.0);
    shortState.initialState.pop_back();
    EXPECT_THROW(study.start(shortState), std::invalid_argument);
    EXPECT_THROW(study.start(setupOf(3, 1.0, 0.5, 0.0), 0.0), std::invalid_argument);
    EXPECT_THROW(study.start(setupOf(3, 1.0, 0.5, 0.0), std::nan("")), std::invalid_argument);
    zv::RunSetup tooLong = setupOf(129, 1.0, 0.5, 1.2);
    EXPECT_THROW(study.start(tooLong), std::invalid_argument);
    EXPECT_FALSE(study.progress().running);
}

}  // namespace
