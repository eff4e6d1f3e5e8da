/*
 * Keeps running integrals of the three powers. The header's templates copy each state into `last`
 * before calling the methods here, so begin() must precede the points. at() corrects a copy of the
 * sums, so it can be called between points without disturbing them.
 */
#include "run/energy_account.h"

namespace zv {

EnergyAccount::EnergyAccount(const ChainParameters& parameters) : chainEnergy(parameters) {}

void EnergyAccount::beginWidened(double t) {
    lastTime = t;
    startPowers = chainEnergy.powersWithRates(t, last.data());
    lastPowers = startPowers;
    step = 0;
    trapezoid = {};
}

void EnergyAccount::addWidenedPoint(double t) {
    const ChainEnergy::Powers p = chainEnergy.powers(t, last.data());
    const double h = t - lastTime;
    // Only the first interval sets the step, and at() applies it to the whole sum, so later points
    // must keep the same spacing.
    if (step == 0) {
        step = h;
    }
    // Δ/2·(P_a + P_b)
    trapezoid.driverWork += h / 2 * (lastPowers.driver + p.driver);
    trapezoid.linearDragLoss += h / 2 * (lastPowers.linear + p.linear);
    trapezoid.quadraticDragLoss += h / 2 * (lastPowers.quadratic + p.quadratic);
    lastPowers = p;
    lastTime = t;
}

RunWork EnergyAccount::at(double t, const std::vector<double>& shown) {
    // Evaluated afresh because lastPowers has zero rates once a point was added.
    const ChainEnergy::Powers q = chainEnergy.powersWithRates(lastTime, last.data());
    // Up to the last point: the trapezoid sums and the end corrections Δ²/12·(P'_0 − P'_K).
    const double c = step * step / 12;
    RunWork w = trapezoid;
    w.driverWork += c * (startPowers.driverRate - q.driverRate);
    w.linearDragLoss += c * (startPowers.linearRate - q.linearRate);
    w.quadraticDragLoss += c * (startPowers.quadraticRate - q.quadraticRate);
    const double h = lastTime - t;
    if (h > 0) {
        // Less ∫_t^{last} P dt ≈ h/2·(P_t + P_last) + h²/12·(P'_t − P'_last).
        const ChainEnergy::Powers p = chainEnergy.powersWithRates(t, shown.data());
        const auto integral = [h](double pa, double pb, double ra, double rb) {
            // For P = t² from 0 to 1 this gives 1/2 + (0 − 2)/12 = 1/3, the exact integral.
            return h / 2 * (pa + pb) + h * h / 12 * (ra - rb);
        };
        w.driverWork -= integral(p.driver, q.driver, p.driverRate, q.driverRate);
        w.linearDragLoss -= integral(p.linear, q.linear, p.linearRate, q.linearRate);
        w.quadraticDragLoss -= integral(p.quadratic, q.quadratic, p.quadraticRate, q.quadraticRate);
    }
    return w;
}

}  // namespace zv
