#pragma once
// The recent history of a RunDriver's runs, to copy out as CSV text: the run time and the
// deflection of every node, anchor first, at each state the update tick shows at a new run time,
// up to the last ten minutes of run time. A fresh start clears it; Stop keeps it, so the last run
// can still be copied.
//
// Threads: the update tick feeds it on the updater thread (as a RunListener), a start on the GUI
// thread clears it, and the GUI thread copies it out; `mutex` guards every member.

#include <deque>
#include <mutex>
#include <vector>

#include <QString>

#include "run/run_listener.h"

namespace zv {

class RunRecord : public RunListener {
public:
    // Run time kept, seconds: older states are dropped as new ones arrive.
    static constexpr double SPAN = 600.0;

    void runStarted(const RunSetup& setup) override;
    void stateShown(double t, const std::vector<double>& state) override;

    // The header row, "t (s),x0 (m),x1 (m),..." for nodes 0 to nodeCount - 1, with a line break.
    static QString header(int nodeCount);

    // True once a run has started.
    bool hasRun() const;
    // The header row of the last run's chain, then one row per state shown, oldest first, each
    // value in the run's precision (the shortest text that reads back to it); line breaks "\n".
    // Before any run, the empty string.
    QString csv() const;
    // A copy of the rows, oldest first: t, then x_0 … x_n (see RunReplay).
    std::deque<std::vector<double>> rowsCopy() const;

private:
    mutable std::mutex mutex;
    int nodeCount = 0;                     // of the last run's chain; 0 before any run
    bool single = false;                   // the last run was in single precision
    std::deque<std::vector<double>> rows;  // t, then x_0 … x_n
};

}  // namespace zv
