#include "analysis/exact_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/normal_modes.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"
#include "numerics/vector_math.h"

namespace {

using Complex = std::complex<double>;
using zv::ExactMotion;

constexpr double GRAVITY = 9.81;
constexpr double MASS = 1.3;
constexpr double RADIUS = 0.25;

// Tolerances.
// RK4 halving its step divides its error by 16; 10 … 24 leaves room for the error's next
// order and its sign changes at a single instant, and fails for any error of the exact motion
// that does not fall with the integration's step.
constexpr double RATIO_LOW = 10;
constexpr double RATIO_HIGH = 24;
// The one-segment closed form against the class: a few roundings, amplified by the beat
// 1 / (Ω − ω) near resonance and by a near-critical Δ.
constexpr double FORMULA_TOLERANCE = 1e-10;

// The viscosity that gives the drag coefficient c1 = μ·π·r² / m.
double viscosityFor(double c1) {
    return c1 * MASS / (zv::math::PI * RADIUS * RADIUS);
}

struct Chain {
    int n;
    double length;
    double c1;
    double amplitude;
    double omega;
};

ExactMotion exactOf(const Chain& c, const std::vector<double>& x, const std::vector<double>& v) {
    return ExactMotion(c.n, c.length, MASS, RADIUS, viscosityFor(c.c1), c.amplitude, c.omega, x, v);
}

// The chain equations by RK4 at step h up to t: nodes 1 … n of deflections then velocities.
std::vector<double> integrated(const Chain& c, const std::vector<double>& x,
                               const std::vector<double>& v, double t, double h) {
    const zv::PendulumODEFun<double> f(c.length, MASS, RADIUS, c.omega, c.amplitude,
                                       viscosityFor(c.c1), 0.0);
    std::vector<double> y(2 * (static_cast<std::size_t>(c.n) + 1), 0.0);
    for (int i = 1; i <= c.n; ++i) {
        y[i] = x[i - 1];
        y[c.n + 1 + i] = v[i - 1];
    }
    zv::ODE<double>::Point p(0.0, y);
    zv::RK4Integrator<double> rk4(h);
    const long steps = std::lround(t / h);
    for (long k = 0; k < steps; ++k) {
        rk4.advance(p, f);
    }
    std::vector<double> out;
    for (int i = 1; i <= c.n; ++i) {
        out.push_back(p.y[i]);
    }
    for (int i = 1; i <= c.n; ++i) {
        out.push_back(p.y[c.n + 1 + i]);
    }
    return out;
}

double largestDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        d = std::max(d, std::abs(a[i] - b[i]));
    }
    return d;
}

// A start with every mode in it: a lean and a ripple, and velocities of both signs.
void startOf(int n, std::vector<double>& x, std::vector<double>& v) {
    x.assign(n, 0.0);
    v.assign(n, 0.0);
    for (int i = 0; i < n; ++i) {
        const double s = (i + 1.0) / n;
        x[i] = 0.1 * s + 0.03 * std::sin(7.0 * s + 1);
        v[i] = 0.2 * std::cos(5.0 * s);
    }
}

double modeFrequency(int n, double length, int k) {
    return zv::NormalModes(n, length).angFrequency(k);
}

struct IntegrationCase {
    const char* name;
    Chain chain;
    double time;
    double step;  // the coarser of the two RK4 steps
};

