#pragma once
// The OpenGL view of the chain and the driver of its runs. It draws the set-up pendulum while no
// run is active and the current pendulum with the run time during a run, keeps the parameters
// that the panel sends for the next fresh start, and owns one solution per precision, the run
// clock and the updater thread whose timer refills the current pendulum from the running
// solution.
//
// Threads and locks:
// - The GUI thread runs every slot, painting and the mouse handlers. setupPendulum,
//   setupPositions, the run parameters, scale and the hover and hold indices are written on it
//   only, so painting reads them without a lock; the mouse handlers write only while no run is
//   active.
// - The updater thread runs the update tick (updater, driven by updateTimer). Each running
//   solution has a producer thread of its own.
// - Painting. While a run goes, each fresh state is painted as soon as it is published (the
//   tick queues a repaint on the GUI thread), so that no state is painted twice and none
//   skipped, as two free-running timers of the same period would do whenever their phases meet;
//   frameTimer repaints only in a frame and a half without one. tickShowPending, atomic, keeps at
//   most one such repaint queued, so a slow painter never falls behind a growing queue. While no
//   run goes (stopped, paused, frozen) both timers rest, and what changes the picture (the
//   set-up, the mouse, the run's state and readout) asks for one repaint, as a resize or a focus
//   change does by itself: an unchanged window costs nothing.
// - runMutex serialises start, stop, pause and the update tick for their whole bodies; it guards
//   the two solutions, the clock, startOffset, pausedAt and runPendulum. The tick reads the run's
//   chain from runPendulum, never from setupPendulum, which the GUI thread may change meanwhile.
// - pendulumMutex guards currentPendulum; timeMutex guards displayTime, limitNotice and the
//   status fields of the last block of members. The tick writes them, painting copies them,
//   each under its own mutex held for that one copy.
// - A tick that freezes the run (time limit, divergence) queues showFreeze on the GUI thread,
//   which rests the timers and emits runFrozen, if the run is still the frozen one by then.
//   followRun, on the GUI thread, starts and stops both timers with the run; updateTimer is
//   started and stopped through its own thread's event loop; `ticking` is GUI-thread only.
// - Lock order: runMutex before either of the other two; those two are never held together.
// The mutexes are std::mutex so that ThreadSanitizer sees every synchronisation.
//
// Ownership: every member is held by value, except the clock, owned through a unique_ptr.
//
// Keys, while the canvas has the keyboard focus (a click or Tab gives it): Ctrl+C copies the
// picture to the clipboard, Ctrl+Shift+C the last run's recorded deflections as CSV text. The
// window answers to the keys of straightening and magnifying (see CanvasMenu) wherever its focus.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QPointF>
#include <QString>
#include <QThread>
#include <QTimer>

#include "numerics/ode_solution.h"
#include "numerics/vector_math.h"
#include "view/canvas_menu.h"
#include "view/canvas_updater.h"
#include "view/deflection_scale.h"
#include "view/pendulum.h"
#include "view/run_clock.h"
#include "view/run_listener.h"
#include "view/run_record.h"
#include "view/run_status.h"

class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;

namespace zv {

class Frame;

class Canvas : public QOpenGLWidget {
    Q_OBJECT

public:
    using Color = math::vector3<float>;

    static constexpr float HEIGHT = 100.0f;   // a chain hanging straight down, drawing units
    static constexpr float MARGIN = 15.0f;    // free space above the anchor and below the chain
    static constexpr float BAR_WIDTH = 3.0f;  // thickness of the time bar
    static constexpr float SECOND_LENGTH = 40.0f;  // one second on the time bar
    static constexpr float RADIUS_FACTOR = 1.1f;   // highlight disc relative to the node radius
    static constexpr float CROSS_FACTOR = 0.3f;    // cross size relative to the segment length
    static constexpr float LENGTH_FACTOR = 0.1f;   // flatter segments than this get a cross
    static constexpr int CIRCLE_SIDES = 16;        // sides of the polygon standing for a disc
    static constexpr int FOCUS_FRAME_WIDTH = 2;    // logical pixels, along the edges

    static constexpr Color ANCHOR_COLOR{0.0f, 0.0f, 0.0f};
    static constexpr Color SEGMENT_COLOR{0.2f, 0.2f, 0.2f};
    static constexpr Color WEIGHT_COLOR{0.2f, 0.3f, 0.8f};
    static constexpr Color SECOND_POS_COLOR{1.0f, 1.0f, 1.0f};
    static constexpr Color SECOND_NEG_COLOR{0.0f, 0.0f, 0.0f};
    static constexpr Color HOVER_COLOR{1.0f, 1.0f, 1.0f};
    static constexpr Color HOLD_COLOR{1.0f, 0.0f, 0.0f};
    static constexpr Color CROSS_COLOR{1.0f, 0.0f, 0.0f};

    // Repaints and ticks `fps` times a second (fps > 0) while a run goes.
    Canvas(int fps, QWidget* parent);
    // Ends the updater thread first, so that no tick runs while the members go.
    ~Canvas() override;

