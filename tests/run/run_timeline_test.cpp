#include "run/run_timeline.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

using zv::RunTimeline;

TEST(RunTimelineTest, runTimeFollowsTheClockFromTheStart) {
    RunTimeline line;
    line.start(1200);
    EXPECT_EQ(line.runMs(1200), 0.0);
    EXPECT_EQ(line.runMs(1450), 250.0);
    EXPECT_EQ(line.runTime<float>(1450), 0.25f);
    EXPECT_EQ(line.runTime<double>(1450), 0.25);
}

TEST(RunTimelineTest, pauseHoldsTheRunTimeAndResumeGoesOnFromIt) {
    RunTimeline line;
    line.start(0);
    line.pause(300);
    EXPECT_TRUE(line.paused());
    EXPECT_EQ(line.runMs(5000), 300.0);
    // A second pause changes nothing: the resume must not skip run time.
    line.pause(4000);
    line.resume(5000);
    EXPECT_FALSE(line.paused());
    EXPECT_EQ(line.runMs(5000), 300.0);
    EXPECT_EQ(line.runMs(5100), 400.0);
    // A resume without a pause changes nothing either.
    line.resume(6000);
    EXPECT_EQ(line.runMs(6000), 1300.0);
}

TEST(RunTimelineTest, freshStartForgetsThePause) {
    RunTimeline line;
    line.start(0);
    line.pause(300);
    line.start(1000);
    EXPECT_FALSE(line.paused());
    EXPECT_EQ(line.runMs(1100), 100.0);
}

// Slow motion: the run time becomes the time delivered, rounded up to the clock's millisecond,
// and goes on from there with the clock; it never moves ahead of the time asked for.
struct Behind {
    const char* name;
    double reached;   // s, delivered by clock 1000 ms
    double expected;  // run ms at clock 1000 ms
};

class RunTimelineBehindTest : public testing::TestWithParam<Behind> {};

TEST_P(RunTimelineBehindTest, fellBehindTakesTheTimeDelivered) {
    const Behind& c = GetParam();
    RunTimeline line;
    line.start(0);
    line.fellBehind(1000, c.reached);
    EXPECT_EQ(line.runMs(1000), c.expected);
    EXPECT_EQ(line.runMs(1033), c.expected + 33.0);
}

INSTANTIATE_TEST_SUITE_P(Times, RunTimelineBehindTest,
                         testing::Values(Behind{"wholeMillisecond", 0.6, 600.0},
                                         Behind{"roundedUp", 0.6001, 601.0},
                                         Behind{"neverBeyondTheTimeAsked", 0.9999, 1000.0}),
                         [](const testing::TestParamInfo<Behind>& info) {
                             return info.param.name;
                         });

template <typename T>
class RunTimelineLimitTest : public testing::Test {};
using Precisions = testing::Types<float, double>;
TYPED_TEST_SUITE(RunTimelineLimitTest, Precisions);

// For the step 2^-k the argument stops at 2^(digits - k).
TYPED_TEST(RunTimelineLimitTest, limitIsWhereTheStepNoLongerAdvances) {
    using T = TypeParam;
    constexpr int digits = std::numeric_limits<T>::digits;
    for (int k : {0, 9, 13}) {
        const T step = std::ldexp(T(1), -k);
        const T limit = RunTimeline::limitOf(step);
        EXPECT_EQ(limit, std::ldexp(T(1), digits - k)) << "k = " << k;
        EXPECT_EQ(limit + step, limit);
        EXPECT_NE(limit / T(2) + step, limit / T(2));
    }
}

}  // namespace

namespace {

// Run time goes at the chosen scale times the clock; a change keeps the run time so far, paused
// or not, and a fresh start keeps the scale.
struct Scaled {
    const char* name;
    double scale;
    double runMsAfter800;  // clock 1000 → 1800 at the scale, after 1000 ms at real time
};

class RunTimelineScaleTest : public testing::TestWithParam<Scaled> {};

TEST_P(RunTimelineScaleTest, runTimeGoesAtTheScale) {
    const Scaled& c = GetParam();
    RunTimeline line;
    line.start(0);
    line.setScale(1000, c.scale);
    EXPECT_EQ(line.runMs(1000), 1000.0);
    EXPECT_EQ(line.runMs(1800), c.runMsAfter800);
    EXPECT_EQ(line.scale(), c.scale);

    line.pause(1800);
    line.setScale(5000, 1.0);
    EXPECT_EQ(line.runMs(6000), c.runMsAfter800);
    line.setScale(6000, c.scale);
    line.resume(7000);
    EXPECT_EQ(line.runMs(7000), c.runMsAfter800);
    EXPECT_EQ(line.runMs(7008), c.runMsAfter800 + 8.0 * c.scale);

    line.start(9000);
    EXPECT_EQ(line.scale(), c.scale);
    EXPECT_EQ(line.runMs(9800), 800.0 * c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, RunTimelineScaleTest,
    testing::Values(Scaled{"slowest", 0.125, 1100.0}, Scaled{"half", 0.5, 1400.0},
                    Scaled{"realTime", 1.0, 1800.0}, Scaled{"double", 2.0, 2600.0},
                    Scaled{"fastest", 8.0, 7400.0}),
    [](const testing::TestParamInfo<Scaled>& info) { return info.param.name; });

// Falling behind at a scale: the time delivered, and from there on at the scale again.
TEST(RunTimelineTest, fellBehindKeepsTheScale) {
    RunTimeline line;
    line.start(0);
    line.setScale(0, 4.0);
    line.fellBehind(100, 0.3);
    EXPECT_EQ(line.runMs(100), 300.0);
    EXPECT_EQ(line.runMs(110), 340.0);
    // At 1/8 the time asked can fall between milliseconds; the delivered time never passes it.
    line.setScale(110, 0.125);
    line.fellBehind(111, 0.34);
    EXPECT_EQ(line.runMs(111), 340.0);
    line.fellBehind(112, 0.3401);
    EXPECT_EQ(line.runMs(112), 340.125);
}

}  // namespace
