#pragma once
// Energy bookkeeping of the driven chain, from states along one run: the energies and the
// powers of ChainEnergy (which sets out the mathematics), and either the run's own account of
// the driver's work and the losses (addAccounted, as the run hands it with each state shown) or
// their quadrature between the samples given (addSample).
//
// Quadrature. Each power P is integrated between successive samples a and b, Δ = b − a, by the
// trapezoid rule with its end correction (exact for cubics),
//   ∫ P dt ≈ Δ/2·(P_a + P_b) + Δ²/12·(P'_a − P'_b),   error −Δ⁵/720·P''''(ξ),
// P' being formed from the accelerations that the chain equations give for the sample. For a
// component of P at frequency Ω the plain trapezoid misses a fraction 1 − (θ/2)·cot(θ/2) of the
// interval's integral, θ = Ω·Δ: at the display's 33 ms and Ω = 40 rad/s (a driver at 20 rad/s)
// that is 15 %, while the corrected rule misses 0.5 %. The error grows as Δ⁴, and once a sample
// spans a good part of a period (a display tick spans 0.27 s of run time at 8× speed) it is of
// no use: so the run accounts the work along every integrated point instead (EnergyAccount),
// and addSample serves states that come without that account. Each sample costs O(n).
//
// An EnergyBalance belongs to one thread (the one sampling); it takes no lock.

#include <stdexcept>
#include <string>
#include <vector>

#include "run/chain_energy.h"
#include "run/chain_parameters.h"
#include "run/run_work.h"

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
        checkSize(y.size());
        state.assign(y.begin(), y.end());
        return addWidenedSample(t);
    }

    // Takes the state at time t with the run's own account of the work and the losses up to
    // it; the energies are the state's, the work and losses the account's. Throws as addSample.
    const Energies& addAccounted(double t, const std::vector<double>& y, const RunWork& work);

private:
    void checkSize(std::size_t size) const {
        const std::size_t n = static_cast<std::size_t>(params.segmentCount);
        if (size != 2 * (n + 1)) {
            throw std::invalid_argument("EnergyBalance::addSample(): The state has " +
                                        std::to_string(size) + " entries instead of " +
                                        std::to_string(2 * (n + 1)) + ".");
        }
    }

    const Energies& addWidenedSample(double t);
    // The latest state's energies and the balance with the work and losses as they stand.
    void settle(double t);

    ChainParameters params;
    ChainEnergy chainEnergy;
    std::vector<double> state;  // the latest sample in double
    Energies current;
    ChainEnergy::Powers previous;
    bool sampled = false;
};

}  // namespace zv
