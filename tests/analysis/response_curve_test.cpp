#include "analysis/response_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "analysis/frequency_response.h"
#include "analysis/normal_modes.h"
#include "run/chain_parameters.h"

namespace {

using zv::ChainParameters;
using zv::FrequencyResponse;
using zv::ResponseCurve;

// The panel's range of driving frequencies.
constexpr double FROM = 0;
constexpr double TO = 50;
// A damped peak's sampled top against the mode: the linear drag moves the maximum below ω_k by
// about c1²/(8·ω_k), and the samples lie at relative offsets down to 1e-4; 2 % holds both.
constexpr double PEAK_TOLERANCE = 0.02;

ChainParameters chain(int segments, double length, double viscosity, double amplitude) {
    ChainParameters c;
    c.segmentCount = segments;
    c.segmentLength = length;
    c.nodeMass = 1;
    c.nodeRadius = 0.25;
    c.viscosity = viscosity;
    c.amplitude = amplitude;
    return c;
}

// Indices of the samples above both neighbours.
std::vector<std::size_t> peaks(const std::vector<ResponseCurve::Point>& curve) {
    std::vector<std::size_t> found;
    for (std::size_t k = 1; k + 1 < curve.size(); ++k) {
        if (curve[k].amplitude > curve[k - 1].amplitude &&
            curve[k].amplitude >= curve[k + 1].amplitude) {
            found.push_back(k);
        }
    }
    return found;
}

struct Case {
    int segments;
    double length;
    double viscosity;
};

class ResponseCurveCases : public ::testing::TestWithParam<Case> {};

// Every sample in the axis's range, the range whole decades at most DECADES deep, the modes in
// range listed, the frequencies ascending over the whole range.
TEST_P(ResponseCurveCases, SamplesLieWithinTheAxisAndSpanTheRange) {
    const Case c = GetParam();
    const ResponseCurve curve(chain(c.segments, c.length, c.viscosity, 0.1), 1, FROM, TO);
    ASSERT_TRUE(curve.moving());
    EXPECT_GT(curve.top(), curve.low());
    EXPECT_GE(curve.low(), curve.top() * std::pow(10.0, -ResponseCurve::DECADES) * (1 - 1e-12));
    EXPECT_NEAR(std::log10(curve.top()), std::round(std::log10(curve.top())), 1e-12);
    EXPECT_NEAR(std::log10(curve.low()), std::round(std::log10(curve.low())), 1e-12);
    for (const auto* points : {&curve.bottom(), &curve.pickedCurve()}) {
        for (std::size_t k = 0; k < points->size(); ++k) {
            const ResponseCurve::Point& p = (*points)[k];
            EXPECT_GE(p.amplitude, curve.low());
            EXPECT_LE(p.amplitude, curve.top());
            EXPECT_GT(p.phase, -M_PI - 1e-12);
            EXPECT_LE(p.phase, M_PI);
            if (k > 0) {
                EXPECT_GT(p.angFrequency, (*points)[k - 1].angFrequency);
            }
        }
    }
    EXPECT_EQ(curve.bottom().front().angFrequency, FROM);
    EXPECT_EQ(curve.bottom().back().angFrequency, TO);
    const zv::NormalModes modes(c.segments, c.length);
    const auto inRange = std::count_if(modes.angFrequencies().begin(), modes.angFrequencies().end(),
                                       [](double w) { return w >= FROM && w <= TO; });
    EXPECT_EQ(static_cast<long>(curve.modeFrequencies().size()), inRange);
    // The static limit: at ω = 0 every node follows the anchor.
    EXPECT_NEAR(curve.bottom().front().amplitude, 0.1, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Chains, ResponseCurveCases,
                         ::testing::Values(Case{1, 2, 0.5}, Case{3, 2, 0}, Case{3, 1, 1},
                                           Case{32, 1, 0.2}, Case{128, 1, 0}, Case{128, 8, 5}),
                         [](const auto& info) {
                             return "n" + std::to_string(info.param.segments) + "_L" +
                                    std::to_string(static_cast<int>(info.param.length)) + "_mu" +
                                    std::to_string(static_cast<int>(10 * info.param.viscosity));
                         });

// With light damping every peak of the bottom node's curve stands at a normal mode, one per mode.
TEST(ResponseCurveTest, PeaksStandAtTheNormalModes) {
    for (const int segments : {1, 2, 3, 5}) {
        const ResponseCurve curve(chain(segments, 2, 0.05, 0.1), segments, FROM, TO);
        const std::vector<std::size_t> found = peaks(curve.bottom());
        ASSERT_EQ(found.size(), curve.modeFrequencies().size()) << segments << " segments";
        for (std::size_t k = 0; k < found.size(); ++k) {
            const double omega = curve.bottom()[found[k]].angFrequency;
            EXPECT_NEAR(omega, curve.modeFrequencies()[k],
                        PEAK_TOLERANCE * curve.modeFrequencies()[k])
                << segments << " segments, mode " << k + 1;
        }
        EXPECT_FALSE(curve.clipped());
    }
}

// Without viscosity the peaks are infinite: clipped to the top, which is the decade holding
// CLIP_GAIN driver amplitudes. Damped enough, nothing is clipped and the top is the decade
// above the largest amplitude.
TEST(ResponseCurveTest, UndampedPeaksAreClippedAtTheTop) {
    const double amplitude = 0.05;
    const ResponseCurve undamped(chain(3, 2, 0, amplitude), 3, FROM, TO);
    EXPECT_FALSE(undamped.damped());
    EXPECT_TRUE(undamped.clipped());
    const double ceiling =
        std::pow(10.0, std::ceil(std::log10(ResponseCurve::CLIP_GAIN * amplitude)));
    EXPECT_DOUBLE_EQ(undamped.top(), ceiling);
    for (const double mode : undamped.modeFrequencies()) {
        const auto at = std::find_if(undamped.bottom().begin(), undamped.bottom().end(),
                                     [&](const auto& p) { return p.angFrequency == mode; });
        ASSERT_NE(at, undamped.bottom().end()) << "the mode itself is sampled";
        EXPECT_EQ(at->amplitude, undamped.top());
    }

    const ResponseCurve damped(chain(3, 2, 5, amplitude), 3, FROM, TO);
    EXPECT_TRUE(damped.damped());
    EXPECT_FALSE(damped.clipped());
    double largest = 0;
    for (const auto& p : damped.bottom()) {
        largest = std::max(largest, p.amplitude);
    }
    EXPECT_DOUBLE_EQ(damped.top(), std::pow(10.0, std::ceil(std::log10(largest))));
}

// The picked node has a curve of its own unless it is the bottom node; it is clamped into the
// chain. A driver at rest moves nothing: no curves, but the modes are still marked.
TEST(ResponseCurveTest, PickedNodeAndDriverAtRest) {
    const ResponseCurve top(chain(3, 2, 1, 0.1), 1, FROM, TO);
    EXPECT_EQ(top.pickedNode(), 1);
    EXPECT_EQ(top.pickedCurve().size(), top.bottom().size());
    const ResponseCurve bottom(chain(3, 2, 1, 0.1), 3, FROM, TO);
    EXPECT_TRUE(bottom.pickedCurve().empty());
    EXPECT_EQ(ResponseCurve(chain(3, 2, 1, 0.1), 9, FROM, TO).pickedNode(), 3);
    EXPECT_EQ(ResponseCurve(chain(3, 2, 1, 0.1), 0, FROM, TO).pickedNode(), 1);

    const ResponseCurve still(chain(3, 2, 1, 0), 1, FROM, TO);
    EXPECT_FALSE(still.moving());
    EXPECT_TRUE(still.bottom().empty());
    EXPECT_EQ(still.modeFrequencies().size(), 3u);

    EXPECT_THROW(ResponseCurve(chain(3, 2, 1, 0.1), 1, 5, 5), std::invalid_argument);
}

// The lines' runs of samples: together they are the samples within the axis, in order, each run
// free of wraps of the phase, and a cut between two runs only where the curve leaves the axis or
// the phase wraps. A lightly damped long chain wraps its phase at many of its modes.
TEST(ResponseCurveTest, LinesAreCutBelowTheAxisAndAtPhaseWraps) {
    struct Row {
        int segments;
        double viscosity;
        int node;
        std::size_t leastWraps;
    };
    for (const Row row :
         {Row{9, 0.3, 9, 2}, Row{9, 0.3, 4, 2}, Row{128, 0.05, 128, 10}, Row{1, 0, 1, 0}}) {
        SCOPED_TRACE(row.segments);
        const ChainParameters c = chain(row.segments, 1, row.viscosity, 0.1);
        const ResponseCurve curve(c, row.node, FROM, TO);
        const FrequencyResponse exact(c.segmentCount, c.segmentLength, c.nodeMass, c.nodeRadius,
                                      c.viscosity, c.amplitude);
        const auto& points = row.node == row.segments ? curve.bottom() : curve.pickedCurve();
        ASSERT_FALSE(points.empty());

        std::vector<bool> joined(points.size(), false);
        std::size_t last = 0;
        for (const ResponseCurve::Span span : ResponseCurve::amplitudeSpans(points)) {
            ASSERT_LT(span.begin, span.end);
            ASSERT_GE(span.begin, last);
            last = span.end;
            std::fill(joined.begin() + span.begin, joined.begin() + span.end, true);
        }
        for (std::size_t k = 0; k < points.size(); ++k) {
            const double amplitude =
                std::abs(exact.nodeAmplitude(points[k].angFrequency, row.node));
            EXPECT_EQ(points[k].belowAxis, amplitude < curve.low()) << points[k].angFrequency;
            EXPECT_EQ(joined[k], !points[k].belowAxis) << points[k].angFrequency;
        }

        const std::vector<ResponseCurve::Span> phases = ResponseCurve::phaseSpans(points);
        EXPECT_GE(phases.size(), row.leastWraps + 1);
        ASSERT_EQ(phases.front().begin, 0u);
        ASSERT_EQ(phases.back().end, points.size());
        for (std::size_t s = 0; s < phases.size(); ++s) {
            for (std::size_t k = phases[s].begin + 1; k < phases[s].end; ++k) {
                EXPECT_LE(std::abs(points[k].phase - points[k - 1].phase), std::numbers::pi);
            }
            if (s > 0) {
                ASSERT_EQ(phases[s].begin, phases[s - 1].end);
                const std::size_t k = phases[s].begin;
                EXPECT_GT(std::abs(points[k].phase - points[k - 1].phase), std::numbers::pi);
            }
        }
    }
}

// Hand-made samples: the runs end exactly at the samples below the axis and at the wraps.
TEST(ResponseCurveTest, SpansOfHandMadeSamples) {
    using P = ResponseCurve::Point;
    using S = ResponseCurve::Span;
    const std::vector<P> points{{1, 1, 3.0, false}, {2, 1, -3.0, true}, {3, 1, -2.9, true},
                                {4, 1, 2.9, false}, {5, 1, 2.0, false}, {6, 1, -1.5, false},
                                {7, 1, 2.0, true}};
    EXPECT_EQ(ResponseCurve::amplitudeSpans(points), (std::vector<S>{{0, 1}, {3, 6}}));
    EXPECT_EQ(ResponseCurve::phaseSpans(points),
              (std::vector<S>{{0, 1}, {1, 3}, {3, 5}, {5, 6}, {6, 7}}));
    EXPECT_TRUE(ResponseCurve::phaseSpans({}).empty());
    EXPECT_TRUE(ResponseCurve::amplitudeSpans({}).empty());
}

// The first view takes in every mode with room beside it and the driver's line, within the
// curve's range; without modes in the range, the whole range.
TEST(ResponseCurveTest, ViewRangeSpansTheModesAndTheDriver) {
    struct Row {
        int segments;
        double length;
        double driver;
    };
    for (const Row row :
         {Row{9, 1, 5}, Row{9, 1, 45}, Row{1, 2, 0.5}, Row{128, 1, 10}, Row{3, 0.1, 3}}) {
        SCOPED_TRACE(row.segments);
        const ResponseCurve curve(chain(row.segments, row.length, 0.3, 0.1), 1, FROM, TO);
        const auto [from, to] = curve.viewRange(row.driver);
        EXPECT_GE(from, FROM);
        EXPECT_LE(to, TO);
        EXPECT_LE(from, row.driver);
        EXPECT_GE(to, row.driver);
        const std::vector<double>& modes = curve.modeFrequencies();
        if (modes.empty()) {
            EXPECT_EQ(from, FROM);
            EXPECT_EQ(to, TO);
            continue;
        }
        const double room = 0.05 * modes.back();
        EXPECT_TRUE(from == FROM || from <= modes.front() - room);
        EXPECT_TRUE(to == TO || to >= modes.back() + room);
    }
    // Nine modes of a metre's segments lie below 20 rad/s: the view is far narrower than 0–50.
    const auto [from, to] = ResponseCurve(chain(9, 1, 0.3, 0.1), 1, FROM, TO).viewRange(5);
    EXPECT_LT(to - from, 0.6 * (TO - FROM));
}

}  // namespace
