#pragma once
// Energy bookkeeping of the driven chain, from states sampled along one run.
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
// So balance = (T + U) − W_driver + L_linear + L_quadratic keeps its first value exactly along
// the true motion; along an integrated one it moves by the integration error and by the error
// of the quadrature below.
//
// Quadrature. Each power P is integrated between successive samples a and b, Δ = b − a, by the
// trapezoid rule with its end correction (exact for cubics),
//   ∫ P dt ≈ Δ/2·(P_a + P_b) + Δ²/12·(P'_a − P'_b),   error −Δ⁵/720·P''''(ξ),
// P' being formed from the accelerations that the chain equations give for the sample. For a
// component of P at frequency Ω the plain trapezoid misses a fraction 1 − (θ/2)·cot(θ/2) of the
// interval's integral, θ = Ω·Δ: at the display's 33 ms and Ω = 40 rad/s (a driver at 20 rad/s)
// that is 15 %, while the corrected rule misses 0.5 %. Samples may come at any spacing: every
// integration step (then the quadrature error lies far below the integrator's) or the
// display's ticks, whose states the updater reads anyway; each sample costs O(n).
//
// An EnergyBalance belongs to one thread (the one sampling); it takes no lock.

#include <stdexcept>
#include <string>
#include <vector>

#include "numerics/pendulum_ode.h"
#include "run/chain_parameters.h"

namespace zv {

class EnergyBalance {
public:
    // In joules, at the latest sample's time in seconds. Before any sample everything is 0.
    struct Energies {
        double time = 0;
        double kinetic = 0;
        double potential = 0;
        double total = 0;  // kinetic + potential
        // Since the first sample: the work the driver did on the chain and the energy each drag
        // took from it.
        double driverWork = 0;
        double linearDragLoss = 0;
        double quadraticDragLoss = 0;
        double balance = 0;  // total − driverWork + linearDragLoss + quadraticDragLoss
    };

    // Throws std::invalid_argument unless the segment count is at least 1 and the segment
    // length and node mass are positive.
    explicit EnergyBalance(const ChainParameters& parameters);

    const ChainParameters& parameters() const { return params; }

    // Forgets every sample: the next one starts the accumulation anew (a fresh run).
    void reset();
    bool hasSamples() const { return sampled; }
    const Energies& energies() const { return current; }
    // The latest sample's state, widened to double; empty before any sample.
    const std::vector<double>& latestState() const { return state; }

    // Takes the state at time t of the chain's layout (x_0 … x_n, then v_0 … v_n; v_0 is not
    // read) and accumulates the work and losses since the previous sample. Times should grow along
    // one run; a sample at the previous time adds nothing. Throws std::invalid_argument if the
    // state's length is not 2·(n + 1).
    template <typename T>
    const Energies& addSample(double t, const std::vector<T>& y) {
        const std::size_t n = static_cast<std::size_t>(params.segmentCount);
        if (y.size() != 2 * (n + 1)) {
            throw std::invalid_argument("EnergyBalance::addSample(): The state has " +
                                        std::to_string(y.size()) + " entries instead of " +
                                        std::to_string(2 * (n + 1)) + ".");
        }
        state.assign(y.begin(), y.end());
        return addWidenedSample(t);
    }

private:
    // The powers at one sample and their time derivatives.
    struct Powers {
        double driver = 0;
        double linear = 0;
        double quadratic = 0;
        double driverRate = 0;
        double linearRate = 0;
        double quadraticRate = 0;
    };

    const Energies& addWidenedSample(double t);

    ChainParameters params;
    PendulumODEFun<double> equation;  // gives the accelerations for the powers' derivatives
    std::vector<double> state;        // the latest sample in double
    std::vector<double> rate;         // the equation's right-hand side at it
    Energies current;
    Powers previous;
    bool sampled = false;
};

}  // namespace zv
