#include "numerics/pendulum_ode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "numerics/chain_resonances.h"
#include "numerics/ode.h"
#include "numerics/vector_math.h"

namespace {

// Tolerances.
// Normal-mode frequency, RK4 in double with h = 2^-8 and ω·h ≤ 0.045: RK4's phase error is
// (ωh)^4/120 < 4e-8 relative, timing ten periods by linear interpolation of the crossings adds
// below 5e-8, and the resonance table holds twelve decimals.
constexpr double MODE_FREQ_REL_TOL = 1e-6;
// Observed order: log2 of the error ratio when the step halves, against the method's order. The
// next term of the error expansion shifts it by O(h): measured 0.11 for RK4 from 2^-6 and 0.02
// for Euler from 2^-9; an order off by one is off by 1.
constexpr double ORDER_TOL = 0.25;
// Eigenvalues of the test's own Jacobi solver against the twelve-decimal table.
constexpr double EIGENVALUE_TOL = 1e-9;
// Energy: the relative rounding of summing it and of a few thousand steps in double.
constexpr double ENERGY_ROUNDING = 1e-12;

using zv::PendulumODEFun;

// The constants as the instances must see them: 9.81 and 0.47 rounded to T, pi in double.
template <typename T>
constexpr double GRAVITY = 0;
template <>
constexpr double GRAVITY<float> = 9.8100004196167;
template <>
constexpr double GRAVITY<double> = 9.81;

// Cq = 0.47·π/2
template <typename T>
constexpr double CQ = 0;
template <>
constexpr double CQ<float> = 0.7382742717210662;
template <>
constexpr double CQ<double> = 0.7382742735936013;

// Zeros of the Laguerre polynomial L_n in ascending order: the panel's resonance table.
const std::vector<double>& laguerreZeros(std::size_t n) {
    return zv::chain_resonances::LAGUERRE_ZEROS.at(n);
}

// A state with displacements x (anchor first) and velocities v (anchor first).
template <typename T>
std::vector<T> state(const std::vector<T>& x, const std::vector<T>& v) {
    std::vector<T> y = x;
    y.insert(y.end(), v.begin(), v.end());
    return y;
}

// The linearised chain's energy with the anchor at rest: kinetic ½·m·Σ v_i², potential
// ½·m·G·Σ_j (n − j + 1)·(x_{j−1} − x_j)², the tension of segment j times its stretch.
double energy(const std::vector<double>& y, double G, double m) {
    const std::size_t n = y.size() / 2 - 1;
    double kinetic = 0;
    double potential = 0;
    for (std::size_t j = 1; j <= n; ++j) {
        kinetic += y[n + 1 + j] * y[n + 1 + j];
        potential += double(n - j + 1) * zv::math::sq(y[j - 1] - y[j]);
    }
    return 0.5 * m * kinetic + 0.5 * m * G * potential;
}

// The symmetric tridiagonal matrix of the chain: K_ii = 2·(n − i) + 1, K_{i,i+1} = −(n − i).
std::vector<std::vector<double>> chainMatrix(std::size_t n) {
    std::vector<std::vector<double>> k(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 1; i <= n; ++i) {
        k[i - 1][i - 1] = double(2 * (n - i) + 1);
        if (i < n) {
            k[i - 1][i] = k[i][i - 1] = -double(n - i);
        }
    }
    return k;
}

struct EigenPairs {
    std::vector<double> values;                // ascending
    std::vector<std::vector<double>> vectors;  // vectors[k] belongs to values[k], unit length
};

// Cyclic Jacobi rotations on a small symmetric matrix.
EigenPairs symmetricEigen(std::vector<std::vector<double>> a) {
    const std::size_t n = a.size();
    std::vector<std::vector<double>> v(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        v[i][i] = 1;
    }
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0;
        for (std::size_t p = 0; p < n; ++p) {
            for (std::size_t q = p + 1; q < n; ++q) {
                off += a[p][q] * a[p][q];
            }
        }
        if (off < 1e-30) {
            break;
        }
        for (std::size_t p = 0; p < n; ++p) {
            for (std::size_t q = p + 1; q < n; ++q) {
                if (a[p][q] == 0) {
                    continue;
                }
                // The rotation by angle φ with tan φ = t zeroes a[p][q].
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const double t =
                    (theta >= 0 ? 1.0 : -1.0) / (std::abs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1);
                const double s = t * c;
                for (std::size_t k = 0; k < n; ++k) {
                    const double kp = a[k][p];
                    const double kq = a[k][q];
                    a[k][p] = c * kp - s * kq;
                    a[k][q] = s * kp + c * kq;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const double pk = a[p][k];
                    const double qk = a[q][k];
                    a[p][k] = c * pk - s * qk;
                    a[q][k] = s * pk + c * qk;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const double kp = v[k][p];
                    const double kq = v[k][q];
                    v[k][p] = c * kp - s * kq;
                    v[k][q] = s * kp + c * kq;
                }
            }
        }
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t i, std::size_t j) { return a[i][i] < a[j][j]; });
    EigenPairs result;
    for (const std::size_t i : order) {
        result.values.push_back(a[i][i]);
        std::vector<double> column(n);
        for (std::size_t k = 0; k < n; ++k) {
            column[k] = v[k][i];
        }
        result.vectors.push_back(column);
    }
    return result;
}

