#pragma once
// What the run is doing, as the status readout tells the user: a snapshot that the RunDriver
// assembles under its locks and hands out by value.

#include <QString>

namespace zv {

struct RunStatus {
    enum class State { Stopped, Running, Paused };

    State state = State::Stopped;
    float time = 0.0f;  // s, the run time of the chain shown
    // Run seconds per wall second lately: 1 while the run keeps up with the wall clock, less in
    // slow motion, when the integration cannot deliver the states in time.
    float realTimeFactor = 1.0f;
    bool slowMotion = false;
    double timeScale = 1.0;     // the chosen run time per clock time, in every state
    bool limitReached = false;  // the step can no longer advance the run's time
    bool diverged = false;      // the state stopped being finite; the chain is frozen
    // The balance has left its start by more than a few percent: the run goes on, but its
    // numbers no longer describe the chain.
    bool inaccurate = false;
    QString notice;  // plain words on the last four, or empty
    // The last run's record is shown at `time` instead of the run or the set-up.
    bool replay = false;
};

}  // namespace zv
