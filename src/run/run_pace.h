#pragma once
// The pace of a run: how many run seconds it has shown per clock second over the last
// WINDOW_MS, and whether that is slow motion: below SLOW_MOTION_BELOW of the chosen time scale it
// is told, from SLOW_MOTION_ENDS_AT of it taken back, so that a run near its chosen speed does
// not flicker between the two.
//
// A plain value: its owner (the run driver, under its run lock) serialises every call.

#include <cstdint>
#include <deque>
#include <utility>

namespace zv {

class RunPace {
public:
    static constexpr std::int64_t WINDOW_MS = 1000;
    static constexpr float SLOW_MOTION_BELOW = 0.95f;
    static constexpr float SLOW_MOTION_ENDS_AT = 0.98f;

    // The run time per clock time asked for; kept by reset().
    void setScale(double scale) { chosen = scale; }
    double scale() const { return chosen; }

    // Forgets the samples, the factor (back to the chosen scale) and slow motion: a fresh start
    // or a stop.
    void reset();
    // Measures from here on, from run time `runTime` s at the clock's reading `now` ms: a fresh
    // start, or a resume, whose pause is no part of the rate. Keeps the factor until the next
    // sample changes it.
    void beginAt(std::int64_t now, double runTime);
    // Takes a state shown at `shown` s on the clock's reading `now` into the factor. Returns
    // whether the factor was measured anew (it is not while no clock time has passed).
    bool sample(std::int64_t now, double shown);

    // Run seconds per clock second lately; the chosen scale until measured.
    float factor() const { return realTimeFactor; }
    bool slowMotion() const { return slow; }

private:
    std::deque<std::pair<std::int64_t, double>> samples;  // (clock ms, run s) of states shown
    float realTimeFactor = 1.0f;
    bool slow = false;
    double chosen = 1.0;
};

}  // namespace zv
