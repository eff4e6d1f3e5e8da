#include "analysis/response_measurement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <complex>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "../numerics/checks.h"
#include "analysis/frequency_response.h"
#include "analysis/normal_modes.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"

namespace {

using zv::ResponseMeasurement;
using Outcome = ResponseMeasurement::Outcome;

// Workers at the lowest priority would wait behind whatever else keeps a busy machine's cores
// (for minutes, under a sanitizer); the suites run theirs at normal priority, and one test
// checks the lowering itself.
constexpr ResponseMeasurement::Priority PRIORITY = ResponseMeasurement::Priority::Normal;

// Measured against computed amplitudes: the 1 % the measured response promises for the linear
// chain. The steady-state test leaves about 0.1 % of transient and RK4 at 2^-9 s far less.
constexpr double AGREEMENT = 0.01;
// Phases: the same 1 %, as an angle.
constexpr double PHASE_AGREEMENT = 0.01;

zv::RunSetup setup(int segments, double viscosity, double density, int integrator, int precision,
                   int stepExp) {
    zv::RunSetup s;
    s.chain.segmentCount = segments;
    s.chain.segmentLength = 2;
    s.chain.nodeMass = 1;
    s.chain.nodeRadius = 0.25;
    s.chain.amplitude = 0.05;
    s.chain.viscosity = viscosity;
    s.chain.density = density;
    s.method = integrator == 1 ? zv::Method::RK4 : zv::Method::Euler;
    s.precision = precision == 1 ? zv::Precision::Double : zv::Precision::Float;
    s.step = std::ldexp(1.0, -stepExp);
    return s;
}

// Runs a whole measurement and returns its points, in the order of the frequencies.
std::vector<ResponseMeasurement::Point> measureAll(
    const zv::RunSetup& s, const std::vector<double>& frequencies, double cap,
    ResponseMeasurement::Start begin = ResponseMeasurement::Start::EquivalentLinear) {
    ResponseMeasurement measurement({}, 0, PRIORITY);
    measurement.start(s, frequencies, cap, begin);
    zv::test::returnsInTime([&] {
        measurement.wait();
        return 0;
    });
    std::vector<ResponseMeasurement::Point> points;
    measurement.takePoints(points);
    std::sort(points.begin(), points.end(),
              [](const auto& a, const auto& b) { return a.index < b.index; });
    return points;
}

// With density 0 the equations are the linear ones, and RK4 at a fine step integrates them
// closely: every measured amplitude and phase of the bottom node agrees with the exact curve, at
// the frequencies the measurement is offered (the peaks among them). In single precision the
// rounding of a long run (the anchor alone wanders by about 1e-6 m in 1e5 steps) swamps the
// smallest responses: those below a hundredth of the driver's may still be changing at the
// cap, the others agree too.
TEST(ResponseMeasurementTest, MeasuredAgreesWithComputedWithoutDensity) {
    for (const int segments : {1, 3, 9}) {
        for (const int precision : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << segments << " segments, precision " << precision);
            const zv::RunSetup s = setup(segments, 2.0, 0.0, 1, precision, 9);
            const std::vector<double> frequencies =
                ResponseMeasurement::angFrequencies(s.chain, 0.0, 12.0, 6);
            const std::vector<ResponseMeasurement::Point> points = measureAll(s, frequencies, 150);
            ASSERT_EQ(points.size(), frequencies.size());
            const zv::FrequencyResponse exact(segments, 2, 1, 0.25, 2.0, 0.05);
            for (std::size_t k = 0; k < points.size(); ++k) {
                const ResponseMeasurement::Point& p = points[k];
                SCOPED_TRACE(::testing::Message() << "ω = " << p.angFrequency);
                EXPECT_EQ(p.index, static_cast<int>(k));
                EXPECT_EQ(p.angFrequency, frequencies[k]);
                const std::complex<double> x = exact.nodeAmplitude(p.angFrequency, segments);
                if (precision == 0 && std::abs(x) < 0.01 * 0.05) {
                    EXPECT_NE(p.outcome, Outcome::Diverged);
                    continue;
                }
                EXPECT_EQ(p.outcome, Outcome::Steady);
                EXPECT_NEAR(std::abs(p.amplitude), std::abs(x), AGREEMENT * std::abs(x));
                EXPECT_NEAR(std::arg(p.amplitude / x), 0.0, PHASE_AGREEMENT);
            }
        }
    }
}

