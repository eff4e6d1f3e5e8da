/*
 * Moves an index through the fixed magnification steps, telling the caller whether it changed, and
 * widens whole point lists for drawing.
 */
#include "view/deflection_scale.h"

namespace zv {

bool DeflectionScale::stepUp() {
    // At index 4 (×20), 4 + 1 >= 5 refuses the step.
    if (index + 1 >= STEPS.size()) {
        return false;
    }
    ++index;
    return true;
}

bool DeflectionScale::stepDown() {
    // The index is unsigned: decrementing 0 would wrap.
    if (index == 0) {
        return false;
    }
    --index;
    return true;
}

bool DeflectionScale::reset() {
    const bool changed = index != 0;
    index = 0;
    return changed;
}

std::vector<DeflectionScale::Point> DeflectionScale::drawn(
    const std::vector<Point>& truePoints) const {
    std::vector<Point> points;
    points.reserve(truePoints.size());
    for (const Point& p : truePoints) {
        points.push_back(drawn(p));
    }
    return points;
}

}  // namespace zv
