/*
 * Draws a chain's computed frequency response beside measured amplitudes and the recent motion of
 * a run. A set-up arrives through follow() or setSetup(); setupChanged() drops what belonged to
 * the old one and marks the curve stale, and refreshCurve() computes a new curve on a thread whose
 * result takeCurve() shows. Measured points take a second path: startMeasurement() hands
 * frequencies to the workers, and takeArrived() collects results on the GUI thread until the
 * measurement ends. Both paths meet in showMeasured(), which needs the points and the curve's axis
 * together. The motion plot is apart from them, pulled from the trace by a timer that runs while a
 * run is active and the page is visible.
 */
#include "analysis_view/response_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "analysis_view/motion_chart.h"
#include "analysis_view/response_chart.h"
#include "analysis_view/widget_helpers.h"
#include "run/run_driver.h"
#include "run/run_notices.h"
#include "run/setup_ranges.h"

namespace zv {

namespace {

// The panel's range of driving frequencies, rad/s.
const double FROM = setup_ranges::ANG_FREQUENCY.min;
const double TO = setup_ranges::ANG_FREQUENCY.max;

// A label that wraps its text and never widens the dock.
QLabel* wrapping(QLabel* label) {
    label->setWordWrap(true);
    // Ignored makes the layout disregard the text's width hint, so a long line wraps instead of
    // pushing outwards; Minimum keeps the height hint as the lower bound.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    return label;
}

}  // namespace

ResponsePage::ResponsePage(std::function<void()> publishGate, QWidget* parent)
    : QWidget(parent),
      measuring(
          [this] {
              // On a worker: one queued hand-over at a time; it takes whatever arrived by then.
              if (!arrivalQueued.exchange(true)) {
                  // The worker that finds the flag false posts the call; the others rely on that
                  // one. Calling by name needs takeArrived to stay a slot or be marked
                  // Q_INVOKABLE.
                  QMetaObject::invokeMethod(this, "takeArrived", Qt::QueuedConnection);
              }
          },
          0, ResponseMeasurement::Priority::Lowest, std::move(publishGate)) {
    auto* column = new QVBoxLayout(this);

    auto* responseBox = new QGroupBox(tr("Frequency response"));
    auto* responseLayout = new QVBoxLayout(responseBox);
    auto* pickRow = new QHBoxLayout;
    //: The input of the node, counted from the top, whose response and motion are drawn
    nodeBox = described(new QSpinBox, tr("Node"),
                        tr("The node whose response and motion are drawn beside the bottom "
                           "node's, counted from the top"));
    // The set-up is still the default one here; follow() sets the real maximum and moves the
    // choice to the bottom node.
    nodeBox->setRange(1, setup.chain.segmentCount);
    auto* nodeLabel = new QLabel(tr("Node"));
    nodeLabel->setBuddy(nodeBox);
    pickRow->addWidget(nodeLabel);
    pickRow->addWidget(nodeBox);
    //: A check box: draw the node's phase against the driver
    phaseBox = described(new QCheckBox(tr("Phase")), tr("Phase"),
                         tr("Draw the node's phase against the driver, in degrees (right axis): 0 "
                            "in phase, −90 a quarter period behind"));
    pickRow->addWidget(phaseBox);
    pickRow->addStretch();
    //: The button that shows the whole range of driving frequencies again after a zoom
    wholeRangeButton = described(new QPushButton(tr("Whole range")), tr("Whole range"),
                                 tr("Show the whole range of driving frequencies again (or "
                                    "double-click the plot); the wheel zooms about the pointer, "
                                    "a drag with the right button zooms to a range"));
    pickRow->addWidget(wholeRangeButton);
    responseLayout->addLayout(pickRow);
    // Above the chart, below rows of a fixed height: the notes and the measurement's outcome,
    // which change in length, never move the buttons.
    auto* measureRow = new QHBoxLayout;
    //: The button that starts measuring the response (a verb)
    measureButton = described(new QPushButton(tr("Measure")), tr("Measure"),
                              tr("Integrate the chain's equations, both drags included, with the "
                                 "panel's integrator, precision and step, at frequencies denser "
                                 "near the modes, each from rest until it settles"));
    //: The button that stops the measurement
    cancelButton =
        described(new QPushButton(tr("Cancel")), tr("Cancel"), tr("Stop the measurement"));
    // The enabled state of this button doubles as the mark of an open measurement: takeArrived()
    // writes no closing summary while it is disabled.
    cancelButton->setEnabled(false);
    progressBar = described(new QProgressBar, tr("Measurement progress"),
                            tr("Frequencies measured of those to measure"));
    // A range of 0 to 1 shows an empty bar. With 0 to 0 Qt would show a busy indicator before
    // anything was measured.
    progressBar->setRange(0, 1);
    progressBar->setValue(0);
    measureRow->addWidget(measureButton);
    measureRow->addWidget(cancelButton);
    measureRow->addWidget(progressBar, 1);
    responseLayout->addLayout(measureRow);
    chart = described(new ResponseChart(TO), tr("Response chart"),
                      tr("Steady-state amplitude against the driving frequency; dashed lines "
                         "mark the normal modes, the red line the driver. Click or drag while "
                         "stopped to set the driver's frequency"));
    responseLayout->addWidget(chart);
    notes = wrapping(new QLabel);
    responseLayout->addWidget(notes);
    measureStatus = wrapping(new QLabel);
    responseLayout->addWidget(measureStatus);
    // The stretch factors 3 here and 2 for the motion box share out the height: of 500 spare
    // pixels about 300 go to the response, as far as the size hints allow.
    column->addWidget(responseBox, 3);

    auto* motionBox = new QGroupBox(tr("Motion"));
    auto* motionLayout = new QVBoxLayout(motionBox);
    motion = described(new MotionChart, tr("Motion chart"),
                       tr("The driver's deflection and the node's over the last 10 s of run "
                          "time: in phase below a resonance, a quarter period behind at it, "
                          "opposite above it"));
    motionLayout->addWidget(motion);
    motionReadout = described(wrapping(new QLabel), tr("Motion measured"),
                              tr("The chosen node's period, angular frequency, amplitude and "
                                 "phase against the driver over its last whole periods, and the "
                                 "driver's, beside the exact linear response"));

    motionReadout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    motionLayout->addWidget(motionReadout);
    // The run's speed, as the canvas's keys [ and ] set it, beside the motion it paces.
    auto* speedRow = new QHBoxLayout;
    //: The button that halves the run's speed
    slowerButton = described(new QPushButton(tr("Slower")), tr("Slower"),
                             tr("Halve the run's speed, down to 1/8\u00d7 (key [)"));
    //: The button that doubles the run's speed
    fasterButton = described(new QPushButton(tr("Faster")), tr("Faster"),
                             tr("Double the run's speed, up to 8\u00d7 (key ])"));
    //: The button that advances a paused run by one frame (not the integration step)
    stepButton = described(new QPushButton(tr("Step")), tr("Step"),
                           tr("Advance the paused run by one frame of run time (key .)"));
    stepButton->setEnabled(false);
    speedLabel = described(new QLabel, tr("Speed"),
                           tr("The run's speed: run seconds per second of the clock"));
    speedRow->addWidget(slowerButton);
    speedRow->addWidget(fasterButton);
    speedRow->addWidget(stepButton);
    speedRow->addWidget(speedLabel, 1);
    motionLayout->addLayout(speedRow);
    column->addWidget(motionBox, 2);
    showTimeScale(1.0);
    // Tab goes through the controls in reading order.
    const QList<QWidget*> tabStops{nodeBox,      phaseBox,     measureButton, cancelButton,
                                   slowerButton, fasterButton, stepButton};
    // setTabOrder links one pair at a time, so the loop starts at the second widget and chains
    // each to the one before it.
    for (qsizetype i = 1; i < tabStops.size(); ++i) {
        setTabOrder(tabStops[i - 1], tabStops[i]);
    }

    // setRange() moved the spin box from 0 to 1 before the signal below was connected, so the
    // trace has to be told its first node directly.
    trace.setNode(nodeBox->value());
    connect(nodeBox, &QSpinBox::valueChanged, this, [this](int node) {
        trace.setNode(node);
        curveStale = true;
        refreshCurve();
        refreshMotion();
    });
    // The phase choice reaches the chart through takeCurve(), so a toggle marks the curve stale
    // and goes the same way as a change of node.
    connect(phaseBox, &QCheckBox::toggled, this, [this] {
        curveStale = true;
        refreshCurve();
    });
    connect(chart, &ResponseChart::angFrequencyPicked, this, &ResponsePage::angFrequencyPicked);
    connect(wholeRangeButton, &QPushButton::clicked, chart, &ResponseChart::showWholeRange);
    connect(chart, &ResponseChart::viewChanged, this,
            [this] { wholeRangeButton->setEnabled(chart->zoomed()); });
    wholeRangeButton->setEnabled(chart->zoomed());
    connect(measureButton, &QPushButton::clicked, this, &ResponsePage::startMeasurement);
    connect(cancelButton, &QPushButton::clicked, this, &ResponsePage::cancelMeasurement);
    connect(slowerButton, &QPushButton::clicked, this, &ResponsePage::slowerAsked);
    connect(fasterButton, &QPushButton::clicked, this, &ResponsePage::fasterAsked);
    connect(stepButton, &QPushButton::clicked, this, &ResponsePage::stepAsked);
    motionTimer.setInterval(ANALYSIS_REFRESH_MS);
    connect(&motionTimer, &QTimer::timeout, this, &ResponsePage::refreshMotion);
    chart->setPickingEnabled(true);
    showNotes();
}

ResponsePage::~ResponsePage() {
    // The thread is joinable from its start in refreshCurve() until takeCurve() joins it.
    // Destroying a joinable std::thread ends the program, and this one also writes to members of
    // the page. A takeCurve call still queued is dropped by Qt together with the page.
    if (curveThread.joinable()) {
        curveThread.join();
    }
    measuring.cancel();
    measuring.wait();
}

// Sets everything outright instead of calling setSetup(), which acts on differences alone: a model
// whose set-up equals the default one would leave the marker and the node box untouched.
void ResponsePage::follow(const SetupModel& model) {
    shown = model.setup();
    setup = runSetupOf(shown);
    chart->setDriverFrequency(shown.angFrequency);
    nodeBox->setMaximum(shown.segmentCount);
    nodeBox->setValue(shown.segmentCount);
    setupChanged();
    connect(&model, &SetupModel::changed, this, [this, &model] { setSetup(model.setup()); });
}

void ResponsePage::setSetup(const Setup& next) {
    Setup before = shown;
    shown = next;
    // Must come before the node box changes below: its signal runs refreshCurve(), which copies
    // the chain from setup and has to find one that has the chosen node.
    setup = runSetupOf(next);
    if (next.segmentCount != before.segmentCount) {
        // Read before the maximum moves, since afterwards a bottom node can no longer be told from
        // an inner one. With 5 segments and node 5 chosen, growing to 8 moves the choice to 8;
        // node 2 stays 2. Shrinking to 3 makes the spin box itself pull node 4 down to 3.
        const bool atBottom = nodeBox->value() == nodeBox->maximum();
        nodeBox->setMaximum(next.segmentCount);
        if (atBottom) {
            nodeBox->setValue(next.segmentCount);
        }
    }
    // The measurement does not read the driver's frequency, nor the starting shape: they only
    // move the marker, or nothing.
    if (next.angFrequency != before.angFrequency) {
        chart->setDriverFrequency(next.angFrequency);
    }
    // Copies over the fields that are not to count, so the comparison sees the rest. If just the
    // driver's frequency went from 2 to 3, both sides now hold 3, compare equal, and the measured
    // points stay.
    before.angFrequency = next.angFrequency;
    before.deflections = next.deflections;
    if (before != next) {
        setupChanged();
    }
}

void ResponsePage::showTimeScale(double scale) {
    const QString speed = RunNotices::speed(scale);
    //: The run's speed: one run second per second of the clock
    speedLabel->setText(speed.isEmpty() ? tr("Real time") : speed);
    slowerButton->setEnabled(scale > RunDriver::SLOWEST);
    fasterButton->setEnabled(scale < RunDriver::FASTEST);
}

void ResponsePage::setStepEnabled(bool enabled) {
    stepButton->setEnabled(enabled);
}

void ResponsePage::setRunActive(bool active) {
    runActive = active;
    // The inputs are locked during a run: the set-up is the run's until it has stopped.
    motionChain = setup.chain;
    chart->setPickingEnabled(!active);
    followMotion();
    // The last states of a run that just stopped, now labelled as the last run's.
    motionShown.version = 0;
    // When a run ends the timer has already stopped, so this call draws what was recorded since
    // its last tick. On a hidden page it does nothing, and showEvent() catches up.
    refreshMotion();
}

// isVisible() is already true when Qt delivers this event, so the guards in the calls below let
// them through. However many changes came while the page was hidden, the stale curve is computed
// once.
void ResponsePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshCurve();
    refreshMotion();
    followMotion();
}

