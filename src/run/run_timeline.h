#pragma once
// The tick's arithmetic: which run time the run clock's reading stands for. Run time starts at
// 0 with a fresh start, stands still while paused, and otherwise goes at the chosen scale times
// the clock (1: real time; kept through stops and fresh starts), except that
// a tick whose integration fell behind takes the time delivered as the run time from then on
// (slow motion): the run never jumps over states it could not compute.
//
// A plain value: its owner (the run driver, under its run lock) serialises every call. Clock
// readings are the run clock's milliseconds and never decrease.

#include <cstdint>

namespace zv {

class RunTimeline {
public:
    // A fresh start at the clock's reading `now`: run time 0.
    void start(std::int64_t now);
    // Run time stands still from `now` until resume(); a second pause changes nothing.
    void pause(std::int64_t now);
    // Run time goes on from where it was paused, not from the clock.
    void resume(std::int64_t now);
    bool paused() const { return isPaused; }
    // While paused: run time moves on by one frame of 1/fps clock seconds at the chosen scale,
    // and stands there. n steps land exactly where n frames of ticking would.
    void stepFrame(int fps);

    // Run time goes at `scale` times the clock from `now` on; the run time so far stays.
    void setScale(std::int64_t now, double scale);
    double scale() const { return runPerClock; }

    // The run time at the clock's reading `now`, in ms (a paused run's stands at its pause).
    double runMs(std::int64_t now) const;
    // In seconds, in the run's precision, as the tick asks the solution for it.
    template <typename T>
    T runTime(std::int64_t now) const {
        return static_cast<T>(runMs(now)) / T(1000);
    }

    // The integration delivered only `reached` s (less than asked) by `now`: that becomes the
    // run time, rounded up to the millisecond so that the next tick asks for no less, and never
    // beyond the run time at `now`.
    void fellBehind(std::int64_t now, double reached);

    // The argument at which adding `step` no longer changes it. Points advance by repeated
    // addition, which is exact up to there for a step that is a power of two (every step the
    // panel offers): the run's time stops at 2^(digits - k) for the step 2^-k.
    template <typename T>
    static T limitOf(T step) {
        T limit = step;
        while (limit + step != limit) {
            limit = limit * T(2);
        }
        return limit;
    }

private:
    // Run time runAt ms at the clock's reading clockAt ms, and from there on as the clock goes.
    std::int64_t clockAt = 0;
    double runAt = 0.0;
    double runPerClock = 1.0;
    std::int64_t pausedAt = 0;
    bool isPaused = false;
    // Frames stepped since the pause, counted so that their sum stays exact; folded into runAt
    // by a resume, a scale change or a fallen-behind tick.
    std::int64_t framesStepped = 0;
    int framesPerSecond = 1;
    double steppedMs() const;
    void foldSteps(std::int64_t now);
};

}  // namespace zv