// Starts the undriven, undamped chain at rest in the given shape and returns the angular
// frequency of the shape's coordinate q = shape·x, timed over the given number of half periods
// from its zero crossings. Gives up (NaN) after maxTime simulated seconds.
double measureAngFrequency(const PendulumODEFun<double>& f, const std::vector<double>& shape,
                           double h, int halfPeriods, double maxTime) {
    const std::size_t n = shape.size();
    std::vector<double> y(2 * (n + 1), 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        y[1 + i] = 0.1 * shape[i];
    }
    const auto coordinate = [&](const std::vector<double>& s) {
        double q = 0;
        for (std::size_t i = 0; i < n; ++i) {
            q += shape[i] * s[1 + i];
        }
        return q;
    };
    zv::ODE<double>::Point p(0.0, y);
    zv::RK4Integrator<double> rk4(h);
    std::vector<double> crossings;
    double prevQ = coordinate(p.y);
    double prevT = p.t;
    while (crossings.size() < std::size_t(halfPeriods) + 1 && p.t < maxTime) {
        rk4.advance(p, f);
        const double q = coordinate(p.y);
        if ((prevQ < 0) != (q < 0)) {
            crossings.push_back(prevT + (p.t - prevT) * prevQ / (prevQ - q));
        }
        prevQ = q;
        prevT = p.t;
    }
    if (crossings.size() < std::size_t(halfPeriods) + 1) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return zv::math::PI * halfPeriods / (crossings.back() - crossings.front());
}

template <typename T>
class PendulumOdeTest : public ::testing::Test {
protected:
    // No coefficient is trivial, so every weight and the order of operations show in the result
    // (A·ω·cos(ω·t) rounds differently if formed as A·(ω·cos(ω·t)), in both precisions).
    const PendulumODEFun<T> f{T(1.7), T(0.9), T(0.3), T(2.9), T(0.7), T(0.4), T(1.3)};
    const T t = T(1.3);

    // Expected values are formed in T in the equations' own order, so they compare bit for bit.
    T drag(T v) const {
        const T s = v < T(0) ? -f.quadraticDragCoeff : f.quadraticDragCoeff;
        return (s * v + f.linearDragCoeff) * v;
    }
    T anchorVelocity() const { return f.amplitude * f.angFrequency * std::cos(f.angFrequency * t); }
};

using Scalars = ::testing::Types<float, double>;
TYPED_TEST_SUITE(PendulumOdeTest, Scalars);