void ResponsePage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    followMotion();
}

void ResponsePage::setupChanged() {
    // What the status said, of the measurement or of why none began, was about the old set-up.
    measureStatus->clear();
    // The second test catches a measurement that has started but has not delivered a point yet.
    if (!points.empty() || measuring.progress().running) {
        measuring.cancel();
        points.clear();
        progressBar->setValue(0);
        measureStatus->clear();
        measureButton->setEnabled(true);
        // Also tells takeArrived() that this measurement is closed, so a hand-over still queued
        // from it writes no summary into the cleared status line.
        cancelButton->setEnabled(false);
        showMeasured();
    }
    curveStale = true;
    // The density note follows the new set-up at once; the notes that depend on the curve still
    // describe the old one until takeCurve() calls this again.
    showNotes();
    refreshCurve();
}

void ResponsePage::refreshCurve() {
    // curveBusy also protects the thread object: assigning to a std::thread that is still joinable
    // ends the program, and takeCurve() joins before it clears the flag.
    if (!curveStale || !isVisible() || curveBusy) {
        return;
    }
    // Cleared before the work starts, not after it, so that a change made during the computation
    // sets it again and the refreshCurve() at the end of takeCurve() sees it.
    curveStale = false;
    curveBusy = true;
    // The chain and the node are captured by value, because the GUI thread may change both while
    // the curve is computed.
    curveThread = std::thread([this, chain = setup.chain, node = nodeBox->value()] {
        try {
            madeCurve = std::make_shared<const ResponseCurve>(chain, node, FROM, TO);
        } catch (...) {
            // An exception that left the thread's function would end the program; it is carried to
            // takeCurve() instead.
            curveError = std::current_exception();
        }
        // By name: the queued call carries no data of ours; takeCurve joins this thread before
        // it reads what the thread wrote.
        QMetaObject::invokeMethod(this, "takeCurve", Qt::QueuedConnection);
    });
}

