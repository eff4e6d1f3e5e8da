/*
 * Scans squared distances once, the best so far starting at the squared reach, so no square root
 * is needed.
 */
#include "view/node_pick.h"

#include <algorithm>

namespace zv {

NodePick::NodePick(float radius, float pixel)
    : reachDistance(std::max(radius, MIN_REACH_PIXELS * pixel)) {}

int NodePick::pick(const std::vector<Point>& nodes, Point pointer) const {
    // The disc's edge included.
    float nearestSq = math::sq(reachDistance);
    int nearest = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const float distanceSq = (nodes[i] - pointer).lengthSq();
        // Equality counts only while nothing is picked: it admits the rim, yet later ties keep the
        // lower index.
        if (distanceSq < nearestSq || (nearest == 0 && distanceSq == nearestSq)) {
            nearestSq = distanceSq;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

}  // namespace zv
