#include "analysis/frequency_response.h"

#include <gtest/gtest.h>

#include <Eigen/Core>
#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <stdexcept>
#include <vector>

#include "analysis/normal_modes.h"
#include "numerics/vector_math.h"

namespace {

using Complex = std::complex<double>;
using zv::FrequencyResponse;

constexpr double GRAVITY = 9.81;

// Tolerances, relative unless said otherwise.
// The one-segment formula against the solve: a few roundings each, amplified by the
// cancellation in G − ω² only as far as c1·ω lets the modulus fall.
constexpr double FORMULA_TOLERANCE = 1e-12;
// A row's residual against the sum of its terms' moduli: the bottom-up solve satisfies each
// row up to the roundings of that row (a few ε), whatever the size of the Y.
constexpr double ROW_TOLERANCE = 64 * std::numeric_limits<double>::epsilon();
// A modal coordinate at its resonance against its closed form: limited by the eigensolver's
// frequencies (errors of about ε·λ_max·G in G·λ_k − ω_k², against ω_k·c1 ≥ 1e-4 here).
constexpr double RESONANCE_TOLERANCE = 1e-6;

// The response with a given c1, whatever the chain's radius and mass: μ = c1·m / (π·r²).
FrequencyResponse withDrag(int segments, double length, double c1, double amplitude) {
    const double mass = 1.3;
    const double radius = 0.25;
    return FrequencyResponse(segments, length, mass, radius,
                             c1 * mass / (zv::math::PI * radius * radius), amplitude);
}

// |x_1| = G·A / √((G − ω²)² + (c1·ω)²), the driven damped oscillator, and its phase
// −atan2(c1·ω, G − ω²), from in phase (ω → 0) through −π/2 (ω² = G) to −π.
TEST(FrequencyResponseTest, OneSegmentIsTheDrivenDampedOscillator) {
    const double lengths[] = {1.0, 2.0, 8.0};
    const double drags[] = {0.0, 0.01, 0.3, 2.0, 9.0};
    const double omegas[] = {0.0, 0.5, 1.1, 2.2, 2.21, 3.13, 3.3, 7.0, 20.0, 50.0};
    for (const double length : lengths) {
        for (const double c1 : drags) {
            const FrequencyResponse response = withDrag(1, length, c1, 0.05);
            const double g = GRAVITY / length;
            const double drag = response.linearDragCoeff();
            EXPECT_NEAR(drag, c1, 1e-15 * std::max(1.0, c1));
            for (const double omega : omegas) {
                SCOPED_TRACE(::testing::Message()
                             << "L = " << length << ", c1 = " << c1 << ", ω = " << omega);
                const std::vector<Complex> x = response.amplitudes(omega);
                ASSERT_EQ(x.size(), 2u);
                EXPECT_EQ(x[0], Complex(0.05));
                const double expected =
                    g * 0.05 /
                    std::sqrt(zv::math::sq(g - omega * omega) + zv::math::sq(drag * omega));
                EXPECT_NEAR(std::abs(x[1]), expected, FORMULA_TOLERANCE * expected);
                const double phase = -std::atan2(drag * omega, g - omega * omega);
                EXPECT_NEAR(std::arg(x[1]), phase, FORMULA_TOLERANCE * std::max(1.0, expected));
            }
        }
    }
}

// Each row of the chain equations, with the original G, ω² and c1, holds for the amplitudes:
//   G·((n − i + 1)·X_{i−1} + (n − i)·X_{i+1} − (2·(n − i) + 1)·X_i) + ω²·X_i − i·ω·c1·X_i = 0.
// Long chains at high frequencies take the bottom-up solution through its rescaling (their
// amplitudes span more than the double range's square root); every single-node answer is the
// whole solve's.
TEST(FrequencyResponseTest, AmplitudesSatisfyEveryRowOfTheChainEquations) {
    for (const int n : {1, 2, 3, 9, 32, 128}) {
        for (const double length : {1.0, 2.0, 8.0}) {
            for (const double c1 : {0.0, 0.05, 1.5}) {
                const FrequencyResponse response = withDrag(n, length, c1, 0.2);
                const double g = GRAVITY / length;
                const double drag = response.linearDragCoeff();
                for (const double omega : {0.0, 0.37, 1.9, 4.4, 13.0, 29.5, 50.0}) {
                    SCOPED_TRACE(::testing::Message() << n << " segments, L = " << length
                                                      << ", c1 = " << c1 << ", ω = " << omega);
                    const std::vector<Complex> x = response.amplitudes(omega);
                    ASSERT_EQ(x.size(), static_cast<std::size_t>(n) + 1);
                    EXPECT_EQ(x[0], Complex(0.2));
                    for (int i = 1; i <= n; ++i) {
                        const Complex below = i < n ? x[i + 1] : Complex(0);
                        const Complex terms[] = {
                            g * double(n - i + 1) * x[i - 1], g * double(n - i) * below,
                            -g * double(2 * (n - i) + 1) * x[i], omega * omega * x[i],
                            -Complex(0, omega * drag) * x[i]};
                        Complex residual = 0;
                        double size = 0;
                        for (const Complex& term : terms) {
                            residual += term;
                            size += std::abs(term);
                        }
                        ASSERT_TRUE(std::isfinite(size)) << "row " << i;
                        ASSERT_LE(std::abs(residual), ROW_TOLERANCE * size) << "row " << i;
                    }
                    for (const int node : {0, 1, n / 2, n}) {
                        EXPECT_EQ(response.nodeAmplitude(omega, node), x[node]) << "node " << node;
                    }
                }
            }
        }
    }
}

// Near mode k the response is that mode's: its coordinate q_k = V_kᵀ·X (X the nodes 1 … n)
// solves (G·λ_k − ω² + i·ω·c1)·q_k = G·n·A·V_{k,1}, so at ω_k it is −i·G·n·A·V_{k,1} / (ω_k·c1):
// a quarter period behind, as large as the damping allows. And the whole response's size
// ‖X‖ peaks there: its maximum near ω_k, found by golden section within ten half-widths,
// lies within a hundredth of the half-width c1/2 of ω_k (the damping moves the peak by
// about c1²/(8·ω_k), the other modes by less).
TEST(FrequencyResponseTest, PeaksAtTheNormalModesWithAQuarterPeriodLag) {
    const double length = 2.0;
    const double amplitude = 0.05;
    for (const int n : {1, 2, 3, 9, 32, 128}) {
        const zv::NormalModes modes(n, length);
        const Eigen::VectorXd& omega = modes.angFrequencies();
        double gap = omega[0];
        for (int k = 1; k < n; ++k) {
            gap = std::min(gap, omega[k] - omega[k - 1]);
        }
        // Light damping: the half-width c1/2 a two-thousandth of the closest modes' gap.
        const double c1 = gap / 1000;
        const FrequencyResponse response = withDrag(n, length, c1, amplitude);
        const double drag = response.linearDragCoeff();
        const double g = GRAVITY / length;
        const auto size = [&response](double w) {
            const std::vector<Complex> x = response.amplitudes(w);
            double sum = 0;
            for (std::size_t i = 1; i < x.size(); ++i) {
                sum += std::norm(x[i]);
            }
            return sum;
        };
        for (int k = 0; k < n; ++k) {
            SCOPED_TRACE(::testing::Message() << n << " segments, mode " << k);
            const Eigen::VectorXd shape = modes.eigenvectors().col(k);
            const std::vector<Complex> x = response.amplitudes(omega[k]);
            Complex q = 0;
            for (int i = 1; i <= n; ++i) {
                q += shape[i - 1] * x[i];
            }
            const Complex expected(0, -g * n * amplitude * shape[0] / (omega[k] * drag));
            EXPECT_NEAR(std::abs(q - expected), 0.0, RESONANCE_TOLERANCE * std::abs(expected));

            // Golden section for the maximum of ‖X‖² on ω_k ± 10·c1.
            const double ratio = (std::sqrt(5.0) - 1) / 2;
            double lo = omega[k] - 10 * drag;
            double hi = omega[k] + 10 * drag;
            while (hi - lo > 1e-4 * drag) {
                const double a = hi - ratio * (hi - lo);
                const double b = lo + ratio * (hi - lo);
                if (size(a) < size(b)) {
                    lo = a;
                } else {
                    hi = b;
                }
            }
            EXPECT_NEAR((lo + hi) / 2, omega[k], 0.01 * drag / 2);
            // A peak, not a shoulder: twice the half-width away the size is well below.
            EXPECT_GT(size(omega[k]), 10 * size(omega[k] + 2 * drag));
            EXPECT_GT(size(omega[k]), 10 * size(omega[k] - 2 * drag));
        }
    }
}

// ω = 0 is the static limit, every node where the anchor is. Driven slowly, the chain is a
// string of springs under the uniform load −(ẍ_0 + c1·ẋ_0) per unit mass: node i sits i·L below
// the anchor in tension units (K⁻¹·1 = (1, 2, …, n)), so X_i = A·(1 + (ω² − i·ω·c1)·i / G) to
// first order: a lag of i·ω·c1/G and a swing larger by i·ω²/G. The second order is below a
// hundredth of the first at ω = 1e-5 for up to 128 segments.
TEST(FrequencyResponseTest, SlowDrivingMovesEveryNodeWithTheAnchor) {
    const double length = 2.0;
    const double g = GRAVITY / length;
    for (const int n : {1, 3, 32, 128}) {
        for (const double c1 : {0.0, 0.4}) {
            SCOPED_TRACE(::testing::Message() << n << " segments, c1 = " << c1);
            const FrequencyResponse response = withDrag(n, length, c1, -0.3);
            for (const Complex& xi : response.amplitudes(0.0)) {
                EXPECT_EQ(xi, Complex(-0.3));
            }
            const double omega = 1e-5;
            const double drag = response.linearDragCoeff();
            const std::vector<Complex> x = response.amplitudes(omega);
            for (int i = 1; i <= n; ++i) {
                const Complex firstOrder = Complex(omega * omega, -omega * drag) * double(i) / g;
                EXPECT_NEAR(std::abs(x[i] / Complex(-0.3) - 1.0 - firstOrder), 0.0,
                            0.01 * std::abs(firstOrder))
                    << "node " << i;
            }
        }
    }
}

// Without damping the peaks are infinite: at an exact resonance the amplitude is the limit of
// vanishing damping, ∞ a quarter period behind the driver (ahead for a negative amplitude, 0
// for none); elsewhere it is finite, and never NaN.
TEST(FrequencyResponseTest, UndampedResonanceGivesTheLimitOfVanishingDamping) {
    // L = 9.81 gives G = 1 exactly, so ω = 1 meets the one segment's mode exactly.
    const FrequencyResponse behind(1, 9.81, 1.0, 0.25, 0.0, 0.05);
    ASSERT_FALSE(behind.isDamped());
    const std::vector<Complex> x = behind.amplitudes(1.0);
    EXPECT_EQ(x[0], Complex(0.05));
    EXPECT_EQ(x[1], Complex(0, -std::numeric_limits<double>::infinity()));
    EXPECT_EQ(std::arg(x[1]), -zv::math::PI_2);
    EXPECT_EQ(behind.nodeAmplitude(1.0, 1), x[1]);
    const FrequencyResponse ahead(1, 9.81, 1.0, 0.25, 0.0, -0.05);
    EXPECT_EQ(ahead.nodeAmplitude(1.0, 1), Complex(0, std::numeric_limits<double>::infinity()));
    const FrequencyResponse still(1, 9.81, 1.0, 0.25, 0.0, 0.0);
    EXPECT_EQ(still.nodeAmplitude(1.0, 1), Complex(0));

    for (const int n : {1, 2, 9, 128}) {
        const FrequencyResponse response(n, 2.0, 1.0, 0.25, 0.0, 0.05);
        const zv::NormalModes modes(n, 2.0);
        std::vector<double> omegas;
        for (int k = 0; k <= 5000; ++k) {
            omegas.push_back(0.01 * k);
        }
        for (int k = 0; k < n; ++k) {
            omegas.push_back(modes.angFrequency(k));
        }
        for (const double omega : omegas) {
            for (const Complex& xi : response.amplitudes(omega)) {
                ASSERT_FALSE(std::isnan(xi.real()) || std::isnan(xi.imag()))
                    << n << " segments, ω = " << omega;
            }
        }
    }
}

// The curve samples |X| and arg X of one node at evenly spaced frequencies, ends included.
TEST(FrequencyResponseTest, CurveSamplesOneNodeFromEndToEnd) {
    const FrequencyResponse response = withDrag(9, 2.0, 0.3, 0.05);
    const std::vector<FrequencyResponse::Sample> samples = response.curve(9, 0.0, 50.0, 1001);
    ASSERT_EQ(samples.size(), 1001u);
    EXPECT_EQ(samples.front().angFrequency, 0.0);
    EXPECT_EQ(samples.back().angFrequency, 50.0);
    for (const FrequencyResponse::Sample& sample : samples) {
        const Complex x = response.amplitudes(sample.angFrequency)[9];
        EXPECT_EQ(sample.amplitude, std::abs(x));
        EXPECT_EQ(sample.phase, std::arg(x));
    }
    EXPECT_DOUBLE_EQ(samples[500].angFrequency, 25.0);
    ASSERT_EQ(response.curve(0, 3.0, 7.0, 1).size(), 1u);
    EXPECT_EQ(response.curve(0, 3.0, 7.0, 1)[0].amplitude, 0.05);
}

TEST(FrequencyResponseTest, RefusesChainsThatDoNotExist) {
    EXPECT_THROW(FrequencyResponse(0, 2.0, 1.0, 0.25, 0.1, 0.05), std::invalid_argument);
    EXPECT_THROW(FrequencyResponse(3, 0.0, 1.0, 0.25, 0.1, 0.05), std::invalid_argument);
    EXPECT_THROW(FrequencyResponse(3, 2.0, 0.0, 0.25, 0.1, 0.05), std::invalid_argument);
    EXPECT_THROW(FrequencyResponse(3, 2.0, 1.0, -0.1, 0.1, 0.05), std::invalid_argument);
    EXPECT_THROW(FrequencyResponse(3, 2.0, 1.0, 0.25, -0.1, 0.05), std::invalid_argument);
    const FrequencyResponse response(3, 2.0, 1.0, 0.25, 0.1, 0.05);
    EXPECT_THROW(response.nodeAmplitude(1.0, 4), std::out_of_range);
    EXPECT_THROW(response.nodeAmplitude(1.0, -1), std::out_of_range);
    EXPECT_THROW(response.curve(4, 0.0, 1.0, 10), std::out_of_range);
    EXPECT_THROW(response.curve(3, 0.0, 1.0, 0), std::invalid_argument);
}

}  // namespace
