/*
 * Checks how sideways deflections become node positions, with y growing downwards from the anchor
 * at index 0. In these cases a node's x is its own deflection, and its drop follows from the
 * segment length and the sideways gap to the node above. The tests change a pendulum through its
 * setters, then read positions() back.
 */
#include "view/pendulum.h"

#include <gtest/gtest.h>

namespace {

using zv::Pendulum;
using Vec = zv::math::vector2<float>;

TEST(PendulumTest, DefaultPendulumHangsOneUnitDown) {
    const Pendulum p;
    EXPECT_EQ(p.segmentCnt(), 1u);
    EXPECT_EQ(p.weightCnt(), 2u);
    EXPECT_EQ(p.radius(), 0.2f);
    EXPECT_EQ(p.positions(), (std::vector<Vec>{{0, 0}, {0, 1}}));
}

TEST(PendulumTest, ThreeSegmentsOfLengthTwoAtRest) {
    // Three segments join four nodes, and 3 * 2 gives the total length of 6.
    const Pendulum p(3, 2.0f, 1.0f, 0.25f);
    EXPECT_EQ(p.totalLength(), 6.0f);
    EXPECT_EQ(p.positions(), (std::vector<Vec>{{0, 0}, {0, 2}, {0, 4}, {0, 6}}));
}

struct GapCase {
    float deflection;
    Vec expected;
};

class PendulumGapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(PendulumGapTest, SecondNodeFollowsTheGap) {
    Pendulum p;
    p.setDeflection(1, GetParam().deflection);
    const Vec second = p.positions()[1];
    EXPECT_FLOAT_EQ(second.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(second.y, GetParam().expected.y);
}

// 0.6 leaves a 0.8 drop; a gap of a segment length or more puts the node level with the anchor.
INSTANTIATE_TEST_SUITE_P(Gaps, PendulumGapTest,
                         ::testing::Values(GapCase{0.6f, {0.6f, 0.8f}}, GapCase{1.5f, {1.5f, 0.0f}},
                                           GapCase{1.0f, {1.0f, 0.0f}},
                                           GapCase{-0.6f, {-0.6f, 0.8f}}));

// The gap becomes 0 - 0.6, so node 1 keeps x = 0 but rises from y = 1 to 0.8.
TEST(PendulumTest, MovingTheAnchorMovesOnlyItsOwnPointSideways) {
    Pendulum p;
    p.setDeflection(0, 0.6f);
    const auto pos = p.positions();
    EXPECT_EQ(pos[0], (Vec{0.6f, 0.0f}));
    EXPECT_EQ(pos[1].x, 0.0f);
    EXPECT_FLOAT_EQ(pos[1].y, 0.8f);
}

TEST(PendulumTest, SetSegmentCntClearsEveryDeflectionEvenAtTheSameCount) {
    Pendulum p(2, 1.0f, 1.0f, 0.2f);
    p.setDeflection(0, 0.1f);
    p.setDeflection(2, 0.3f);
    // Same count as before, so an early return for an unchanged count would fail here.
    p.setSegmentCnt(2);
    for (unsigned int i = 0; i < p.weightCnt(); ++i) {
        EXPECT_EQ(p.deflection(static_cast<int>(i)), 0.0f);
    }
}

TEST(PendulumTest, SetLengthKeepsTheCachedSquareAndCopiesCarryIt) {
    Pendulum p;
    p.setLength(2.0f);
    p.setDeflection(1, 1.2f);
    // Copied after both setters; a stale square of 1 would be less than 1.44 and leave no drop.
    const Pendulum copy = p;
    // A drop of sqrt(4 - 1.44) = 1.6 needs the square of the new length.
    EXPECT_FLOAT_EQ(copy.positions()[1].y, 1.6f);
    EXPECT_EQ(copy.length(), 2.0f);
}

}  // namespace
