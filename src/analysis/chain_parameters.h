#pragma once
// The physical parameters of one run of the chain, in double precision, with the coefficients
// that the chain equations derive from them, formed the way the double-precision equations form
// them. A single-precision run rounds its own coefficients to float; the analysis keeps double,
// which differs from them by float rounding only.

#include <cmath>

#include "numerics/vector_math.h"

namespace zv {

struct ChainParameters {
    static constexpr double GRAVITY = 9.81;
    // Cq = Cd·π / 2 with the drag coefficient of a sphere Cd = 0.47.
    static constexpr double QUADRATIC_FACTOR = 0.47 * math::PI / 2;

    int segmentCount = 1;      // n
    double segmentLength = 1;  // L
    double nodeMass = 1;       // m
    double nodeRadius = 0;     // r
    double angFrequency = 0;   // ω of the driver
    double amplitude = 0;      // A of the driver
    double viscosity = 0;      // μ
    double density = 0;        // ρ

    // G = 9.81 / L
    double gravityOverLength() const { return GRAVITY / segmentLength; }
    // c1 = μ·π·r·r / m: the linear drag per unit mass and unit speed.
    double linearDragCoeff() const {
        return viscosity * math::PI * nodeRadius * nodeRadius / nodeMass;
    }
    // c2 = r·Cq·r·ρ / m: the quadratic drag per unit mass, ½·Cd·ρ·π·r² / m.
    double quadraticDragCoeff() const {
        return nodeRadius * QUADRATIC_FACTOR * nodeRadius * density / nodeMass;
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
