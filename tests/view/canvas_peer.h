#pragma once
// The test suites' access to a canvas's set-up state. Canvas names this struct as a friend, so it
// lives in namespace zv rather than in a test's anonymous namespace.

#include <vector>

#include "view/canvas.h"

namespace zv {

struct CanvasPeer {
    static Pendulum& setupPendulum(Canvas& c) { return c.setupPendulum; }
    static const std::vector<math::vector2<float>>& setupPositions(const Canvas& c) {
        return c.setupPositions;
    }
    static float scale(const Canvas& c) { return c.scale; }
    static float step(const Canvas& c) { return c.step; }
    static int integratorKind(const Canvas& c) { return c.integratorKind; }
    static int precisionKind(const Canvas& c) { return c.precisionKind; }
    static float angFrequency(const Canvas& c) { return c.angFrequency; }
    static float amplitude(const Canvas& c) { return c.amplitude; }
    static float viscosity(const Canvas& c) { return c.viscosity; }
    static float density(const Canvas& c) { return c.density; }
    static float viewWidth(const Canvas& c) { return c.viewWidth; }
    static int& hoverIndex(Canvas& c) { return c.hoverIndex; }
    static int& holdIndex(Canvas& c) { return c.holdIndex; }
};

}  // namespace zv
