#include "view/frame.h"

#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using zv::Frame;
using zv::Pendulum;
using Kind = Frame::Kind;
using Point = Frame::Point;
using Color = Frame::Color;

// Rim vertices come from single-precision sines and cosines scaled up to 100 drawing units, and
// cross corners from a chain of float translations and scalings: a few float ulps of 100.
constexpr float VERTEX_TOLERANCE = 1e-4f;

// The picture's colours and sizes, written out here rather than read from the canvas's
// constants, so that a changed constant shows.
const Color BLACK{0.0f, 0.0f, 0.0f};
const Color WHITE{1.0f, 1.0f, 1.0f};
const Color RED{1.0f, 0.0f, 0.0f};
const Color SEGMENT_GREY{0.2f, 0.2f, 0.2f};
const Color WEIGHT_BLUE{0.2f, 0.3f, 0.8f};
constexpr float HIGHLIGHT_RADIUS_FACTOR = 1.1f;  // of the node radius
constexpr float CROSS_SIDE_FACTOR = 0.3f;        // of the segment length
constexpr float CHAIN_HEIGHT = 100.0f;           // drawing units of a chain hanging straight
constexpr float TOP_MARGIN = 15.0f;
constexpr float BAR_HEIGHT = 3.0f;

// The cross's two bars in its 4 by 4 box, in drawing order.
const std::vector<Point> CROSS_CORNERS{{1, 0}, {4, 3}, {3, 4}, {0, 1},
                                       {0, 3}, {3, 0}, {4, 1}, {1, 4}};

Pendulum chain(unsigned int segments, float length, float radius,
               const std::vector<float>& deflections = {}) {
    Pendulum p(segments, length, 1.0f, radius);
    for (std::size_t i = 0; i < deflections.size(); ++i) {
        p.setDeflection(static_cast<int>(i), deflections[i]);
    }
    return p;
}

std::vector<Frame::Primitive> pendulumFrame(const Pendulum& p, float scale, int hover = 0,
                                            int hold = 0) {
    Frame frame;
    frame.paintPendulum(p, scale, hover, hold);
    return frame.primitives();
}

std::vector<Frame::Primitive> timeFrame(float t, float viewWidth) {
    Frame frame;
    frame.paintTime(t, viewWidth);
    return frame.primitives();
}

void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, VERTEX_TOLERANCE) << "y = " << actual.y;
    EXPECT_NEAR(actual.y, expected.y, VERTEX_TOLERANCE) << "x = " << actual.x;
}

// A disc is a fan of its centre and 17 rim vertices at k/16 of a turn, the last closing it.
void expectDisc(const Frame::Primitive& disc, const Point& centre, float radius) {
    EXPECT_EQ(disc.kind, Kind::TriangleFan);
    ASSERT_EQ(disc.vertices.size(), 18u);
    expectNear(disc.vertices[0], centre);
    for (int k = 0; k <= 16; ++k) {
        const double a = k / 16.0 * 2.0 * zv::math::PI;
        expectNear(disc.vertices[k + 1], {centre.x + static_cast<float>(std::cos(a) * radius),
                                          centre.y + static_cast<float>(std::sin(a) * radius)});
    }
    expectNear(disc.vertices[17], disc.vertices[1]);
}

std::vector<Color> colorsOf(const std::vector<Frame::Primitive>& primitives) {
    std::vector<Color> colors;
    for (const auto& p : primitives) {
        colors.push_back(p.color);
    }
    return colors;
}

std::vector<Frame::Primitive> crossesOf(const std::vector<Frame::Primitive>& primitives) {
    std::vector<Frame::Primitive> crosses;
    for (const auto& p : primitives) {
        if (p.kind == Kind::Quads) {
            crosses.push_back(p);
        }
    }
    return crosses;
}

TEST(FramePendulumTest, DefaultPendulumSpansOneHundredUnitsWithDiscsOfRadiusTwenty) {
    const auto frame = pendulumFrame(Pendulum(), 100.0f);
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[0], (Frame::Primitive{Kind::LineStrip, SEGMENT_GREY, {{0, 0}, {0, 100}}}));
    EXPECT_EQ(frame[1].color, BLACK);
    expectDisc(frame[1], {0, 0}, 20.0f);
    EXPECT_EQ(frame[2].color, WEIGHT_BLUE);
    expectDisc(frame[2], {0, 100}, 20.0f);
}

TEST(FramePendulumTest, PanelDefaultChainFillsTheHeightWithSmallDiscs) {
    const float scale = CHAIN_HEIGHT / 6.0f;
    const auto frame = pendulumFrame(chain(3, 2.0f, 0.25f), scale);
    ASSERT_EQ(frame.size(), 5u);
    ASSERT_EQ(frame[0].vertices.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        expectNear(frame[0].vertices[i], {0.0f, 100.0f * static_cast<float>(i) / 3.0f});
    }
    EXPECT_EQ(colorsOf(frame),
              (std::vector<Color>{SEGMENT_GREY, BLACK, WEIGHT_BLUE, WEIGHT_BLUE, WEIGHT_BLUE}));
    for (int i = 0; i < 4; ++i) {
        expectDisc(frame[1 + i], frame[0].vertices[i], 0.25f * 100.0f / 6.0f);
    }
}