// Without density every point the page measures (its range, 0 to 50 rad/s, and its 40 even
// frequencies with those around the modes) that is reported as settled lies within 0.1 % of the
// exact response, as a complex amplitude, over short chains and long ones, heavily and lightly
// damped. Long chains respond far below rounding at their high frequencies: those points are
// reported as below resolution, without an amplitude, never as settled; none is capped.
TEST(ResponseMeasurementTest, SettledPointsLieOnTheExactResponseWithoutDensity) {
    struct Case {
        int segments;
        double length;
        double viscosity;
    };
    const Case cases[] = {{1, 1, 1},   {3, 1, 1},   {9, 1, 1},  {1, 1, 0.3},
                          {3, 1, 0.3}, {9, 1, 0.3}, {32, 2, 1}, {128, 2, 1}};
    constexpr double SETTLED_AGREEMENT = 1e-3;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.segments << " segments of " << c.length
                                          << " m, viscosity " << c.viscosity);
        zv::RunSetup s = setup(c.segments, c.viscosity, 0.0, 1, 1, 9);
        s.chain.segmentLength = c.length;
        const std::vector<double> frequencies =
            ResponseMeasurement::angFrequencies(s.chain, 0.0, 50.0, 40);
        const std::vector<ResponseMeasurement::Point> points = measureAll(s, frequencies, 300);
        ASSERT_EQ(points.size(), frequencies.size());
        const zv::FrequencyResponse exact(c.segments, c.length, 1, 0.25, c.viscosity, 0.05);
        for (const ResponseMeasurement::Point& p : points) {
            SCOPED_TRACE(::testing::Message() << "ω = " << p.angFrequency);
            const std::complex<double> x = exact.nodeAmplitude(p.angFrequency, c.segments);
            if (p.outcome == Outcome::BelowResolution) {
                // Measurable responses are measured.
                EXPECT_LT(std::abs(x), 1e-11 * 0.05);
                EXPECT_TRUE(std::isnan(std::abs(p.amplitude)));
                continue;
            }
            ASSERT_EQ(p.outcome, Outcome::Steady);
            EXPECT_LE(std::abs(p.amplitude - x), SETTLED_AGREEMENT * std::abs(x))
                << std::abs(p.amplitude) << " against " << std::abs(x);
        }
    }
}

// Below resolution is the precision's: a response of 1e-9 of the driver's is measured in
// double but not in float, one of 1e-13 in neither; a point below it takes no integration.
TEST(ResponseMeasurementTest, ResponsesBelowRoundingAreNotMeasured) {
    const zv::RunSetup s = setup(9, 1, 0.0, 1, 1, 9);
    const zv::FrequencyResponse exact(9, 2, 1, 0.25, 1, 0.05);
    // The bottom's response falls steeply above the modes: find where it crosses each level.
    const auto where = [&](double level) {
        double omega = 10;
        while (std::abs(exact.nodeAmplitude(omega, 9)) > level * 0.05) {
            omega += 0.01;
        }
        return omega;
    };
    const std::vector<double> frequencies = {where(1e-9), where(1e-13)};
    for (const int precision : {1, 0}) {
        SCOPED_TRACE(::testing::Message() << "precision " << precision);
        zv::RunSetup p = s;
        p.precision = precision == 1 ? zv::Precision::Double : zv::Precision::Float;
        const std::vector<ResponseMeasurement::Point> points = measureAll(p, frequencies, 300);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].outcome, precision == 1 ? Outcome::Steady : Outcome::BelowResolution);
        EXPECT_EQ(points[1].outcome, Outcome::BelowResolution);
        EXPECT_EQ(points[1].time, 0.0);
        EXPECT_TRUE(std::isnan(std::abs(points[1].amplitude)));
    }
}

