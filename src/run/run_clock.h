#pragma once
// The wall clock of a run, behind an interface so that tests can set the time themselves.
//
// Threads: the RunDriver that owns it calls restart() and elapsed() under its runMutex, on the
// GUI thread and on the updater thread. A clock whose time is changed from elsewhere (a test's)
// must keep elapsed() safe against that change.

#include <cstdint>

#include <QElapsedTimer>

namespace zv {

class RunClock {
public:
    virtual ~RunClock() = default;
    virtual void restart() = 0;
    // Milliseconds since the last restart (or since construction); never decreases.
    virtual std::int64_t elapsed() const = 0;
};

// The monotonic clock of the system.
class ElapsedRunClock final : public RunClock {
public:
    // Valid from the start, so that reading it before the first run is defined.
    ElapsedRunClock() { timer.start(); }
    void restart() override { timer.restart(); }
    std::int64_t elapsed() const override { return timer.elapsed(); }

private:
    QElapsedTimer timer;
};

}  // namespace zv
