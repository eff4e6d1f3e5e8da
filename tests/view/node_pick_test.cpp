#include "view/node_pick.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using zv::NodePick;
using Vec = zv::math::vector2<float>;

TEST(NodePickTest, ReachIsTheRadiusButAtLeastSixPixels) {
    // A pixel of 0.1 units: six pixels are 0.6 units.
    EXPECT_FLOAT_EQ(NodePick(0.25f, 0.1f).reach(), 0.6f);
    EXPECT_FLOAT_EQ(NodePick(0.75f, 0.1f).reach(), 0.75f);
    EXPECT_FLOAT_EQ(NodePick(0.6f, 0.1f).reach(), 0.6f);
}

struct PickCase {
    const char* name;
    float radius;
    float pixel;
    Vec pointer;
    int picked;
};

class NodePickCaseTest : public ::testing::TestWithParam<PickCase> {};

// A chain as drawn at 128 segments: nodes 0.5 units apart straight down from the anchor at the
// origin, a pixel 0.1 units, so that six pixels reach past the next node.
TEST_P(NodePickCaseTest, PicksTheNearestNodeWithinReach) {
    std::vector<Vec> nodes;
    for (int i = 0; i <= 4; ++i) {
        nodes.emplace_back(0.0f, 0.5f * static_cast<float>(i));
    }
    const PickCase& c = GetParam();
    EXPECT_EQ(NodePick(c.radius, c.pixel).pick(nodes, c.pointer), c.picked);
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, NodePickCaseTest,
    ::testing::Values(PickCase{"OnANode", 0.02f, 0.1f, {0.0f, 1.0f}, 2},
                      PickCase{"FivePixelsBesideANode", 0.02f, 0.1f, {0.5f, 1.5f}, 3},
                      PickCase{"NearerTheNextNodeDown", 0.02f, 0.1f, {0.3f, 1.3f}, 3},
                      PickCase{"NearerTheNodeAbove", 0.02f, 0.1f, {0.3f, 1.2f}, 2},
                      // Halfway between two nodes: the upper one.
                      PickCase{"Halfway", 0.02f, 0.1f, {0.0f, 1.25f}, 2},
                      PickCase{"SevenPixelsBeside", 0.02f, 0.1f, {0.7f, 1.0f}, 0},
                      // The edge of the reach is inside it.
                      PickCase{"AtTheEdgeOfTheReach", 0.02f, 0.25f, {1.5f, 2.0f}, 4},
                      // The anchor is never picked, not even where it is nearest.
                      PickCase{"OnTheAnchor", 0.02f, 0.1f, {0.0f, 0.0f}, 1},
                      PickCase{"AboveTheAnchor", 0.02f, 0.1f, {0.0f, -0.3f}, 0},
                      // A large disc reaches further than six pixels.
                      PickCase{"InsideALargeDisc", 0.9f, 0.1f, {0.8f, 2.0f}, 4},
                      PickCase{"OutsideALargeDisc", 0.9f, 0.1f, {0.95f, 2.0f}, 0}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return info.param.name; });

}  // namespace
