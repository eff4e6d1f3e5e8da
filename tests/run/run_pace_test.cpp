#include "run/run_pace.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

using zv::RunPace;

// Feeds states shown at `rate` run seconds per clock second, one every `everyMs`, from clock
// `fromMs` to `toMs`, with the run time going on from `runAt`; returns the run time reached.
double feed(RunPace& pace, double rate, std::int64_t fromMs, std::int64_t toMs, double runAt,
            std::int64_t everyMs = 33) {
    for (std::int64_t now = fromMs + everyMs; now <= toMs; now += everyMs) {
        runAt += rate * static_cast<double>(everyMs) / 1000.0;
        pace.sample(now, runAt);
    }
    return runAt;
}

TEST(RunPaceTest, startsAtRealTimeWithoutSlowMotion) {
    RunPace pace;
    EXPECT_EQ(pace.factor(), 1.0f);
    EXPECT_FALSE(pace.slowMotion());
}

TEST(RunPaceTest, factorIsRunTimeOverClockTimeAcrossTheWindow) {
    RunPace pace;
    pace.beginAt(0, 0.0);
    feed(pace, 0.5, 0, 990, 0.0);
    EXPECT_NEAR(pace.factor(), 0.5f, 1e-5f);
    EXPECT_TRUE(pace.slowMotion());
    // A window later the old half-speed states are gone from the factor.
    const double at = feed(pace, 1.0, 990, 2970, 0.495);
    EXPECT_NEAR(pace.factor(), 1.0f, 1e-5f);
    EXPECT_FALSE(pace.slowMotion());
    EXPECT_GT(at, 2.0);
}

TEST(RunPaceTest, noMeasureWithoutClockTime) {
    RunPace pace;
    pace.beginAt(100, 2.0);
    EXPECT_FALSE(pace.sample(100, 2.0));
    EXPECT_EQ(pace.factor(), 1.0f);
    EXPECT_TRUE(pace.sample(200, 2.05));
    EXPECT_NEAR(pace.factor(), 0.5f, 1e-5f);
}

// Two states at the same clock reading: the later one counts.
TEST(RunPaceTest, aLaterStateAtTheSameReadingReplacesTheEarlier) {
    RunPace pace;
    pace.beginAt(0, 0.0);
    pace.sample(100, 0.05);
    pace.sample(100, 0.1);
    EXPECT_NEAR(pace.factor(), 1.0f, 1e-5f);
}

// Slow motion is told only after half a window, and only below the lower threshold; once told it
// stays until the factor reaches the upper one, so a run near real time does not flicker.
struct Threshold {
    const char* name;
    double firstRate;
    std::int64_t firstMs;
    bool slowAfterFirst;
    double thenRate;
    bool slowAfterThen;
};

class RunPaceThresholdTest : public testing::TestWithParam<Threshold> {};

TEST_P(RunPaceThresholdTest, slowMotionHasHysteresis) {
    const Threshold& c = GetParam();
    RunPace pace;
    pace.beginAt(0, 0.0);
    const double at = feed(pace, c.firstRate, 0, c.firstMs, 0.0, 10);
    EXPECT_EQ(pace.slowMotion(), c.slowAfterFirst);
    feed(pace, c.thenRate, c.firstMs, c.firstMs + 2000, at, 10);
    EXPECT_EQ(pace.slowMotion(), c.slowAfterThen);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, RunPaceThresholdTest,
    testing::Values(Threshold{"tooEarlyToTell", 0.5, 490, false, 0.5, true},
                    Threshold{"justBelowTells", 0.94, 1000, true, 0.96, true},
                    Threshold{"betweenStaysAsItWas", 0.96, 1000, false, 0.94, true},
                    Threshold{"endsAtTheUpper", 0.5, 1000, true, 0.98, false},
                    Threshold{"realTimeNeverTells", 1.0, 1000, false, 1.0, false}),
    [](const testing::TestParamInfo<Threshold>& info) { return info.param.name; });

TEST(RunPaceTest, resetForgetsFactorAndSlowMotion) {
    RunPace pace;
    pace.beginAt(0, 0.0);
    feed(pace, 0.5, 0, 1000, 0.0);
    ASSERT_TRUE(pace.slowMotion());
    pace.reset();
    EXPECT_EQ(pace.factor(), 1.0f);
    EXPECT_FALSE(pace.slowMotion());
}

TEST(RunPaceTest, beginAtLeavesAPauseOutOfTheRate) {
    RunPace pace;
    pace.beginAt(0, 0.0);
    const double at = feed(pace, 1.0, 0, 990, 0.0);
    // Paused for ten clock seconds: the run time stood still.
    pace.beginAt(10990, at);
    feed(pace, 1.0, 10990, 11990, at);
    EXPECT_NEAR(pace.factor(), 1.0f, 1e-5f);
    EXPECT_FALSE(pace.slowMotion());
}

// Slow motion is told against the chosen scale: the same delivered rate is slow at one scale and
// not at another, and a reset starts from the chosen scale.
struct Chosen {
    const char* name;
    double scale;
    double rate;  // run seconds per clock second delivered
    bool slow;
};

class RunPaceScaleTest : public testing::TestWithParam<Chosen> {};

TEST_P(RunPaceScaleTest, slowMotionComparesWithTheChosenScale) {
    const Chosen& c = GetParam();
    RunPace pace;
    pace.setScale(c.scale);
    pace.reset();
    EXPECT_EQ(pace.factor(), static_cast<float>(c.scale));
    pace.beginAt(0, 0.0);
    feed(pace, c.rate, 0, 990, 0.0);
    EXPECT_NEAR(pace.factor(), c.rate, 1e-5 * c.rate);
    EXPECT_EQ(pace.slowMotion(), c.slow);
}

INSTANTIATE_TEST_SUITE_P(Scales, RunPaceScaleTest,
                         testing::Values(Chosen{"doubleDelivered", 2.0, 2.0, false},
                                         Chosen{"realTimeAtDouble", 2.0, 1.0, true},
                                         Chosen{"twiceRealTimeAtEight", 8.0, 2.0, true},
                                         Chosen{"nearlyEight", 8.0, 7.7, false},
                                         Chosen{"eighthDelivered", 0.125, 0.125, false},
                                         Chosen{"tooSlowForAnEighth", 0.125, 0.1, true}),
                         [](const testing::TestParamInfo<Chosen>& info) {
                             return info.param.name;
                         });

}  // namespace
