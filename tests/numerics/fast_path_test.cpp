#include "numerics/pendulum_ode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "numerics/ode.h"
#include "support/integrator_factory.h"
#include "support/plain_steppers.h"
#include "support/same_bits.h"

// The integrators take the in-place evaluation and fused stage loops; the plain path is the
// right-hand side's operator() and the global operators, each result a new array. Both must give
// the same bits, so every comparison here is exact, with no tolerance.

namespace {

using zv::PendulumODEFun;

template <typename T>
using Point = typename zv::ODE<T>::Point;

using zv::test::same;

template <typename T>
std::size_t firstDifference(const std::vector<T>& a, const std::vector<T>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && same(a[i], b[i])) {
        ++i;
    }
    return i;
}

template <typename T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && firstDifference(a, b) == a.size();
}

// evaluate into an array first filled with a value no entry of the tests can take, so that an
// entry left unwritten shows as a difference.
template <typename T>
std::vector<T> evaluated(const zv::ODEFun<T>& f, T t, const std::vector<T>& y) {
    std::vector<T> out(y.size(), T(-12345.5));
    f.evaluate(t, y.data(), y.size(), out.data());
    return out;
}

// A chain with every term at work: deflected along a ripple, driven, with both drag terms.
template <typename T>
PendulumODEFun<T> workingChain() {
    return PendulumODEFun<T>(T(1.7), T(0.9), T(0.3), T(13.1), T(0.07), T(0.4), T(1.3));
}

template <typename T>
std::vector<T> rippledState(std::size_t segments) {
    std::vector<T> y(2 * (segments + 1), T(0));
    for (std::size_t i = 1; i <= segments; ++i) {
        y[i] = static_cast<T>(0.3 * std::sin(0.11 * double(i)) + 0.05 * std::cos(2.3 * double(i)));
        y[segments + 1 + i] = static_cast<T>(0.2 * std::sin(1.7 * double(i)));
    }
    return y;
}

using zv::test::Method;

template <typename T>
class FastPathTest : public ::testing::Test {};

using Scalars = ::testing::Types<float, double>;
TYPED_TEST_SUITE(FastPathTest, Scalars);

// The fast path drifts from the plain one only by rounding, so one differing bit grows into a
// visible difference over many steps: checking each step finds the first.
TYPED_TEST(FastPathTest, TenThousandStepsOfTheChainEqualThePlainPath) {
    using T = TypeParam;
    constexpr std::size_t SEGMENTS = 128;
    constexpr int STEPS = 10000;
    const T h = std::ldexp(T(1), -16);
    const PendulumODEFun<T> f = workingChain<T>();
    for (const Method method : {Method::Euler, Method::RK4}) {
        SCOPED_TRACE(zv::test::nameOf(method));
        const std::unique_ptr<zv::Integrator<T>> integrator = zv::test::makeIntegrator(method, h);
        Point<T> fast(T(0), rippledState<T>(SEGMENTS));
        Point<T> plain = fast;
        for (int step = 1; step <= STEPS; ++step) {
            integrator->advance(fast, f);
            if (method == Method::Euler) {
                zv::plain::eulerStep(plain, f, h);
            } else {
                zv::plain::rk4Step(plain, f, h);
            }
            ASSERT_EQ(fast.t, plain.t) << "step " << step;
            ASSERT_TRUE(sameBits(fast.y, plain.y))
                << "step " << step << ", first difference at " << firstDifference(fast.y, plain.y);
        }
        // The run went somewhere: the drag took both branches and the chain moved.
        EXPECT_NE(fast.y, rippledState<T>(SEGMENTS));
    }
}

