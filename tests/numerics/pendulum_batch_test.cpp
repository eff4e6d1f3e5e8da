#include "numerics/pendulum_batch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "numerics/instruction_set.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"
#include "support/integrator_factory.h"
#include "support/same_bits.h"

// Every lane of a batch must give the single-chain engine's bits for its own equation, whichever
// instruction set steps it: every comparison here is exact, with no tolerance.

namespace {

using zv::Method;
using zv::PendulumODEFun;

template <typename T>
using Point = typename zv::ODE<T>::Point;

using zv::test::same;

// A chain of its own for every lane: length, mass, radius, driver and fluid all differ, the
// drag terms each absent in some lanes, and the driver's frequencies spread over the panel's
// range, so that a lane reading another's coefficient or cosine shows.
template <typename T>
PendulumODEFun<T> laneChain(int lane) {
    return PendulumODEFun<T>(T(1.7 + 0.1 * lane), T(0.9 + 0.05 * lane), T(0.2 + 0.01 * lane),
                             T(3.0 + 2.9 * lane), T(0.05 + 0.003 * lane), T(0.4 * (lane % 3)),
                             T(1.3 * (lane % 2)));
}

// Odd lanes start from rest, even ones deflected along a ripple with velocities of both signs.
template <typename T>
Point<T> laneStart(int segments, int lane, T t0) {
    std::vector<T> y(2 * (static_cast<std::size_t>(segments) + 1), T(0));
    if (lane % 2 == 0) {
        for (int i = 1; i <= segments; ++i) {
            y[i] = static_cast<T>(0.3 * std::sin(0.11 * (i + lane)) + 0.05 * std::cos(2.3 * i));
            y[segments + 1 + i] = static_cast<T>(0.2 * std::sin(1.7 * (i - lane)));
        }
    }
    return Point<T>(t0, y);
}

template <typename T>
std::unique_ptr<zv::Integrator<T>> singleIntegrator(Method method, T h) {
    return zv::test::makeIntegrator(method, h);
}

// One lane's reference: the single-chain engine on the lane's equation.
template <typename T>
struct Reference {
    std::unique_ptr<PendulumODEFun<T>> f;
    Point<T> p;
    std::unique_ptr<zv::Integrator<T>> integrator;