    // True while a run is active, going or paused.
    bool running() const;

    // True once the run has reached the time that its step can no longer advance (in single
    // precision 2^(24 - k) s for the step 2^-k): the chain and the time stay frozen there and a
    // notice tells the user what to do. Cleared by Stop and by a fresh start.
    bool limitReached() const;

    // True while the active run is frozen, at the time limit or by divergence: nothing in it can
    // move any more, so only Stop is of use.
    bool frozen() const;

    // What the run is doing, for the status readout. A tick waits for the integration at most
    // about one frame: when it cannot keep up, the run time slows down to what it delivers
    // (slow motion, told below a real-time factor of SLOW_MOTION_BELOW). When the state stops
    // being finite, or the chain swings out of every range its equations mean anything in (see
    // RANGE_CHAIN_LENGTHS), the chain and the time stay at the last state shown and the status
    // says that the run diverged; Stop or a fresh start clears it. A frozen run stays frozen
    // through a Pause and the Start that resumes it; the panel offers Stop alone (runFrozen).
    RunStatus status() const;

    // For tests: replaces the run clock, which then decides the run time. Not during a run.
    void setClock(std::unique_ptr<RunClock> runClock);

    // Listeners are borrowed: each stays registered until removed and must outlive that.
    void addRunListener(RunListener* listener);
    void removeRunListener(RunListener* listener);

    // Sets the deflection of every node of the set-up chain, anchor first, in m. Ignored during
    // a run; throws std::invalid_argument unless there is one value per node.
    void setSetupDeflections(const std::vector<float>& deflections);

    // A deflection of this many chain lengths ends a run as diverged. The small-deflection
    // equations hold for deflections well within a segment length; far beyond, the numbers
    // describe no chain at all. A driven resonance of the linear chain grows only in proportion
    // to time, at most about 0.8 m/s at the panel's largest amplitude (0.5 m), and takes over 20
    // minutes to get here even on the shortest chain (one segment of 1 m, 1,000 m); an unstable
    // integration grows exponentially and passes it within seconds of leaving the picture.
    static constexpr float RANGE_CHAIN_LENGTHS = 1000.0f;

    // How many times their size the deflections are drawn (see DeflectionScale).
    int magnification() const { return deflectionScale.factor(); }

    // The commands of the keys and the context menu (CanvasMenu); plain functions, not slots.
    // Every deflection of the set-up chain back to zero, the chain hanging straight. Ignored
    // during a run, going or paused.
    void straighten();
    // The deflections drawn one magnification step larger or smaller, or at true size; at any
    // time, a run's too. At either end of the steps nothing changes.
    void magnify();
    void reduceMagnification();
    void resetMagnification();

signals:
    // The active run has just frozen (see frozen()); emitted on the GUI thread.
    void runFrozen();

public slots:
    // A failure of the run's producer thread comes out of the tick that meets it, on the updater
    // thread, or else out of the stop() or fresh start() that ends the run.
    void start();
    void stop();
    void pause();
    // The simulation tick; it hides QWidget::update(), repainting goes through frameTimer.
    void update();
    void setSegmentCnt(int value);
    void setSegmentLength(float value);
    void setNodeMass(float value);
    void setNodeRadius(float value);
    void setAmplitude(float value);
    void setAngFrequency(float value);
    void setViscosity(float value);
    void setDensity(float density);
    void setIntegrator(QString const& value);
    void setPrecision(QString const& value);
    void setStepExp(int exp);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The pointer left: no node is under it any more.
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private slots:
    // Queued by the tick that froze the run; see the top of this file.
    void showFreeze();

private:
    friend struct CanvasPeer;  // the test suites' access to the canvas's state

    // GUI thread: runs both timers while the run goes and rests them otherwise, and asks for a
    // repaint, the readout having changed.
    void followRun();
    // GUI thread: one repaint at the next pass of the event loop (QWidget::update, which the
    // tick's update() hides).
    void scheduleRepaint() { QOpenGLWidget::update(); }

    // frameTimer's timeout: a repaint unless a fresh state was painted within the last frame and
    // a half.
    void paintFrame();

    // Widget pixels to model coordinates: the inverse of the projection and the drawing scale.
    math::vector2<float> toLocal(const QPointF& p) const;
    // With no node held, the hover test at m (model coordinates); with one held, a drag step.
    void checkHover(math::vector2<float> m);

    // Under runMutex: the run's settings for the listeners.
    RunSetup runSetupLocked() const;

    // Under runMutex: ends the run; stop's body, also used by a fresh start and a failed tick.
    void stopLocked();
    template <typename T>
    void resumeLocked(ODESolution<T>& solution);
    template <typename T>
    void startFreshLocked(ODESolution<T>& solution);
    // Under runMutex: one tick of the running solution.
    template <typename T>
    void tickLocked(ODESolution<T>& solution);