// Agreement to the integration's own error: the exact motion's distance from RK4 is small and
// falls by RK4's 16 when the step halves, so it is RK4's error, not the exact motion's.
TEST(ExactMotionTest, AgreesWithTheIntegratedEquationsToTheirOwnError) {
    const double omega0 = modeFrequency(2, 1.0, 0);
    const double omega1of3 = modeFrequency(3, 1.0, 1);
    const IntegrationCase cases[] = {
        {"under-damped", {3, 1.0, 0.5, 0.05, 2.5}, 6.0, 1.0 / 64},
        {"over-damped, every mode", {3, 2.0, 40.0, 0.05, 2.5}, 3.0, 1.0 / 128},
        {"critically damped slowest mode", {2, 1.0, 2 * omega0, 0.05, 4.0}, 5.0, 1.0 / 64},
        {"over- and under-damped modes", {5, 1.0, 9.0, 0.08, 3.0}, 4.0, 1.0 / 128},
        {"undamped, off resonance", {5, 2.0, 0.0, 0.05, 3.0}, 8.0, 1.0 / 64},
        {"undamped, at a resonance", {3, 1.0, 0.0, 0.05, omega1of3}, 12.0, 1.0 / 64},
        {"undamped, driven backwards", {2, 1.5, 0.0, 0.05, -2.0}, 6.0, 1.0 / 64},
        {"128 segments, damped", {128, 1.0, 0.3, 0.02, 5.0}, 0.5, 1.0 / 1024},
    };
    for (const IntegrationCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> x;
        std::vector<double> v;
        startOf(c.chain.n, x, v);
        const ExactMotion motion = exactOf(c.chain, x, v);
        ASSERT_EQ(motion.segmentCount(), c.chain.n);

        // The start itself.
        EXPECT_LT(largestDifference(motion.deflections(0), x), 1e-13);
        EXPECT_LT(largestDifference(motion.velocities(0), v), 1e-12);

        std::vector<double> exact = motion.deflections(c.time);
        const std::vector<double> rates = motion.velocities(c.time);
        exact.insert(exact.end(), rates.begin(), rates.end());
        const double coarse = largestDifference(integrated(c.chain, x, v, c.time, c.step), exact);
        const double fine = largestDifference(integrated(c.chain, x, v, c.time, c.step / 2), exact);
        double size = 0;
        for (const double value : exact) {
            size = std::max(size, std::abs(value));
        }
        SCOPED_TRACE(::testing::Message() << "errors " << coarse << ", " << fine << " of " << size);
        EXPECT_LT(coarse, 1e-4 * size);
        EXPECT_GT(coarse, 1e-12 * size) << "the step is too fine to tell";
        EXPECT_GE(coarse / fine, RATIO_LOW);
        EXPECT_LE(coarse / fine, RATIO_HIGH);
    }
}

// x'' + c1·x' + G·x = G·A·sin(ω·t), the one-segment chain, solved as in a textbook: the
// particular solution Im(P·e^{iω·t}) with P = G·A / (G − ω² + i·c1·ω), or −G·A·t·cos(ω·t) / (2ω)
// at the undamped resonance, plus the homogeneous solution of the characteristic roots that
// meets the start.
struct Closed {
    double x;
    double v;
};

Closed oneSegment(double length, double c1, double a, double omega, double x0, double v0,
                  double t) {
    const double g = GRAVITY / length;
    const double beta = c1 / 2;
    double xp0 = 0, vp0 = 0, xp = 0, vp = 0;
    if (c1 == 0 && omega * omega == g) {
        const double b = -g * a / (2 * omega);
        xp = b * t * std::cos(omega * t);
        vp = b * (std::cos(omega * t) - omega * t * std::sin(omega * t));
        vp0 = b;
    } else {
        const Complex p = g * a / Complex(g - omega * omega, c1 * omega);
        const Complex e = std::polar(1.0, omega * t);
        xp = (p * e).imag();
        vp = (Complex(0, omega) * p * e).imag();
        xp0 = p.imag();
        vp0 = omega * p.real();
    }
    const double a0 = x0 - xp0;
    const double b0 = v0 - vp0;
    const double disc = beta * beta - g;
    double xh = 0, vh = 0;
    if (disc < 0) {
        const double w = std::sqrt(-disc);
        const double ca = a0;
        const double cb = (b0 + beta * a0) / w;
        const double d = std::exp(-beta * t);
        xh = d * (ca * std::cos(w * t) + cb * std::sin(w * t));
        vh = d * ((cb * w - beta * ca) * std::cos(w * t) - (ca * w + beta * cb) * std::sin(w * t));
    } else if (disc == 0) {
        const double d = std::exp(-beta * t);
        const double cb = b0 + beta * a0;
        xh = d * (a0 + cb * t);
        vh = d * (cb - beta * (a0 + cb * t));
    } else {
        const double r1 = -beta + std::sqrt(disc);
        const double r2 = -beta - std::sqrt(disc);
        const double k1 = (b0 - r2 * a0) / (r1 - r2);
        const double k2 = a0 - k1;
        xh = k1 * std::exp(r1 * t) + k2 * std::exp(r2 * t);
        vh = k1 * r1 * std::exp(r1 * t) + k2 * r2 * std::exp(r2 * t);
    }
    return {xp + xh, vp + vh};
}

