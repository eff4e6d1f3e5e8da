#pragma once
// The OpenGL view of the chain and of its runs. It draws the set-up chain of its SetupModel while
// no run is active and, during a run, the chain and the run time that its RunDriver publishes; it
// turns mouse drags into set-up deflections and copies the picture or the last run out on
// request. Its slots take the panel's values and write them to the model, the method's and the
// precision's texts turned into their enums here; Start hands the model's set-up to the run.
//
// Threads and locks:
// - The GUI thread runs every slot, painting and the mouse handlers. setupPendulum,
//   setupPositions, scale and the hover and hold indices are written on it only (the first three
//   from the model's set-up whenever it changes), so painting reads them without a lock; the
//   mouse handlers write only while no run is active. The run's threads and locks are the
//   driver's (see run/run_driver.h); the canvas takes none of its own and reads the driver's
//   published state through its copying getters.
// - Painting. While a run goes, each fresh state is painted as soon as it is published (the
//   driver's stateShown, emitted on the updater thread, queues a repaint on the GUI thread), so
//   that no state is painted twice and none skipped, as two free-running timers of the same
//   period would do whenever their phases meet; frameTimer repaints only in a frame and a half
//   without one. tickShowPending, atomic, keeps at most one such repaint queued, so a slow
//   painter never falls behind a growing queue. While no run goes (stopped, paused, frozen)
//   frameTimer rests, and what changes the picture (the set-up, the mouse, the run's state and
//   readout) asks for one repaint, as a resize or a focus change does by itself: an unchanged
//   window costs nothing.
//
// Ownership: the run and the model are borrowed and must outlive the canvas (the owner builds
// them first); every other member is held by value.
//
// Keys, while the canvas has the keyboard focus (a click or Tab gives it): Ctrl+C copies the
// picture to the clipboard, Ctrl+Shift+C the last run's recorded deflections as CSV text;
// Ctrl+Alt+C and Ctrl+V ask for the set-up's copy and paste as text (see CanvasMenu).
// Anywhere in the canvas's window: [ halves the run's speed, ] doubles it, . steps a paused run
// by one frame (see CanvasMenu), , and . move a replay of the last run; the keys of
// straightening and magnifying (see CanvasMenu) work wherever the window's focus is.

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QPointF>
#include <QString>
#include <QTimer>

#include "numerics/vector_math.h"
#include "run/run_driver.h"
#include "run/run_replay.h"
#include "run/run_status.h"
#include "run/setup_model.h"
#include "view/canvas_menu.h"
#include "view/deflection_scale.h"
#include "view/drawing.h"
#include "view/pendulum.h"

class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;
class QSlider;

namespace zv {

class Frame;

class Canvas : public QOpenGLWidget {
    Q_OBJECT

public:
    // Draws `run` and the set-up of `model`, repainting at the run's frame rate while it goes.
    Canvas(RunDriver& run, SetupModel& model, QWidget* parent = nullptr);
    ~Canvas() override;

    // What the readout's bottom-left box says: the run's notice or, while the set-up chain
    // hangs straight and the driver stands still (so that a run would show nothing moving), what
    // to do about it.
    QString notice() const;

    // Sets the deflection of every node of the set-up chain, anchor first, in m. Ignored during
    // a run; throws std::invalid_argument unless there is one value per node.
    void setSetupDeflections(const std::vector<float>& deflections);
    // The set-up chain's deflections, anchor first, in m.
    std::vector<float> setupDeflections() const;

    // Whether the mouse and the keys may edit the set-up chain: while no run is active.
    bool setupEditable() const { return !run.running(); }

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
    // The user asked to copy the set-up out as text, or to paste one in (CanvasMenu's keys and
    // entries); whoever owns the panel too does it.
    void copySetupAsked();
    void pasteSetupAsked();
    // The replay of the last run shows run time `t`, s; or has ended.
    void replayShown(double t);
    void replayLeft();

public slots:
    // Forwarded to the driver, the model's set-up going with a fresh start. A failure of the
    // run's producer thread comes out of the tick that meets it, on the updater thread, or else
    // out of the stop() or fresh start() that ends the run.
    void start();
    void stop();
    void pause();
    // The panel's values, written to the model. An integrator other than "Euler" or "RK4", or a
    // precision other than "Float" or "Double", is ignored.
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

    // Halve and double the run's speed, within RunDriver's limits (keys [ and ]).
    void slowerRun();
    void fasterRun();