// Lightly damped, a resonance builds up over many periods, its amplitude creeping up by less
// than 0.1 % a period long before it arrives (here γ·T = c1·T/2 ≈ 0.03, so a change of 0.1 %
// still leaves 3 % to come): the measurement waits for the whole of it, at the peak and beside
// it where the transient beats against the driven motion.
TEST(ResponseMeasurementTest, LightlyDampedPeakIsMeasuredInFull) {
    const double viscosity = 0.1;  // c1 = 0.0196
    const zv::RunSetup s = setup(1, viscosity, 0.0, 1, 1, 8);
    const double mode = zv::NormalModes(1, 2).angFrequency(0);
    const std::vector<double> frequencies = {0.98 * mode, mode, 1.01 * mode};
    const std::vector<ResponseMeasurement::Point> points = measureAll(s, frequencies, 3000);
    ASSERT_EQ(points.size(), frequencies.size());
    const zv::FrequencyResponse exact(1, 2, 1, 0.25, viscosity, 0.05);
    for (const ResponseMeasurement::Point& p : points) {
        SCOPED_TRACE(::testing::Message() << "ω = " << p.angFrequency);
        EXPECT_EQ(p.outcome, Outcome::Steady);
        const std::complex<double> x = exact.nodeAmplitude(p.angFrequency, 1);
        EXPECT_NEAR(std::abs(p.amplitude), std::abs(x), AGREEMENT * std::abs(x));
        EXPECT_NEAR(std::arg(p.amplitude / x), 0.0, PHASE_AGREEMENT);
    }
}

// Density adds drag: the measured peak falls below the linear curve, never above it.
TEST(ResponseMeasurementTest, DensityLowersThePeakBelowTheLinearCurve) {
    const zv::RunSetup s = setup(1, 0.3, 60.0, 1, 1, 10);
    const double mode = zv::NormalModes(1, 2).angFrequency(0);
    const std::vector<ResponseMeasurement::Point> points = measureAll(s, {mode}, 300);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].outcome, Outcome::Steady);
    const zv::FrequencyResponse linear(1, 2, 1, 0.25, 0.3, 0.05);
    EXPECT_LT(std::abs(points[0].amplitude), 0.9 * std::abs(linear.nodeAmplitude(mode, 1)));
}

// The bottom node's complex amplitude in each of the last two driver periods of a long
// integration (RK4 in double from the equivalent-linear steady state), each fitted by least
// squares with c + a·cos(ω·t) + b·sin(ω·t) over the steps in it: X = b + i·a.
std::array<std::complex<double>, 2> longIntegration(const zv::RunSetup& s, double omega,
                                                    double duration) {
    const zv::ChainParameters& c = s.chain;
    const int n = c.segmentCount;
    const zv::PendulumODEFun<double> f(c.segmentLength, c.nodeMass, c.nodeRadius, omega,
                                       c.amplitude, c.viscosity, c.density);
    const std::vector<std::complex<double>> x = ResponseMeasurement::equivalentLinear(c, omega);
    zv::ODE<double>::Point p(0.0, std::vector<double>(2 * (static_cast<std::size_t>(n) + 1)));
    for (int i = 0; i <= n; ++i) {
        p.y[static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(i)].imag();
        p.y[static_cast<std::size_t>(n + 1 + i)] = (std::complex<double>(0, omega) * x[i]).imag();
    }
    zv::RK4Integrator<double> rk4(s.step);
    const double period = 2 * zv::math::PI / omega;
    const long steps = std::lround(duration / s.step);
    std::array<std::complex<double>, 2> fitted;
    for (int window = 0; window < 2; ++window) {
        const double end = static_cast<double>(steps) * s.step - (1 - window) * period;
        Eigen::Matrix3d m = Eigen::Matrix3d::Zero();
        Eigen::Vector3d r = Eigen::Vector3d::Zero();
        long k = std::lround(p.t / s.step);
        for (; static_cast<double>(k) * s.step < end; ++k) {
            if (static_cast<double>(k) * s.step >= end - period) {
                const Eigen::Vector3d basis(1, std::cos(omega * p.t), std::sin(omega * p.t));
                m += basis * basis.transpose();
                r += basis * p.y[static_cast<std::size_t>(n)];
            }
            rk4.advance(p, f);
        }
        const Eigen::Vector3d abc = m.ldlt().solve(r);
        fitted[static_cast<std::size_t>(window)] = {abc[2], abc[1]};
    }
    return fitted;
}