TEST(ExactMotionTest, OneSegmentIsTheClosedForm) {
    struct Case {
        const char* name;
        double length;
        double c1;
        double omega;
    };
    const double g = GRAVITY / 1.0;
    const Case cases[] = {
        {"under-damped", 1.0, 0.7, 2.0},
        {"under-damped near resonance", 1.0, 0.01, std::sqrt(g)},
        {"critically damped", 1.0, 2 * std::sqrt(g), 1.5},
        {"over-damped", 2.0, 25.0, 4.0},
        {"undamped, off resonance", 1.0, 0.0, 1.7},
        {"undamped, at the resonance", 1.0, 0.0, std::sqrt(g)},
        {"undamped, undriven", 4.0, 0.0, 0.0},
    };
    const double starts[][2] = {{0.0, 0.0}, {0.2, -0.5}};
    for (const Case& c : cases) {
        for (const auto& s : starts) {
            SCOPED_TRACE(::testing::Message() << c.name << ", start " << s[0] << ", " << s[1]);
            const double a = 0.05;
            const ExactMotion motion(1, c.length, MASS, RADIUS, viscosityFor(c.c1), a, c.omega,
                                     {s[0]}, {s[1]});
            for (const double t : {0.0, 0.3, 2.0, 7.5, 40.0}) {
                const Closed expected = oneSegment(c.length, c.c1, a, c.omega, s[0], s[1], t);
                const double scale = 1 + std::abs(expected.x) + std::abs(expected.v);
                EXPECT_NEAR(motion.deflections(t)[0], expected.x, FORMULA_TOLERANCE * scale)
                    << "t = " << t;
                EXPECT_NEAR(motion.velocities(t)[0], expected.v, FORMULA_TOLERANCE * scale)
                    << "t = " << t;
            }
        }
    }
}

// Without damping at a resonance the driven mode grows as t: over a long run the amplitude
// passes any bound a steady state would have, and follows the closed form's envelope.
TEST(ExactMotionTest, UndampedResonanceGrowsWithoutBound) {
    const double g = GRAVITY / 2.0;
    const double omega = std::sqrt(g);
    const ExactMotion motion(1, 2.0, MASS, RADIUS, 0.0, 0.05, omega, {0.0}, {0.0});
    // At t = 2π·k / ω the secular term −G·A·t / (2ω) is the whole deflection.
    for (const int k : {10, 100, 1000}) {
        const double t = 2 * zv::math::PI * k / omega;
        EXPECT_NEAR(motion.deflections(t)[0], -g * 0.05 * t / (2 * omega), 1e-9 * t) << k;
    }
}

TEST(ExactMotionTest, RefusesWhatIsNoChain) {
    struct Case {
        const char* name;
        int n;
        double length, mass, radius, viscosity;
        std::size_t xs, vs;
    };
    const Case cases[] = {
        {"no segment", 0, 1, 1, 0.1, 0, 0, 0},
        {"129 segments", 129, 1, 1, 0.1, 0, 129, 129},
        {"zero length", 2, 0, 1, 0.1, 0, 2, 2},
        {"negative mass", 2, 1, -1, 0.1, 0, 2, 2},
        {"zero radius", 2, 1, 1, 0, 0, 2, 2},
        {"negative viscosity", 2, 1, 1, 0.1, -0.1, 2, 2},
        {"NaN length", 2, std::nan(""), 1, 0.1, 0, 2, 2},
        {"deflections with the anchor", 2, 1, 1, 0.1, 0, 3, 2},
        {"velocities short", 2, 1, 1, 0.1, 0, 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(ExactMotion(c.n, c.length, c.mass, c.radius, c.viscosity, 0.05, 2.0,
                                 std::vector<double>(c.xs), std::vector<double>(c.vs)),
                     std::invalid_argument)
            << c.name;
    }
    EXPECT_NO_THROW(ExactMotion(128, 1, 1, 0.1, 0, 0.05, 2.0, std::vector<double>(128),
                                std::vector<double>(128)));
}

}  // namespace
