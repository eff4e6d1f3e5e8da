#include "analysis/motion_measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "analysis/frequency_response.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"

namespace {

using zv::MotionMeasure;
using Shortfall = MotionMeasure::Shortfall;
using Snapshot = zv::MotionTrace::Snapshot;

constexpr double PI = std::numbers::pi;
constexpr double FRAME_RATE = 30;  // display updates per wall second

// Exact sinusoids: the linear interpolation of a crossing errs by about 0.016·(ωΔt)³ rad, at
// most some 4e-3 rad at ten samples a period, over at least one whole period of 2π.
constexpr double EXACT_PERIOD = 1e-3;     // relative
constexpr double EXACT_AMPLITUDE = 1e-3;  // relative
constexpr double EXACT_PHASE = 0.1;       // degrees
// The steady state of a run against FrequencyResponse: the 1 % a student may expect.
constexpr double STEADY = 0.01;

// The motion plot's samples at the frame rate, at a time scale (run seconds per wall second),
// over the last WINDOW seconds before `end` of a run started at 0.
Snapshot sampled(double scale, double end, const std::function<double(double)>& anchor,
                 const std::function<double(double)>& node) {
    Snapshot s;
    const double spacing = scale / FRAME_RATE;
    const int count = static_cast<int>(zv::MotionTrace::WINDOW / spacing) + 1;
    for (int k = count - 1; k >= 0; --k) {
        const double t = end - k * spacing;
        if (t < 0) {
            continue;
        }
        s.time.push_back(t);
        s.anchor.push_back(anchor(t));
        s.deflection.push_back(node(t));
    }
    return s;
}

double angleBetween(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

struct Sinusoid {
    const char* what;
    double omega;      // rad/s
    double amplitude;  // m
    double phase;      // degrees against the driver
    double midline;    // m
    double scale;
    double end;    // s, the last sample's run time
    double noise;  // m, a deterministic jitter on the node
};

// The node R·sin(ωt + φ) + c against the driver 0.05·sin(ωt), at the panel's frequencies.
TEST(MotionMeasureTest, ExactSinusoidsAtEveryTimeScale) {
    const Sinusoid cases[] = {
        {"one segment's resonance", std::sqrt(9.81 / 2), 0.56, -90, 0, 1, 37.3, 0},
        {"above a resonance", 20, 0.003, -175, 0, 1, 37.3, 0},
        {"below, off centre", 1.2, 0.3, -4, 0.4, 1, 37.3, 0},
        {"ahead, as a node can be", 3.7, 0.08, 120, -0.1, 1, 37.3, 0},
        {"opposite", 6.5, 0.2, 180, 0, 1, 37.3, 0},
        {"1/8 speed, fast", 45, 0.01, -60, 0, 1.0 / 8, 37.3, 0},
        // Ends chosen so that both series hold two upward crossings: one whole period.
        {"1/8 speed, one period", 0.75, 0.2, -30, 0, 1.0 / 8, 34.5, 0},
        {"8x speed, ten samples a period", std::sqrt(9.81 / 2), 0.56, -90, 0, 8, 37.3, 0},
        {"8x speed, one period", 0.8, 0.1, 45, 0.05, 8, 40, 0},
        {"noisy near the midline", 2.5, 0.1, -45, 0, 1, 37.3, 0.01},
    };
    for (const Sinusoid& c : cases) {
        SCOPED_TRACE(c.what);
        const double phi = c.phase * PI / 180;
        std::uint32_t state = 12345;
        const auto jitter = [&] {
            state = state * 1664525u + 1013904223u;
            return c.noise * (static_cast<double>(state >> 8) / (1u << 24) * 2 - 1);
        };
        const Snapshot s = sampled(
            c.scale, c.end, [&](double t) { return 0.05 * std::sin(c.omega * t); },
            [&](double t) {
                return c.midline + c.amplitude * std::sin(c.omega * t + phi) + jitter();
            });
        const MotionMeasure::Measurement m = MotionMeasure::measure(s);
        ASSERT_TRUE(m.node.measured()) << static_cast<int>(m.node.shortfall);
        ASSERT_TRUE(m.driver.measured()) << static_cast<int>(m.driver.shortfall);
        // Noise of a tenth of the amplitude moves a crossing by up to noise / (R·ω) = 0.04 s, 2 %
        // of a period measured over three; the fit averages it out of the amplitude and phase.
        const double tolerance = c.noise > 0 ? 20 : 1;
        const double period = 2 * PI / c.omega;
        EXPECT_NEAR(m.node.period, period, tolerance * EXACT_PERIOD * period);
        EXPECT_NEAR(m.node.angFrequency, c.omega, tolerance * EXACT_PERIOD * c.omega);
        EXPECT_NEAR(m.node.amplitude, c.amplitude, tolerance * EXACT_AMPLITUDE * c.amplitude);
        EXPECT_NEAR(m.driver.period, period, EXACT_PERIOD * period);
        EXPECT_NEAR(m.driver.amplitude, 0.05, EXACT_AMPLITUDE * 0.05);
        ASSERT_TRUE(m.phase.has_value());
        EXPECT_LE(angleBetween(*m.phase, c.phase), tolerance * EXACT_PHASE) << *m.phase;
        EXPECT_GT(*m.phase, -180.0);
        EXPECT_LE(*m.phase, 180.0);
        EXPECT_TRUE(m.followsDriver);
        // The periods measured over are whole and within the samples.
        EXPECT_GE(m.node.periods, 1);
        EXPECT_NEAR(m.node.to - m.node.from, m.node.periods * m.node.period, 1e-9);
        EXPECT_GE(m.node.from, s.time.front());
        EXPECT_LE(m.node.to, s.time.back());
        EXPECT_LE(m.node.to - m.node.from, zv::MotionTrace::WINDOW);
        EXPECT_GT(m.node.to - m.node.from, zv::MotionTrace::WINDOW - 2.2 * period);
    }
}

// The deflections of a chain of one segment, driven from rest, integrated with the engine's RK4
// at 2^-9 s, as the display shows them: linear between the integrated points.
class OneSegmentRun {
public:
    static constexpr double STEP = 1.0 / 512;

    OneSegmentRun(double omega, double amplitude, double viscosity, double until)
        : f(2.0, 1.0, 0.25, omega, amplitude, viscosity, 0.0), rk4(STEP) {
        zv::ODE<double>::Point point(0.0, std::vector<double>(4, 0.0));
        const auto steps = static_cast<long>(until / STEP) + 2;
        anchor.reserve(static_cast<std::size_t>(steps));
        node.reserve(static_cast<std::size_t>(steps));
        for (long k = 0; k < steps; ++k) {
            anchor.push_back(point.y[0]);
            node.push_back(point.y[1]);
            rk4.advance(point, f);
        }
    }

    // What the display shows at t of the series.
    static double at(const std::vector<double>& series, double t) {
        const double k = std::floor(t / STEP);
        const auto i = static_cast<std::size_t>(k);
        const double fraction = t / STEP - k;
        return series[i] + (series[i + 1] - series[i]) * fraction;
    }

    zv::PendulumODEFun<double> f;
    zv::RK4Integrator<double> rk4;
    std::vector<double> anchor;
    std::vector<double> node;
};

// One segment driven at its resonance with viscosity 1: after 100 s the transient has decayed by
// e^{-c1·t/2} = e^{-9.8}, and the plot's last 10 s give the exact steady state within 1 %, at
// every time scale: period 2π/ω, amplitude |X_1| = A·√G / c1, a quarter period behind.
TEST(MotionMeasureTest, ResonanceOfOneSegmentIsTheExactSteadyState) {
    const double amplitude = 0.05;
    const zv::FrequencyResponse response(1, 2.0, 1.0, 0.25, 1.0, amplitude);
    const double omega = std::sqrt(response.gravityOverLength());
    const std::complex<double> exact = response.nodeAmplitude(omega, 1);
    ASSERT_NEAR(std::arg(exact), -PI / 2, 1e-12);

    const double end = 100;
    const OneSegmentRun run(omega, amplitude, 1.0, end);
    for (const double scale : {1.0 / 8, 1.0, 8.0}) {
        SCOPED_TRACE(scale);
        const Snapshot s = sampled(
            scale, end, [&](double t) { return OneSegmentRun::at(run.anchor, t); },
            [&](double t) { return OneSegmentRun::at(run.node, t); });
        const MotionMeasure::Measurement m = MotionMeasure::measure(s);
        ASSERT_TRUE(m.node.measured());
        ASSERT_TRUE(m.driver.measured());
        const double period = 2 * PI / omega;
        EXPECT_NEAR(m.node.period, period, STEADY * period);
        EXPECT_NEAR(m.node.angFrequency, omega, STEADY * omega);
        EXPECT_NEAR(m.node.amplitude, std::abs(exact), STEADY * std::abs(exact));
        ASSERT_TRUE(m.phase.has_value());
        EXPECT_NEAR(*m.phase, -90.0, STEADY * 90.0);
        EXPECT_NEAR(m.driver.period, period, STEADY * period);
        EXPECT_NEAR(m.driver.amplitude, amplitude, STEADY * amplitude);
        EXPECT_TRUE(m.followsDriver);
    }
}

struct Short {
    const char* what;
    Snapshot snapshot;
    Shortfall node;
    Shortfall driver;
};

TEST(MotionMeasureTest, NotEnoughMotionSaysWhy) {
    const auto swinging = [](double omega, double amplitude) {
        return [=](double t) { return amplitude * std::sin(omega * t); };
    };
    const auto still = [](double value) { return [=](double) { return value; }; };
    const Short cases[] = {
        {"no samples", Snapshot{}, Shortfall::NoWholePeriod, Shortfall::NoWholePeriod},
        {"one sample", sampled(1, 0, still(0), still(0)), Shortfall::NoWholePeriod,
         Shortfall::NoWholePeriod},
        {"all at rest", sampled(1, 20, still(0), still(0)), Shortfall::AtRest, Shortfall::AtRest},
        {"node at rest, driver moving", sampled(1, 20, swinging(3, 0.05), still(0.2)),
         Shortfall::AtRest, Shortfall::None},
        {"node all but at rest", sampled(1, 20, swinging(3, 0.05), swinging(3, 4e-7)),
         Shortfall::AtRest, Shortfall::None},
        {"a swinging chain, no driver", sampled(1, 20, still(0), swinging(3, 0.1)), Shortfall::None,
         Shortfall::AtRest},
        // ω = 0.55: a period of 11.4 s, longer than the 10 s the plot keeps.
        {"too slow for the window", sampled(1, 20, swinging(0.55, 0.05), swinging(0.55, 0.1)),
         Shortfall::NoWholePeriod, Shortfall::NoWholePeriod},
        {"less than a period so far", sampled(1, 1.5, swinging(3, 0.05), swinging(3, 0.1)),
         Shortfall::NoWholePeriod, Shortfall::NoWholePeriod},
        {"diverged",
         sampled(1, 20, swinging(3, 0.05),
                 [](double t) { return t < 19 ? std::sin(3 * t) : INFINITY; }),
         Shortfall::NotFinite, Shortfall::None},
        {"diverged to NaN",
         sampled(
             1, 20, [](double t) { return t < 19 ? std::sin(3 * t) : NAN; }, swinging(3, 0.1)),
         Shortfall::None, Shortfall::NotFinite},
        // 2.5 samples a period at 30 per second.
        {"too fast for the samples", sampled(1, 20, swinging(24 * PI, 0.05), swinging(3, 0.1)),
         Shortfall::None, Shortfall::TooFast},
    };
    for (const Short& c : cases) {
        SCOPED_TRACE(c.what);
        const MotionMeasure::Measurement m = MotionMeasure::measure(c.snapshot);
        EXPECT_EQ(m.node.shortfall, c.node);
        EXPECT_EQ(m.driver.shortfall, c.driver);
        EXPECT_FALSE(m.phase.has_value());
        EXPECT_FALSE(m.followsDriver);
        EXPECT_EQ(MotionMeasure::nodeShortfall(c.node).isEmpty(), c.node == Shortfall::None);
        EXPECT_EQ(MotionMeasure::driverShortfall(c.driver).isEmpty(), c.driver == Shortfall::None);
    }
    EXPECT_TRUE(MotionMeasure::nodeShortfall(Shortfall::NoWholePeriod)
                    .contains(QStringLiteral("one whole period of the node in the last 10 s")));
}

// A free swing that the driver does not set: both measured at their own periods, and the node
// marked as not following the driver.
TEST(MotionMeasureTest, ANodeOffTheDriversPeriodDoesNotFollowIt) {
    const Snapshot s = sampled(
        1, 30, [](double t) { return 0.05 * std::sin(4.0 * t); },
        [](double t) { return 0.2 * std::sin(2.215 * t + 1.0); });
    const MotionMeasure::Measurement m = MotionMeasure::measure(s);
    ASSERT_TRUE(m.node.measured());
    ASSERT_TRUE(m.driver.measured());
    EXPECT_NEAR(m.node.angFrequency, 2.215, EXACT_PERIOD * 2.215);
    EXPECT_NEAR(m.driver.angFrequency, 4.0, EXACT_PERIOD * 4.0);
    EXPECT_FALSE(m.followsDriver);
}

}  // namespace
