/*
 * Stores the chain's shape and turns sideways deflections into node positions, working down from
 * the anchor and taking each drop from the segment's length by Pythagoras.
 */
#include "view/pendulum.h"

#include <cmath>

namespace zv {

const unsigned int Pendulum::DEFAULT_SEGMENT_CNT = 1;
const float Pendulum::DEFAULT_LENGTH = 1.0f;
const float Pendulum::DEFAULT_MASS = 1.0f;
const float Pendulum::DEFAULT_RADIUS = 0.2f;

Pendulum::Pendulum(unsigned int segmentCnt, float length, float mass, float radius)
    : deflections(segmentCnt + 1, 0.0f),
      segmentLength(length),
      nodeMass(mass),
      nodeRadius(radius),
      segmentLengthSq(math::sq(length)) {}

void Pendulum::setSegmentCnt(unsigned int n) {
    deflections.assign(n + 1, 0.0f);
}

void Pendulum::setLength(float length) {
    segmentLength = length;
    // positions() reads only this square, so a length changed without it would leave the drawn
    // heights stale.
    segmentLengthSq = math::sq(length);
}

std::vector<math::vector2<float>> Pendulum::positions() const {
    std::vector<math::vector2<float>> p(weightCnt());
    p[0] = {deflections[0], 0.0f};
    for (unsigned int i = 1; i < weightCnt(); ++i) {
        const float dx = deflections[i] - deflections[i - 1];
        // With length 1 and dx 0.6, d is 0.64 and the node hangs 0.8 lower; a dx beyond 1 makes d
        // negative, whose root would be NaN.
        const float d = segmentLengthSq - math::sq(dx);
        const float dy = d <= 0.0f ? 0.0f : std::sqrt(d);
        p[i] = {deflections[i], p[i - 1].y + dy};
    }
    return p;
}

}  // namespace zv
