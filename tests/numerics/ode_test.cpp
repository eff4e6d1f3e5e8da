#include "numerics/ode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "support/integrator_factory.h"

namespace {

// Tolerance. One RK4 step on y' = y rounds about a dozen T operations on values near 1; the
// result stays within a few ulps of the exact degree-4 Taylor polynomial.
constexpr int RK4_EXP_ULPS = 4;

// The step exponents the driver offers: the coarsest, the default and the finest.
constexpr int STEP_EXPS[] = {6, 9, 16};

template <typename T>
using Point = typename zv::ODE<T>::Point;

using zv::test::makeIntegrator;
using zv::test::Method;

const char* name(Method m) {
    return zv::test::nameOf(m);
}

template <typename T>
T stepOf(int k) {
    return std::ldexp(T(1), -k);
}

// y' = y
template <typename T>
class Exponential : public zv::ODEFun<T> {
public:
    std::vector<T> operator()(T, const std::vector<T>& y) const override { return y; }
};

// y' = t in every component
template <typename T>
class Clock : public zv::ODEFun<T> {
public:
    std::vector<T> operator()(T t, const std::vector<T>& y) const override {
        return std::vector<T>(y.size(), t);
    }
};

// y'_i = c_i + t
template <typename T>
class Ramp : public zv::ODEFun<T> {
public:
    std::vector<T> operator()(T t, const std::vector<T>& y) const override {
        std::vector<T> d(y.size());
        for (std::size_t i = 0; i < y.size(); ++i) {
            d[i] = slopes[i] + t;
        }
        return d;
    }

    std::vector<T> slopes;
};

// y' = 0, remembering every argument it is called at.
template <typename T>
class ArgumentRecorder : public zv::ODEFun<T> {
public:
    std::vector<T> operator()(T t, const std::vector<T>& y) const override {
        args.push_back(t);
        return std::vector<T>(y.size(), T(0));
    }

