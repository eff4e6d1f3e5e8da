/*
 * Computes energies and powers from one raw state array, which it leaves unchanged. The array is
 * split at n + 1, positions first and velocities after, with the anchor at index 0 of both halves.
 * Sums over nodes start at 1, and the anchor's velocity comes from the parameters instead.
 * powersWithRates() completes the result of powers() with derivatives taken from the equation's
 * accelerations.
 */
#include "run/chain_energy.h"

#include <cmath>
#include <cstddef>

namespace zv {

ChainEnergy::ChainEnergy(const ChainParameters& parameters)
    : params(parameters),
      equation(parameters.segmentLength, parameters.nodeMass, parameters.nodeRadius,
               parameters.angFrequency, parameters.amplitude, parameters.viscosity,
               parameters.density) {}

double ChainEnergy::kinetic(const double* y) const {
    const int n = params.segmentCount;
    // With n = 2 the state has six values: v points at y[3], and the loop reads y[4] and y[5].
    const double* const v = y + n + 1;
    double speedSq = 0;  // Σ v_i²
    for (int i = 1; i <= n; ++i) {
        speedSq += v[i] * v[i];
    }
    return 0.5 * params.nodeMass * speedSq;
}

double ChainEnergy::potential(const double* y) const {
    const int n = params.segmentCount;
    double stretch = 0;  // Σ (n − j + 1)·(x_{j−1} − x_j)²
    for (int i = 1; i <= n; ++i) {
        const double d = y[i - 1] - y[i];
        // The top segment weighs most, as it carries all n nodes. For n = 2 and positions 0, 1, 3
        // the sum is 2·1 + 1·4 = 6.
        stretch += static_cast<double>(n - i + 1) * d * d;
    }
    return 0.5 * params.nodeMass * params.gravityOverLength() * stretch;
}

ChainEnergy::Powers ChainEnergy::powers(double t, const double* y) const {
    const int n = params.segmentCount;
    const double m = params.nodeMass;
    const double* const x = y;
    const double* const v = y + n + 1;
    double speedSq = 0;    // Σ v_i²
    double speedCube = 0;  // Σ |v_i|³
    for (int i = 1; i <= n; ++i) {
        const double sq = v[i] * v[i];
        speedSq += sq;
        speedCube += std::abs(v[i]) * sq;
    }
    Powers p;
    // P_driver = m·G·n·(x_0 − x_1)·u
    p.driver = m * params.gravityOverLength() * n * (x[0] - x[1]) * params.anchorVelocity(t);
    // P_linear = m·c1·Σ v², P_quadratic = m·c2·Σ |v|³
    p.linear = m * params.linearDragCoeff() * speedSq;
    p.quadratic = m * params.quadraticDragCoeff() * speedCube;
    return p;
}

ChainEnergy::Powers ChainEnergy::powersWithRates(double t, const double* y) {
    const int n = params.segmentCount;
    const double m = params.nodeMass;
    const std::size_t size = 2 * (static_cast<std::size_t>(n) + 1);
    // Into a kept array: the same values as equation(t, y), without an allocation a state.
    rate.resize(size);
    equation.evaluate(t, y, size, rate.data());
    const double* const x = y;
    const double* const v = y + n + 1;
    const double* const a = rate.data() + n + 1;
    double speedAccel = 0;     // Σ v_i·a_i
    double absSpeedAccel = 0;  // Σ |v_i|·v_i·a_i
    for (int i = 1; i <= n; ++i) {
        speedAccel += v[i] * a[i];
        // The sign of v must survive: v = −2 with a = 1 adds −4, so |v|³ falls while the node
        // slows.
        absSpeedAccel += std::abs(v[i]) * v[i] * a[i];
    }
    Powers p = powers(t, y);
    // P'_driver = m·G·n·((u − v_1)·u + (x_0 − x_1)·u')
    const double u = params.anchorVelocity(t);
    const double du = params.anchorAcceleration(t);
    // The top stretch changes at u − v[1], since x_0 moves at the prescribed u.
    p.driverRate = m * params.gravityOverLength() * n * ((u - v[1]) * u + (x[0] - x[1]) * du);
    // P'_linear = 2·m·c1·Σ v·a, P'_quadratic = 3·m·c2·Σ |v|·v·a
    p.linearRate = 2 * m * params.linearDragCoeff() * speedAccel;
    p.quadraticRate = 3 * m * params.quadraticDragCoeff() * absSpeedAccel;
    return p;
}

}  // namespace zv
