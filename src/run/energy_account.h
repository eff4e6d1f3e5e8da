#pragma once
// The run's own account of the driver's work and the drag losses (see ChainEnergy), integrated
// along every point the integration makes, so that it does not depend on how far apart the
// states shown lie (a display tick spans 0.27 s of run time at 8× speed).
//
// Quadrature. The points come one step Δ apart. Each power is summed by the trapezoid rule from
// point to point; the composite rule with its end corrections,
//   ∫ P dt ≈ Σ Δ/2·(P_k + P_{k+1}) + Δ²/12·(P'_0 − P'_K),
// is the sum of the corrected trapezoid Δ/2·(P_a + P_b) + Δ²/12·(P'_a − P'_b) over every step
// (the corrections telescope), exact for cubics, its error −Δ⁴/720·(P'''_K − P'''_0) at most:
// far below the integrator's. A point costs O(n) without the equation; only the two ends need
// the accelerations. A state shown at t lies between the last two points (linear interpolation);
// the account is the one at the last point less the corrected trapezoid from t to it.
//
// A plain value on the consumer's thread: its owner (the run driver, under its run lock) makes
// every call.

#include <vector>

#include "run/chain_energy.h"
#include "run/chain_parameters.h"
#include "run/run_work.h"

namespace zv {

class EnergyAccount {
public:
    // The chain of the run; the account starts with begin().
    explicit EnergyAccount(const ChainParameters& parameters);

    // A fresh start at the run's initial point: nothing done yet.
    template <typename T>
    void begin(T t, const std::vector<T>& y) {
        last.assign(y.begin(), y.end());
        beginWidened(static_cast<double>(t));
    }

    // The next integrated point, one step after the previous one.
    template <typename T>
    void addPoint(T t, const std::vector<T>& y) {
        last.assign(y.begin(), y.end());
        addWidenedPoint(static_cast<double>(t));
    }

    // The account at the state `shown` at run time t, no later than the last point and no
    // earlier than the one before it.
    RunWork at(double t, const std::vector<double>& shown);

    // The chain's energies, for whoever holds the account.
    ChainEnergy& energy() { return chainEnergy; }

private:
    void beginWidened(double t);
    void addWidenedPoint(double t);

    ChainEnergy chainEnergy;
    std::vector<double> last;  // the last point's state, widened to double
    double lastTime = 0;
    ChainEnergy::Powers lastPowers;   // at the last point, without their derivatives
    ChainEnergy::Powers startPowers;  // at the run's start, with their derivatives
    double step = 0;                  // Δ, from the first step; 0 before it
    RunWork trapezoid;                // the plain trapezoid sums up to the last point
};

}  // namespace zv