    mutable std::vector<T> args;
};

template <typename T>
class OdeTest : public ::testing::Test {};

using Scalars = ::testing::Types<float, double>;
TYPED_TEST_SUITE(OdeTest, Scalars);

TYPED_TEST(OdeTest, EulerStepOnExponential) {
    using T = TypeParam;
    for (const int k : STEP_EXPS) {
        SCOPED_TRACE(k);
        const T h = stepOf<T>(k);
        Point<T> p(T(0), {T(1), T(-0.75)});
        zv::EulerIntegrator<T>(h).advance(p, Exponential<T>());
        EXPECT_EQ(p.t, h);
        // Both sums are exact for h = 2^-k.
        EXPECT_EQ(p.y, (std::vector<T>{T(1) + h, T(-0.75) - T(0.75) * h}));
    }
}

TYPED_TEST(OdeTest, RK4StepOnExponentialIsTheDegreeFourTaylorPolynomial) {
    using T = TypeParam;
    for (const int k : STEP_EXPS) {
        SCOPED_TRACE(k);
        const T h = stepOf<T>(k);
        Point<T> p(T(0), {T(1)});
        zv::RK4Integrator<T>(h).advance(p, Exponential<T>());
        const long double hl = h;
        const long double exact = 1 + hl + hl * hl / 2 + hl * hl * hl / 6 + hl * hl * hl * hl / 24;
        EXPECT_EQ(p.t, h);
        ASSERT_EQ(p.y.size(), 1u);
        EXPECT_NEAR(p.y[0], exact, RK4_EXP_ULPS * std::numeric_limits<T>::epsilon());
    }
}

// The step is reproducible bit for bit: each increment and the weighted sum are formed in T in
// the written order, and the sum is divided by 6. From y = 0 the step's result is s/6 itself,
// and for some of these slopes a product with a rounded 1/6 differs, as checked first.
TYPED_TEST(OdeTest, RK4StepFollowsTheWrittenOrderBitForBit) {
    using T = TypeParam;
    const T h = stepOf<T>(6);
    const T t0 = T(0.75);
    Ramp<T> f;
    for (int i = 1; i <= 20; ++i) {
        f.slopes.push_back(T(0.37) * T(i) - T(2.1));
    }
    std::vector<T> expected;
    int tellsDivisionApart = 0;
    for (const T c : f.slopes) {
        const T k1 = h * (c + t0);
        const T k2 = h * (c + (t0 + T(0.5) * h));
        const T k3 = k2;
        const T k4 = h * (c + (t0 + h));
        const T s = ((k1 + T(2) * k2) + T(2) * k3) + k4;
        expected.push_back(s / T(6));
        tellsDivisionApart += (s / T(6) != (T(1) / T(6)) * s);
    }
    ASSERT_GT(tellsDivisionApart, 0);

    Point<T> p(t0, std::vector<T>(f.slopes.size(), T(0)));
    zv::RK4Integrator<T>(h).advance(p, f);
    EXPECT_EQ(p.y, expected);
}

// y' = t isolates the stage arguments: from t0 the exact increment is h·t0 + h²/2, which RK4
// (exact for quadratics) reproduces without rounding when h = 2^-k; Euler gives h·t0.
TYPED_TEST(OdeTest, StepOnClockIsExact) {
    using T = TypeParam;
    struct Case {
        Method method;
        T t0;
        T (*expected)(T h);
    };
    const Case cases[] = {
        {Method::Euler, T(0), [](T) { return T(0); }},
        {Method::Euler, T(1), [](T h) { return h; }},
        {Method::RK4, T(0), [](T h) { return h * h / 2; }},
        {Method::RK4, T(1), [](T h) { return h + h * h / 2; }},
    };
    for (const Case& c : cases) {
        for (const int k : STEP_EXPS) {
            SCOPED_TRACE(testing::Message() << name(c.method) << " t0=" << c.t0 << " k=" << k);
            const T h = stepOf<T>(k);
            Point<T> p(c.t0, {T(0)});
            makeIntegrator(c.method, h)->advance(p, Clock<T>());
            EXPECT_EQ(p.t, c.t0 + h);
            EXPECT_EQ(p.y, std::vector<T>{c.expected(h)});
        }
    }
}

// Nothing is cached between steps: one evaluation per Euler step, four per RK4 step, at the
// stage arguments t, t + h/2, t + h/2, t + h.
TYPED_TEST(OdeTest, RightHandSideIsEvaluatedAtTheStageArguments) {
    using T = TypeParam;
    const T h = stepOf<T>(6);
    const T t0 = T(0.5);
    const T mid = t0 + h / 2;
    const T end = t0 + h;
    const T after = end + h;
    struct Case {
        Method method;
        std::vector<T> args;
    };
    const Case cases[] = {
        {Method::Euler, {t0, end}},
        {Method::RK4, {t0, mid, mid, end, end, end + h / 2, end + h / 2, after}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.method));
        ArgumentRecorder<T> f;
        Point<T> p(t0, {T(1), T(2)});
        const auto integrator = makeIntegrator(c.method, h);
        integrator->advance(p, f);
        integrator->advance(p, f);
        EXPECT_EQ(f.args, c.args);
        EXPECT_EQ(p.t, after);
    }
}

TYPED_TEST(OdeTest, EmptyStateKeepsEmptyArrayWhileArgumentGrows) {
    using T = TypeParam;
    const T h = stepOf<T>(9);
    for (const Method m : {Method::Euler, Method::RK4}) {
        SCOPED_TRACE(name(m));
        Point<T> p(T(0.25), {});
        const auto integrator = makeIntegrator(m, h);
        for (int i = 1; i <= 3; ++i) {
            integrator->advance(p, Exponential<T>());
            EXPECT_TRUE(p.y.empty());
            EXPECT_EQ(p.t, T(0.25) + T(i) * h);
        }
    }
}

