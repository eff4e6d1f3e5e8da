#include "run/run_timeline.h"

#include <algorithm>
#include <cmath>

namespace zv {

void RunTimeline::start(std::int64_t now) {
    clockAt = now;
    runAt = 0.0;
    isPaused = false;
}

void RunTimeline::pause(std::int64_t now) {
    if (isPaused) {
        // A later pausedAt would make the resume skip run time.
        return;
    }
    pausedAt = now;
    isPaused = true;
}

void RunTimeline::resume(std::int64_t now) {
    if (!isPaused) {
        return;
    }
    clockAt += now - pausedAt;
    isPaused = false;
}

double RunTimeline::runMs(std::int64_t now) const {
    const std::int64_t at = isPaused ? pausedAt : now;
    // Exact for the scales offered, powers of two, and whole milliseconds at scale 1.
    return runAt + static_cast<double>(at - clockAt) * runPerClock;
}

void RunTimeline::setScale(std::int64_t now, double scale) {
    const std::int64_t at = isPaused ? pausedAt : now;
    runAt = runMs(now);
    clockAt = at;
    runPerClock = scale;
}

void RunTimeline::fellBehind(std::int64_t now, double reached) {
    const double delivered = std::ceil(reached * 1000.0);
    runAt = std::min(delivered, runMs(now));
    clockAt = now;
}

}  // namespace zv
