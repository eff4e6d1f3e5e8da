#pragma once
// The chain's equations of motion, linearised for small deflections: n equal point masses on n
// equal massless segments hanging from a sideways-driven anchor, each node slowed by viscous
// (linear) and pressure (quadratic) drag.
//
// State for n segments, length 2·(n + 1): x_0 … x_n, then v_0 … v_n, index 0 being the anchor.
// The anchor's velocity entry v_0 is carried along but no equation reads it.
//
// Every intermediate of the right-hand side is held in T, in the order written, so that a step
// is reproducible bit for bit in each precision.

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "numerics/chain_coefficients.h"
#include "numerics/instruction_set.h"
#include "numerics/ode.h"
#include "numerics/vector_math.h"

namespace zv {

template <typename T>
class PendulumODEFun : public ODEFun<T> {
public:
    // The constants and coefficients come from ChainCoefficients<T>.
    static constexpr T GRAVITY = ChainCoefficients<T>::GRAVITY;
    static constexpr T SPHERE_DRAG_COEFF = ChainCoefficients<T>::SPHERE_DRAG_COEFF;

    PendulumODEFun(T segmentLength, T nodeMass, T nodeRadius, T angFrequency, T amplitude,
                   T viscosity, T density)
        : gravityOverLength(static_cast<T>(ChainCoefficients<T>::gravityOverLength(segmentLength))),
          angFrequency(angFrequency),
          amplitude(amplitude),
          linearDragCoeff(static_cast<T>(
              ChainCoefficients<T>::linearDragCoeff(viscosity, nodeRadius, nodeMass))),
          quadraticDragCoeff(static_cast<T>(
              ChainCoefficients<T>::quadraticDragCoeff(nodeRadius, density, nodeMass))) {}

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

    // operator()'s bits, every entry written once, in loops the compiler vectorises (for the
    // widest instructions the processor has where the chain is long).
    void evaluate(T t, const T* y, std::size_t size, T* out) const override {
        const std::size_t n = size / 2 - 1;
        if (n > static_cast<std::size_t>(MAX_FAST_SEGMENTS)) {
            ODEFun<T>::evaluate(t, y, size, out);
            return;
        }
        runWidest(size, [&] { evaluateChain(t, static_cast<int>(n), y, out); });
    }

    const T gravityOverLength;   // G = 9.81 / L
    const T angFrequency;        // ω of the driver
    const T amplitude;           // A of the driver
    const T linearDragCoeff;     // c1 = μ·π·r·r / m: viscous drag per unit mass and speed
    const T quadraticDragCoeff;  // c2 = r·Cq·r·ρ / m: ½·Cd·ρ·π·r² / m

private:
    // D(v) = c1·v + c2·|v|·v: its sign is v's.
    T drag(T v) const {
        const T s = v < T(0) ? -quadraticDragCoeff : quadraticDragCoeff;
        return (s * v + linearDragCoeff) * v;
    }

    // evaluate reads the integer weights from tables built at compile time instead of
    // converting them in its loop; beyond this many segments it takes operator() itself.
    static constexpr int MAX_FAST_SEGMENTS = 256;

    // DESCENDING[j] = M − j and CENTRES[j] = 2·(M − j) + 1 as T, M = MAX_FAST_SEGMENTS: row i of
    // n segments finds n − i at index M − n + i, so each weight is a contiguous load. They are
    // the same T as the integers converted, being exact.
    static constexpr auto weightTable(bool centres) {
        std::array<T, MAX_FAST_SEGMENTS + 1> w{};
        for (int j = 0; j <= MAX_FAST_SEGMENTS; ++j) {
            const int below = MAX_FAST_SEGMENTS - j;
            w[j] = static_cast<T>(centres ? 2 * below + 1 : below);
        }
        return w;
    }
    static constexpr std::array<T, MAX_FAST_SEGMENTS + 1> DESCENDING = weightTable(false);
    static constexpr std::array<T, MAX_FAST_SEGMENTS + 1> CENTRES = weightTable(true);

    // The rows of operator(), in its order, over raw arrays that do not overlap.
    void evaluateChain(T t, int n, const T* __restrict y, T* __restrict r) const {
        const T* const x = y;
        const T* const v = y + n + 1;
        T* const accel = r + n + 1;
        const T* const below = DESCENDING.data() + (MAX_FAST_SEGMENTS - n);  // below[i] = n − i
        const T* const centre = CENTRES.data() + (MAX_FAST_SEGMENTS - n);
        const T g = gravityOverLength;
        const T c1 = linearDragCoeff;
        const T c2 = quadraticDragCoeff;

        r[0] = amplitude * angFrequency * std::cos(angFrequency * t);
        for (int i = 1; i <= n; ++i) {
            r[i] = v[i];
        }
        accel[0] = T(0);
        for (int i = 1; i < n; ++i) {
            // above = n − i + 1 = below[i − 1]
            const T s = v[i] < T(0) ? -c2 : c2;
            const T drag = (s * v[i] + c1) * v[i];
            accel[i] =
                g * (below[i - 1] * x[i - 1] + below[i] * x[i + 1] - centre[i] * x[i]) - drag;
        }
        accel[n] = g * (x[n - 1] - x[n]) - drag(v[n]);
    }
};

}  // namespace zv
