#pragma once
// Which node a pointer picks. A node is drawn as a disc of its radius, which at 128 segments is a
// pixel or two across: the pick reaches at least MIN_REACH_PIXELS from the node's centre however
// small the disc, and where reaches overlap the nearest node wins, so that a click on a node, or
// beside it, grabs that node and not its neighbour.

#include <vector>

#include "numerics/vector_math.h"

namespace zv {

class NodePick {
public:
    using Point = math::vector2<float>;

    // Logical pixels: about a fingertip's share of a mouse pointer's hot spot.
    static constexpr float MIN_REACH_PIXELS = 6.0f;

    // `radius` is the node's radius and `pixel` one logical pixel, both in the units of the
    // points the pick is made among.
    NodePick(float radius, float pixel);

    // The pick's reach from a node's centre: the node's radius, at least MIN_REACH_PIXELS.
    float reach() const { return reachDistance; }

    // The index of the node among `nodes` (anchor first) nearest to `pointer` within reach; the
    // lower index on a tie; 0 if none, the anchor being never picked.
    int pick(const std::vector<Point>& nodes, Point pointer) const;

private:
    float reachDistance;
};

}  // namespace zv
