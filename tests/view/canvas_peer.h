#pragma once
// The test suites' access to what a canvas keeps to itself (the set-up chain as drawn, the mouse's
// indices, the view's scale), and the deflections of a pendulum as a list. Canvas names this
// struct as a friend, so it lives in namespace zv rather than in a test's anonymous namespace.
// The run's state is the driver's, read through its public getters.

#include <vector>

#include <QPointF>
#include <QTimer>

#include "view/canvas.h"

namespace zv {

struct CanvasPeer {
    static const Pendulum& setupPendulum(const Canvas& c) { return c.setupPendulum; }
    static const std::vector<math::vector2<float>>& setupPositions(const Canvas& c) {
        return c.setupPositions;
    }
    static float scale(const Canvas& c) { return c.scale; }
    static float viewWidth(const Canvas& c) { return c.viewWidth; }
    static int& hoverIndex(Canvas& c) { return c.hoverIndex; }
    static int& holdIndex(Canvas& c) { return c.holdIndex; }
    static math::vector2<float>& grabOffset(Canvas& c) { return c.grabOffset; }

    static math::vector2<float> toLocal(const Canvas& c, const QPointF& p) { return c.toLocal(p); }
    static void checkHover(Canvas& c, math::vector2<float> m) { c.checkHover(m); }

    // The chain the canvas paints during a run.
    static Pendulum currentPendulum(Canvas& c) { return c.shownPendulum(); }
    // The deflections the replay draws, or none.
    static std::vector<float> replayDeflections(const Canvas& c) {
        return c.replay ? c.replay->deflections() : std::vector<float>{};
    }
    // The timer that repaints while no tick brings fresh states.
    static QTimer& frameTimer(Canvas& c) { return c.frameTimer; }
};

}  // namespace zv

namespace zv::test {

// Every node's deflection, the anchor's first.
inline std::vector<float> deflectionsOf(const Pendulum& p) {
    std::vector<float> d;
    for (unsigned int i = 0; i < p.weightCnt(); ++i) {
        d.push_back(p.deflection(static_cast<int>(i)));
    }
    return d;
}

}  // namespace zv::test
