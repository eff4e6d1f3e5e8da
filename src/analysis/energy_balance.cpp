/*
 * Keeps the running energy account of a driven chain from successive states. Both ways in store
 * the state and end in settle, which recomputes the energies from it and then the balance. They
 * differ in where work and losses come from: addAccounted overwrites the totals with the run's
 * own, while addWidenedSample adds the integral since the previous sample.
 */
#include "analysis/energy_balance.h"

#include <cmath>

namespace zv {

namespace {

// Runs while params is initialised, ahead of chainEnergy, so bad parameters throw first. The
// negated comparisons refuse NaN too.
const ChainParameters& checked(const ChainParameters& p) {
    if (p.segmentCount < 1 || !(p.segmentLength > 0) || !(p.nodeMass > 0)) {
        throw std::invalid_argument(
            "EnergyBalance::EnergyBalance(): A chain needs a segment or more, of positive "
            "length, and nodes of positive mass.");
    }
    return p;
}

}  // namespace

EnergyBalance::EnergyBalance(const ChainParameters& parameters)
    : params(checked(parameters)), chainEnergy(parameters) {}

void EnergyBalance::reset() {
    current = Energies{};
    previous = ChainEnergy::Powers{};
    state.clear();
    sampled = false;
}

const EnergyBalance::Energies& EnergyBalance::addAccounted(double t, const std::vector<double>& y,
                                                           const RunWork& work) {
    checkSize(y.size());
    state = y;
    current.driverWork = work.driverWork;
    current.linearDragLoss = work.linearDragLoss;
    current.quadraticDragLoss = work.quadraticDragLoss;
    settle(t);
    sampled = true;
    return current;
}

const EnergyBalance::Energies& EnergyBalance::addWidenedSample(double t) {
    const ChainEnergy::Powers p = chainEnergy.powersWithRates(t, state.data());
    if (sampled) {
        // ∫ P dt ≈ Δ/2·(P_a + P_b) + Δ²/12·(P'_a − P'_b)
        const double h = t - current.time;
        // Exact for P = t² from 0 to 1: 1/2·(0 + 1) + 1/12·(0 − 2) = 1/3.
        const auto integral = [h](double pa, double pb, double ra, double rb) {
            return h / 2 * (pa + pb) + h * h / 12 * (ra - rb);
        };
        current.driverWork +=
            integral(previous.driver, p.driver, previous.driverRate, p.driverRate);
        current.linearDragLoss +=
            integral(previous.linear, p.linear, previous.linearRate, p.linearRate);
        current.quadraticDragLoss +=
            integral(previous.quadratic, p.quadratic, previous.quadraticRate, p.quadraticRate);
    }
    // Must follow the integrals, since it overwrites the time that h is measured from.
    settle(t);
    previous = p;
    sampled = true;
    return current;
}

void EnergyBalance::settle(double t) {
    current.time = t;
    current.kinetic = chainEnergy.kinetic(state.data());
    current.potential = chainEnergy.potential(state.data());
    current.total = current.kinetic + current.potential;
    // Losses count as positive, so accurate accounting keeps this at the starting energy.
    current.balance =
        current.total - current.driverWork + current.linearDragLoss + current.quadraticDragLoss;
}

}  // namespace zv
