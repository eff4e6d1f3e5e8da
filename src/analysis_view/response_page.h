#pragma once
// The analysis view's "Response" page: the set-up chain's exact frequency response (the bottom
// node and a picked node, optionally the phase) with the normal modes and the driver's
// frequency marked; "Measure", which integrates the real equations at a set of frequencies on a
// pool of workers and adds each measured amplitude to the plot as it arrives; and the recent
// motion of the driver and the picked node during a run, with the run's speed and buttons that
// halve and double it.
//
// The page follows the set-up model: every set-up change but the driver's frequency and the
// starting shape redraws the curve (only while the page is shown; otherwise once it is shown
// again) and drops the measured points, which belonged to the old set-up, and what the status
// line said of them; the driver's frequency moves its marker. A click or drag on the plot while
// no run is active asks the owner to set the driver's frequency (angFrequencyPicked). Once the run
// has stopped, the motion plot labels its trace as the last run's, whatever the set-up has become
// since; the words under it measure the trace against the exact response of the run's chain,
// redone as the plot redraws.
//
// Threads and locks:
// - Everything runs on the GUI thread but three things. The curve is computed on a thread of
//   its own (a few milliseconds at 128 segments, too long for every keystroke of an input), one
//   at a time: the set-up and the node are copied in, the thread leaves the curve in madeCurve
//   and queues takeCurve, which joins it before reading it; a change meanwhile computes again
//   once it has arrived. The motion trace is fed by the run's updater thread (the owner
//   registers motionTrace() with the RunDriver) and locks itself; the page pulls a snapshot at the
//   frame rate, only while shown during a run. The measurement's workers report arrivals from
//   their threads: the callback queues takeArrived on the GUI thread, at most one at a time
//   (arrivalQueued), and the points themselves are taken under the measurement's lock. Both
//   queued calls go by name and carry no data, so nothing crosses threads outside a join or a
//   lock.
// - The destructor joins the curve's thread, cancels the measurement and joins its workers
//   before the page's members go, so no thread posts to a page being destroyed.
// Child widgets are heap children of the page, owned by Qt.

#include <QTimer>
#include <QWidget>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "analysis/motion_trace.h"
#include "analysis/response_curve.h"
#include "analysis/response_measurement.h"
#include "run/run_listener.h"
#include "run/setup.h"
#include "run/setup_model.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace zv {

class MotionChart;
class ResponseChart;

class ResponsePage : public QWidget {
    Q_OBJECT

public:
    // Frequencies measured evenly over the range, besides those around the modes.
    static constexpr int MEASURED_EVEN = 40;

    // `publishGate` goes to the measurement (see ResponseMeasurement), for tests.
    explicit ResponsePage(std::function<void()> publishGate = {}, QWidget* parent = nullptr);
    ~ResponsePage() override;

    // Takes the model's current set-up and follows its changes. Once, before the page is shown;
    // the model must outlive the page.
    void follow(const SetupModel& model);
    // Shows `setup`, as a change of the followed model does.
    void setSetup(const Setup& setup);

    // The listener to register with the run; it must stay registered no longer than the page.
    MotionTrace& motionTrace() { return trace; }
    ResponseMeasurement& measurement() { return measuring; }
    ResponseChart* responseChart() const { return chart; }
    MotionChart* motionChart() const { return motion; }

public slots:
    void setRunActive(bool active);
    // Shows the run's time scale (run seconds per clock second); at either end of the run's
    // range the button that would pass it is disabled.
    void showTimeScale(double scale);
    // The "Step" button is enabled while a step would move the run (paused, not frozen).
    void setStepEnabled(bool enabled);

signals:
    // A click or drag on the plot while no run is active.
    void angFrequencyPicked(double omega);
    // The "Slower" and "Faster" buttons: the owner halves or doubles the run's speed and tells
    // the page the new one through showTimeScale.
    void slowerAsked();
    void fasterAsked();
    // The "Step" button: the owner steps the paused run by one frame.
    void stepAsked();

private slots:
    // Queued by the curve's thread: joins it, then shows the curve or rethrows what it threw.
    void takeCurve();
    // Queued by the measurement's callback: takes the points that arrived and the progress.
    void takeArrived();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // After any change of the set-up but the driver's frequency: the measured points go.
    void setupChanged();
    // Starts computing the curve if it is stale, the page is shown and none is being computed.
    void refreshCurve();
    void showNotes();
    // The measured points, clamped into the curve's axis.
    void showMeasured();
    void startMeasurement();
    void cancelMeasurement();
    // Pulls the motion trace's snapshot and draws it if it changed.
    void refreshMotion();
    // Runs the motion timer exactly while the page is shown during a run.
    void followMotion();

    Setup shown;     // the followed set-up
    RunSetup setup;  // shown, as the curve and the measurement take it
    bool runActive = false;
    bool curveStale = true;
    std::shared_ptr<const ResponseCurve> curve;
    std::thread curveThread;  // computing while curveBusy; joined when its result arrives
    // Written by the curve's thread, read by takeCurve after joining it.
    std::shared_ptr<const ResponseCurve> madeCurve;
    std::exception_ptr curveError;
    bool curveBusy = false;
    MotionTrace trace;
    MotionTrace::Snapshot motionShown;
    // The chain of the run the trace shows: the set-up's while it runs, kept once it stopped.
    ChainParameters motionChain;
    QTimer motionTimer;
    std::vector<ResponseMeasurement::Point> points;  // of the latest measurement, as arrived
    std::atomic<bool> arrivalQueued = false;
    // Declared last: its workers, which call back into the page, are joined first.
    ResponseMeasurement measuring;

    QSpinBox* nodeBox;
    QCheckBox* phaseBox;
    QPushButton* wholeRangeButton;
    ResponseChart* chart;
    QLabel* notes;
    QPushButton* measureButton;
    QPushButton* cancelButton;
    QProgressBar* progressBar;
    QLabel* measureStatus;
    MotionChart* motion;
    QLabel* motionReadout;
    QPushButton* slowerButton;
    QPushButton* fasterButton;
    QPushButton* stepButton;
    QLabel* speedLabel;
};

}  // namespace zv