    // The fixed-function projection of the view; resizeGL and a painted notice set it.
    void project();
    void paintPendulum(const Pendulum& pendulum, float scale);
    void paintTime(float t);
    // The status readout, drawn with QPainter over the finished frame.
    void paintReadout(const RunStatus& shown);
    // Hands a built frame to OpenGL; the model-view matrix must be the identity.
    static void issue(const Frame& frame);

    Pendulum setupPendulum;
    std::vector<math::vector2<float>> setupPositions;  // setupPendulum.positions(), model units
    Pendulum currentPendulum;
    float angFrequency = 0.0f;
    float amplitude = 0.0f;
    float viscosity = 0.0f;
    float density = 0.0f;
    int integratorKind = 0;  // 0 = Euler, 1 = RK4
    int precisionKind = 0;   // 0 = single, 1 = double precision
    float step = 0.0001f;
    float scale;         // drawing units per model unit: HEIGHT / setupPendulum.totalLength()
    int holdIndex = 0;   // node being dragged; 0 = none
    int hoverIndex = 0;  // node under the pointer; 0 = none
    math::vector2<float> grabOffset;
    std::mutex pendulumMutex;
    mutable std::mutex timeMutex;
    std::mutex runMutex;
    QTimer frameTimer;
    QElapsedTimer tickPainted;                  // GUI thread: since a fresh state was painted
    std::atomic<bool> tickShowPending = false;  // a fresh state awaits its repaint
    CanvasUpdater updater;
    QThread updaterThread;
    QTimer updateTimer;    // lives in updaterThread
    bool ticking = false;  // GUI thread: both timers run, updateTimer by the last request
    ODESolution<float> floatSolution;
    ODESolution<double> doubleSolution;
    std::unique_ptr<RunClock> clock;  // restarted at every fresh start
    float viewWidth = 0.0f;           // set by resizeGL
    float viewHeight;
    std::int64_t startOffset = 0;  // ms, the clock's reading at run time 0, moved on by pauses
    std::int64_t pausedAt = 0;     // ms, the clock's reading at the pause that is in force
    float displayTime = 0.0f;      // seconds, the run time of currentPendulum
    // The chain of the active run as it was at its fresh start, and its step.
    Pendulum runPendulum;
    float runStep = 0.0f;
    float runRange = 0.0f;  // m, RANGE_CHAIN_LENGTHS of runPendulum's length
    QString limitNotice;    // what the user is told once the run's time cannot advance; or empty
    std::vector<RunListener*> listeners;  // under runMutex
    std::vector<double> shownState;       // the tick's widened copy for the listeners

    // The bounded tick: slow motion and divergence.
    // Under runMutex: a tick waits for the producer at most tickBudget (one frame, taken at each
    // fresh start, or testTickBudget if a test set one); rateSamples holds (clock ms, run s) of
    // the states shown over the last RATE_WINDOW_MS, from which realTimeFactor is computed;
    // runDiverged freezes the run at its last state shown.
    // Under timeMutex, for status(): realTimeFactor, slowMotion and divergedNotice (empty unless
    // the run diverged).
    static constexpr std::int64_t RATE_WINDOW_MS = 1000;
    // Slow motion is told below the first factor and taken back at the second, so that a run
    // near real time does not flicker between the two.
    static constexpr float SLOW_MOTION_BELOW = 0.95f;
    static constexpr float SLOW_MOTION_ENDS_AT = 0.98f;

    // Under runMutex: forgets the rate, slow motion and divergence of the previous run.
    void resetRunStatusLocked();
    // Under runMutex: takes a state shown at `shown` s on the clock's reading `now` into the
    // real-time factor.
    void sampleRateLocked(std::int64_t now, double shown);

    std::chrono::milliseconds tickBudget{33};
    std::optional<std::chrono::milliseconds> testTickBudget;
    std::deque<std::pair<std::int64_t, double>> rateSamples;
    bool runDiverged = false;
    bool runRk4 = false;  // the run's integrator, for the divergence notice
    float realTimeFactor = 1.0f;
    bool slowMotion = false;
    QString divergedNotice;
    // For tests: wraps or replaces the equation that a fresh start builds. Set while stopped.
    std::function<std::unique_ptr<ODEFun<float>>(std::unique_ptr<ODEFun<float>>)> wrapFloatEquation;
    std::function<std::unique_ptr<ODEFun<double>>(std::unique_ptr<ODEFun<double>>)>
        wrapDoubleEquation;

    // Copying data out. The record listens to every run from construction on; it has a lock of
    // its own and is destroyed first, after the destructor has joined the updater thread.
    void copyPicture();
    void copyRun();
    bool copying = false;  // a copied picture leaves out the focus frame
    RunRecord record;

    // Straightening and magnifying. GUI thread only, like the set-up chain: the painting and the
    // mouse read the magnification without a lock.
    // The mouse picks the node nearest the pointer within NodePick's reach of the drawn chain and
    // drags it in true units: a pointer moved N pixels moves the node N / magnification pixels'
    // worth of the true chain, so the drawn node follows the pointer.
    DeflectionScale deflectionScale;
    CanvasMenu menu{*this};  // last: its shortcuts call the slots of a canvas fully built
};

}  // namespace zv