    // A paused run one frame of run time on (key . and the context menu); see
    // RunDriver::stepFrame. Anything else changes nothing.
    void stepRun();

    // The last run's record, after Stop or while paused: a frame back and on (keys , and .
    // while the replay is shown; , enters it at the frame before the last). Start leaves it.
    void replayFrameBack();
    void replayFrameForward();

public:
    // A step would move the run: it is paused and not frozen.
    bool canStep() const { return run.paused() && !run.frozen(); }
    // True while the record is shown; its time then, s.
    bool replaying() const { return replay.has_value(); }
    double replayTime() const { return replay ? replay->shownTime() : 0.0; }
    // The slider along the bottom edge that scrubs through the record, shown while it can.
    QSlider* replaySlider() const { return scrubber; }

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

private:
    friend struct CanvasPeer;  // the test suites' access to the canvas's state

    // GUI thread, on the driver's runChanged: runs frameTimer while the run goes and rests it
    // otherwise, and asks for a repaint, the readout having changed.
    void followRun();
    // GUI thread: one repaint at the next pass of the event loop.
    void scheduleRepaint() { update(); }
    // On the model's change: the set-up chain as drawn, and the mouse's indices within it.
    void followSetup();
    // Writes one change to the model's set-up.
    template <typename Edit>
    void edit(Edit&& change) {
        Setup s = model.setup();
        change(s);
        model.set(s);
    }

    // frameTimer's timeout: a repaint unless a fresh state was painted within the last frame and
    // a half.
    void paintFrame();

    // The chain the driver shows last: the run's own build with the deflections shown.
    Pendulum shownPendulum() const;

    // Widget pixels to model coordinates: the inverse of the projection and the drawing scale.
    math::vector2<float> toLocal(const QPointF& p) const;
    // With no node held, the hover test at m (model coordinates); with one held, a drag step.
    void checkHover(math::vector2<float> m);

    // The fixed-function projection of the view; resizeGL and a painted notice set it.
    void project();
    void paintPendulum(const Pendulum& pendulum, float scale);
    void paintTime(float t);
    // The notice shown with the run's status `shown` (see notice()).
    QString noticeFor(const RunStatus& shown) const;
    // The status readout, drawn with QPainter over the finished frame.
    void paintReadout(const RunStatus& shown);
    // Hands a built frame to OpenGL; the model-view matrix must be the identity.
    static void issue(const Frame& frame);

    RunDriver& run;
    SetupModel& model;
    Pendulum setupPendulum;
    std::vector<math::vector2<float>> setupPositions;  // setupPendulum.positions(), model units
    float scale;         // drawing units per model unit: HEIGHT / setupPendulum.totalLength()
    int holdIndex = 0;   // node being dragged; 0 = none
    int hoverIndex = 0;  // node under the pointer; 0 = none
    math::vector2<float> grabOffset;
    QTimer frameTimer;
    QElapsedTimer tickPainted;                  // GUI thread: since a fresh state was painted
    std::atomic<bool> tickShowPending = false;  // a fresh state awaits its repaint
    float viewWidth = 0.0f;                     // set by resizeGL
    float viewHeight;

    // Copying data out: the picture, and the driver's record of the last run.
    void copyPicture();
    void copyRun();
    bool copying = false;  // a copied picture leaves out the focus frame

    // Straightening and magnifying. GUI thread only, like the set-up chain: the painting and the
    // mouse read the magnification without a lock.
    // The mouse picks the node nearest the pointer within NodePick's reach of the drawn chain and
    // drags it in true units: a pointer moved N pixels moves the node N / magnification pixels'
    // worth of the true chain, so the drawn node follows the pointer.
    DeflectionScale deflectionScale;

    // Replay of the last run: the replay while shown, and its slider in ms of run time. GUI
    // thread only.
    bool replayPossible() const;
    void enterReplay();
    void seekReplay(int ms);
    void followReplay();
    std::optional<RunReplay> replay;
    // The mouse edits the set-up only while neither a run nor a replay is shown.
    bool mouseIgnored() const { return run.running() || replay.has_value(); }
    bool replayTold = false;      // replayShown was the last of the two signals
    QSlider* scrubber = nullptr;  // a child widget

    CanvasMenu menu{*this};  // its shortcuts call the slots of a canvas fully built
};

}  // namespace zv
