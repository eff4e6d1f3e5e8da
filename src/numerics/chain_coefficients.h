#pragma once
// The physical constants of the chain equations and the coefficients formed from them: the one
// place that the equations, the batched engine and the analysis take them from.
//
// The decimal constants take the scalar type T of the equations that use them (9.81f is
// 9.8100004196167), pi stays double; each coefficient is formed in double from the arguments
// widened from T, left to right as written, and the caller rounds it to T. The double instance
// gives the coefficients that the double-precision equations use and the analysis keeps.

#include "numerics/vector_math.h"

namespace zv {

template <typename T>
struct ChainCoefficients {
    static constexpr T GRAVITY = T(9.81);
    static constexpr T SPHERE_DRAG_COEFF = T(0.47);
    // Cq = Cd·π / 2 with the drag coefficient of a sphere Cd in T.
    static constexpr double QUADRATIC_FACTOR =
        static_cast<double>(SPHERE_DRAG_COEFF) * math::PI / 2;

    // G = 9.81 / L
    static constexpr double gravityOverLength(double segmentLength) {
        return static_cast<double>(GRAVITY) / segmentLength;
    }
    // c1 = μ·π·r·r / m: the viscous drag per unit mass and unit speed.
    static constexpr double linearDragCoeff(double viscosity, double nodeRadius, double nodeMass) {
        return viscosity * math::PI * nodeRadius * nodeRadius / nodeMass;
    }
    // c2 = r·Cq·r·ρ / m: the quadratic drag per unit mass, ½·Cd·ρ·π·r² / m.
    static constexpr double quadraticDragCoeff(double nodeRadius, double density, double nodeMass) {
        return nodeRadius * QUADRATIC_FACTOR * nodeRadius * density / nodeMass;
    }
};

}  // namespace zv