// L = 3 and ρ = 79 are picked so that the float constants round differently from the double
// ones; r = m = 1 leaves Cq itself in the quadratic coefficient.
TYPED_TEST(PendulumOdeTest, FieldsUseTheConstantsOfTheScalarType) {
    using T = TypeParam;
    static_assert(static_cast<float>(GRAVITY<float> / 3) != static_cast<float>(9.81 / 3));
    static_assert(static_cast<float>(CQ<float> * 79) != static_cast<float>(CQ<double> * 79));

    const PendulumODEFun<T> g(T(3), T(1), T(1), T(20), T(0.05), T(0), T(79));
    EXPECT_EQ(g.gravityOverLength, static_cast<T>(GRAVITY<T> / 3));
    EXPECT_EQ(g.angFrequency, T(20));
    EXPECT_EQ(g.amplitude, T(0.05));
    EXPECT_EQ(g.linearDragCoeff, T(0));
    EXPECT_EQ(g.quadraticDragCoeff, static_cast<T>(CQ<T> * 79));

    const PendulumODEFun<T> unit(T(1), T(1), T(1), T(0), T(0), T(0), T(1));
    EXPECT_EQ(unit.quadraticDragCoeff, static_cast<T>(CQ<T>));
}

// With these values a float π in c1 would round to a different float.
TYPED_TEST(PendulumOdeTest, DragCoefficientsAreFormedInDoubleLeftToRight) {
    using T = TypeParam;
    const T L = T(2.5), m = T(1.7), r = T(0.3), mu = T(0.3), rho = T(1.2);
    const PendulumODEFun<T> g(L, m, r, T(1), T(1), mu, rho);
    const double pi = zv::math::PI;
    EXPECT_EQ(g.linearDragCoeff, static_cast<T>(double(mu) * pi * double(r) * double(r) / m));
    EXPECT_EQ(g.quadraticDragCoeff,
              static_cast<T>(double(r) * CQ<T> * double(r) * double(rho) / double(m)));
}

// Values for which grouping c1's factors otherwise, as μ·(π·r·r)/m, rounds to another T: found
// by search; in float only a mass of many digits carries the double's last bit through.
template <typename T>
struct AssociationValues;
template <>
struct AssociationValues<float> {
    static constexpr float MU = 2.5f, R = 0.659999967f, M = 0.585391879f;
};
template <>
struct AssociationValues<double> {
    static constexpr double MU = 0.1, R = 0.3, M = 1.0;
};

TYPED_TEST(PendulumOdeTest, LinearDragCoefficientIsFormedInTheWrittenOrder) {
    using T = TypeParam;
    using V = AssociationValues<T>;
    const double pi = zv::math::PI;
    const double mu = V::MU, r = V::R, m = V::M;
    const T written = static_cast<T>(mu * pi * r * r / m);
    ASSERT_NE(written, static_cast<T>(mu * (pi * r * r) / m));
    const PendulumODEFun<T> g(T(1), V::M, V::R, T(1), T(1), V::MU, T(1));
    EXPECT_EQ(g.linearDragCoeff, written);
}

TYPED_TEST(PendulumOdeTest, NoViscosityAndNoDensityMeanNoDrag) {
    using T = TypeParam;
    const PendulumODEFun<T> g(T(2), T(1), T(0.25), T(20), T(0), T(0), T(0));
    EXPECT_EQ(g.gravityOverLength, static_cast<T>(GRAVITY<T> / 2));
    EXPECT_EQ(g.linearDragCoeff, T(0));
    EXPECT_EQ(g.quadraticDragCoeff, T(0));
}

TYPED_TEST(PendulumOdeTest, OneSegment) {
    using T = TypeParam;
    const T G = this->f.gravityOverLength;
    const T x0 = T(0.3), x1 = T(-0.7), v1 = T(1.9);
    const std::vector<T> r = this->f(this->t, state<T>({x0, x1}, {T(0), v1}));
    EXPECT_EQ(r,
              (std::vector<T>{this->anchorVelocity(), v1, T(0), G * (x0 - x1) - this->drag(v1)}));
}

TYPED_TEST(PendulumOdeTest, TwoSegments) {
    using T = TypeParam;
    const T G = this->f.gravityOverLength;
    const T x0 = T(0.3), x1 = T(-0.7), x2 = T(0.45);
    const T v1 = T(-1.3), v2 = T(0.8);
    const std::vector<T> r = this->f(this->t, state<T>({x0, x1, x2}, {T(0), v1, v2}));
    EXPECT_EQ(r, (std::vector<T>{this->anchorVelocity(), v1, v2, T(0),
                                 G * (T(2) * x0 + x2 - T(3) * x1) - this->drag(v1),
                                 G * (x1 - x2) - this->drag(v2)}));
}