// With density each frequency starts from its periodic steady state, found on the map of one
// period, and settles in a few periods: what it reports is still what a long integration gives,
// at the peaks and at the small responses above the modes (where the start's transient
// outweighed the response before), within the 0.1 % of the test for the steady state.
TEST(ResponseMeasurementTest, SettledPointsWithDensityAreThoseOfALongIntegration) {
    struct Case {
        int segments;
        double omega;
    };
    const double modes3 = zv::NormalModes(3, 1).angFrequency(1);
    const double modes9 = zv::NormalModes(9, 1).angFrequency(0);
    const Case cases[] = {{3, modes3}, {3, 8.0}, {3, 36.25}, {9, modes9}, {9, 12.5}, {9, 15.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.segments << " segments, ω = " << c.omega);
        zv::RunSetup s = setup(c.segments, 1, 50, 1, 1, 9);
        s.chain.segmentLength = 1;
        const std::vector<ResponseMeasurement::Point> points = measureAll(s, {c.omega}, 300);
        ASSERT_EQ(points.size(), 1u);
        const std::array<std::complex<double>, 2> reference = longIntegration(s, c.omega, 240);
        // The long integration has settled itself (but for the fit's own wobble between windows
        // of different samples).
        ASSERT_LE(std::abs(reference[1] - reference[0]), 3e-4 * std::abs(reference[1]));
        EXPECT_EQ(points[0].outcome, Outcome::Steady);
        EXPECT_LE(std::abs(points[0].amplitude - reference[1]), 1e-3 * std::abs(reference[1]))
            << std::abs(points[0].amplitude) << " against " << std::abs(reference[1]);
    }
}

// Where the integration at its step keeps a swing of its own, many times the small response
// above the modes (a long integration changes by more than 0.1 % from one period to the next),
// no point settles: started in its periodic steady state, the point is capped once its changes
// fail to decay as every transient does (a decade in 2·ln 10 / c1 = 23.5 s), long before the
// cap.
TEST(ResponseMeasurementTest, LastingSwingIsCappedOnceItDoesNotDecay) {
    zv::RunSetup s = setup(9, 1, 50, 1, 1, 9);
    s.chain.segmentLength = 1;
    const double cap = 300;
    for (const double omega : {25.0, 26.25}) {
        SCOPED_TRACE(::testing::Message() << "ω = " << omega);
        const std::array<std::complex<double>, 2> reference = longIntegration(s, omega, 240);
        ASSERT_GT(std::abs(reference[1] - reference[0]), 1e-3 * std::abs(reference[1]));
        const std::vector<ResponseMeasurement::Point> points = measureAll(s, {omega}, cap);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0].outcome, Outcome::Capped);
        EXPECT_LT(points[0].time, cap / 4);
    }
}

