#include "analysis/energy_balance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/normal_modes.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"
#include "run/chain_parameters.h"
#include "support/integrator_factory.h"

namespace {

// Tolerances and bounds.
// Energies of a hand-computed state: a few roundings of numbers near 1.
constexpr double HAND_TOL = 1e-14;
// Total energy after N steps against Σ_k E_k(0)·g_k^N, g_k the integrator's exact energy gain
// per step in mode k: the rounding of 10⁴ steps in double, a few ulps each.
constexpr double GAIN_REL_TOL = 1e-9;
// The balance along an RK4 run: a safety factor over the leading terms of the bound derived in
// the test, for the terms they neglect (the drag's coupling, the quadratic drag's kink at
// v = 0, amplitudes of the power's components summing to somewhat more than its maximum).
constexpr double BOUND_SAFETY = 2;
// The energy each term at work must move, in multiples of that bound, for the test to tell a
// wrong term from a right one.
constexpr double VISIBLE = 100;

constexpr double RUN_SECONDS = 20;
constexpr int STEP_EXP = 9;

zv::ChainParameters chain(double angFrequency, double amplitude, double viscosity, double density) {
    zv::ChainParameters p;
    p.segmentCount = 3;
    p.segmentLength = 2;
    p.nodeMass = 1.5;
    p.nodeRadius = 0.25;
    p.angFrequency = angFrequency;
    p.amplitude = amplitude;
    p.viscosity = viscosity;
    p.density = density;
    return p;
}

zv::PendulumODEFun<double> equationOf(const zv::ChainParameters& p) {
    return {p.segmentLength, p.nodeMass,  p.nodeRadius, p.angFrequency,
            p.amplitude,     p.viscosity, p.density};
}

// Uneven deflections, every mode present, at rest.
std::vector<double> deflectedState(int n) {
    std::vector<double> y(2 * (static_cast<std::size_t>(n) + 1), 0.0);
    for (int i = 1; i <= n; ++i) {
        y[i] = 0.2 * std::sin(1.9 * i + 0.4);
    }
    return y;
}

// ---------------------------------------------------------------------------------------------
// One state

TEST(EnergyBalanceTest, EnergiesOfAHandComputedState) {
    zv::ChainParameters p = chain(3, 0.1, 0.5, 1.2);
    p.segmentCount = 2;
    p.nodeMass = 2;
    zv::EnergyBalance balance(p);
    EXPECT_FALSE(balance.hasSamples());

    // x = (0.1, 0.3, −0.2), v = (·, 1, −2); the anchor's velocity entry is not read.
    const std::vector<double> y = {0.1, 0.3, -0.2, 99.0, 1.0, -2.0};
    const zv::EnergyBalance::Energies& e = balance.addSample(0.25, y);
    EXPECT_TRUE(balance.hasSamples());
    // T = ½·2·(1 + 4); U = ½·2·(9.81/2)·(2·0.2² + 1·0.5²), segment 1 carrying both nodes.
    EXPECT_NEAR(e.kinetic, 5.0, HAND_TOL);
    EXPECT_NEAR(e.potential, 4.905 * 0.33, HAND_TOL);
    EXPECT_NEAR(e.total, 5.0 + 4.905 * 0.33, HAND_TOL);
    EXPECT_EQ(e.time, 0.25);
    // Nothing has been done or lost yet: the balance starts at the total.
    EXPECT_EQ(e.driverWork, 0.0);
    EXPECT_EQ(e.linearDragLoss, 0.0);
    EXPECT_EQ(e.quadraticDragLoss, 0.0);
    EXPECT_EQ(e.balance, e.total);

    // A single-precision state is read as its values widened.
    const std::vector<float> narrow(y.begin(), y.end());
    const std::vector<double> widened(narrow.begin(), narrow.end());
    zv::EnergyBalance fromFloat(p);
    zv::EnergyBalance fromDouble(p);
    for (const double t : {0.25, 0.3}) {
        const auto& a = fromFloat.addSample(t, narrow);
        const auto& b = fromDouble.addSample(t, widened);
        EXPECT_EQ(a.total, b.total);
        EXPECT_EQ(a.driverWork, b.driverWork);
        EXPECT_EQ(a.balance, b.balance);
    }
}

TEST(EnergyBalanceTest, ResetStartsTheAccumulationAnew) {
    const zv::ChainParameters p = chain(3, 0.1, 0.5, 1.2);
    const zv::PendulumODEFun<double> f = equationOf(p);
    zv::ODE<double>::Point point(0.0, deflectedState(3));
    zv::RK4Integrator<double> rk4(std::ldexp(1.0, -STEP_EXP));
    zv::EnergyBalance balance(p);
    balance.addSample(point.t, point.y);
    for (int i = 0; i < 512; ++i) {
        rk4.advance(point, f);
    }
    balance.addSample(point.t, point.y);
    ASSERT_NE(balance.energies().driverWork, 0.0);
    ASSERT_GT(balance.energies().linearDragLoss, 0.0);

    balance.reset();
    EXPECT_FALSE(balance.hasSamples());
    EXPECT_EQ(balance.energies().total, 0.0);
    const auto& e = balance.addSample(point.t, point.y);
    EXPECT_EQ(e.driverWork, 0.0);
    EXPECT_EQ(e.linearDragLoss, 0.0);
    EXPECT_EQ(e.quadraticDragLoss, 0.0);
    EXPECT_EQ(e.balance, e.total);
}

TEST(EnergyBalanceTest, MisuseIsReported) {
    zv::ChainParameters noSegment = chain(3, 0.1, 0.5, 1.2);
    noSegment.segmentCount = 0;
    zv::ChainParameters noLength = chain(3, 0.1, 0.5, 1.2);
    noLength.segmentLength = 0;
    zv::ChainParameters negativeMass = chain(3, 0.1, 0.5, 1.2);
    negativeMass.nodeMass = -1;
    for (const zv::ChainParameters& p : {noSegment, noLength, negativeMass}) {
        EXPECT_THROW(zv::EnergyBalance{p}, std::invalid_argument);
    }

    // A state of another segment count, say one kept from before the count changed.
    zv::EnergyBalance balance(chain(3, 0.1, 0.5, 1.2));
    EXPECT_THROW(balance.addSample(0.0, std::vector<double>(6, 0.0)), std::invalid_argument);
    EXPECT_THROW(balance.addSample(0.0, std::vector<float>(10, 0.0f)), std::invalid_argument);
    EXPECT_FALSE(balance.hasSamples());
}

// ---------------------------------------------------------------------------------------------
// Total energy of the free chain under each integrator
//
// Undriven and undamped, each mode is an oscillator q̈ = −ω²·q that an integrator advances by a
// fixed complex factor per step: explicit Euler by 1 + i·ω·h, whose energy gain is
// 1 + (ω·h)², RK4 by R(i·ω·h), R(z) = 1 + z + z²/2 + z³/6 + z⁴/24, whose gain |R|² is
// 1 − (ω·h)⁶/72 + (ω·h)⁸/576. So after N steps the total is Σ_k E_k(0)·g_k^N exactly: flat for
// RK4 (within N·(ω·h)⁶/72) and growing for Euler.

using zv::test::Method;

double energyGain(Method method, double theta) {
    const std::complex<double> z(0, theta);
    const std::complex<double> r =
        method == Method::Euler ? 1.0 + z
                                : 1.0 + z + z * z / 2.0 + z * z * z / 6.0 + z * z * z * z / 24.0;
    return std::norm(r);
}

struct GainCase {
    const char* name;
    Method method;
    int segments;
};

class IntegratorEnergyTest : public ::testing::TestWithParam<GainCase> {};

TEST_P(IntegratorEnergyTest, TotalEnergyFollowsEachModesGain) {
    const GainCase& c = GetParam();
    zv::ChainParameters p = chain(20, 0, 0, 0);
    p.segmentCount = c.segments;
    const zv::PendulumODEFun<double> f = equationOf(p);
    const zv::NormalModes modes(c.segments, p.segmentLength);
    const double h = std::ldexp(1.0, -STEP_EXP);
    const int steps = static_cast<int>(RUN_SECONDS / h);

    zv::ODE<double>::Point point(0.0, deflectedState(c.segments));
    const std::unique_ptr<zv::Integrator<double>> integrator =
        zv::test::makeIntegrator(c.method, h);
    zv::EnergyBalance balance(p);
    const double initial = balance.addSample(point.t, point.y).total;
    const Eigen::VectorXd modal = modes.project(point.y, 0.0, p.nodeMass).energy;
    ASSERT_NEAR(modal.sum() / initial, 1.0, GAIN_REL_TOL);
    double predicted = 0;
    for (int k = 0; k < c.segments; ++k) {
        predicted += modal[k] * std::pow(energyGain(c.method, modes.angFrequency(k) * h), steps);
    }

    for (int i = 0; i < steps; ++i) {
        integrator->advance(point, f);
    }
    const zv::EnergyBalance::Energies& e = balance.addSample(point.t, point.y);
    EXPECT_NEAR(e.total / predicted, 1.0, GAIN_REL_TOL);
    // Undriven and undamped, nothing is done or lost: the balance is the total.
    EXPECT_EQ(e.driverWork, 0.0);
    EXPECT_EQ(e.linearDragLoss + e.quadraticDragLoss, 0.0);
    if (c.method == Method::RK4) {
        const double theta = modes.angFrequencies().maxCoeff() * h;
        EXPECT_NEAR(e.total / initial, 1.0, steps * std::pow(theta, 6) / 72 + GAIN_REL_TOL)
            << "RK4 keeps the total flat";
    } else {
        EXPECT_GT(e.total / initial, 1.5) << "Euler makes the total grow visibly";
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, IntegratorEnergyTest,
                         ::testing::Values(GainCase{"Euler3", Method::Euler, 3},
                                           GainCase{"RK4_3", Method::RK4, 3},
                                           GainCase{"Euler9", Method::Euler, 9},
                                           GainCase{"RK4_9", Method::RK4, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The balance along a driven, damped run

struct BalanceCase {
    const char* name;
    double angFrequency;
    double amplitude;
    double viscosity;
    double density;
    int stepsPerSample;  // 1: every step; 17: 33 ms, as the display samples
};

class BalanceTest : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(BalanceTest, BalanceStaysWithinTheBoundOfRK4AndTheQuadrature) {
    const BalanceCase& c = GetParam();
    const zv::ChainParameters p = chain(c.angFrequency, c.amplitude, c.viscosity, c.density);
    const zv::PendulumODEFun<double> f = equationOf(p);
    const zv::NormalModes modes(p.segmentCount, p.segmentLength);
    const int n = p.segmentCount;
    const double m = p.nodeMass;
    const double h = std::ldexp(1.0, -STEP_EXP);
    const double spacing = h * c.stepsPerSample;
    const int samples = static_cast<int>(RUN_SECONDS / spacing);

    zv::ODE<double>::Point point(0.0, deflectedState(n));
    zv::RK4Integrator<double> rk4(h);
    zv::EnergyBalance balance(p);
    const double initial = balance.addSample(point.t, point.y).balance;
    double drift = 0;
    double largestEnergy = 0;
    double largestPower = 0;
    double largestWork = 0;
    const auto power = [&](const std::vector<double>& y, double t) {
        // |P_driver| + P_linear + P_quadratic, the scale of the quadrature's error.
        double sum = std::abs(m * p.gravityOverLength() * n * (y[0] - y[1]) * p.anchorVelocity(t));
        for (int i = 1; i <= n; ++i) {
            const double v = std::abs(y[n + 1 + i]);
            sum += m * (p.linearDragCoeff() + p.quadraticDragCoeff() * v) * v * v;
        }
        return sum;
    };
    largestPower = power(point.y, 0.0);
    for (int s = 0; s < samples; ++s) {
        for (int j = 0; j < c.stepsPerSample; ++j) {
            rk4.advance(point, f);
            largestPower = std::max(largestPower, power(point.y, point.t));
        }
        const zv::EnergyBalance::Energies& e = balance.addSample(point.t, point.y);
        drift = std::max(drift, std::abs(e.balance - initial));
        largestEnergy = std::max(largestEnergy, e.total);
        largestWork = std::max(largestWork, std::abs(e.driverWork));
    }
    const zv::EnergyBalance::Energies& e = balance.energies();
    EXPECT_EQ(e.time, point.t);

    // The bound, with Ω the highest frequency of the motion (the top mode or the driver):
    //  - RK4: per step the state leaves the true motion by (Ω·h)⁵/120 of its size in the energy
    //    norm, |z|² = 2E/m, so the energy by at most m·|z|·|δz| = E·(Ω·h)⁵/60; over the T/h
    //    steps at most T·h⁴·Ω⁵·E/60.
    //  - Quadrature: P, a product of two motions below Ω, has components at frequencies
    //    Ω' < 2Ω. The corrected trapezoid integrates a constant exactly and a component
    //    a·cos(Ω'·t) with the relative error 1 − (θ/2)·cot(θ/2) − θ²/12 = θ⁴/720 + …,
    //    θ = Ω'·Δ, on an integral that never exceeds 2a/Ω'; so the error does not accumulate
    //    and stays below 2·(2Ω)³·Δ⁴/720·Σa = Ω³·Δ⁴·max|P|/45, taking Σa ≈ max|P|.
    const double omega = std::max(modes.angFrequencies().maxCoeff(), p.angFrequency);
    const double integration =
        RUN_SECONDS * std::pow(h, 4) * std::pow(omega, 5) * largestEnergy / 60;
    const double quadrature = std::pow(spacing, 4) * std::pow(omega, 3) * largestPower / 45;
    const double bound = BOUND_SAFETY * (integration + quadrature);
    EXPECT_LE(drift, bound) << "integration " << integration << ", quadrature " << quadrature;

    // Each term at work moves far more energy than the bound, so none can be wrong unseen.
    const double visible = VISIBLE * bound;
    if (c.amplitude > 0) {
        EXPECT_GT(largestWork, visible);
    } else {
        EXPECT_EQ(largestWork, 0.0);
    }
    if (c.viscosity > 0) {
        EXPECT_GT(e.linearDragLoss, visible);
    } else {
        EXPECT_EQ(e.linearDragLoss, 0.0);
    }
    if (c.density > 0) {
        EXPECT_GT(e.quadraticDragLoss, visible);
    } else {
        EXPECT_EQ(e.quadraticDragLoss, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, BalanceTest,
                         ::testing::Values(BalanceCase{"DriverDense", 3, 0.1, 0, 0, 1},
                                           BalanceCase{"LinearDragDense", 3, 0, 2, 0, 1},
                                           BalanceCase{"QuadraticDragDense", 3, 0, 0, 50, 1},
                                           BalanceCase{"AllDense", 3, 0.1, 0.5, 1.2, 1},
                                           BalanceCase{"PanelDriverDense", 20, 0.05, 0.5, 1.2, 1},
                                           BalanceCase{"DriverSampled", 3, 0.1, 0, 0, 17},
                                           BalanceCase{"AllSampled", 3, 0.1, 0.5, 1.2, 17},
                                           BalanceCase{"PanelDriverSampled", 20, 0.05, 0.5, 1.2,
                                                       17}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