void ResponsePage::takeCurve() {
    // Posting this call is the last thing the thread does, so the wait is short. The join is also
    // what makes its writes to madeCurve and curveError visible here.
    curveThread.join();
    curveBusy = false;
    if (curveError) {
        // Emptied as it is thrown, so that a later curve is not taken for a failed one. The
        // exception goes on to Application::notify(), which ends the event loop; the curve shown
        // before stays in place.
        std::rethrow_exception(std::exchange(curveError, nullptr));
    }
    curve = std::exchange(madeCurve, nullptr);
    chart->setCurve(*curve, phaseBox->isChecked());
    // The points are placed within the range of the curve, so a new curve means placing them
    // again.
    showMeasured();
    showNotes();
    // A change while it was computed.
    refreshCurve();
}

void ResponsePage::showNotes() {
    QStringList lines;
    lines << tr(
        "Exact for the linear model: the linear drag (viscosity) is included, the "
        "quadratic drag (density) is left out.");
    // At most one of these three notes appears, the first that applies. Before the first curve has
    // arrived there is none of them.
    if (curve && !curve->moving()) {
        lines << tr(
            "The driver stands still (amplitude 0): set its amplitude to see the "
            "response.");
    } else if (curve && !curve->damped()) {
        lines << tr(
            "Without viscosity the amplitude grows without bound at a resonance: the "
            "peaks are cut off at the top.");
    } else if (curve && curve->clipped()) {
        lines << tr("Peaks above a thousand times the driver's amplitude are cut off at the top.");
    }
    if (setup.chain.density > 0) {
        lines << tr(
            "With density the measured peaks fall below the curve: the quadratic drag, "
            "growing with the square of the speed, damps the large swings at a "
            "resonance most.");
    }
    notes->setText(lines.join(' '));
}