// Progress counts every point to the total, the points carry every index once, and the owner
// is told as they arrive and at the end.
TEST(ResponseMeasurementTest, ProgressReachesTheTotal) {
    std::atomic<int> told = 0;
    ResponseMeasurement measurement([&told] { ++told; }, 0, PRIORITY);
    const zv::RunSetup s = setup(3, 2.0, 1.2, 0, 0, 12);
    const std::vector<double> frequencies =
        ResponseMeasurement::angFrequencies(s.chain, 0.0, 50.0, 40);
    measurement.start(s, frequencies, 60);
    EXPECT_EQ(measurement.progress().total, static_cast<int>(frequencies.size()));
    zv::test::returnsInTime([&] {
        measurement.wait();
        return 0;
    });
    const ResponseMeasurement::Progress progress = measurement.progress();
    EXPECT_EQ(progress.done, progress.total);
    EXPECT_FALSE(progress.running);
    EXPECT_FALSE(progress.cancelled);
    EXPECT_FALSE(progress.error);
    std::vector<ResponseMeasurement::Point> points;
    EXPECT_TRUE(measurement.takePoints(points));
    EXPECT_FALSE(measurement.takePoints(points));
    std::set<int> indices;
    for (const ResponseMeasurement::Point& p : points) {
        indices.insert(p.index);
        EXPECT_EQ(p.angFrequency, frequencies[p.index]);
        EXPECT_NE(p.outcome, Outcome::Diverged);
    }
    EXPECT_EQ(indices.size(), frequencies.size());
    EXPECT_EQ(points.size(), frequencies.size());
    // Once per point and once at the end.
    EXPECT_EQ(told.load(), progress.total + 1);
}

// A job whose first frequencies settle within seconds and whose last ones would take days:
// 1e-5 rad/s needs three periods of 628,000 s.
struct LongJob {
    zv::RunSetup s = setup(16, 5.0, 0.0, 1, 1, 10);
    std::vector<double> frequencies;
    int quick = 24;

    LongJob() {
        for (int k = 0; k < quick; ++k) {
            frequencies.push_back(0.5 + 0.25 * k);
        }
        for (int k = 0; k < 64; ++k) {
            frequencies.push_back(1e-5);
        }
    }
};

// Cancel during the long part returns at once and keeps the state as it was: the points
// published before, none after. A new measurement started at once, while the cancelled one's
// workers wind down, gets only its own points; and the cancelled workers do stop (waiting for
// them would otherwise hang the test).
TEST(ResponseMeasurementTest, CancelStopsTheWorkersAndKeepsThePointsBefore) {
    const LongJob job;
    ResponseMeasurement measurement({}, 0, PRIORITY);
    measurement.start(job.s, job.frequencies, 1e9);
    ASSERT_TRUE(zv::test::waitUntil([&] { return measurement.progress().done >= job.quick; }));
    EXPECT_TRUE(measurement.progress().running);
    measurement.cancel();
    const ResponseMeasurement::Progress cancelled = measurement.progress();
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.running);
    EXPECT_EQ(cancelled.done, job.quick);
    EXPECT_EQ(cancelled.total, static_cast<int>(job.frequencies.size()));
    std::vector<ResponseMeasurement::Point> points;
    measurement.takePoints(points);
    ASSERT_EQ(static_cast<int>(points.size()), job.quick);
    for (const ResponseMeasurement::Point& p : points) {
        EXPECT_LT(p.index, job.quick);
        EXPECT_EQ(p.outcome, Outcome::Steady);
    }

    const zv::RunSetup quick = setup(1, 2.0, 0.0, 1, 1, 9);
    const std::vector<double> frequencies = {1.0, 2.0, 3.0};
    measurement.start(quick, frequencies, 300);
    zv::test::returnsInTime([&] {
        measurement.wait();
        return 0;
    });
    const ResponseMeasurement::Progress after = measurement.progress();
    EXPECT_EQ(after.done, 3);
    EXPECT_EQ(after.total, 3);
    EXPECT_FALSE(after.cancelled);
    EXPECT_FALSE(after.running);
    EXPECT_FALSE(after.error);
    points.clear();
    measurement.takePoints(points);
    ASSERT_EQ(points.size(), 3u);
    for (const ResponseMeasurement::Point& p : points) {
        EXPECT_EQ(p.angFrequency, frequencies.at(p.index));
    }
}

