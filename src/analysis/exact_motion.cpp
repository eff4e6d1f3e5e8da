/*
 * Evaluates the chain's motion in closed form, mode by mode, so a late time costs no more than an
 * early one and calls do not depend on each other. The constructor projects the start onto the
 * mode shapes; modal then gives each mode's coordinate and rate, and deflections and velocities
 * turn these back into node values. The driver enters in one of two ways: with damping as a steady
 * state added per node, without it as a force on each mode. Just one of steady and force is
 * filled, and its size tells the later calls which way applies.
 */
#include "analysis/exact_motion.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "analysis/frequency_response.h"
#include "analysis/normal_modes.h"
#include "numerics/chain_coefficients.h"

namespace zv {

namespace {

using Coefficients = ChainCoefficients<double>;

// E(t) and F(t) of the free motion of a mode (see the header).
struct FreeParts {
    double e;
    double f;
};

// Example of the over-damped branch: β = 5 and stiffness 9 give delta = −16 and γ = 4. The slow
// rate is 9 / (5 + 4) = 1, which is β − γ, and e = e^(−t)·(1 + e^(−8t)) / 2.
FreeParts freeParts(double beta, double stiffness, double t) {
    const double delta = stiffness - beta * beta;
    if (delta > 0) {
        const double w = std::sqrt(delta);
        const double decay = std::exp(-beta * t);
        return {decay * std::cos(w * t), decay * std::sin(w * t) / w};
    }
    if (delta == 0) {
        const double decay = std::exp(-beta * t);
        return {decay, decay * t};
    }
    // σ = β − γ = Ω² / (β + γ): the slow rate without the cancellation of β − γ.
    const double gamma = std::sqrt(-delta);
    const double slow = std::exp(-stiffness / (beta + gamma) * t);
    const double fast = std::exp(-2 * gamma * t);
    // expm1 keeps the digits of 1 − e^(−2γ·t) when γ·t is small, where a plain subtraction would
    // cancel them.
    return {slow * (1 + fast) / 2, slow * -std::expm1(-2 * gamma * t) / (2 * gamma)};
}

// sin(δ·t/2) / δ, t/2 at δ = 0.
double halfBeat(double delta, double t) {
    // Only an exact 0 needs its own case: for a tiny δ the sine equals its argument to rounding,
    // and the quotient already comes out as t/2.
    if (delta == 0) {
        return t / 2;
    }
    return std::sin(delta * t / 2) / delta;
}

void require(bool condition, const std::string& what) {
    if (!condition) {
        throw std::invalid_argument("ExactMotion::ExactMotion(): " + what);
    }
}

}  // namespace

ExactMotion::ExactMotion(int segmentCount, double segmentLength, double nodeMass, double nodeRadius,
                         double viscosity, double amplitude, double angFrequency,
                         std::vector<double> deflections, std::vector<double> velocities)
    : n(segmentCount) {
    // Checked before the count is cast to an unsigned size, where a negative one would turn into a
    // huge number.
    require(segmentCount >= 1 && segmentCount <= MAX_SEGMENTS,
            "The segment count " + std::to_string(segmentCount) + " is outside 1 to " +
                std::to_string(MAX_SEGMENTS) + ".");
    // A NaN fails these comparisons and is refused here; an infinity passes them and is caught by
    // the finiteness check below.
    require(segmentLength > 0 && nodeMass > 0 && nodeRadius > 0,
            "The segment length, the node mass or the node radius is not positive.");
    require(viscosity >= 0, "The viscosity is negative.");
    require(std::isfinite(segmentLength) && std::isfinite(nodeMass) && std::isfinite(nodeRadius) &&
                std::isfinite(viscosity) && std::isfinite(amplitude) && std::isfinite(angFrequency),
            "A parameter is not finite.");
    const std::size_t count = static_cast<std::size_t>(n);
    require(deflections.size() == count && velocities.size() == count,
            "The deflections and velocities must hold " + std::to_string(n) + " values each.");
    for (std::size_t i = 0; i < count; ++i) {
        require(std::isfinite(deflections[i]) && std::isfinite(velocities[i]),
                "A deflection or velocity is not finite.");
    }

    // A·sin(ω·t) = −A·sin(−ω·t)
    const double a = angFrequency < 0 ? -amplitude : amplitude;
    // With ω not negative, the sum Ω_k + ω that modal divides by is never smaller than Ω_k. For
    // example, A = 2 with ω = −3 becomes a = −2 with omega = 3.
    omega = std::abs(angFrequency);
    const double g = Coefficients::gravityOverLength(segmentLength);
    const double c1 = Coefficients::linearDragCoeff(viscosity, nodeRadius, nodeMass);
    beta = c1 / 2;

    const NormalModes modes(n, segmentLength);
    shapes = modes.eigenvectors();
    stiffness = g * modes.eigenvalues();

    // These are copies in Eigen's own storage, so the steady state can be subtracted in place.
    // Index i stands for node i + 1.
    Eigen::VectorXd x0 = Eigen::Map<const Eigen::VectorXd>(deflections.data(), n);
    Eigen::VectorXd v0 = Eigen::Map<const Eigen::VectorXd>(velocities.data(), n);
    // An undamped chain has no bounded steady state at a resonance, so that case takes the modal
    // force instead.
    if (c1 > 0) {
        // The free motion starts from the start less the steady state at 0, Im X and ω·Re X.
        const FrequencyResponse response(n, segmentLength, nodeMass, nodeRadius, viscosity, a);
        const std::vector<std::complex<double>> x = response.amplitudes(omega);
        steady.resize(n);
        for (int i = 0; i < n; ++i) {
            // x starts with the anchor at index 0, hence the shift by one.
            steady[i] = x[static_cast<std::size_t>(i) + 1];
            x0[i] -= steady[i].imag();
            v0[i] -= omega * steady[i].real();
        }
    } else {
        // The anchor pulls on node 1 alone, so row 0 of the shapes gives each mode's share of the
        // force.
        force = (g * n * a) * shapes.row(0).transpose();
    }
    // The shapes are orthonormal, so their transpose is their inverse. This has to come after the
    // steady state was taken off x0 and v0.
    start.noalias() = shapes.transpose() * x0;
    startRate.noalias() = shapes.transpose() * v0;
}

void ExactMotion::modal(double t, Eigen::VectorXd& q, Eigen::VectorXd& rate) const {
    q.resize(n);
    rate.resize(n);
    for (int k = 0; k < n; ++k) {
        const FreeParts p = freeParts(beta, stiffness[k], t);
        q[k] = start[k] * p.e + (startRate[k] + beta * start[k]) * p.f;
        rate[k] = startRate[k] * p.e - (beta * startRate[k] + stiffness[k] * start[k]) * p.f;
    }
    // With damping the driven part is not modal here: the callers add it per node.
    if (force.size() == 0) {
        return;
    }
    // At resonance with Ω = ω = f = 1, sum is 2 and beat is t/2, so q gains (sin t − t·cos t) / 2
    // and the rate gains its derivative, t·sin t / 2.
    for (int k = 0; k < n; ++k) {
        const double natural = std::sqrt(stiffness[k]);
        const double sum = natural + omega;
        const double beat = halfBeat(natural - omega, t);
        q[k] +=
            force[k] * (std::sin(natural * t) / natural - 2 * std::cos(sum * t / 2) * beat) / sum;
        rate[k] += 2 * force[k] * omega * std::sin(sum * t / 2) * beat / sum;
    }
}

std::vector<double> ExactMotion::deflections(double t) const {
    Eigen::VectorXd q;
    Eigen::VectorXd rate;
    modal(t, q, rate);
    const Eigen::VectorXd x = shapes * q;
    std::vector<double> out(x.data(), x.data() + n);
    if (steady.size() > 0) {
        // Im(X·e^{iω·t})
        const std::complex<double> phasor = std::polar(1.0, omega * t);
        // At t = 0 this adds back the Im X that the constructor subtracted, which returns the
        // given start up to rounding.
        for (int i = 0; i < n; ++i) {
            out[i] += (steady[i] * phasor).imag();
        }
    }
    return out;
}

std::vector<double> ExactMotion::velocities(double t) const {
    Eigen::VectorXd q;
    Eigen::VectorXd rate;
    modal(t, q, rate);
    const Eigen::VectorXd v = shapes * rate;
    std::vector<double> out(v.data(), v.data() + n);
    if (steady.size() > 0) {
        // Im(iω·X·e^{iω·t}) = ω·Re(X·e^{iω·t})
        const std::complex<double> phasor = std::polar(1.0, omega * t);
        for (int i = 0; i < n; ++i) {
            out[i] += omega * (steady[i] * phasor).real();
        }
    }
    return out;
}

}  // namespace zv