    Reference(const PendulumODEFun<T>& chain, const Point<T>& start, Method method, T h)
        : f(std::make_unique<PendulumODEFun<T>>(chain)),
          p(start),
          integrator(singleIntegrator<T>(method, h)) {}
    void advance() { integrator->advance(p, *f); }
};

// The lane's state equals the reference's bit for bit; the message names the first difference.
template <typename Batch>
::testing::AssertionResult laneMatches(const Batch& batch, int lane,
                                       const Point<typename Batch::Scalar>& p) {
    if (!same(batch.time(lane), p.t)) {
        return ::testing::AssertionFailure()
               << "lane " << lane << ": t " << batch.time(lane) << " instead of " << p.t;
    }
    for (std::size_t k = 0; k < p.y.size(); ++k) {
        if (!same(batch.value(lane, k), p.y[k])) {
            return ::testing::AssertionFailure()
                   << "lane " << lane << ": y[" << k << "] " << batch.value(lane, k)
                   << " instead of " << p.y[k];
        }
    }
    return ::testing::AssertionSuccess();
}

// The instruction sets this processor runs, each of which the tests pick in turn.
std::vector<zv::InstructionSet> supportedSets() {
    std::vector<zv::InstructionSet> sets;
    for (const zv::InstructionSet set : zv::INSTRUCTION_SETS) {
        if (zv::isSupported(set)) {
            sets.push_back(set);
        }
    }
    return sets;
}

template <typename Batch>
class PendulumBatchTest : public ::testing::Test {};

// Both precisions at the batch's own width, and single precision at 4 lanes, narrower than the
// wider sets' vectors.
using Batches = ::testing::Types<zv::PendulumBatch<float>, zv::PendulumBatch<double>,
                                 zv::PendulumBatch<float, 4>>;
TYPED_TEST_SUITE(PendulumBatchTest, Batches);

// The lanes drift from their references by rounding only, so one differing bit grows into a
// visible difference: every step of every lane is compared. 3,000 steps of 2^-10 s are about
// 3 s, a few driver periods in every lane, with velocities of both signs throughout.
TYPED_TEST(PendulumBatchTest, EveryLaneStepsAsTheSingleChainEngine) {
    using Batch = TypeParam;
    using T = typename Batch::Scalar;
    constexpr int LANES = Batch::LANE_COUNT;
    constexpr int STEPS = 3000;
    const T h = std::ldexp(T(1), -10);
    // Unless told otherwise a batch steps with the widest set the processor runs.
    EXPECT_EQ(Batch(3, Method::RK4, h).instructionSet(), supportedSets().back());
    for (const zv::InstructionSet set : supportedSets()) {
        for (const Method method : {Method::Euler, Method::RK4}) {
            for (const int segments : {1, 2, 3, 9, 32, 128}) {
                SCOPED_TRACE(::testing::Message() << zv::instructionSetName(set) << ", "
                                                  << (method == Method::RK4 ? "RK4" : "Euler")
                                                  << ", " << segments << " segments");
                Batch batch(segments, method, h, set);
                ASSERT_EQ(batch.instructionSet(), set);
                std::vector<Reference<T>> references;
                for (int lane = 0; lane < LANES; ++lane) {
                    references.emplace_back(laneChain<T>(lane), laneStart<T>(segments, lane, T(0)),
                                            method, h);
                    batch.load(lane, *references.back().f, references.back().p);
                }
                for (int step = 1; step <= STEPS; ++step) {
                    batch.advance();
                    for (int lane = 0; lane < LANES; ++lane) {
                        references[lane].advance();
                        ASSERT_TRUE(laneMatches(batch, lane, references[lane].p))
                            << "step " << step;
                    }
                }
                // The run went somewhere in every lane.
                for (int lane = 0; lane < LANES; ++lane) {
                    EXPECT_NE(references[lane].p.y, laneStart<T>(segments, lane, T(0)).y);
                }
            }
        }
    }
}

// A lane loaded again in the middle of a run (as a measurement refills a lane whose frequency
// is done) starts afresh from its new point and time, the other lanes going on untouched; an
// idle lane stays at rest.
TYPED_TEST(PendulumBatchTest, LanesReloadAndIdleIndependently) {
    using Batch = TypeParam;
    using T = typename Batch::Scalar;
    constexpr int LANES = Batch::LANE_COUNT;
    constexpr int SEGMENTS = 9;
    const T h = std::ldexp(T(1), -9);
    for (const zv::InstructionSet set : supportedSets()) {
        SCOPED_TRACE(zv::instructionSetName(set));
        Batch batch(SEGMENTS, Method::RK4, h, set);
        std::vector<Reference<T>> references;
        for (int lane = 0; lane < LANES; ++lane) {
            references.emplace_back(laneChain<T>(lane), laneStart<T>(SEGMENTS, lane, T(0)),
                                    Method::RK4, h);
            batch.load(lane, *references.back().f, references.back().p);
        }
        const int idle = LANES - 1;
        batch.unload(idle);
        EXPECT_FALSE(batch.isLoaded(idle));
        for (int step = 1; step <= 1500; ++step) {
            if (step == 700) {
                // Lane 1 takes lane 2's chain from lane 0's start, at a later time.
                references[1] = Reference<T>(laneChain<T>(2), laneStart<T>(SEGMENTS, 0, T(0.75)),
                                             Method::RK4, h);
                batch.load(1, *references[1].f, references[1].p);
            }
            batch.advance();
            for (int lane = 0; lane < idle; ++lane) {
                references[lane].advance();
                ASSERT_TRUE(laneMatches(batch, lane, references[lane].p)) << "step " << step;
            }
            for (std::size_t k = 0; k < 2 * (SEGMENTS + 1); ++k) {
                ASSERT_EQ(batch.value(idle, k), T(0)) << "step " << step << ", y[" << k << "]";
            }
        }
        Point<T> out(T(0), {});
        batch.read(1, out);
        EXPECT_TRUE(laneMatches(batch, 1, out));
        EXPECT_EQ(out.y, references[1].p.y);
    }
}

}  // namespace
