#pragma once
// The physical parameters of one run of the chain, in double precision, with the coefficients
// that the chain equations derive from them, formed by the double-precision equations' own
// ChainCoefficients. A single-precision run rounds its own coefficients to float; the analysis
// keeps double, which differs from them by float rounding only.

#include <cmath>

#include "numerics/chain_coefficients.h"

namespace zv {

struct ChainParameters {
    using Coefficients = ChainCoefficients<double>;
    static constexpr double GRAVITY = Coefficients::GRAVITY;

    int segmentCount = 1;      // n
    double segmentLength = 1;  // L
    double nodeMass = 1;       // m
    double nodeRadius = 0;     // r
    double angFrequency = 0;   // ω of the driver
    double amplitude = 0;      // A of the driver
    double viscosity = 0;      // μ
    double density = 0;        // ρ

    // G = 9.81 / L
    double gravityOverLength() const { return Coefficients::gravityOverLength(segmentLength); }
    // c1 = μ·π·r·r / m: the linear drag per unit mass and unit speed.
    double linearDragCoeff() const {
        return Coefficients::linearDragCoeff(viscosity, nodeRadius, nodeMass);
    }
    // c2 = r·Cq·r·ρ / m: the quadratic drag per unit mass, ½·Cd·ρ·π·r² / m.
    double quadraticDragCoeff() const {
        return Coefficients::quadraticDragCoeff(nodeRadius, density, nodeMass);
    }

    // The anchor is driven, not free: its velocity is prescribed, A·ω·cos(ω·t), and its
    // acceleration −A·ω²·sin(ω·t). The state's anchor velocity entry is not this velocity.
    double anchorVelocity(double t) const {
        return amplitude * angFrequency * std::cos(angFrequency * t);
    }
    double anchorAcceleration(double t) const {
        return -amplitude * angFrequency * angFrequency * std::sin(angFrequency * t);
    }
};

}  // namespace zv
