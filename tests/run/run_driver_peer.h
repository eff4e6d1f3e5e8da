#pragma once
// The test suites' access to what a run driver keeps to itself: which solution runs. RunDriver
// names this struct as a friend, so it lives in namespace zv.

#include "run/run_driver.h"

namespace zv {

struct RunDriverPeer {
    // running() and buffering() of the solutions read atomic flags.
    static const ODESolution<float>& floatSolution(const RunDriver& d) { return d.floatSolution; }
    static const ODESolution<double>& doubleSolution(const RunDriver& d) {
        return d.doubleSolution;
    }
};

}  // namespace zv
