#pragma once
// The energies of the driven chain and the powers that change them, from one state of the
// chain's layout (x_0 … x_n, then v_0 … v_n; v_0 is not read), in double precision.
//
// The system is the n nodes; the anchor is not part of it: its motion is prescribed, so it
// carries no kinetic energy of the chain and acts as the driver. With u = A·ω·cos(ω·t) the
// anchor's velocity, G = 9.81 / L and drag coefficients c1, c2 as in the chain equations:
//   kinetic     T = ½·m·Σ_{i=1..n} v_i²
//   potential   U = ½·m·G·Σ_{j=1..n} (n − j + 1)·(x_{j−1} − x_j)²
//               (the tension (n − j + 1)·m·9.81 of segment j times its stretch, small deflections)
// The equations of motion give, since ∂U/∂x_0 = m·G·n·(x_0 − x_1) and the rows for the nodes
// are m·a_i = −∂U/∂x_i − m·D(v_i):
//   d(T + U)/dt = P_driver − P_linear − P_quadratic,
//   P_driver    = m·G·n·(x_0 − x_1)·u      (the pull the anchor needs against the top segment,
//                                           times the anchor's velocity)
//   P_linear    = m·c1·Σ v_i²
//   P_quadratic = m·c2·Σ |v_i|³.
// So total − W_driver + L_linear + L_quadratic keeps its first value exactly along the true
// motion. The run accounts the powers along every integrated point (EnergyAccount); the analysis
// also integrates them between sampled states (EnergyBalance).
//
// A ChainEnergy belongs to one thread: the powers' derivatives use a kept scratch array.

#include <vector>

#include "numerics/pendulum_ode.h"
#include "run/chain_parameters.h"

namespace zv {

class ChainEnergy {
public:
    // The powers at one state, in W, and, where asked for, their time derivatives.
    struct Powers {
        double driver = 0;
        double linear = 0;
        double quadratic = 0;
        double driverRate = 0;
        double linearRate = 0;
        double quadraticRate = 0;
    };

    // The parameters must describe a chain (at least one segment, positive length and mass).
    explicit ChainEnergy(const ChainParameters& parameters);

    const ChainParameters& parameters() const { return params; }

    // T and U of a state of the chain's layout.
    double kinetic(const double* y) const;
    double potential(const double* y) const;

    // The powers at run time t, without their derivatives (left 0): O(n), no equation.
    Powers powers(double t, const double* y) const;
    // With their derivatives, from the accelerations that the chain equations give.
    Powers powersWithRates(double t, const double* y);

private:
    ChainParameters params;
    PendulumODEFun<double> equation;  // the accelerations for the powers' derivatives
    std::vector<double> rate;         // the equation's right-hand side at the last state asked
};

}  // namespace zv
