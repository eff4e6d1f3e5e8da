#pragma once
// The test suites' access to a canvas's state, and the deflections of a pendulum as a list. Canvas
// names this struct as a friend, so it lives in namespace zv rather than in a test's anonymous
// namespace. What the update tick writes is read under the lock the tick writes it with.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <QPointF>
#include <QString>

#include "../run/run_driver_peer.h"
#include "view/canvas.h"

namespace zv {

struct CanvasPeer {
    static Pendulum& setupPendulum(Canvas& c) { return c.setupPendulum; }
    static const std::vector<math::vector2<float>>& setupPositions(const Canvas& c) {
        return c.setupPositions;
    }
    static float scale(const Canvas& c) { return c.scale; }
    static float step(const Canvas& c) { return c.run.settings().step; }
    static int integratorKind(const Canvas& c) { return c.run.settings().integratorKind; }
    static int precisionKind(const Canvas& c) { return c.run.settings().precisionKind; }
    static float angFrequency(const Canvas& c) { return c.run.settings().angFrequency; }
    static float amplitude(const Canvas& c) { return c.run.settings().amplitude; }
    static float viscosity(const Canvas& c) { return c.run.settings().viscosity; }
    static float density(const Canvas& c) { return c.run.settings().density; }
    static float viewWidth(const Canvas& c) { return c.viewWidth; }
    static int& hoverIndex(Canvas& c) { return c.hoverIndex; }
    static int& holdIndex(Canvas& c) { return c.holdIndex; }
    static math::vector2<float>& grabOffset(Canvas& c) { return c.grabOffset; }

    static math::vector2<float> toLocal(const Canvas& c, const QPointF& p) { return c.toLocal(p); }
    static void checkHover(Canvas& c, math::vector2<float> m) { c.checkHover(m); }

    static Pendulum currentPendulum(Canvas& c) { return c.shownPendulum(); }
    // The timer that repaints while no tick brings fresh states.
    static QTimer& frameTimer(Canvas& c) { return c.frameTimer; }
    static float displayTime(Canvas& c) { return c.run.shownTime(); }
    static QString limitNotice(Canvas& c) { return RunDriverPeer::limitNotice(c.run); }
    static void setTickBudget(Canvas& c, std::chrono::milliseconds budget) {
        c.run.setTickBudget(budget);
    }
    static void wrapEquation(Canvas& c, RunDriver::EquationWrap<float> wrap) {
        c.run.wrapEquation(std::move(wrap));
    }
    static void wrapEquation(Canvas& c, RunDriver::EquationWrap<double> wrap) {
        c.run.wrapEquation(std::move(wrap));
    }
    static const ODESolution<float>& floatSolution(const Canvas& c) {
        return RunDriverPeer::floatSolution(c.run);
    }
    static const ODESolution<double>& doubleSolution(const Canvas& c) {
        return RunDriverPeer::doubleSolution(c.run);
    }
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