// Rebuilds both lists from scratch, so it serves new points and a new curve alike, and with no
// points it wipes the chart's marks.
void ResponsePage::showMeasured() {
    std::vector<QPointF> settled;
    std::vector<QPointF> unsettled;
    for (const ResponseMeasurement::Point& p : points) {
        const double amplitude = std::abs(p.amplitude);
        // Below the axis a point would sit on its floor as if it had been measured there.
        if (!std::isfinite(amplitude) || !curve || !curve->moving() || amplitude < curve->low()) {
            continue;
        }
        // Too low an amplitude was skipped above, so the clamp matters for one beyond the top,
        // which is drawn at the edge. The local name hides the member shown, the followed set-up,
        // within this loop.
        const QPointF shown(p.angFrequency, curve->clamp(amplitude));
        switch (ResponseChart::markerFor(p.outcome)) {
            case ResponseChart::Marker::Measured:
                settled.push_back(shown);
                break;
            case ResponseChart::Marker::NotSettled:
                unsettled.push_back(shown);
                break;
            case ResponseChart::Marker::None:
                break;
        }
    }
    chart->setMeasured(settled, unsettled);
}

void ResponsePage::startMeasurement() {
    // Written as a negation so that a NaN amplitude is refused too. Both refusals return before
    // anything is touched but the status line, so earlier points stay on the chart.
    if (!(setup.chain.amplitude > 0)) {
        measureStatus->setText(
            tr("The driver stands still: set its amplitude above 0 to measure."));
        return;
    }
    if (!ResponseMeasurement::reachesSteadyState(setup.chain)) {
        measureStatus->setText(
            tr("Without viscosity or density the chain cannot reach a steady state: its "
               "amplitude grows without bound at a resonance. Set a viscosity or a density to "
               "measure."));
        return;
    }
    std::vector<double> frequencies =
        ResponseMeasurement::angFrequencies(setup.chain, FROM, TO, MEASURED_EVEN);
    points.clear();
    showMeasured();
    // The count is read here and for the message below, before the vector is moved into the
    // measurement.
    progressBar->setRange(0, static_cast<int>(frequencies.size()));
    progressBar->setValue(0);
    measureButton->setEnabled(false);
    cancelButton->setEnabled(true);
    measureStatus->setText(
        tr("Measuring %n frequencies, each from the chain's linear steady state until it "
           "settles…",
           nullptr, static_cast<int>(frequencies.size())));
    measuring.start(setup, std::move(frequencies));
}