// The argument grows by repeated addition of the step; with h = 2^-k each sum is exact.
TYPED_TEST(OdeTest, ArgumentAfterMStepsIsExactlyMTimesTheStep) {
    using T = TypeParam;
    constexpr int STEPS = 3000;  // below 2^(24-k) at every k, so exact in float as well
    for (const Method m : {Method::Euler, Method::RK4}) {
        for (const int k : STEP_EXPS) {
            SCOPED_TRACE(testing::Message() << name(m) << " k=" << k);
            const T h = stepOf<T>(k);
            const auto integrator = makeIntegrator(m, h);
            Point<T> p(T(0), {});
            for (int i = 1; i <= STEPS; ++i) {
                integrator->advance(p, Exponential<T>());
            }
            EXPECT_EQ(p.t, T(STEPS) * h);
        }
    }
}

// At t = 2^(digits - k) the sum t + h lies halfway between t and its successor and rounds back
// to t: the argument stops growing (256 s at k = 16 and 32768 s at k = 9 in float).
TYPED_TEST(OdeTest, ArgumentStopsGrowingAtTwoToTheDigitsMinusK) {
    using T = TypeParam;
    constexpr int DIGITS = std::numeric_limits<T>::digits;
    for (const Method m : {Method::Euler, Method::RK4}) {
        for (const int k : STEP_EXPS) {
            SCOPED_TRACE(testing::Message() << name(m) << " k=" << k);
            const T h = stepOf<T>(k);
            const T limit = std::ldexp(T(1), DIGITS - k);
            const auto integrator = makeIntegrator(m, h);
            Point<T> p(limit - h, {});
            integrator->advance(p, Exponential<T>());
            EXPECT_EQ(p.t, limit);
            integrator->advance(p, Exponential<T>());
            EXPECT_EQ(p.t, limit);
        }
    }
}

// A true division: some x/6 differ from x·(1/6) in both precisions, and the operator must give
// the former.
TYPED_TEST(OdeTest, DivisionBySixDivides) {
    using T = TypeParam;
    std::vector<T> v;
    for (int i = 1; i <= 20; ++i) {
        v.push_back(T(i));
    }
    const std::vector<T> q = v / T(6);
    ASSERT_EQ(q.size(), v.size());
    int differing = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(q[i], v[i] / T(6)) << v[i];
        differing += (v[i] / T(6) != v[i] * (T(1) / T(6)));
    }
    ASSERT_GT(differing, 0) << "no value tells a division from a product with 1/6";

    std::vector<T> w = v;
    w /= T(6);
    EXPECT_EQ(w, q);
}

TYPED_TEST(OdeTest, ArrayArithmeticRunsOverTheLeftOperand) {
    using T = TypeParam;
    const std::vector<T> a{T(1), T(2)};
    const std::vector<T> longer{T(10), T(20), T(30)};
    EXPECT_EQ(a + longer, (std::vector<T>{T(11), T(22)}));
    EXPECT_EQ(T(3) * a, (std::vector<T>{T(3), T(6)}));
    EXPECT_EQ(a / T(2), (std::vector<T>{T(0.5), T(1)}));
    EXPECT_EQ(a, (std::vector<T>{T(1), T(2)}));  // value operators work on a copy
}

// A double scalar on a float array is rounded to float first, then the operation runs in float.
// The operands are chosen so that one rounding of the double result would differ.
TEST(OdeTest, DoubleScalarOnFloatArrayIsRoundedToFloatFirst) {
    static_assert(3.0f * static_cast<float>(0.3) != static_cast<float>(3.0 * 0.3));
    static_assert(1.0f / static_cast<float>(1.1) != static_cast<float>(1.0 / 1.1));

    const std::vector<float> three{3.0f};
    EXPECT_EQ(0.3 * three, std::vector<float>{3.0f * 0.3f});
    std::vector<float> scaled = three;
    scaled *= 0.3;
    EXPECT_EQ(scaled, std::vector<float>{3.0f * 0.3f});

    const std::vector<float> one{1.0f};
    EXPECT_EQ(one / 1.1, std::vector<float>{1.0f / 1.1f});
}

}  // namespace
