#include "analysis/run_analysis.h"

#include <algorithm>
#include <cmath>

#include "analysis/keep_every_other.h"

namespace zv {

void RunAnalysis::setActive(bool value) {
    std::lock_guard lock(mutex);
    if (value && !active) {
        // The energy per mode was left as it was while inactive.
        active = true;
        projectLatestLocked();
        return;
    }
    active = value;
}

bool RunAnalysis::isActive() const {
    std::lock_guard lock(mutex);
    return active;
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
    std::lock_guard lock(mutex);
    setup = runSetup;
    beginAccountingLocked();
    // The run's own start, before any tick: whatever the driver and the drag do up to the first
    // state shown counts too.
    const std::vector<double>& initial = setup->initialState;
    if (initial.size() == 2 * (static_cast<std::size_t>(setup->chain.segmentCount) + 1)) {
        accountLocked(0.0, initial);
    }
}

void RunAnalysis::stateShown(double t, const std::vector<double>& state) {
    std::lock_guard lock(mutex);
    if (acceptsLocked(state)) {
        accountLocked(t, state);
    }
}

void RunAnalysis::stateAccounted(double t, const std::vector<double>& state, const RunWork& work) {
    std::lock_guard lock(mutex);
    if (acceptsLocked(state)) {
        accountLocked(t, state, work);
    }
}

bool RunAnalysis::acceptsLocked(const std::vector<double>& state) const {
    const std::size_t size =
        setup ? 2 * (static_cast<std::size_t>(setup->chain.segmentCount) + 1) : 0;
    // No start seen, or a state of another chain: nothing to account it against.
    if (state.size() != size) {
        return false;
    }
    // A diverged run shows its last finite state; the accounting stops there.
    return std::all_of(state.begin(), state.end(), [](double v) { return std::isfinite(v); });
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
    // The previous run's numbers are not this one's.
    clearPublishedLocked();
    published.history.reserve(HISTORY_LIMIT);
}

void RunAnalysis::accountLocked(double t, const std::vector<double>& state,
                                const std::optional<RunWork>& work) {
    published.current =
        work ? balance->addAccounted(t, state, *work) : balance->addSample(t, state);
    if (active) {
        projectLatestLocked();
    }
    published.hasSamples = true;
    if (published.history.empty() || ++sinceRecorded >= stride) {
        recordLocked();
    }
    ++published.version;
}

void RunAnalysis::projectLatestLocked() {
    if (!balance || !balance->hasSamples()) {
        return;
    }
    const ChainParameters& chain = setup->chain;
    const double t = balance->energies().time;
    const NormalModes::ModalState modal =
        modes->project(balance->latestState(), chain.anchorVelocity(t), chain.nodeMass);
    published.modeEnergies.assign(modal.energy.begin(), modal.energy.end());
    ++published.version;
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
    keepEveryOther(history);
    sinceRecorded = stride;
    stride *= 2;
}

}  // namespace zv
