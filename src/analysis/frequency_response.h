#pragma once
// The chain's steady-state response to its driver, exact for the linear equations: the linear
// drag c1 included, the quadratic drag left out (it makes the response depend on the amplitude
// and adds harmonics; a measured response shows its effect).
//
// With the anchor driven as x_0 = A·sin(ω·t), node i settles to x_i(t) = Im(X_i·e^{iωt}): the
// complex amplitude X_i gives the amplitude |X_i| and the phase arg X_i relative to the driver,
// in (−π, π], negative when the node lags behind it. X_0 = A. Divided by G = 9.81 / L, row i of
// the chain equations (1 ≤ i ≤ n, the weight n − i of a node below the bottom being 0) reads
//   −(n − i + 1)·X_{i−1} + (2·(n − i) + 1 − ω²/G + i·ω·c1/G)·X_i − (n − i)·X_{i+1} = 0,
// a complex tridiagonal system with X_0 given. Its off-diagonal weights are never 0, so it is
// solved from the bottom row up: with Y_n = 1 each row gives Y_{i−1} from Y_i and Y_{i+1},
// dividing only by the weight n − i + 1, and X = A·Y / Y_0. That is O(n) per ω and meets no
// pivot that could vanish; Y_0 is the system's determinant up to a positive factor, 0 only at
// an undamped resonance. (The Y grow upwards as the response decays downwards, so rounding
// errors do not grow against them; they are rescaled by powers of 2 before they could overflow.)
//
// Undamped resonance: with c1 = 0 and ω exactly a normal-mode frequency (Y_0 = 0, or A / Y_0
// beyond double range) the amplitudes are the limit of vanishing damping: ±i·∞, a quarter
// period behind the driver where the mode's shape has the sign of its top node and ahead where
// the opposite, 0 at an exact node of the shape; and 0 everywhere when A = 0. Elsewhere every
// result is finite (it may be huge near an undamped resonance, or underflow to 0 far below a
// node whose response is below double range). Nothing is NaN unless ω is.
//
// All members are immutable after construction, so any thread may call the const operations.

#include <complex>
#include <vector>

namespace zv {

class FrequencyResponse {
public:
    // One point of a response curve.
    struct Sample {
        double angFrequency = 0;  // ω, rad/s
        double amplitude = 0;     // |X|
        double phase = 0;         // arg X, rad, in (−π, π]
    };

    // The chain's set-up and the driver's amplitude A. Throws std::invalid_argument unless
    // segmentCount ≥ 1, segmentLength > 0, nodeMass > 0, nodeRadius ≥ 0 and viscosity ≥ 0.
    FrequencyResponse(int segmentCount, double segmentLength, double nodeMass, double nodeRadius,
                      double viscosity, double amplitude);

    int segmentCount() const { return n; }
    double driverAmplitude() const { return a; }
    double gravityOverLength() const { return g; }  // G = 9.81 / L
    double linearDragCoeff() const { return c1; }   // c1 = μ·π·r·r / m
    // With c1 = 0 the peaks are infinite.
    bool isDamped() const { return c1 > 0; }

    // X_0 … X_n at ω ≥ 0 (ω = 0 gives the static limit: every node follows the anchor).
    std::vector<std::complex<double>> amplitudes(double omega) const;
    // The same into out[0 … n], allocating nothing.
    void amplitudes(double omega, std::complex<double>* out) const;
    // The same with node i damped by damping[i] (1 ≤ i ≤ n) in place of c1: a chain whose drag
    // is linearised node by node.
    void amplitudes(double omega, const double* damping, std::complex<double>* out) const;
    // X_node alone, in O(n) time and O(1) memory. Throws std::out_of_range unless 0 ≤ node ≤ n.
    std::complex<double> nodeAmplitude(double omega, int node) const;

    // |X_node| and arg X_node at count frequencies evenly spaced from fromOmega to toOmega, both
    // included (fromOmega alone when count is 1). Throws std::invalid_argument unless count ≥ 1,
    // std::out_of_range unless 0 ≤ node ≤ n.
    std::vector<Sample> curve(int node, double fromOmega, double toOmega, int count) const;

private:
    // The bottom-up solution's Y_0, Y_1 and Y_node, all scaled by one power of 2.
    struct Ends {
        std::complex<double> y0;
        std::complex<double> y1;
        std::complex<double> picked;
    };

    int checkedNode(int node, const char* operation) const;
    // Writes Y_0 … Y_n into y unless it is null, scaled as the returned ends; damping, unless
    // null, gives each node's linear drag in place of c1.
    Ends solve(double omega, std::complex<double>* y, int node,
               const double* damping = nullptr) const;
    // A / Y_0, infinite at an undamped resonance.
    std::complex<double> scale(const Ends& ends) const;
    // A·Y_i / Y_0 from the scale, or its undamped-resonance limit.
    std::complex<double> amplitudeOf(std::complex<double> yi, std::complex<double> s,
                                     const Ends& ends) const;

    int n;
    double a;
    double g;
    double c1;
    std::vector<double> centre;  // [i] = 2·(n − i) + 1
    std::vector<double> weight;  // [i] = n − i + 1, a true divisor: at ω = 0 every Y_i is 1 exactly
};

}  // namespace zv
