#pragma once
// Everything the user sets for a run, as one plain value: the chain's build and its starting
// shape, the driver, the fluid and the numerics. The panel, the canvas's edits and the analysis
// pages all read and write this one shape (through SetupModel on the GUI thread); a fresh start
// takes a copy. In float, as the panel's inputs and the set-up chain are.

#include <cmath>
#include <cstddef>
#include <vector>

#include "numerics/method.h"
#include "run/chain_parameters.h"
#include "run/setup_ranges.h"

namespace zv {

enum class Precision { Float, Double };

struct Setup {
    int segmentCount = setup_ranges::SEGMENT_COUNT.defaultValue;
    float segmentLength = setup_ranges::SEGMENT_LENGTH.defaultValue;  // m
    float nodeMass = setup_ranges::NODE_MASS.defaultValue;            // kg
    float nodeRadius = setup_ranges::NODE_RADIUS.defaultValue;        // m
    // The starting shape: one deflection per node, anchor first (always 0), in m.
    std::vector<float> deflections =
        std::vector<float>(static_cast<std::size_t>(setup_ranges::SEGMENT_COUNT.defaultValue) + 1);

    float angFrequency = setup_ranges::ANG_FREQUENCY.defaultValue;  // rad/s
    float amplitude = setup_ranges::AMPLITUDE.defaultValue;         // m
    float viscosity = setup_ranges::VISCOSITY.defaultValue;         // Pa·s
    float density = setup_ranges::DENSITY.defaultValue;             // kg/m³

    Method method = Method::Euler;
    Precision precision = Precision::Float;
    int stepExp = setup_ranges::STEP_EXP.defaultValue;

    // 2^-stepExp s
    double step() const { return std::ldexp(1.0, -stepExp); }
    float totalLength() const { return static_cast<float>(segmentCount) * segmentLength; }

    // The physical parameters in double, as the analysis takes them.
    ChainParameters chain() const {
        ChainParameters c;
        c.segmentCount = segmentCount;
        c.segmentLength = segmentLength;
        c.nodeMass = nodeMass;
        c.nodeRadius = nodeRadius;
        c.angFrequency = angFrequency;
        c.amplitude = amplitude;
        c.viscosity = viscosity;
        c.density = density;
        return c;
    }

    bool operator==(const Setup&) const = default;
};

}  // namespace zv
