/*
 * Checks the magnifier for sideways deflections: its ladder of factors 1, 2, 5, 10 and 20, and the
 * mapping between true and drawn points. The scale is changed only by stepping or resetting, so
 * tests reach a factor by counting steps up from a new object. The boolean results tell whether
 * the factor moved.
 */
#include "view/deflection_scale.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using zv::DeflectionScale;
using Vec = zv::math::vector2<float>;

// The factors met stepping up from ×1 past the top, then down past the bottom.
TEST(DeflectionScaleTest, StepsGoOneToTwentyAndStopAtBothEnds) {
    DeflectionScale scale;
    EXPECT_EQ(scale.factor(), 1);
    std::vector<int> up;
    std::vector<bool> moved;
    // Four steps reach 20; the last two return false and leave the factor alone.
    for (int i = 0; i < 6; ++i) {
        moved.push_back(scale.stepUp());
        up.push_back(scale.factor());
    }
    EXPECT_EQ(up, (std::vector<int>{2, 5, 10, 20, 20, 20}));
    EXPECT_EQ(moved, (std::vector<bool>{true, true, true, true, false, false}));
    std::vector<int> down;
    for (int i = 0; i < 5; ++i) {
        scale.stepDown();
        down.push_back(scale.factor());
    }
    EXPECT_EQ(down, (std::vector<int>{10, 5, 2, 1, 1}));
    EXPECT_FALSE(scale.stepDown());
}

TEST(DeflectionScaleTest, ResetReturnsToTrueSizeFromAnyStep) {
    DeflectionScale scale;
    // A new scale is already at 1, so there is nothing to reset and the result is false.
    EXPECT_FALSE(scale.reset());
    scale.stepUp();
    scale.stepUp();
    scale.stepUp();
    EXPECT_TRUE(scale.reset());
    EXPECT_EQ(scale.factor(), 1);
}

// The step count picks the factor: 2 steps give 5, so -0.5 across is drawn at -2.5 while the
// height of 1 stays.
struct MappingCase {
    int steps;  // up from ×1
    Vec truePoint;
    Vec drawn;
};

class DeflectionScaleMappingTest : public ::testing::TestWithParam<MappingCase> {};

// Across only: the height stays true, and toTrue undoes drawn.
TEST_P(DeflectionScaleMappingTest, DrawsDeflectionsWiderAndHeightsTrue) {
    DeflectionScale scale;
    for (int i = 0; i < GetParam().steps; ++i) {
        scale.stepUp();
    }
    EXPECT_EQ(scale.drawn(GetParam().truePoint), GetParam().drawn);
    EXPECT_EQ(scale.toTrue(GetParam().drawn), GetParam().truePoint);
    // The list form has to agree with the single-point form; a point with no deflection stays put
    // at any factor.
    EXPECT_EQ(scale.drawn(std::vector<Vec>{GetParam().truePoint, {0.0f, 2.0f}}),
              (std::vector<Vec>{GetParam().drawn, {0.0f, 2.0f}}));
}

// Values whose products and quotients by the factor are exact in single precision.
INSTANTIATE_TEST_SUITE_P(Factors, DeflectionScaleMappingTest,
                         ::testing::Values(MappingCase{0, {0.25f, 3.0f}, {0.25f, 3.0f}},
                                           MappingCase{1, {0.25f, 3.0f}, {0.5f, 3.0f}},
                                           MappingCase{2, {-0.5f, 1.0f}, {-2.5f, 1.0f}},
                                           MappingCase{3, {0.125f, 6.0f}, {1.25f, 6.0f}},
                                           MappingCase{4, {-0.25f, 4.0f}, {-5.0f, 4.0f}}));

}  // namespace
