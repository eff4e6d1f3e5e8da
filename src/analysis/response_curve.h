#pragma once
// What the response page plots for the set-up chain, with numbers alone: the exact amplitude and
// phase of the bottom node and of a picked node against the driving frequency, sampled evenly
// and, around every normal mode in the range, ever closer to the mode, so that a narrow peak is
// drawn to its height; the amplitude axis's range in whole decades; and the clipping of values
// the axis cannot hold.
//
// Clipping. Without viscosity the peaks are infinite, and a lightly damped one can be far beyond
// the small swings the equations describe. The axis's top is the decade above the largest
// amplitude, but never above the decade that holds CLIP_GAIN times the driver's amplitude;
// larger values are drawn at the top and counted as clipped. The bottom lies at most DECADES
// below the top (a long chain's bottom node barely moves at high frequencies); smaller values
// are marked as below the axis, and a line is cut there rather than run along the floor. With
// the driver's amplitude 0 nothing moves and nothing is plotted.
//
// The phase, in (−180°, 180°], wraps from one end to the other where the lag passes a half
// period: a line is cut there too, so that no stroke spans the axis at every wrap.
//
// One complex tridiagonal solve per sample: about 2,000 solves at 128 segments, a few
// milliseconds, cheap enough for the GUI thread on every change of the set-up.
//
// Immutable after construction: any thread may read it.

#include <cstddef>
#include <utility>
#include <vector>

#include "run/chain_parameters.h"

namespace zv {

class ResponseCurve {
public:
    // Largest amplitude drawn unclipped, in driver amplitudes: far past the small deflections.
    static constexpr double CLIP_GAIN = 1e3;
    // Decades from the bottom of the amplitude axis to its top, at most.
    static constexpr int DECADES = 6;
    // Evenly spaced samples of the range, more than a dock's plot has pixels; each mode adds
    // its own.
    static constexpr int EVEN_SAMPLES = 600;

    struct Point {
        double angFrequency = 0;  // ω, rad/s
        double amplitude = 0;     // |X| in m, clipped into the axis's range
        double phase = 0;         // arg X in rad, in (−π, π]; negative behind the driver
        bool belowAxis = false;   // |X| lies below low(): not drawn
    };

    // The indices [begin, end) of a curve's samples that one line joins.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
        friend bool operator==(const Span&, const Span&) = default;
    };
    // The runs of samples within the amplitude axis, cut wherever the curve leaves it below.
    static std::vector<Span> amplitudeSpans(const std::vector<Point>& points);
    // The runs of samples without a wrap of the phase: cut between neighbours more than half a
    // turn apart.
    static std::vector<Span> phaseSpans(const std::vector<Point>& points);

    // The chain's set-up and driver (its angular frequency is not read); pickedNode from 1 to the
    // segment count, clamped into it. Throws std::invalid_argument unless 0 ≤ from < to.
    ResponseCurve(const ChainParameters& chain, int pickedNode, double from, double to);

    int pickedNode() const { return picked; }
    // False with the driver's amplitude 0: the curves are empty.
    bool moving() const { return !bottomPoints.empty(); }
    // Whether the linear drag damps the chain; without it the peaks are infinite.
    bool damped() const { return isDamped; }
    // Whether any sample exceeded the axis's top.
    bool clipped() const { return anyClipped; }

    const std::vector<Point>& bottom() const { return bottomPoints; }
    // The picked node's curve; empty when it is the bottom node.
    const std::vector<Point>& pickedCurve() const { return pickedPoints; }
    // The normal-mode frequencies within the range, ascending.
    const std::vector<double>& modeFrequencies() const { return modes; }

    // The amplitude axis: whole decades, top > low > 0.
    double top() const { return high; }
    double low() const { return floor; }
    // An amplitude into [low, top]; a NaN stays NaN.
    double clamp(double amplitude) const;

    // The frequencies worth a first look, within [from, to] of the curve: from a little below
    // the lowest mode to a little above the highest, widened to take in the driver's frequency.
    // The whole range without modes in it.
    std::pair<double, double> viewRange(double driverAngFrequency) const;

private:
    double rangeFrom;
    double rangeTo;
    int picked;
    bool isDamped;
    bool anyClipped = false;
    double high = 1;
    double floor = 1e-6;
    std::vector<double> modes;
    std::vector<Point> bottomPoints;
    std::vector<Point> pickedPoints;
};

}  // namespace zv
