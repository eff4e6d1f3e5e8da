#include "analysis/run_analysis.h"

#include <cmath>

namespace zv {

void RunAnalysis::setActive(bool value) {
    std::lock_guard lock(mutex);
    if (value && !active.load(std::memory_order_relaxed)) {
        // Whatever happened while inactive went unaccounted.
        accountingStale = true;
    }
    active.store(value, std::memory_order_relaxed);
}

bool RunAnalysis::snapshot(Snapshot& out) const {
    std::lock_guard lock(mutex);
    if (out.version == published.version) {
        return false;
    }
    out = published;
    return true;
}

void RunAnalysis::runStarted(const RunSetup& runSetup) {
    // Kept even while inactive (a copy of a few numbers, once a run), so that an activation
    // during the run can begin its accounting.
    std::lock_guard lock(mutex);
    setup = runSetup;
    accountingStale = true;
    // The previous run's numbers are not this one's.
    clearPublishedLocked();
}

void RunAnalysis::stateShown(double t, const std::vector<double>& state) {
    if (!active.load(std::memory_order_relaxed)) {
        return;
    }
    std::lock_guard lock(mutex);
    const std::size_t size =
        setup ? 2 * (static_cast<std::size_t>(setup->chain.segmentCount) + 1) : 0;
    // No start seen (activated during a run begun while inactive), or a state of another
    // chain: nothing to account it against.
    if (state.size() != size) {
        return;
    }
    // A diverged run shows its last finite state; the accounting stops there.
    for (const double value : state) {
        if (!std::isfinite(value)) {
            return;
        }
    }
    if (accountingStale) {
        beginAccountingLocked();
    }
    const ChainParameters& chain = setup->chain;
    published.current = balance->addSample(t, state);
    const NormalModes::ModalState modal =
        modes->project(state, chain.anchorVelocity(t), chain.nodeMass);
    published.modeEnergies.assign(modal.energy.begin(), modal.energy.end());
    published.hasSamples = true;
    if (published.history.empty() || ++sinceRecorded >= stride) {
        recordLocked();
    }
    ++published.version;
}

void RunAnalysis::beginAccountingLocked() {
    const ChainParameters& chain = setup->chain;
    balance.emplace(chain);
    if (!modes || modes->segmentCount() != chain.segmentCount ||
        modes->segmentLength() != chain.segmentLength) {
        modes = std::make_unique<const NormalModes>(chain.segmentCount, chain.segmentLength);
    }
    stride = 1;
    sinceRecorded = 0;
    if (published.hasSamples) {
        clearPublishedLocked();
    }
    published.history.reserve(HISTORY_LIMIT);
    accountingStale = false;
}

void RunAnalysis::clearPublishedLocked() {
    published.history.clear();
    published.hasSamples = false;
    published.current = {};
    published.modeEnergies.clear();
    ++published.accounting;
    ++published.version;
}

void RunAnalysis::recordLocked() {
    sinceRecorded = 0;
    std::vector<EnergyBalance::Energies>& history = published.history;
    history.push_back(published.current);
    if (history.size() < HISTORY_LIMIT) {
        return;
    }
    // Keep the even entries: the spacing doubles and stays uniform, and the next one recorded
    // lies one old stride after the last one dropped.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < history.size(); i += 2) {
        history[kept++] = history[i];
    }
    history.resize(kept);
    sinceRecorded = stride;
    stride *= 2;
}

}  // namespace zv
