#pragma once
// One canvas as the canvas suites drive it: the size the main window gives it, a clock that the
// test moves, and points of the drawing as pixels.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include <QPoint>

#include "manual_clock.h"
#include "run/frame_rate.h"
#include "run/run_driver.h"
#include "run/setup_model.h"
#include "run_chain.h"
#include "view/canvas.h"
#include "view/canvas_peer.h"

namespace zv::test {

// The canvas as the central widget places it in the smallest window.
constexpr int CANVAS_WIDTH = 600;
constexpr int CANVAS_HEIGHT = 720;
constexpr float VIEW_WIDTH = 130.0f * CANVAS_WIDTH / CANVAS_HEIGHT;

// A point in drawing units (x = 0 at the centre, y = -15 at the top edge) as a pixel.
inline QPoint toPixel(float x, float y) {
    return {static_cast<int>(std::lround((x / VIEW_WIDTH + 0.5f) * CANVAS_WIDTH)),
            static_cast<int>(std::lround((y + 15.0f) / 130.0f * CANVAS_HEIGHT))};
}

// A point on the time bar, x measured from the view's left edge.
inline QPoint barPixel(float x) {
    return toPixel(x - 0.5f * VIEW_WIDTH, -13.5f);
}

// The chain's build, shape and settings through the canvas's slots, at the step 2^-STEP_EXP.
inline void setUp(Canvas& canvas, const Chain& chain) {
    canvas.setSegmentCnt(chain.segments);
    canvas.setSegmentLength(chain.length);
    canvas.setNodeMass(chain.mass);
    canvas.setNodeRadius(chain.radius);
    canvas.setAngFrequency(chain.angFrequency);
    canvas.setAmplitude(chain.amplitude);
    canvas.setViscosity(chain.viscosity);
    canvas.setDensity(chain.density);
    canvas.setStepExp(STEP_EXP);
    canvas.setSetupDeflections(chain.deflections);
}

// One segment of 1 m with nodes of radius 0.2 m: the bottom node at (0, 100), drawn as a disc of
// radius 20.
inline void setUpOneSegment(Canvas& canvas) {
    canvas.setSegmentCnt(1);
    canvas.setSegmentLength(1.0f);
    canvas.setNodeRadius(0.2f);
}

// A set-up model and a run with the canvas that draws them, as the central widget builds them,
// the canvas not yet shown.
struct CanvasStack {
    SetupModel model;
    RunDriver run;
    Canvas canvas{run, model};

    explicit CanvasStack(RunDriver::Options options = {}) : run(FRAME_RATE, std::move(options)) {}
};

// Options with a manual clock, kept in `clock`, and the tick budget if given.
inline RunDriver::Options onManualClock(ManualClock*& clock,
                                        std::optional<std::chrono::milliseconds> tickBudget = {}) {
    auto manual = std::make_unique<ManualClock>();
    clock = manual.get();
    RunDriver::Options options;
    options.clock = std::move(manual);
    options.tickBudget = tickBudget;
    return options;
}

// A canvas at the main window's size on a manual clock, not yet shown. A tick budget, if given,
// is the longest a tick waits for the integration: tests that check exact run times give a
// generous one, so that a loaded machine does not turn them into slow motion.
struct CanvasRig {
    ManualClock* clock = nullptr;  // owned by the driver
    SetupModel model;
    RunDriver run;
    Canvas canvas{run, model};

    explicit CanvasRig(std::optional<std::chrono::milliseconds> tickBudget = std::nullopt)
        : run(FRAME_RATE, onManualClock(clock, tickBudget)) {
        canvas.setGeometry(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
    }

    // One tick on the test's thread; it finishes before the checks that follow.
    void tick() { run.tick(); }
    // The clock moved to `ms` since the start, then one tick.
    void tickAt(std::int64_t ms) {
        clock->advance(ms - clock->elapsed());
        run.tick();
    }
    // The chain and the run time that the canvas paints.
    Pendulum drawn() { return CanvasPeer::currentPendulum(canvas); }
    float time() { return run.shownTime(); }
};

}  // namespace zv::test
