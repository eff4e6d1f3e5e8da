#pragma once
// Equations of motion of the driven chain pendulum in a fluid: n equal point masses on n equal
// massless segments below an anchor that the driver shakes horizontally, in the small-deflection
// (linearised) form, with a linear and a quadratic drag on every node.
//
// State for n segments, length 2·(n + 1): x_0 … x_n, then v_0 … v_n, index 0 being the anchor.
// The anchor's velocity entry v_0 is carried along but no equation reads it.
//
// Every intermediate of the right-hand side is held in T, in the order written, so that a step
// is reproducible bit for bit in each precision.

#include <cmath>
#include <cstddef>
#include <vector>

#include "numerics/ode.h"
#include "numerics/vector_math.h"

namespace zv {

template <typename T>
class PendulumODEFun : public ODEFun<T> {
public:
    // The decimal constants take the scalar type (9.81f is 9.8100004196167); pi stays double.
    static constexpr T GRAVITY = T(9.81);
    static constexpr T SPHERE_DRAG_COEFF = T(0.47);

    PendulumODEFun(T segmentLength, T nodeMass, T nodeRadius, T angFrequency, T amplitude,
                   T viscosity, T density)
        : gravityOverLength(static_cast<T>(static_cast<double>(GRAVITY) / segmentLength)),
          angFrequency(angFrequency),
          amplitude(amplitude),
          linearDragCoeff(static_cast<T>(static_cast<double>(viscosity) * math::PI * nodeRadius *
                                         nodeRadius / nodeMass)),
          quadraticDragCoeff(static_cast<T>(static_cast<double>(nodeRadius) * QUADRATIC_FACTOR *
                                            nodeRadius * density / nodeMass)) {}

    std::vector<T> operator()(T t, const std::vector<T>& y) const override {
        const std::size_t n = y.size() / 2 - 1;
        const T* const x = y.data();
        const T* const v = y.data() + n + 1;
        std::vector<T> r(y.size(), T(0));
        T* const accel = r.data() + n + 1;

        // The anchor follows x_0(0) + A·sin(ω·t).
        r[0] = amplitude * angFrequency * std::cos(angFrequency * t);

        // Segment j carries the nodes j … n, so its tension per unit mass is (n − j + 1)·9.81;
        // node i is pulled by segment i from above and segment i + 1 from below.
        for (std::size_t i = 1; i < n; ++i) {
            r[i] = v[i];
            const T above = static_cast<T>(n - i + 1);
            const T below = static_cast<T>(n - i);
            const T centre = static_cast<T>(2 * (n - i) + 1);
            accel[i] = gravityOverLength * (above * x[i - 1] + below * x[i + 1] - centre * x[i]) -
                       drag(v[i]);
        }
        // The bottom node has no segment below it.
        r[n] = v[n];
        accel[n] = gravityOverLength * (x[n - 1] - x[n]) - drag(v[n]);
        // accel[0], the anchor's velocity entry, stays 0.
        return r;
    }

    const T gravityOverLength;   // G = 9.81 / L
    const T angFrequency;        // ω of the driver
    const T amplitude;           // A of the driver
    const T linearDragCoeff;     // c1 = μ·π·r·r / m: viscous drag per unit mass and speed
    const T quadraticDragCoeff;  // c2 = r·Cq·r·ρ / m: ½·Cd·ρ·π·r² / m

private:
    // Cq = Cd·π / 2 with the drag coefficient of a sphere, Cd = 0.47 in T.
    static constexpr double QUADRATIC_FACTOR =
        static_cast<double>(SPHERE_DRAG_COEFF) * math::PI / 2;

    // D(v) = c1·v + c2·|v|·v, always opposing the motion.
    T drag(T v) const {
        const T s = v < T(0) ? -quadraticDragCoeff : quadraticDragCoeff;
        return (s * v + linearDragCoeff) * v;
    }
};

}  // namespace zv
