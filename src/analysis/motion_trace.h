#pragma once
// The recent motion of a RunDriver's runs: follows each run as a RunListener and keeps the
// deflections of every node over the last WINDOW seconds of run time, so that a viewer can draw
// the driver's (the anchor's) and any node's deflection against time, and pick another node
// without losing the history.
//
// Storage is a ring of at most CAPACITY states, allocated once per fresh start: a tick copies
// n + 1 numbers and allocates nothing. States older than WINDOW before the latest are dropped;
// at the frame rate CAPACITY holds the window at down to an eighth of real time.
//
// Threads and locks:
// - runStarted and stateShown come from the RunDriver, under its runMutex (GUI thread and
//   updater thread), never together.
// - setNode, node and snapshot come from the viewer, on any thread.
// - mutex guards every member; a tick holds it for its copy alone, snapshot for its copy of the
//   two series.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "run/run_listener.h"

namespace zv {

class MotionTrace : public RunListener {
public:
    static constexpr double WINDOW = 10.0;  // s of run time
    static constexpr std::size_t CAPACITY = 4096;

    // What a viewer draws, copied out at once.
    struct Snapshot {
        std::uint64_t version = 0;       // grows with every change; redraw only when it moved
        int node = 0;                    // the node of `deflection`, within the run's chain
        std::vector<double> time;        // s, oldest first
        std::vector<double> anchor;      // the driver's deflection x_0, m
        std::vector<double> deflection;  // the node's, m
    };

    // The node whose deflection the snapshot carries, from 1; clamped to the run's bottom node.
    void setNode(int node);
    int node() const;

    // Fills out unless out.version is already current; returns whether it changed out.
    bool snapshot(Snapshot& out) const;

    void runStarted(const RunSetup& setup) override;
    void stateShown(double t, const std::vector<double>& state) override;

private:
    // Under mutex: appends x_0 … x_n of the state, dropping what left the window.
    void appendLocked(double t, const double* deflections);

    mutable std::mutex mutex;
    int picked = 1;
    std::size_t width = 0;       // n + 1 numbers per state; 0 before any start
    std::vector<double> times;   // ring of CAPACITY
    std::vector<double> values;  // ring of CAPACITY states, width numbers each
    std::size_t first = 0;       // oldest state's slot
    std::size_t count = 0;
    std::uint64_t version = 0;
};

}  // namespace zv
