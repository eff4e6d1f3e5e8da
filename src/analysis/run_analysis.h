#pragma once
// The live analysis of a RunDriver's runs: follows each run as a RunListener, feeds its initial
// state and every state shown to an EnergyBalance (with the run's own account of the work and
// the losses when the run hands one, stateAccounted; integrating them between the states
// otherwise, stateShown), projects the states on the normal modes, and
// keeps what a viewer draws: the latest energies, a bounded history of them against run time,
// and the energy per mode.
//
// The balance counts from the run's start whether a viewer watches or not, so that a view opened
// during a run (or a pause) shows the true balance: the energies and their history cost a few
// hundred operations a tick at 128 segments. Only the modal projection, O(n²), waits for an
// active viewer; activation projects the latest state at once.
//
// Threads and locks:
// - runStarted and stateShown (or stateAccounted) come from the RunDriver, under its runMutex
//   (GUI thread and updater thread), never together.
// - setActive, isActive and snapshot come from the viewer, on any thread.
// - mutex guards every member; snapshot copies under it and the tick's arithmetic runs under it
//   too (well under a millisecond at 128 segments), so a viewer never sees a half-updated sample.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "analysis/energy_balance.h"
#include "analysis/normal_modes.h"
#include "run/run_listener.h"

namespace zv {

class RunAnalysis : public RunListener {
public:
    // Samples kept for the chart. When the history fills, every other sample is dropped and
    // from then on only every other state is kept, so the history spans the whole run at a
    // resolution that halves as the run doubles: 2048 samples are the first 68 s of ticks at
    // 30 per second, and a chart wider than that has no more pixels to show.
    static constexpr std::size_t HISTORY_LIMIT = 2048;

    // What a viewer draws, copied out at once.
    struct Snapshot {
        // Grows with every change; a viewer redraws only when it moved.
        std::uint64_t version = 0;
        // Counts fresh starts; a change tells the viewer that the history began anew.
        std::uint64_t accounting = 0;
        bool hasSamples = false;
        EnergyBalance::Energies current;
        std::vector<EnergyBalance::Energies> history;  // oldest first
        std::vector<double> modeEnergies;              // J, mode 0 (lowest) first
    };

    RunAnalysis() = default;

    // An inactive analysis keeps the balance but leaves the energy per mode as it was.
    void setActive(bool active);
    bool isActive() const;

    // Fills out with the current state unless out.version is already current; returns whether
    // it changed out.
    bool snapshot(Snapshot& out) const;

    void runStarted(const RunSetup& setup) override;
    void stateShown(double t, const std::vector<double>& state) override;
    void stateAccounted(double t, const std::vector<double>& state, const RunWork& work) override;

private:
    // Under mutex: whether the state belongs to the run's chain and is finite.
    bool acceptsLocked(const std::vector<double>& state) const;
    // Under mutex: a fresh accounting with the run's chain.
    void beginAccountingLocked();
    // Under mutex: takes a state of the run's chain into the balance, the history and, while
    // active, the energy per mode.
    void accountLocked(double t, const std::vector<double>& state,
                       const std::optional<RunWork>& work = std::nullopt);
    // Under mutex: the energy per mode of the latest state accounted.
    void projectLatestLocked();
    // Under mutex: forgets the samples published, for a new history.
    void clearPublishedLocked();
    // Under mutex: appends the latest energies to the history, thinning it when full.
    void recordLocked();

    mutable std::mutex mutex;
    bool active = false;
    std::optional<RunSetup> setup;             // of the latest fresh start, if any
    std::optional<EnergyBalance> balance;      // the current run's accounting
    std::unique_ptr<const NormalModes> modes;  // kept while the chain's count and length stay
    std::size_t stride = 1;                    // record every stride-th state
    std::size_t sinceRecorded = 0;             // states shown since the last one recorded
    Snapshot published;                        // what snapshot copies
};

}  // namespace zv
