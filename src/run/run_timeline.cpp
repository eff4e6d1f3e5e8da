#include "run/run_timeline.h"

#include <algorithm>
#include <cmath>

namespace zv {

void RunTimeline::start(std::int64_t now) {
    clockAt = now;
    runAt = 0.0;
    isPaused = false;
    framesStepped = 0;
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
    foldSteps(now);
    clockAt += now - pausedAt;
    isPaused = false;
}

void RunTimeline::stepFrame(int fps) {
    if (!isPaused) {
        return;
    }
    if (framesStepped > 0 && fps != framesPerSecond) {
        foldSteps(pausedAt);
    }
    framesPerSecond = fps;
    ++framesStepped;
}

double RunTimeline::steppedMs() const {
    // Whole frames times 1000 first: 30 frames at 30 fps come to exactly 1000 ms.
    return static_cast<double>(framesStepped) * 1000.0 * runPerClock / framesPerSecond;
}

void RunTimeline::foldSteps(std::int64_t now) {
    if (framesStepped == 0) {
        return;
    }
    runAt = runMs(now);
    clockAt = isPaused ? pausedAt : now;
    framesStepped = 0;
}

double RunTimeline::runMs(std::int64_t now) const {
    const std::int64_t at = isPaused ? pausedAt : now;
    // Exact for the scales offered, powers of two, and whole milliseconds at scale 1.
    return runAt + static_cast<double>(at - clockAt) * runPerClock + steppedMs();
}

void RunTimeline::setScale(std::int64_t now, double scale) {
    const std::int64_t at = isPaused ? pausedAt : now;
    runAt = runMs(now);
    clockAt = at;
    framesStepped = 0;
    runPerClock = scale;
}

void RunTimeline::fellBehind(std::int64_t now, double reached) {
    const double delivered = std::ceil(reached * 1000.0);
    runAt = std::min(delivered, runMs(now));
    // A step while paused falls behind too: the pause goes on from there.
    clockAt = isPaused ? pausedAt : now;
    framesStepped = 0;
}

}  // namespace zv
