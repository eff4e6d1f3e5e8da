#pragma once
// Follows the runs of a RunDriver: told of every fresh start and of every state the update tick
// shows. Both calls come with the driver's runMutex held (a start on the GUI thread, a state on
// the updater thread), so they never overlap; a listener must be quick, must not call back into
// the driver, and guards with its own lock whatever another thread reads of it.

#include <cstddef>
#include <vector>

#include "run/chain_parameters.h"
#include "run/run_work.h"
#include "run/setup.h"

namespace zv {

// The chain and the numerical settings of one run, as they were at its fresh start, and the
// state it starts from at run time 0.
struct RunSetup {
    ChainParameters chain;
    Method method = Method::Euler;
    Precision precision = Precision::Float;
    double step = 0.0;  // s
    // x_0 … x_n, then v_0 … v_n, the run's own initial values widened to double; the first tick
    // shows a later state, up to a frame later.
    std::vector<double> initialState;
};

// A run of `setup` from its starting shape at rest, in double as the analysis takes it.
inline RunSetup runSetupOf(const Setup& setup) {
    RunSetup r;
    r.chain = setup.chain();
    r.method = setup.method;
    r.precision = setup.precision;
    r.step = setup.step();
    // The deflections, then as many zero velocities.
    const std::size_t n = setup.deflections.size();
    r.initialState.assign(2 * n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        r.initialState[i] = setup.deflections[i];
    }
    return r;
}

class RunListener {
public:
    virtual ~RunListener() = default;

    virtual void runStarted(const RunSetup& setup) = 0;
    // The run time in seconds and the state shown (x_0 … x_n, then v_0 … v_n, as the chain
    // equations lay it out), widened to double. Times do not decrease within a run.
    virtual void stateShown(double t, const std::vector<double>& state) = 0;
    // The run calls this one: the same state with the run's own account of the driver's work
    // and the drag losses up to it, integrated along every step (EnergyAccount). By default it
    // passes the state on to stateShown.
    virtual void stateAccounted(double t, const std::vector<double>& state, const RunWork&) {
        stateShown(t, state);
    }
};

}  // namespace zv
