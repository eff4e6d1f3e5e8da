#include "analysis/normal_modes.h"

#include <gtest/gtest.h>

#include <Eigen/Core>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "numerics/chain_resonances.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"
#include "numerics/vector_math.h"

namespace {

// Tolerances.
// Eigenvalues and frequencies against the resonance table: the table holds twelve decimals, so
// its smallest entry (0.152…) is known to 3.3e-12 relative; the solver is good to a few ulps
// of the largest eigenvalue.
constexpr double TABLE_REL_TOL = 1e-9;
// Residual ‖K·v − λ·v‖ and orthonormality, relative to ‖K‖ ≤ 4n: a backward-stable solver
// leaves O(n·ε).
constexpr double DECOMPOSITION_TOL = 1e-12;
// A measured frequency against ω_k: RK4's relative phase error is (ω·h)⁴/120 < 2e-8 for
// ω ≤ 40 rad/s at h = 2^-10, and the secant through two samples around a zero of a sinusoid
// misplaces it by at most 0.02·ω²·h³, below 2e-8 of ten half periods.
constexpr double MEASURED_FREQ_REL_TOL = 1e-7;
// Modal energies summed against the energy formed node by node: rounding of O(n) terms.
constexpr double ENERGY_REL_TOL = 1e-12;
// The share of an excited mode's energy that must stay in it.
constexpr double KEPT_SHARE = 0.99;

constexpr double GRAVITY = 9.81;

// Rows 1 to 9 of the panel's resonance table: the zeros of the Laguerre polynomial L_n.
using zv::chain_resonances::LAGUERRE_ZEROS;

// The chain's matrix written out densely, independently of the solver's tridiagonal input.
Eigen::MatrixXd chainMatrix(int n) {
    Eigen::MatrixXd k = Eigen::MatrixXd::Zero(n, n);
    for (int i = 1; i <= n; ++i) {
        k(i - 1, i - 1) = 2.0 * (n - i) + 1;
        if (i < n) {
            k(i - 1, i) = k(i, i - 1) = -static_cast<double>(n - i);
        }
    }
    return k;
}

// Energy of a chain state formed node by node: ½·m·Σ (v_i − u)² relative to an anchor moving
// at u, plus ½·m·G·Σ_j (n − j + 1)·(x_{j−1} − x_j)².
double relativeEnergy(const std::vector<double>& y, double anchorVelocity, double m, double G) {
    const std::size_t n = y.size() / 2 - 1;
    double kinetic = 0;
    double potential = 0;
    for (std::size_t j = 1; j <= n; ++j) {
        kinetic += zv::math::sq(y[n + 1 + j] - anchorVelocity);
        potential += static_cast<double>(n - j + 1) * zv::math::sq(y[j - 1] - y[j]);
    }
    return 0.5 * m * kinetic + 0.5 * m * G * potential;
}

// A state with uneven deflections and velocities of both signs, anchor deflected too.
std::vector<double> unevenState(int n) {
    std::vector<double> y(2 * (static_cast<std::size_t>(n) + 1));
    for (int i = 0; i <= n; ++i) {
        y[i] = 0.2 * std::sin(1.7 * i + 0.3) + 0.05;
        y[n + 1 + i] = 0.9 * std::cos(2.3 * i + 1.1);
    }
    return y;
}

// The chain at rest in a shape (anchor first), undriven and undamped.
zv::ODE<double>::Point restingIn(const std::vector<double>& shape) {
    std::vector<double> y(2 * shape.size(), 0.0);
    std::copy(shape.begin(), shape.end(), y.begin());
    return {0.0, y};
}

zv::PendulumODEFun<double> freeChain(double length) {
    return {length, 1.0, 0.25, 20.0, 0.0, 0.0, 0.0};
}

// ---------------------------------------------------------------------------------------------
// Against the resonance table

class ModesAgainstTableTest : public ::testing::TestWithParam<int> {};

TEST_P(ModesAgainstTableTest, EigenvaluesAndFrequenciesMatchTheResonanceTable) {
    const int n = GetParam();
    const std::vector<double>& zeros = LAGUERRE_ZEROS[n];
    for (const double length : {1.0, 2.0, 7.5}) {
        SCOPED_TRACE(length);
        const zv::NormalModes modes(n, length);
        ASSERT_EQ(modes.segmentCount(), n);
        ASSERT_EQ(modes.eigenvalues().size(), n);
        for (int k = 0; k < n; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(modes.eigenvalues()[k] / zeros[k], 1.0, TABLE_REL_TOL);
            const double preset = std::sqrt(zeros[k] * GRAVITY / length);
            EXPECT_NEAR(modes.angFrequency(k) / preset, 1.0, TABLE_REL_TOL);
            EXPECT_EQ(modes.angFrequencies()[k], modes.angFrequency(k));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Segments, ModesAgainstTableTest, ::testing::Range(1, 10),
                         [](const auto& info) { return std::to_string(info.param) + "Segments"; });

// Beyond the table: every count up to the panel's 128 yields an orthonormal eigenbasis of K,
// ascending, with the trace n² that the Laguerre zeros sum to.
TEST(NormalModesTest, EveryChainUpTo128SegmentsIsDecomposed) {
    for (const int n : {1, 2, 10, 31, 64, 127, 128}) {
        SCOPED_TRACE(n);
        const zv::NormalModes modes(n, 1.0);
        const Eigen::MatrixXd k = chainMatrix(n);
        const Eigen::MatrixXd& v = modes.eigenvectors();
        const Eigen::VectorXd& lambda = modes.eigenvalues();
        const double scale = 4.0 * n;
        EXPECT_LE((k * v - v * lambda.asDiagonal()).norm(), DECOMPOSITION_TOL * scale);
        EXPECT_LE((v.transpose() * v - Eigen::MatrixXd::Identity(n, n)).norm(),
                  DECOMPOSITION_TOL * scale);
        EXPECT_NEAR(lambda.sum(), double(n) * n, DECOMPOSITION_TOL * scale * n);
        EXPECT_GT(lambda[0], 0.0);
        for (int i = 1; i < n; ++i) {
            EXPECT_LT(lambda[i - 1], lambda[i]);
        }
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(v.col(i).maxCoeff(), v.col(i).cwiseAbs().maxCoeff())
                << "the largest deflection of mode " << i << " is not positive";
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Shapes

TEST(NormalModesTest, ShapeIsTheModeScaledToTheRequestedLargestDeflection) {
    struct Case {
        int segments;
        double length;
        int mode;
        double fraction;
    };
    const Case cases[] = {{1, 2.0, 0, zv::NormalModes::EXCITATION_FRACTION},
                          {3, 2.0, 0, 0.1},
                          {3, 2.0, 2, zv::NormalModes::EXCITATION_FRACTION},
                          {9, 1.5, 4, 0.2},
                          {128, 8.0, 127, zv::NormalModes::EXCITATION_FRACTION}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.segments << " segments, mode " << c.mode);
        const zv::NormalModes modes(c.segments, c.length);
        const std::vector<double> s = modes.shape(c.mode, c.fraction);
        ASSERT_EQ(s.size(), std::size_t(c.segments) + 1);
        EXPECT_EQ(s[0], 0.0);
        double largest = 0;
        for (int i = 1; i <= c.segments; ++i) {
            largest = std::max(largest, std::abs(s[i]));
        }
        EXPECT_DOUBLE_EQ(largest, c.fraction * c.length);
        // Proportional to the unit eigenvector, with the same sign: the largest is positive.
        const double ratio = largest / modes.eigenvectors().col(c.mode).maxCoeff();
        for (int i = 1; i <= c.segments; ++i) {
            EXPECT_NEAR(s[i], ratio * modes.eigenvectors()(i - 1, c.mode),
                        1e-14 * c.fraction * c.length);
        }
    }
}

// Released from rest in mode k's shape, with the anchor at rest and no drag, the node that
// swings widest does so at ω_k: timed over ten half periods from its zero crossings. (Other
// nodes may hardly move: in the highest mode of 32 segments the bottom one swings 1e-25 as far,
// below the rounding of the rest.)
int widestNode(const std::vector<double>& shape) {
    int widest = 1;
    for (int i = 1; i < int(shape.size()); ++i) {
        if (std::abs(shape[i]) > std::abs(shape[widest])) {
            widest = i;
        }
    }
    return widest;
}

struct MeasuredCase {
    int segments;
    double length;
    std::vector<int> modes;
};

class ModeFrequencyMeasuredTest : public ::testing::TestWithParam<MeasuredCase> {};

TEST_P(ModeFrequencyMeasuredTest, ChainReleasedInAModeSwingsAtItsFrequency) {
    const MeasuredCase& c = GetParam();
    const zv::NormalModes modes(c.segments, c.length);
    const zv::PendulumODEFun<double> f = freeChain(c.length);
    const double h = std::ldexp(1.0, -10);
    const int halfPeriods = 10;
    for (const int k : c.modes) {
        SCOPED_TRACE(testing::Message() << "mode " << k);
        const double expected = modes.angFrequency(k);
        const std::vector<double> shape = modes.shape(k, zv::NormalModes::EXCITATION_FRACTION);
        const int node = widestNode(shape);
        zv::ODE<double>::Point p = restingIn(shape);
        zv::RK4Integrator<double> rk4(h);
        const double maxTime = 2 * (halfPeriods + 1) * zv::math::PI / expected;
        std::vector<double> crossings;
        double prev = p.y[node];
        double prevT = p.t;
        while (crossings.size() < std::size_t(halfPeriods) + 1 && p.t < maxTime) {
            rk4.advance(p, f);
            const double now = p.y[node];
            if ((prev < 0) != (now < 0)) {
                crossings.push_back(prevT + (p.t - prevT) * prev / (prev - now));
            }
            prev = now;
            prevT = p.t;
        }
        ASSERT_EQ(crossings.size(), std::size_t(halfPeriods) + 1) << "too few zero crossings";
        const double measured = zv::math::PI * halfPeriods / (crossings.back() - crossings.front());
        EXPECT_NEAR(measured / expected, 1.0, MEASURED_FREQ_REL_TOL)
            << measured << " vs " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ModeFrequencyMeasuredTest,
    ::testing::Values(MeasuredCase{1, 2.0, {0}}, MeasuredCase{3, 2.0, {0, 1, 2}},
                      MeasuredCase{9, 1.0, {0, 4, 8}}, MeasuredCase{32, 1.5, {0, 15, 31}}),
    [](const auto& info) { return std::to_string(info.param.segments) + "Segments"; });

// ---------------------------------------------------------------------------------------------
// Projection

TEST(NormalModesTest, ModalEnergiesSumToTheEnergyRelativeToTheAnchor) {
    const double m = 1.3;
    for (const int n : {1, 2, 3, 17, 128}) {
        for (const double anchorVelocity : {0.0, 0.45}) {
            SCOPED_TRACE(testing::Message() << n << " segments, anchor at " << anchorVelocity);
            const double length = 1.7;
            const zv::NormalModes modes(n, length);
            const std::vector<double> y = unevenState(n);
            const auto s = modes.project(y, anchorVelocity, m);
            ASSERT_EQ(s.energy.size(), n);
            EXPECT_GE(s.energy.minCoeff(), 0.0);
            const double expected = relativeEnergy(y, anchorVelocity, m, GRAVITY / length);
            EXPECT_NEAR(s.energy.sum() / expected, 1.0, ENERGY_REL_TOL);
        }
    }
}

// The modal coordinates are measured from the anchor: the chain hanging straight below a
// displaced anchor, or carried sideways with it, is in no mode at all.
TEST(NormalModesTest, ChainMovingRigidlyWithTheAnchorHasNoModalEnergy) {
    const int n = 5;
    const zv::NormalModes modes(n, 2.0);
    std::vector<double> y(2 * (n + 1), 0.0);
    for (int i = 0; i <= n; ++i) {
        y[i] = 0.7;           // anchor and every node displaced alike
        y[n + 1 + i] = -0.3;  // and moving alike
    }
    const auto s = modes.project(y, -0.3, 1.0);
    EXPECT_LE(s.amplitude.cwiseAbs().maxCoeff(), 1e-15);
    EXPECT_LE(s.velocity.cwiseAbs().maxCoeff(), 1e-15);
    EXPECT_LE(s.energy.maxCoeff(), 1e-30);
}

TEST(NormalModesTest, ModeShapeProjectsOntoItsOwnModeOnly) {
    const int n = 4;
    const zv::NormalModes modes(n, 2.0);
    const int k = 2;
    const std::vector<double> shape = modes.shape(k, zv::NormalModes::EXCITATION_FRACTION);
    const std::vector<double> y = restingIn(shape).y;
    const auto s = modes.project(y, 0.0, 1.0);
    double norm = 0;
    for (const double d : shape) {
        norm += d * d;
    }
    norm = std::sqrt(norm);
    for (int j = 0; j < n; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(s.amplitude[j], j == k ? norm : 0.0, 1e-15);
        EXPECT_EQ(s.velocity[j], 0.0);
    }
    // q_k = ‖shape‖ and E_k = ½·m·ω_k²·q_k²
    EXPECT_NEAR(s.energy[k] / (0.5 * zv::math::sq(modes.angFrequency(k) * norm)), 1.0,
                ENERGY_REL_TOL);

    // A single-precision state is read as its values widened.
    const std::vector<float> narrow(y.begin(), y.end());
    const std::vector<double> widened(narrow.begin(), narrow.end());
    const auto fromFloat = modes.project(narrow, 0.0, 1.0);
    const auto fromDouble = modes.project(widened, 0.0, 1.0);
    EXPECT_EQ(fromFloat.amplitude, fromDouble.amplitude);
    EXPECT_EQ(fromFloat.energy, fromDouble.energy);
}

// Excite mode k and run: RK4 in double, no drag, anchor at rest. The mode keeps its energy to
// itself over 20 s, sampled as the display would, every 1/32 s.
struct KeptCase {
    int segments;
    std::vector<int> modes;
};

class ExcitedModeTest : public ::testing::TestWithParam<KeptCase> {};

TEST_P(ExcitedModeTest, ExcitedModeKeepsItsEnergyFor20Seconds) {
    const KeptCase& c = GetParam();
    const double length = 2.0;
    const zv::NormalModes modes(c.segments, length);
    const zv::PendulumODEFun<double> f = freeChain(length);
    const int stepExp = 9;
    const int stepsPerSample = 16;
    const int samples = 20 * (1 << stepExp) / stepsPerSample;
    for (const int k : c.modes) {
        SCOPED_TRACE(testing::Message() << "mode " << k);
        zv::ODE<double>::Point p = restingIn(modes.shape(k, zv::NormalModes::EXCITATION_FRACTION));
        zv::RK4Integrator<double> rk4(std::ldexp(1.0, -stepExp));
        const double initial = modes.project(p.y, 0.0, 1.0).energy[k];
        ASSERT_GT(initial, 0.0);
        double lowestShare = 1;
        for (int i = 0; i < samples; ++i) {
            for (int j = 0; j < stepsPerSample; ++j) {
                rk4.advance(p, f);
            }
            const auto s = modes.project(p.y, 0.0, 1.0);
            lowestShare = std::min(lowestShare, s.energy[k] / s.energy.sum());
        }
        EXPECT_DOUBLE_EQ(p.t, 20.0);
        EXPECT_GE(lowestShare, KEPT_SHARE);
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, ExcitedModeTest,
                         ::testing::Values(KeptCase{3, {0, 1, 2}}, KeptCase{32, {0, 1, 16, 31}}),
                         [](const auto& info) {
                             return std::to_string(info.param.segments) + "Segments";
                         });

// ---------------------------------------------------------------------------------------------
// Misuse

TEST(NormalModesTest, MisuseIsReported) {
    EXPECT_THROW(zv::NormalModes(0, 1.0), std::invalid_argument);
    EXPECT_THROW(zv::NormalModes(3, 0.0), std::invalid_argument);
    EXPECT_THROW(zv::NormalModes(3, std::numeric_limits<double>::quiet_NaN()),
                 std::invalid_argument);

    const zv::NormalModes modes(3, 1.0);
    EXPECT_THROW(modes.shape(-1, 0.1), std::out_of_range);
    EXPECT_THROW(modes.shape(3, 0.1), std::out_of_range);
    EXPECT_THROW(modes.angFrequency(3), std::out_of_range);
    // A state of another segment count, say one kept from before the count changed.
    EXPECT_THROW(modes.project(std::vector<double>(10, 0.0), 0.0, 1.0), std::invalid_argument);
    try {
        modes.shape(3, 0.1);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "NormalModes::shape(): Mode 3 of 3 does not exist.");
    }
}

}  // namespace
