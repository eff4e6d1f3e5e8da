#include "run/run_pace.h"

namespace zv {

void RunPace::reset() {
    samples.clear();
    realTimeFactor = static_cast<float>(chosen);
    slow = false;
}

void RunPace::beginAt(std::int64_t now, double runTime) {
    samples.clear();
    samples.emplace_back(now, runTime);
}

bool RunPace::sample(std::int64_t now, double shown) {
    if (!samples.empty() && samples.back().first == now) {
        samples.back().second = shown;
    } else {
        samples.emplace_back(now, shown);
    }
    // Keep one sample at or before the window's start, so that the window spans all of it.
    while (samples.size() > 2 && samples[1].first <= now - WINDOW_MS) {
        samples.pop_front();
    }
    const auto& [firstClock, firstRun] = samples.front();
    const std::int64_t clockMs = now - firstClock;
    if (clockMs <= 0) {
        return false;
    }
    realTimeFactor = static_cast<float>((shown - firstRun) * 1000.0 / static_cast<double>(clockMs));
    // Half a window at least before telling: the first moments of a run say little.
    const double share = static_cast<double>(realTimeFactor) / chosen;
    if (share < static_cast<double>(SLOW_MOTION_BELOW) && 2 * clockMs >= WINDOW_MS) {
        slow = true;
    } else if (share >= static_cast<double>(SLOW_MOTION_ENDS_AT)) {
        slow = false;
    }
    return true;
}

}  // namespace zv