// Destroyed in the middle of a measurement, the object stops and joins its workers; with
// density too, where a worker may be refining the start of a long period.
TEST(ResponseMeasurementTest, DestructionDuringAMeasurementJoins) {
    for (const double density : {0.0, 50.0}) {
        SCOPED_TRACE(::testing::Message() << "density " << density);
        LongJob job;
        job.s.chain.density = density;
        std::atomic<int> told = 0;
        auto measurement = std::make_unique<ResponseMeasurement>([&told] { ++told; }, 0, PRIORITY);
        measurement->start(job.s, job.frequencies, 1e9);
        ASSERT_TRUE(zv::test::waitUntil([&] { return measurement->progress().done >= job.quick; }));
        zv::test::returnsInTime([&] {
            measurement.reset();
            return 0;
        });
        // Every worker told of its end before it was joined; nothing comes after.
        const int afterwards = told.load();
        EXPECT_GE(afterwards, job.quick);
        EXPECT_EQ(told.load(), afterwards);
    }
}

// Without viscosity and density nothing damps the chain: the measurement is refused up front,
// while density alone is damping enough.
TEST(ResponseMeasurementTest, RefusesAnUndampedChain) {
    const zv::RunSetup undamped = setup(3, 0.0, 0.0, 1, 1, 9);
    EXPECT_FALSE(ResponseMeasurement::reachesSteadyState(undamped.chain));
    ResponseMeasurement measurement({}, 0, PRIORITY);
    EXPECT_THROW(measurement.start(undamped, {1.0, 2.0}), std::invalid_argument);
    EXPECT_FALSE(measurement.progress().running);
    EXPECT_EQ(measurement.progress().total, 0);
    EXPECT_TRUE(ResponseMeasurement::reachesSteadyState(setup(3, 0.0, 1.2, 1, 1, 9).chain));
    EXPECT_TRUE(ResponseMeasurement::reachesSteadyState(setup(3, 0.1, 0.0, 1, 1, 9).chain));
    const zv::RunSetup damped = setup(3, 0.5, 0.0, 1, 1, 9);
    EXPECT_THROW(measurement.start(damped, {1.0, 0.0}), std::invalid_argument);
    EXPECT_THROW(measurement.start(damped, {1.0, -2.0}), std::invalid_argument);
    EXPECT_THROW(measurement.start(damped, {1.0}, 0.0), std::invalid_argument);
}

// A frequency that has not settled at the cap is reported as capped, with the amplitude of its
// last period; one whose numbers overflow (Euler far too coarse for the chain's fast modes) as
// diverged, without an amplitude.
TEST(ResponseMeasurementTest, ReportsCappedAndDivergedFrequencies) {
    const std::vector<ResponseMeasurement::Point> capped =
        measureAll(setup(3, 0.05, 0.0, 1, 1, 9), {2.0, 7.0}, 5.0, ResponseMeasurement::Start::Rest);
    ASSERT_EQ(capped.size(), 2u);
    for (const ResponseMeasurement::Point& p : capped) {
        EXPECT_EQ(p.outcome, Outcome::Capped);
        EXPECT_TRUE(std::isfinite(std::abs(p.amplitude)));
        EXPECT_GE(p.time, 5.0);
    }
    const std::vector<ResponseMeasurement::Point> diverged =
        measureAll(setup(32, 0.01, 0.0, 0, 1, 6), {3.0}, 300);
    ASSERT_EQ(diverged.size(), 1u);
    EXPECT_EQ(diverged[0].outcome, Outcome::Diverged);
    EXPECT_TRUE(std::isnan(std::abs(diverged[0].amplitude)));
    EXPECT_LT(diverged[0].time, 300);
}

