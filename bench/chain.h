#pragma once
// The workload every benchmark integrates: a deflected chain, driven at its anchor, in a fluid
// with both drag terms, at the finest step the panel offers.

#include <cmath>
#include <cstddef>
#include <vector>

#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"
#include "numerics/vector_math.h"

namespace zv::bench {

constexpr int STEP_EXP = 16;

template <typename T>
T stepSize() {
    return std::ldexp(T(1), -STEP_EXP);
}

// Segment length 2, node mass 1 and radius 0.25, driven at ω = 20 with amplitude 0.05, in a
// fluid of viscosity 0.5 and density 1.2: every term of the equations is non-zero.
template <typename T>
PendulumODEFun<T> chainEquation() {
    return PendulumODEFun<T>(T(2), T(1), T(0.25), T(20), T(0.05), T(0.5), T(1.2));
}

// Nodes deflected along half a sine wave and a little noise-like ripple, so that the velocities
// soon take both signs and the drag takes both branches; velocities start at 0.
template <typename T>
std::vector<T> chainState(int segments) {
    std::vector<T> y(2 * (static_cast<std::size_t>(segments) + 1), T(0));
    for (int i = 1; i <= segments; ++i) {
        const double s = double(i) / segments;
        y[i] = static_cast<T>(0.3 * std::sin(math::PI * s) + 0.02 * std::sin(37.0 * s));
    }
    return y;
}

}  // namespace zv::bench
