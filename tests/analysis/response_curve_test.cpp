#include "analysis/response_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "run/chain_parameters.h"
#include "analysis/normal_modes.h"

namespace {

using zv::ChainParameters;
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

}  // namespace