struct HighlightCase {
    const char* name;
    int hover;
    int hold;
    int node;  // highlighted node, 0 = none
    Color color;
};

void PrintTo(const HighlightCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameHighlightTest : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(FrameHighlightTest, HighlightFollowsTheWeightDiscsAndHoverWins) {
    const HighlightCase& c = GetParam();
    const float scale = 50.0f;
    const auto frame = pendulumFrame(chain(2, 1.0f, 0.2f), scale, c.hover, c.hold);
    // Line, anchor and two weights, then the highlight, if any.
    ASSERT_EQ(frame.size(), c.node == 0 ? 4u : 5u);
    if (c.node != 0) {
        EXPECT_EQ(frame[4].color, c.color);
        expectDisc(frame[4], {0.0f, 50.0f * static_cast<float>(c.node)},
                   HIGHLIGHT_RADIUS_FACTOR * 0.2f * scale);
    }
}

INSTANTIATE_TEST_SUITE_P(Indices, FrameHighlightTest,
                         ::testing::Values(HighlightCase{"none", 0, 0, 0, {}},
                                           HighlightCase{"hovered", 2, 0, 2, WHITE},
                                           HighlightCase{"held", 0, 1, 1, RED},
                                           HighlightCase{"hoverWinsOverHold", 1, 2, 1, WHITE}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CrossCase {
    const char* name;
    unsigned int segments;
    float length;
    std::vector<float> deflections;
    std::vector<Point> centres;  // model units
};

void PrintTo(const CrossCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameCrossTest : public ::testing::TestWithParam<CrossCase> {};

TEST_P(FrameCrossTest, CrossesMarkOnlyFlatSegmentsAtTheirMidpoints) {
    const CrossCase& c = GetParam();
    const float scale = CHAIN_HEIGHT / (static_cast<float>(c.segments) * c.length);
    const auto frame = pendulumFrame(chain(c.segments, c.length, 0.1f, c.deflections), scale);
    const auto crosses = crossesOf(frame);
    ASSERT_EQ(crosses.size(), c.centres.size());
    // Crosses come last, after the line and the discs.
    ASSERT_GE(frame.size(), crosses.size());
    for (std::size_t i = 0; i < crosses.size(); ++i) {
        EXPECT_EQ(frame[frame.size() - crosses.size() + i], crosses[i]);
    }

    const float side = CROSS_SIDE_FACTOR * c.length * scale;
    for (std::size_t i = 0; i < crosses.size(); ++i) {
        EXPECT_EQ(crosses[i].color, RED);
        ASSERT_EQ(crosses[i].vertices.size(), CROSS_CORNERS.size());
        const Point centre = scale * c.centres[i];
        // Two bars in a box of the given side around the centre.
        for (std::size_t k = 0; k < CROSS_CORNERS.size(); ++k) {
            expectNear(crosses[i].vertices[k],
                       centre + side / 4.0f * (CROSS_CORNERS[k] - Point{2.0f, 2.0f}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, FrameCrossTest,
    ::testing::Values(CrossCase{"verticalChain", 3, 2.0f, {}, {}},
                      // A node pulled out by a full segment length lies level with the anchor.
                      CrossCase{"pulledOutByOneLength", 1, 1.0f, {0.0f, 1.0f}, {{0.5f, 0.0f}}},
                      CrossCase{"pulledOutFurther", 1, 1.0f, {0.0f, -1.5f}, {{-0.75f, 0.0f}}},
                      // Only the middle segment is flat; the one below it hangs straight.
                      CrossCase{
                          "middleSegmentFlat", 3, 1.0f, {0.0f, 0.0f, 2.5f, 2.5f}, {{1.25f, 1.0f}}},
                      // A gap of 0.996 leaves a drop of about 0.089, under a tenth of the length.
                      CrossCase{"nearlyFlat",
                                1,
                                1.0f,
                                {0.0f, 0.996f},
                                {{0.498f, 0.5f * std::sqrt(1.0f - 0.996f * 0.996f)}}},
                      // A gap of 0.99 leaves a drop of about 0.141: no cross.
                      CrossCase{"steepEnough", 1, 1.0f, {0.0f, 0.99f}, {}},
                      // Drops of about 0.0996 and 0.1006 either side of a tenth of the length.
                      CrossCase{"justUnderATenth",
                                1,
                                1.0f,
                                {0.0f, 0.99503f},
                                {{0.497515f, 0.5f * std::sqrt(1.0f - 0.99503f * 0.99503f)}}},
                      CrossCase{"justOverATenth", 1, 1.0f, {0.0f, 0.99493f}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Magnified ×10, the chain is drawn ten times as far out, the nodes at their true heights; a
// segment far from flat in truth gets no cross though drawn nearly level, and a flat one keeps
// its cross at the drawn midpoint.
TEST(FramePendulumTest, MagnifiedDeflectionsAreDrawnWiderAtTrueHeights) {
    zv::DeflectionScale tenfold;
    for (int step = 0; step < 3; ++step) {
        tenfold.stepUp();
    }
    ASSERT_EQ(tenfold.factor(), 10);
    const float scale = 10.0f;
    // Three segments of length 2; the last gap, 2, is a full segment length: flat.
    const Pendulum p = chain(3, 2.0f, 0.25f, {0.25f, 0.5f, 1.5f, 3.5f});
    const std::vector<Point> truePositions = p.positions();
    Frame frame;
    frame.paintPendulum(p, scale, 0, 0, tenfold);
    const auto& primitives = frame.primitives();
    ASSERT_EQ(primitives[0].kind, Kind::LineStrip);
    ASSERT_EQ(primitives[0].vertices.size(), truePositions.size());
    for (std::size_t i = 0; i < truePositions.size(); ++i) {
        expectNear(primitives[0].vertices[i],
                   scale * Point{10.0f * truePositions[i].x, truePositions[i].y});
        // The discs keep their radius.
        expectDisc(primitives[1 + i], primitives[0].vertices[i], 0.25f * scale);
    }
    const auto crosses = crossesOf(primitives);
    ASSERT_EQ(crosses.size(), 1u);
    const Point midpoint = 0.5f * (primitives[0].vertices[2] + primitives[0].vertices[3]);
    const float side = CROSS_SIDE_FACTOR * 2.0f * scale;
    expectNear(crosses[0].vertices[0], midpoint + side / 4.0f * (CROSS_CORNERS[0] - Point{2, 2}));
}

TEST(FramePendulumTest, PrimitivesComeInDrawingOrder) {
    const auto frame = pendulumFrame(chain(2, 1.0f, 0.2f, {0.0f, 0.0f, 1.0f}), 50.0f, 1, 0);
    std::vector<Kind> kinds;
    for (const auto& p : frame) {
        kinds.push_back(p.kind);
    }
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::LineStrip, Kind::TriangleFan, Kind::TriangleFan,
                                        Kind::TriangleFan, Kind::TriangleFan, Kind::Quads}));
    EXPECT_EQ(colorsOf(frame),
              (std::vector<Color>{SEGMENT_GREY, BLACK, WEIGHT_BLUE, WEIGHT_BLUE, WHITE, RED}));
}

struct TimeCase {
    float t;
    float viewWidth;
    float firstStripe;  // left end of the first black stretch, from the view's left edge
    int count;
};

class FrameTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(FrameTimeTest, StripesScrollLeftOneStretchPerSecond) {
    const TimeCase& c = GetParam();
    const auto frame = timeFrame(c.t, c.viewWidth);
    ASSERT_EQ(frame.size(), 2u);
    // The view's top-left corner, in view coordinates.
    const Point corner{-0.5f * c.viewWidth, -TOP_MARGIN};
    const float bottom = corner.y + BAR_HEIGHT;

    EXPECT_EQ(frame[0],
              (Frame::Primitive{
                  Kind::Quads,
                  WHITE,
                  {corner, {-corner.x, corner.y}, {-corner.x, bottom}, {corner.x, bottom}}}));

    EXPECT_EQ(frame[1].kind, Kind::Quads);
    EXPECT_EQ(frame[1].color, BLACK);
    ASSERT_EQ(frame[1].vertices.size(), 4u * static_cast<std::size_t>(c.count));
    for (int i = 0; i < c.count; ++i) {
        const float x0 = c.firstStripe + 80.0f * static_cast<float>(i);
        const float x1 = x0 + 40.0f;
        const auto* v = &frame[1].vertices[4 * static_cast<std::size_t>(i)];
        expectNear(v[0], corner + Point{x0, 0.0f});
        expectNear(v[1], corner + Point{x1, 0.0f});
        expectNear(v[2], corner + Point{x1, BAR_HEIGHT});
        expectNear(v[3], corner + Point{x0, BAR_HEIGHT});
    }
}

// With a view 160 units wide, six stripes cover it whatever the phase; the default window's
// canvas (600 by 720 pixels) is 130 * 600 / 720 units wide and needs four.
INSTANTIATE_TEST_SUITE_P(Times, FrameTimeTest,
                         ::testing::Values(TimeCase{0.0f, 160.0f, -80.0f, 6},
                                           TimeCase{0.5f, 160.0f, -100.0f, 6},
                                           TimeCase{1.0f, 160.0f, -120.0f, 6},
                                           TimeCase{2.0f, 160.0f, -80.0f, 6},
                                           TimeCase{3.5f, 160.0f, -140.0f, 6},
                                           TimeCase{0.0f, 130.0f * 600.0f / 720.0f, -80.0f, 4}));

TEST(FrameTimeTest, TimeBarDropsThePendulumScaling) {
    Frame frame;
    frame.paintPendulum(Pendulum(), 100.0f, 0, 0);
    frame.paintTime(0.0f, 160.0f);
    const auto& primitives = frame.primitives();
    ASSERT_EQ(primitives.size(), 5u);
    EXPECT_EQ(primitives[3], timeFrame(0.0f, 160.0f)[0]);
    EXPECT_EQ(primitives[4], timeFrame(0.0f, 160.0f)[1]);
}

}  // namespace