// Interior rows with weights other than one: node 1 of three hangs on a segment carrying three
// nodes and holds one carrying two.
TYPED_TEST(PendulumOdeTest, ThreeSegments) {
    using T = TypeParam;
    const T G = this->f.gravityOverLength;
    const T x0 = T(0.3), x1 = T(-0.7), x2 = T(0.45), x3 = T(0.1);
    const T v1 = T(-1.3), v2 = T(0.8), v3 = T(-0.05);
    const std::vector<T> r = this->f(this->t, state<T>({x0, x1, x2, x3}, {T(0), v1, v2, v3}));
    EXPECT_EQ(r, (std::vector<T>{this->anchorVelocity(), v1, v2, v3, T(0),
                                 G * (T(3) * x0 + T(2) * x2 - T(5) * x1) - this->drag(v1),
                                 G * (T(2) * x1 + x3 - T(3) * x2) - this->drag(v2),
                                 G * (x2 - x3) - this->drag(v3)}));
}

// With the node level with the anchor only the drag acts. Each of these speeds tells
// (s·v + c1)·v from s·v·v + c1·v in at least one precision.
TYPED_TEST(PendulumOdeTest, DragAloneIsSubtracted) {
    using T = TypeParam;
    for (const T v : {T(1.9), T(-1.3), T(0.8), T(-0.05), T(1.1)}) {
        SCOPED_TRACE(v);
        const std::vector<T> r = this->f(this->t, state<T>({T(0.3), T(0.3)}, {T(0), v}));
        EXPECT_EQ(r[3], -this->drag(v));
    }
}