// In single precision a lane's time stops advancing at 2^(24 − k) s for the step 2^−k: at 2^−16,
// 256 s, short of a cap of 400 s. A frequency still changing there is capped at its time limit
// instead of stepping on for ever with its time and its driver standing still.
TEST(ResponseMeasurementTest, SinglePrecisionLaneIsCappedAtItsTimeLimit) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The 2^24 steps to the limit take a second uninstrumented and too long for the hang bound
    // instrumented; nothing here depends on the instrumentation.
    GTEST_SKIP() << "2^24 steps: uninstrumented builds only";
#endif
    const std::vector<ResponseMeasurement::Point> points =
        measureAll(setup(1, 0.05, 0.0, 1, 0, 16), {2.0}, 400, ResponseMeasurement::Start::Rest);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].outcome, Outcome::Capped);
    EXPECT_GE(points[0].time, 250.0);
    EXPECT_LE(points[0].time, 257.0);
}

#if defined(__linux__)
// The workers take the lowest priority, their own niceness 19, unless told to keep the
// program's; arrived runs on a worker, so it reads the worker's niceness.
TEST(ResponseMeasurementTest, WorkersRunAtTheLowestPriority) {
    const int own = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    for (const auto priority :
         {ResponseMeasurement::Priority::Lowest, ResponseMeasurement::Priority::Normal}) {
        std::mutex mutex;
        std::set<int> seen;
        ResponseMeasurement measurement(
            [&] {
                const int niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
                std::lock_guard lock(mutex);
                seen.insert(niceness);
            },
            2, priority);
        measurement.start(setup(1, 5.0, 0.0, 1, 1, 7), {1.0, 2.0, 3.0, 4.0}, 300);
        zv::test::returnsInTime([&] {
            measurement.wait();
            return 0;
        });
        std::lock_guard lock(mutex);
        const int expected = priority == ResponseMeasurement::Priority::Lowest ? 19 : own;
        EXPECT_EQ(seen, std::set<int>{expected});
    }
}
#endif

// The frequencies to measure: every normal mode in the range, each with neighbours closer than
// the even spacing, ascending and apart, the range's end included.
TEST(ResponseMeasurementTest, FrequenciesAreDenserNearTheModes) {
    for (const int segments : {1, 3, 9, 128}) {
        SCOPED_TRACE(::testing::Message() << segments << " segments");
        const zv::RunSetup s = setup(segments, 0.5, 0.0, 1, 1, 9);
        const int count = 50;
        const std::vector<double> set = ResponseMeasurement::angFrequencies(s.chain, 0, 50, count);
        ASSERT_FALSE(set.empty());
        EXPECT_GT(set.front(), 0.0);
        EXPECT_EQ(set.back(), 50.0);
        for (std::size_t k = 1; k < set.size(); ++k) {
            EXPECT_GE(set[k] - set[k - 1], 50.0 / count / 8) << k;
        }
        const zv::NormalModes modes(segments, 2);
        for (int k = 0; k < segments; ++k) {
            const double mode = modes.angFrequency(k);
            if (mode > 50) {
                continue;
            }
            const auto nearest = std::min_element(
                set.begin(), set.end(),
                [mode](double a, double b) { return std::abs(a - mode) < std::abs(b - mode); });
            // The mode itself, unless a mode taken before crowds it out.
            EXPECT_LT(std::abs(*nearest - mode), 50.0 / count / 8) << "mode " << k;
        }
        if (segments <= 9) {
            // A few points within one even spacing of each mode, where the even grid has one.
            for (int k = 0; k < segments; ++k) {
                const double mode = modes.angFrequency(k);
                const auto near = std::count_if(set.begin(), set.end(), [mode](double w) {
                    return std::abs(w - mode) < 50.0 / 50;
                });
                EXPECT_GE(near, 4) << "mode " << k;
            }
        }
    }
    EXPECT_THROW(ResponseMeasurement::angFrequencies(setup(3, 0.5, 0, 1, 1, 9).chain, 5, 5, 10),
                 std::invalid_argument);
}

}  // namespace