// The chain lengths around the loops' edges (no interior row, one, many), past the weight
// tables, and states with the values where a vectorised branch or a reordering would show:
// signed zeros (the drag's v < 0 test sends -0 to the positive branch), infinities, NaN,
// subnormals and values far apart in size.
TYPED_TEST(FastPathTest, EvaluateGivesTheBitsOfOperatorCall) {
    using T = TypeParam;
    using Limits = std::numeric_limits<T>;
    const PendulumODEFun<T> f = workingChain<T>();
    const T specials[] = {
        T(0),    -T(0),         Limits::denorm_min(), -Limits::min(),      T(1e-3),
        T(-2.5), Limits::max(), -Limits::infinity(),  Limits::quiet_NaN(), T(7.25)};
    const std::size_t segmentCounts[] = {1, 2, 3, 9, 127, 128, 256, 257};
    for (const std::size_t n : segmentCounts) {
        for (int pattern = 0; pattern < 3; ++pattern) {
            SCOPED_TRACE(testing::Message() << n << " segments, pattern " << pattern);
            std::vector<T> y = rippledState<T>(n);
            if (pattern > 0) {
                for (std::size_t i = 0; i < y.size(); i += pattern + 1) {
                    y[i] = specials[(i / (pattern + 1)) % std::size(specials)];
                }
            }
            for (const T t : {T(0), T(0.37), T(-1e4)}) {
                const std::vector<T> out = evaluated(f, t, y);
                const std::vector<T> expected = f(t, y);
                ASSERT_TRUE(sameBits(out, expected))
                    << "t = " << t << ", first difference at " << firstDifference(out, expected);
            }
        }
    }
}

// On a chain of signed zeros the results are zeros whose signs depend on every choice of the
// drag (s = -c2 only for v < 0, so -0 takes +c2) and on the order of the sums; a negative zero
// viscosity or density makes c1 or c2 itself -0. Every pattern of signs is met somewhere in the
// runs of random signs.
TYPED_TEST(FastPathTest, EvaluateKeepsTheSignsOfZeros) {
    using T = TypeParam;
    const T zeroOrNot[] = {T(0), -T(0), T(0.4)};
    std::mt19937 random(7);
    std::bernoulli_distribution negative;
    for (const T viscosity : zeroOrNot) {
        for (const T density : zeroOrNot) {
            SCOPED_TRACE(testing::Message()
                         << "viscosity " << viscosity << (std::signbit(viscosity) ? " (-)" : "")
                         << ", density " << density << (std::signbit(density) ? " (-)" : ""));
            const PendulumODEFun<T> f(T(2), T(1), T(0.25), T(3), T(0), viscosity, density);
            for (int run = 0; run < 16; ++run) {
                std::vector<T> y(2 * (16 + 1));
                for (T& value : y) {
                    value = negative(random) ? -T(0) : T(0);
                }
                const std::vector<T> out = evaluated(f, T(0), y);
                const std::vector<T> expected = f(T(0), y);
                ASSERT_TRUE(sameBits(out, expected))
                    << "run " << run << ", first difference at " << firstDifference(out, expected);
            }
        }
    }
}

// y' = (y_1, -y_0): an equation with no evaluate of its own takes the default one.
template <typename T>
class Rotation : public zv::ODEFun<T> {
public:
    std::vector<T> operator()(T, const std::vector<T>& y) const override { return {y[1], -y[0]}; }
};

// One integrator object, reused for points of other lengths, keeps no trace of the last one:
// 600 segments take its scratch past a 4 KiB page in both precisions, and back.
TYPED_TEST(FastPathTest, IntegratorScratchFollowsThePointLength) {
    using T = TypeParam;
    const T h = std::ldexp(T(1), -6);
    const PendulumODEFun<T> chain = workingChain<T>();
    const Rotation<T> rotation;
    zv::RK4Integrator<T> shared(h);
    zv::EulerIntegrator<T> sharedEuler(h);
    for (const std::size_t n : {128u, 1u, 600u, 40u}) {
        SCOPED_TRACE(n);
        Point<T> p(T(0.25), rippledState<T>(n));
        Point<T> q = p;
        Point<T> e = p;
        Point<T> r = p;
        shared.advance(p, chain);
        zv::plain::rk4Step(q, chain, h);
        sharedEuler.advance(e, chain);
        zv::plain::eulerStep(r, chain, h);
        EXPECT_TRUE(sameBits(p.y, q.y));
        EXPECT_TRUE(sameBits(e.y, r.y));
    }
    Point<T> p(T(0), {T(1), T(0)});
    Point<T> q = p;
    shared.advance(p, rotation);
    zv::plain::rk4Step(q, rotation, h);
    EXPECT_TRUE(sameBits(p.y, q.y));
}

}  // namespace