// m = 4·Cq, μ = 0.47, r = ρ = 1 give c1 = 1/2 and c2 = 1/4 exactly in both precisions.
TYPED_TEST(PendulumOdeTest, DragOpposesTheMotion) {
    using T = TypeParam;
    const PendulumODEFun<T> g(T(2), static_cast<T>(4 * CQ<T>), T(1), T(5), T(0), T(0.47), T(1));
    ASSERT_EQ(g.linearDragCoeff, T(0.5));
    ASSERT_EQ(g.quadraticDragCoeff, T(0.25));
    struct Case {
        T v;
        T accel;  // −D(v) = −(0.5·v + 0.25·|v|·v)
    };
    const Case cases[] = {{T(-2), T(2)}, {T(-0.5), T(0.3125)}, {T(0), T(0)}, {T(2), T(-2)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const std::vector<T> r = g(T(0), state<T>({T(0), T(0)}, {T(0), c.v}));
        EXPECT_EQ(r[3], c.accel);
    }
}

TYPED_TEST(PendulumOdeTest, ChainAtRestStaysAtRestWhateverTheDrag) {
    using T = TypeParam;
    // Heavy drag, driver still (A = 0) but with a frequency.
    const PendulumODEFun<T> g(T(1), T(0.1), T(0.5), T(20), T(0), T(5), T(1000));
    for (const std::size_t n : {1u, 2u, 3u, 9u, 128u}) {
        SCOPED_TRACE(n);
        const std::vector<T> zero(2 * (n + 1), T(0));
        EXPECT_EQ(g(T(1.3), zero), zero);
        typename zv::ODE<T>::Point p(T(0), zero);
        zv::RK4Integrator<T> rk4(T(1) / 64);
        for (int i = 0; i < 10; ++i) {
            rk4.advance(p, g);
        }
        EXPECT_EQ(p.y, zero);
    }
}

TYPED_TEST(PendulumOdeTest, AnchorVelocityEntryIsIgnoredAndStaysConstant) {
    using T = TypeParam;
    for (const std::size_t n : {1u, 2u, 3u}) {
        SCOPED_TRACE(n);
        std::vector<T> y(2 * (n + 1));
        for (std::size_t i = 0; i < y.size(); ++i) {
            y[i] = T(0.1) * T(i) - T(0.35);
        }
        y[n + 1] = T(0);
        const std::vector<T> reference = this->f(this->t, y);
        EXPECT_EQ(reference[n + 1], T(0));
        for (const T anchorV : {T(1e30), std::numeric_limits<T>::quiet_NaN()}) {
            y[n + 1] = anchorV;
            EXPECT_EQ(this->f(this->t, y), reference);
        }
    }
}

// Normal modes: started in an eigenvector of K with the anchor at rest and no drag, the chain
// oscillates at √(λ_k·9.81/L), λ_k the k-th Laguerre zero.
struct ModeCase {
    std::size_t segments;
    double length;
};

class PendulumModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PendulumModeTest, FrequencyOfEveryNormalModeMatchesTheLaguerreZero) {
    const auto [n, length] = GetParam();
    const std::vector<double>& zeros = laguerreZeros(n);
    const EigenPairs modes = symmetricEigen(chainMatrix(n));
    const PendulumODEFun<double> f(length, 1.0, 0.25, 20.0, 0.0, 0.0, 0.0);
    const double h = std::ldexp(1.0, -8);
    const int halfPeriods = 20;
    for (std::size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(testing::Message() << "mode " << k + 1);
        ASSERT_NEAR(modes.values[k], zeros[k], EIGENVALUE_TOL);  // the helper is sound
        const double expected = std::sqrt(zeros[k] * 9.81 / length);
        const double maxTime = 2 * halfPeriods * zv::math::PI / expected;
        const double measured = measureAngFrequency(f, modes.vectors[k], h, halfPeriods, maxTime);
        EXPECT_NEAR(measured / expected, 1.0, MODE_FREQ_REL_TOL) << measured << " vs " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, PendulumModeTest,
                         ::testing::Values(ModeCase{1, 2.0}, ModeCase{2, 1.0}, ModeCase{3, 2.5},
                                           ModeCase{9, 2.0}),
                         [](const auto& info) {
                             return std::to_string(info.param.segments) + "Segments";
                         });

// Driven chain with linear drag only: the quadratic drag's |v| is not smooth at v = 0 and would
// blur the order. The state at 2 s is compared with RK4 at 2^-12, whose own error is 2^-16
// times smaller than the coarsest RK4 one.
std::vector<double> integrateOrderProblem(zv::Integrator<double>& integrator, int steps) {
    const PendulumODEFun<double> f(2.0, 1.0, 0.25, 2.5, 0.1, 0.2, 0.0);
    zv::ODE<double>::Point p(0.0, state<double>({0.0, 0.1, -0.05, 0.2}, {0.0, 0.0, 0.3, 0.0}));
    for (int i = 0; i < steps; ++i) {
        integrator.advance(p, f);
    }
    return p.y;
}

struct OrderCase {
    const char* name;
    bool rk4;
    int coarsestExp;  // steps 2^-k, 2^-(k+1), 2^-(k+2)
    double order;
};

class PendulumOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PendulumOrderTest, HalvingTheStepDividesTheErrorByTwoToTheOrder) {
    const OrderCase c = GetParam();
    constexpr double END = 2.0;
    constexpr int REFERENCE_EXP = 12;
    zv::RK4Integrator<double> fine(std::ldexp(1.0, -REFERENCE_EXP));
    const std::vector<double> reference =
        integrateOrderProblem(fine, int(std::ldexp(END, REFERENCE_EXP)));
    std::vector<double> errors;
    for (int k = c.coarsestExp; k <= c.coarsestExp + 2; ++k) {
        const double h = std::ldexp(1.0, -k);
        zv::EulerIntegrator<double> euler(h);
        zv::RK4Integrator<double> rk4(h);
        zv::Integrator<double>& integrator = c.rk4 ? static_cast<zv::Integrator<double>&>(rk4)
                                                   : static_cast<zv::Integrator<double>&>(euler);
        const std::vector<double> y = integrateOrderProblem(integrator, int(std::ldexp(END, k)));
        double error = 0;
        for (std::size_t i = 0; i < y.size(); ++i) {
            error = std::max(error, std::abs(y[i] - reference[i]));
        }
        errors.push_back(error);
    }
    for (std::size_t i = 1; i < errors.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "errors " << errors[i - 1] << " -> " << errors[i]);
        EXPECT_NEAR(std::log2(errors[i - 1] / errors[i]), c.order, ORDER_TOL);
    }
}

