#pragma once
// The test suites' access to what a run driver keeps to itself: which solution runs, and the
// time-limit notice on its own. RunDriver names this struct as a friend, so it lives in
// namespace zv. What the tick writes is read under the lock it writes it with.

#include <mutex>

#include <QString>

#include "run/run_driver.h"

namespace zv {

struct RunDriverPeer {
    // running() and buffering() of the solutions read atomic flags.
    static const ODESolution<float>& floatSolution(const RunDriver& d) { return d.floatSolution; }
    static const ODESolution<double>& doubleSolution(const RunDriver& d) {
        return d.doubleSolution;
    }
    static QString limitNotice(const RunDriver& d) {
        std::lock_guard lock(d.statusMutex);
        return d.limitNotice;
    }
};

}  // namespace zv
