/*
 * Solves the chain's linear response over a range of driving frequencies and prepares it for
 * plotting. The constructor does all the work in a fixed order: it collects the modes in the
 * range, builds a sorted list of sample frequencies, solves each one, derives the amplitude axis
 * from the raw results and only then clips them into it. The span functions later cut the stored
 * curves into drawable runs, relying on the marks and NaNs that the clipping leaves in place.
 */
#include "analysis/response_curve.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "analysis/frequency_response.h"
#include "analysis/normal_modes.h"

namespace zv {

namespace {

// Relative distances from a mode at which it adds samples on either side: a peak of any width
// down to 1e-4 of its frequency is drawn with a few samples across it.
constexpr double MODE_OFFSETS[] = {1e-1, 3e-2, 1e-2, 3e-3, 1e-3, 3e-4, 1e-4};

// Needs x > 0. For 0.03 the logarithm is about −1.52, rounded up to −1, giving 0.1; an exact power
// of ten stays as it is.
double decadeAbove(double x) {
    return std::pow(10.0, std::ceil(std::log10(x)));
}

double decadeBelow(double x) {
    return std::pow(10.0, std::floor(std::log10(x)));
}

}  // namespace

ResponseCurve::ResponseCurve(const ChainParameters& chain, int pickedNode, double from, double to)
    : rangeFrom(from),
      rangeTo(to),
      picked(std::clamp(pickedNode, 1, chain.segmentCount)),
      isDamped(chain.linearDragCoeff() > 0) {
    // The negated comparisons also reject a NaN bound, which would pass a plain from < 0 test.
    if (!(from >= 0) || !(to > from) || !std::isfinite(to)) {
        throw std::invalid_argument("ResponseCurve::ResponseCurve(): The range is empty.");
    }
    const NormalModes normalModes(chain.segmentCount, chain.segmentLength);
    for (const double omega : normalModes.angFrequencies()) {
        if (omega >= from && omega <= to) {
            modes.push_back(omega);
        }
    }
    // The modes are already stored here, so viewRange() still works for a chain at rest; the axis
    // keeps its default limits.
    if (!(chain.amplitude > 0)) {
        return;
    }

    std::vector<double> omegas;
    omegas.reserve(EVEN_SAMPLES + modes.size() * (2 * std::size(MODE_OFFSETS) + 1));
    for (int k = 0; k < EVEN_SAMPLES; ++k) {
        // The last sample is set to the bound itself, since rounding in the formula could miss it.
        omegas.push_back(k + 1 == EVEN_SAMPLES ? to : from + (to - from) * k / (EVEN_SAMPLES - 1));
    }
    for (const double omega : modes) {
        omegas.push_back(omega);
        for (const double offset : MODE_OFFSETS) {
            omegas.push_back(std::max(from, omega * (1 - offset)));
            omegas.push_back(std::min(to, omega * (1 + offset)));
        }
    }
    std::sort(omegas.begin(), omegas.end());
    // Offsets clamped to the range's ends repeat those frequencies; each is solved once.
    omegas.erase(std::unique(omegas.begin(), omegas.end()), omegas.end());

    const FrequencyResponse response(chain.segmentCount, chain.segmentLength, chain.nodeMass,
                                     chain.nodeRadius, chain.viscosity, chain.amplitude);
    const int n = chain.segmentCount;
    // One solve per frequency gives every node.
    std::vector<std::complex<double>> x(static_cast<std::size_t>(n) + 1);
    bottomPoints.reserve(omegas.size());
    if (picked != n) {
        pickedPoints.reserve(omegas.size());
    }
    for (const double omega : omegas) {
        response.amplitudes(omega, x.data());
        bottomPoints.push_back({omega, std::abs(x[n]), std::arg(x[n])});
        if (picked != n) {
            pickedPoints.push_back({omega, std::abs(x[picked]), std::arg(x[picked])});
        }
    }

    // The axis from the finite, positive amplitudes of both curves.
    double largest = 0;
    double smallest = std::numeric_limits<double>::infinity();
    for (const std::vector<Point>* curve : {&bottomPoints, &pickedPoints}) {
        for (const Point& p : *curve) {
            // An infinite peak or a zero must not set the axis: neither has a usable logarithm.
            if (std::isfinite(p.amplitude) && p.amplitude > 0) {
                largest = std::max(largest, p.amplitude);
                smallest = std::min(smallest, p.amplitude);
            }
        }
    }
    const double ceiling = CLIP_GAIN * chain.amplitude;
    // With a driver amplitude of 0.02 the ceiling is 20, so the top never exceeds 100.
    high = decadeAbove(largest > 0 ? std::min(largest, ceiling) : ceiling);
    const double deepest = high * std::pow(10.0, -DECADES);
    floor = std::isfinite(smallest) ? std::max(deepest, decadeBelow(smallest)) : deepest;
    // Happens when all amplitudes equal one power of ten, or all lie above the top; the axis then
    // spans a single decade.
    if (floor >= high) {
        floor = high / 10;
    }
    for (std::vector<Point>* curve : {&bottomPoints, &pickedPoints}) {
        for (Point& p : *curve) {
            // Both tests need the raw amplitude, so they come before the clamping. A NaN fails
            // both.
            anyClipped = anyClipped || p.amplitude > high;
            p.belowAxis = p.amplitude < floor;
            p.amplitude = clamp(p.amplitude);
        }
    }
}

double ResponseCurve::clamp(double amplitude) const {
    if (std::isnan(amplitude)) {
        return amplitude;
    }
    return std::clamp(amplitude, floor, high);
}

// Marks of in, in, below, in give [0, 2) and [3, 4). A NaN amplitude cuts like a sample below the
// axis.
std::vector<ResponseCurve::Span> ResponseCurve::amplitudeSpans(const std::vector<Point>& points) {
    std::vector<Span> spans;
    std::size_t k = 0;
    while (k < points.size()) {
        while (k < points.size() && (points[k].belowAxis || std::isnan(points[k].amplitude))) {
            ++k;
        }
        const std::size_t begin = k;
        while (k < points.size() && !points[k].belowAxis && !std::isnan(points[k].amplitude)) {
            ++k;
        }
        if (k > begin) {
            spans.push_back({begin, k});
        }
    }
    return spans;
}

std::vector<ResponseCurve::Span> ResponseCurve::phaseSpans(const std::vector<Point>& points) {
    std::vector<Span> spans;
    std::size_t begin = 0;
    for (std::size_t k = 1; k <= points.size(); ++k) {
        // The extra pass at k == size closes the last run. A step from 3.1 to −3.1 differs by 6.2,
        // more than π, and cuts; the negated test also cuts at a NaN.
        if (k == points.size() ||
            !(std::abs(points[k].phase - points[k - 1].phase) <= std::numbers::pi)) {
            spans.push_back({begin, k});
            begin = k;
        }
    }
    return spans;
}

std::pair<double, double> ResponseCurve::viewRange(double driverAngFrequency) const {
    if (modes.empty()) {
        return {rangeFrom, rangeTo};
    }
    double low = modes.front();
    double high = modes.back();
    if (std::isfinite(driverAngFrequency)) {
        low = std::min(low, driverAngFrequency);
        high = std::max(high, driverAngFrequency);
    }
    // Room on either side for a peak's flanks: a tenth of the span and of the top frequency.
    const double margin = 0.1 * (high - low) + 0.1 * high;
    return {std::max(rangeFrom, low - margin), std::min(rangeTo, high + margin)};
}

}  // namespace zv