void ResponsePage::cancelMeasurement() {
    measuring.cancel();
    // Called directly so that the page need not wait for another arrival. If workers are still
    // running it returns early, and a later hand-over closes the measurement.
    takeArrived();
}

void ResponsePage::takeArrived() {
    // Cleared before the points are taken. Were it cleared afterwards, a point arriving in between
    // would find the flag still set, queue nothing, and could stay uncollected.
    arrivalQueued.store(false);
    const bool arrived = measuring.takePoints(points);
    const ResponseMeasurement::Progress progress = measuring.progress();
    if (progress.error) {
        std::rethrow_exception(progress.error);
    }
    if (arrived) {
        showMeasured();
    }
    progressBar->setValue(progress.done);
    // Past this test the measurement is closed, and disabling Cancel below makes that happen once.
    // A hand-over still queued after cancelMeasurement() has written its summary stops here and
    // does not write it again.
    if (progress.running || !cancelButton->isEnabled()) {
        return;
    }
    measureButton->setEnabled(true);
    cancelButton->setEnabled(false);
    if (progress.cancelled) {
        // tr() fills %n with the total and arg() then fills %1: 12 done of 60 gives "Cancelled
        // after 12 of 60 frequencies."
        measureStatus->setText(tr("Cancelled after %1 of %n frequencies.", nullptr, progress.total)
                                   .arg(progress.done));
        return;
    }
    // Counted from the collected points, not from the progress. With 57 steady, 2 capped and 1
    // below resolution the text gives those three numbers, then one sentence each for the 1 and
    // the 2; diverged points get a sentence of their own when there are some.
    int settled = 0;
    int capped = 0;
    int diverged = 0;
    int belowResolution = 0;
    for (const ResponseMeasurement::Point& p : points) {
        settled += p.outcome == ResponseMeasurement::Outcome::Steady ? 1 : 0;
        capped += p.outcome == ResponseMeasurement::Outcome::Capped ? 1 : 0;
        diverged += p.outcome == ResponseMeasurement::Outcome::Diverged ? 1 : 0;
        belowResolution += p.outcome == ResponseMeasurement::Outcome::BelowResolution ? 1 : 0;
    }
    QString text = tr("Measured %n frequencies.", nullptr, progress.done);
    text += ' ' + tr("Settled: %1, capped: %2, below resolution: %3.")
                      .arg(settled)
                      .arg(capped)
                      .arg(belowResolution);
    if (belowResolution > 0) {
        text += ' ' + tr("%n lie below what the precision resolves and are not drawn.", nullptr,
                         belowResolution);
    }
    if (capped > 0) {
        //: %n how many of the measured frequencies, %1 the time cap in seconds
        text += ' ' + tr("%n did not settle within %1 s of simulated time.", nullptr, capped)
                          .arg(ResponseMeasurement::DEFAULT_TIME_CAP);
    }
    if (diverged > 0) {
        //: %n how many of the measured frequencies
        text += ' ' + tr("%n diverged: choose RK4 or a smaller step.", nullptr, diverged);
    }
    measureStatus->setText(text);
}

void ResponsePage::refreshMotion() {
    // Visibility is tested first, so a hidden page leaves motionShown as it is and takes the newer
    // states when it is shown again.
    if (isVisible() && trace.snapshot(motionShown)) {
        motion->setMotion(motionShown, !runActive);
        motionReadout->setText(MotionChart::readout(motionShown, motionChain, !runActive));
    }
}

// Reads runActive and the visibility as they are now, so callers change those first and call this
// afterwards.
void ResponsePage::followMotion() {
    if (runActive && isVisible()) {
        motionTimer.start();
    } else {
        motionTimer.stop();
    }
}

}  // namespace zv
