#pragma once
// The chain as drawn: its shape (count and length of the segments, mass and radius of the
// nodes) and each node's sideways deflection, anchor first. No time, no dynamics.

#include <vector>

#include "numerics/vector_math.h"

namespace zv {

class Pendulum {
public:
    static const unsigned int DEFAULT_SEGMENT_CNT;
    static const float DEFAULT_LENGTH;
    static const float DEFAULT_MASS;
    static const float DEFAULT_RADIUS;

    Pendulum(unsigned int segmentCnt = DEFAULT_SEGMENT_CNT, float length = DEFAULT_LENGTH,
             float mass = DEFAULT_MASS, float radius = DEFAULT_RADIUS);

    // Indices are not checked: callers keep them within 0 .. weightCnt() - 1.
    void setDeflection(int i, float value) { deflections[i] = value; }
    float deflection(int i) const { return deflections[i]; }

    // Also straightens the chain: all deflections, the anchor's too, become 0.
    void setSegmentCnt(unsigned int n);
    void setLength(float length);
    void setMass(float mass) { nodeMass = mass; }
    void setRadius(float radius) { nodeRadius = radius; }

    unsigned int segmentCnt() const { return static_cast<unsigned int>(deflections.size()) - 1; }
    unsigned int weightCnt() const { return static_cast<unsigned int>(deflections.size()); }
    float totalLength() const { return static_cast<float>(segmentCnt()) * segmentLength; }
    float length() const { return segmentLength; }
    float mass() const { return nodeMass; }
    float radius() const { return nodeRadius; }

    // Node positions in model units, y growing downwards from the anchor at y = 0. A node at
    // least a segment length to the side of the one above it sits at that node's height.
    std::vector<math::vector2<float>> positions() const;

private:
    std::vector<float> deflections;
    float segmentLength;
    float nodeMass;
    float nodeRadius;
    float segmentLengthSq;  // always segmentLength squared
};

}  // namespace zv