INSTANTIATE_TEST_SUITE_P(Integrators, PendulumOrderTest,
                         ::testing::Values(OrderCase{"Euler", false, 9, 1.0},
                                           OrderCase{"RK4", true, 6, 4.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// RK4 on the undamped chain with the anchor at rest. The system is linear, y' = A·y, and one
// step multiplies y by P(hA), P(z) = 1 + z + z²/2 + z³/6 + z⁴/24. In normal coordinates each
// mode k is a harmonic oscillator of frequency ω_k, and in its energy norm P(hA) is a rotation
// scaled by |P(iω_k h)|, so the mode's energy is multiplied every step by exactly
//   ρ(θ) = |P(iθ)|² = 1 − θ⁶/72 + θ⁸/576,  θ = ω_k·h,
// which falls with θ while θ² < 8. The total energy after N steps therefore lies between
// E_0·ρ(ω_max·h)^N and E_0·ρ(ω_min·h)^N, and never grows from one step to the next.
TEST(PendulumEnergyTest, RK4KeepsUndampedEnergyWithinTheDerivedBound) {
    constexpr std::size_t n = 3;
    constexpr double L = 2.0, m = 1.3;
    const double h = std::ldexp(1.0, -6);
    const PendulumODEFun<double> f(L, m, 0.25, 20.0, 0.0, 0.0, 0.0);
    const double G = 9.81 / L;
    const std::vector<double>& zeros = laguerreZeros(n);
    const auto rho = [&](double lambda) {
        const double theta = std::sqrt(lambda * G) * h;
        return 1 - std::pow(theta, 6) / 72 + std::pow(theta, 8) / 576;
    };
    const double rhoFastest = rho(zeros.back());
    const double rhoSlowest = rho(zeros.front());

    zv::ODE<double>::Point p(0.0, state<double>({0.0, 0.1, -0.2, 0.15}, {0.0, 0.0, 0.4, 0.0}));
    zv::RK4Integrator<double> rk4(h);
    const double e0 = energy(p.y, G, m);
    double previous = e0;
    for (int step = 1; step <= 640; ++step) {
        rk4.advance(p, f);
        const double e = energy(p.y, G, m);
        SCOPED_TRACE(step);
        ASSERT_GE(e, e0 * std::pow(rhoFastest, step) * (1 - ENERGY_ROUNDING));
        ASSERT_LE(e, e0 * std::pow(rhoSlowest, step) * (1 + ENERGY_ROUNDING));
        ASSERT_LE(e, previous * (1 + ENERGY_ROUNDING));
        previous = e;
    }
}

// With both drag terms the energy's rate of change is −m·Σ v·D(v) ≤ 0; the integrated chain
// must never gain energy from a step, and must lose a good part of it.
TEST(PendulumEnergyTest, DragNeverLetsTheEnergyGrow) {
    constexpr double L = 2.0, m = 1.0;
    const PendulumODEFun<double> f(L, m, 0.25, 20.0, 0.0, 0.3, 2.0);
    ASSERT_GT(f.linearDragCoeff, 0);
    ASSERT_GT(f.quadraticDragCoeff, 0);
    const double G = 9.81 / L;
    const double h = std::ldexp(1.0, -9);
    zv::ODE<double>::Point p(
        0.0, state<double>({0.0, 0.4, -0.3, 0.5, 0.1, -0.6}, {0.0, 0.0, 1.0, 0.0, -0.5, 0.0}));
    zv::RK4Integrator<double> rk4(h);
    const double e0 = energy(p.y, G, m);
    double previous = e0;
    for (int step = 1; step <= 20 * 512; ++step) {
        rk4.advance(p, f);
        const double e = energy(p.y, G, m);
        ASSERT_LE(e, previous * (1 + ENERGY_ROUNDING)) << "step " << step;
        previous = e;
    }
    EXPECT_LT(previous, 0.5 * e0);
}

}  // namespace
