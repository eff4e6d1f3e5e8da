#pragma once
// A run clock that stands still until the test moves it, so that run times are exact and no
// test sleeps for them. The run driver reads it on the updater thread while the test moves it on
// its own: both values are atomic.

#include <atomic>
#include <cstdint>

#include "run/run_clock.h"

namespace zv::test {

class ManualClock final : public RunClock {
public:
    void restart() override { base = now.load(); }
    std::int64_t elapsed() const override { return now.load() - base.load(); }

    // A negative amount turns the clock back, which no real clock does.
    void advance(std::int64_t ms) { now += ms; }

private:
    std::atomic<std::int64_t> now = 0;
    std::atomic<std::int64_t> base = 0;
};

// For a run built once for a whole suite: the system's clock until a test switches to the
// manual one, which it then moves itself. Switched on the test's thread and read by the run's
// updater thread: atomic.
class SwitchedClock final : public RunClock {
public:
    void restart() override {
        real.restart();
        manualClock.restart();
    }
    std::int64_t elapsed() const override {
        return manual.load() ? manualClock.elapsed() : real.elapsed();
    }

    // The manual clock from 0, as a fresh one; or the system's again.
    void useManual(bool on) {
        if (on) {
            manualClock.restart();
        }
        manual = on;
    }
    ManualClock& manualOne() { return manualClock; }

private:
    ElapsedRunClock real;
    ManualClock manualClock;
    std::atomic<bool> manual = false;
};

}  // namespace zv::test
