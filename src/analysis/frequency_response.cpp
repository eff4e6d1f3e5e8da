/*
 * Finds each node's complex steady amplitude under a sinusoidal anchor by a recurrence along the
 * chain, in O(n) per frequency and without a matrix. solve starts from an arbitrary 1 at the last
 * node and works up to the anchor, which fixes the shape up to a common factor. scale then picks
 * the factor that makes the anchor's amplitude a, and amplitudeOf applies it, with the undamped
 * resonance as a separate case. The public calls differ in whether they keep the whole shape or a
 * single node.
 */
#include "analysis/frequency_response.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "run/chain_parameters.h"

namespace zv {

namespace {

// Y is rescaled by 2^−200 once an entry passes 2^200: exact, and far from both ends of the
// double range, so that neither |Y|² nor a row's products overflow.
const double RESCALE_ABOVE = std::ldexp(1.0, 200);
const double RESCALE_BY = std::ldexp(1.0, -200);

bool isInfinite(std::complex<double> z) {
    return std::isinf(z.real()) || std::isinf(z.imag());
}

}  // namespace

FrequencyResponse::FrequencyResponse(int segmentCount, double segmentLength, double nodeMass,
                                     double nodeRadius, double viscosity, double amplitude)
    : n(segmentCount), a(amplitude) {
    // The checks precede the resizing below, which needs a valid count. Written as negations,
    // those on the real parameters refuse NaN as well.
    if (segmentCount < 1) {
        throw std::invalid_argument("FrequencyResponse::FrequencyResponse(): The segment count " +
                                    std::to_string(segmentCount) + " is below 1.");
    }
    if (!(segmentLength > 0) || !(nodeMass > 0)) {
        throw std::invalid_argument(
            "FrequencyResponse::FrequencyResponse(): The segment length or the node mass is not "
            "positive.");
    }
    if (!(nodeRadius >= 0) || !(viscosity >= 0)) {
        throw std::invalid_argument(
            "FrequencyResponse::FrequencyResponse(): The node radius or the viscosity is "
            "negative.");
    }
    g = ChainParameters::Coefficients::gravityOverLength(segmentLength);
    c1 = ChainParameters::Coefficients::linearDragCoeff(viscosity, nodeRadius, nodeMass);
    centre.resize(static_cast<std::size_t>(n) + 1);
    weight.resize(static_cast<std::size_t>(n) + 1);
    // Index i is the node's number, so entry 0 goes unused. For n = 3, centre is 5, 3, 1 and
    // weight 3, 2, 1; the weight is at least 1, so solve can divide by it.
    for (int i = 1; i <= n; ++i) {
        centre[i] = 2.0 * (n - i) + 1;
        weight[i] = n - i + 1;
    }
}

int FrequencyResponse::checkedNode(int node, const char* operation) const {
    if (node < 0 || node > n) {
        throw std::out_of_range(std::string("FrequencyResponse::") + operation + "(): Node " +
                                std::to_string(node) + " of " + std::to_string(n) +
                                " segments does not exist.");
    }
    return node;
}

// y, if given, receives Y_0 … Y_n, and picked the value at node. damping, if given, replaces c1 by
// a value per node, read at 1 … n. Check at ω = 0 without damping and n = 2: Y_2 = 1, Y_1 = 1 / 1
// = 1, Y_0 = (3·1 − 1·1) / 2 = 1, so the chain moves as one with its anchor.
FrequencyResponse::Ends FrequencyResponse::solve(double omega, std::complex<double>* y, int node,
                                                 const double* damping) const {
    // Row i: (n − i + 1)·Y_{i−1} = (2·(n − i) + 1 − q + i·p)·Y_i − (n − i)·Y_{i+1}
    const double q = omega * omega / g;
    const double p = omega * c1 / g;
    Ends ends;
    std::complex<double> lower = 0.0;  // Y_{i+1}
    std::complex<double> here = 1.0;   // Y_i, from Y_n = 1
    if (y) {
        y[n] = here;
    }
    if (node == n) {
        ends.picked = here;
    }
    for (int i = n; i >= 1; --i) {
        const std::complex<double> diagonal(centre[i] - q, damping ? omega * damping[i] / g : p);
        const std::complex<double> upper =
            (diagonal * here - static_cast<double>(n - i) * lower) / weight[i];
        lower = here;
        here = upper;
        // The sum of the parts is never below the modulus and needs no square root.
        if (std::abs(here.real()) + std::abs(here.imag()) > RESCALE_ABOVE) {
            // The recurrence is linear, so scaling both of its running values scales all that
            // follows, and the common factor drops out in scale.
            here *= RESCALE_BY;
            lower *= RESCALE_BY;
            if (y) {
                // Entry i − 1 is stored further down, already rescaled, so only i … n are
                // corrected here; the picked value follows the same rule. y1 is left out, since
                // amplitudeOf uses it only for a sign, which a positive factor keeps.
                for (int k = i; k <= n; ++k) {
                    y[k] *= RESCALE_BY;
                }
            }
            if (node >= i) {
                ends.picked *= RESCALE_BY;
            }
        }
        if (y) {
            y[i - 1] = here;
        }
        if (node == i - 1) {
            ends.picked = here;
        }
        if (i == 2) {
            ends.y1 = here;
        }
    }
    // With one segment the loop never reaches i = 2, and lower holds Y_1 after its single pass.
    if (n == 1) {
        ends.y1 = lower;
    }
    ends.y0 = here;
    return ends;
}

std::complex<double> FrequencyResponse::scale(const Ends& ends) const {
    // Happens at an undamped resonance, for example n = 1, p = 0 and q = 1, where Y_0 = 1 − q = 0.
    // The infinity is a marker that amplitudeOf tests for.
    if (ends.y0 == 0.0) {
        return {std::numeric_limits<double>::infinity(), 0.0};
    }
    return std::complex<double>(a) / ends.y0;
}

std::complex<double> FrequencyResponse::amplitudeOf(std::complex<double> yi, std::complex<double> s,
                                                    const Ends& ends) const {
    // Comes before the infinity test, so that an anchor at rest gives 0 even at a resonance.
    if (a == 0) {
        return 0.0;
    }
    if (!isInfinite(s)) {
        return s * yi;
    }
    // The limit of vanishing damping: the mode's coordinate is −i·∞·sign(A·shape_1), so node
    // i goes to −i·∞·sign(A·shape_1·shape_i); Y is the mode's shape up to a factor.
    const double sign = a * (yi * std::conj(ends.y1)).real();
    if (sign == 0) {
        return 0.0;
    }
    return {0.0, -std::copysign(std::numeric_limits<double>::infinity(), sign)};
}

void FrequencyResponse::amplitudes(double omega, std::complex<double>* out) const {
    // out first serves as the store for the shape and needs n + 1 entries; the loop below then
    // turns it into amplitudes in place.
    const Ends ends = solve(omega, out, 0);
    const std::complex<double> s = scale(ends);
    out[0] = a;
    for (int i = 1; i <= n; ++i) {
        out[i] = amplitudeOf(out[i], s, ends);
    }
}

void FrequencyResponse::amplitudes(double omega, const double* damping,
                                   std::complex<double>* out) const {
    const Ends ends = solve(omega, out, 0, damping);
    const std::complex<double> s = scale(ends);
    out[0] = a;
    for (int i = 1; i <= n; ++i) {
        out[i] = amplitudeOf(out[i], s, ends);
    }
}

std::vector<std::complex<double>> FrequencyResponse::amplitudes(double omega) const {
    std::vector<std::complex<double>> out(static_cast<std::size_t>(n) + 1);
    amplitudes(omega, out.data());
    return out;
}

std::complex<double> FrequencyResponse::nodeAmplitude(double omega, int node) const {
    checkedNode(node, "nodeAmplitude");
    if (node == 0) {
        return a;
    }
    // Without an array, solve keeps just the picked value, so nothing is allocated.
    const Ends ends = solve(omega, nullptr, node);
    return amplitudeOf(ends.picked, scale(ends), ends);
}

std::vector<FrequencyResponse::Sample> FrequencyResponse::curve(int node, double fromOmega,
                                                                double toOmega, int count) const {
    checkedNode(node, "curve");
    if (count < 1) {
        throw std::invalid_argument("FrequencyResponse::curve(): The sample count " +
                                    std::to_string(count) + " is below 1.");
    }
    std::vector<Sample> samples(static_cast<std::size_t>(count));
    const double spacing = count > 1 ? (toOmega - fromOmega) / (count - 1) : 0.0;
    for (int k = 0; k < count; ++k) {
        // The last sample takes toOmega itself, so rounding in k·spacing cannot miss it: 0 to 10
        // in 5 samples gives 0, 2.5, 5, 7.5, 10. A single sample sits at fromOmega.
        const double omega = k + 1 == count && count > 1 ? toOmega : fromOmega + k * spacing;
        const std::complex<double> x = nodeAmplitude(omega, node);
        samples[k] = {omega, std::abs(x), std::arg(x)};
    }
    return samples;
}

}  // namespace zv
