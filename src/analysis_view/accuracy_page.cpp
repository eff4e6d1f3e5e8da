/*
 * Shows how far a simulated chain strays from its true motion, live for the run and as a table of
 * errors against the step. The live half polls a RunAccuracy with a timer while the page is
 * visible and has something to wait for, and draws the snapshot it keeps. The table half starts a
 * ConvergenceStudy whose workers report through a queued call, so widgets are touched on the GUI
 * thread alone. A change of the set-up chain discards the table, while a change of method,
 * precision or step just moves the ring on the chart.
 */
#include "analysis_view/accuracy_page.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "analysis_view/accuracy_text.h"
#include "analysis_view/convergence_chart.h"
#include "analysis_view/error_chart.h"
#include "analysis_view/widget_helpers.h"

namespace zv {

namespace {

// A label that wraps its text and never widens the dock.
QLabel* wrapping(QLabel* label) {
    label->setWordWrap(true);
    // With the horizontal policy Ignored the layout disregards the text's width hint, so a long
    // sentence wraps into more lines instead of forcing a minimum width.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    return label;
}

// Whether the study's table still belongs to b after a: the numerics are not the study's.
bool sameChain(const Setup& a, const Setup& b) {
    // Copies b with a's method, precision and step, then compares whole setups. Whatever else
    // takes part in Setup's comparison counts as the chain, so a difference there clears the
    // table.
    Setup numericsAsA = b;
    numericsAsA.method = a.method;
    numericsAsA.precision = a.precision;
    numericsAsA.stepExp = a.stepExp;
    return a == numericsAsA;
}

}  // namespace

// Builds both boxes, then fills the texts from the default setup. The study gets its callback
// before any widget exists, which is harmless because no integration starts until Compute is
// pressed.
AccuracyPage::AccuracyPage(QWidget* parent)
    : QWidget(parent), study([this] {
          // On a worker: one queued hand-over at a time; it takes whatever arrived by then.
          if (!arrivalQueued.exchange(true)) {
              // The queued connection moves the call to the page's own thread. Results that arrive
              // while the flag is set post nothing more, so a burst of them costs one redraw.
              QMetaObject::invokeMethod(this, "takeArrived", Qt::QueuedConnection);
          }
      }) {
    auto* column = new QVBoxLayout(this);

    auto* liveBox = new QGroupBox(tr("Error of the run"));
    auto* liveLayout = new QVBoxLayout(liveBox);
    truthNote = wrapping(
        described(new QLabel, tr("Compared with"), tr("What the run shown is compared with")));
    liveLayout->addWidget(truthNote);
    liveChart = described(new ErrorChart, tr("Error chart"),
                          tr("The largest distance of a node of the chain shown from its true "
                             "place, in m (left axis) and relative to the chain's largest "
                             "deflection so far (right axis), against run time"));
    liveLayout->addWidget(liveChart);
    latestLabel = wrapping(described(new QLabel, tr("Latest error"),
                                     tr("The run's error at the latest state compared")));
    latestLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    liveLayout->addWidget(latestLabel);
    column->addWidget(liveBox, 2);

    auto* studyBox = new QGroupBox(tr("Error against the step"));
    auto* studyLayout = new QVBoxLayout(studyBox);
    auto* studyRow = new QHBoxLayout;
    runTimeBox = described(new QDoubleSpinBox, tr("Run time"),
                           tr("The run time at whose end each step's error is taken, in s"));
    runTimeBox->setRange(0.5, 100.0);
    runTimeBox->setDecimals(1);
    runTimeBox->setSingleStep(1.0);
    runTimeBox->setValue(ConvergenceStudy::DEFAULT_RUN_TIME);
    runTimeBox->setSuffix(QStringLiteral(" s"));
    auto* runTimeLabel = new QLabel(tr("Run time"));
    runTimeLabel->setBuddy(runTimeBox);
    //: The button that starts computing the error at every step (a verb)
    computeButton = described(new QPushButton(tr("Compute")), tr("Compute"),
                              tr("Integrate the set-up chain from its start with Euler and RK4 in "
                                 "Float and Double at every step from 2⁻⁶ to 2⁻¹⁶ s, on every "
                                 "core at the lowest priority"));
    //: The button that stops computing
    cancelButton = described(new QPushButton(tr("Cancel")), tr("Cancel"), tr("Stop computing"));
    cancelButton->setEnabled(false);
    progressBar = described(new QProgressBar, tr("Computing progress"),
                            tr("Integrations ended of those to compute"));
    // A range of 0 to 1 at value 0 draws an empty bar; a range of 0 to 0 would make Qt show a busy
    // indicator instead.
    progressBar->setRange(0, 1);
    progressBar->setValue(0);
    studyRow->addWidget(runTimeLabel);
    studyRow->addWidget(runTimeBox);
    studyRow->addWidget(computeButton);
    studyRow->addWidget(cancelButton);
    studyRow->addWidget(progressBar, 1);
    studyLayout->addLayout(studyRow);
    studyStatus =
        wrapping(described(new QLabel, tr("Computing status"), tr("What the table below holds")));
    studyLayout->addWidget(studyStatus);
    stepChart = described(new ConvergenceChart, tr("Convergence chart"),
                          tr("The error at the end of the run time against the step, on "
                             "log-log axes, for Euler and RK4 in Float and Double; the ring "
                             "marks the current choice"));
    studyLayout->addWidget(stepChart);
    auto* key = wrapping(described(new QLabel(stepChart->key()), tr("Convergence chart's key"),
                                   tr("The markers and lines of the chart above")));
    key->setTextFormat(Qt::RichText);
    studyLayout->addWidget(key);
    explanation =
        wrapping(described(new QLabel, tr("What the slopes mean"), tr("How to read the chart")));
    studyLayout->addWidget(explanation);
    column->addWidget(studyBox, 3);

    connect(computeButton, &QPushButton::clicked, this, &AccuracyPage::compute);
    connect(cancelButton, &QPushButton::clicked, this, &AccuracyPage::cancel);
    // The timer is not started here: followLive does that once the page is visible and a run is
    // active or states wait.
    liveTimer.setInterval(ANALYSIS_REFRESH_MS);
    connect(&liveTimer, &QTimer::timeout, this, &AccuracyPage::refreshLive);
    // These three write to labels, charts and buttons made above, so they have to come last.
    showCurrent();
    showTruth();
    clearTable();
}

// The workers' callback uses this page, so the study is cancelled and then waited for while the
// members still exist. A hand-over still queued at that point is dropped by Qt together with the
// page.
AccuracyPage::~AccuracyPage() {
    study.cancel();
    study.wait();
}

void AccuracyPage::follow(const SetupModel& model) {
    // The signal reports later changes only, so the model's present setup is taken first.
    setSetup(model.setup());
    connect(&model, &SetupModel::changed, this, [this, &model] { setSetup(model.setup()); });
}

void AccuracyPage::setSetup(const Setup& setup) {
    // Compared before current is overwritten; afterwards the two setups would be equal and a stale
    // table would stay.
    const bool chainChanged = !sameChain(current, setup);
    current = setup;
    if (chainChanged) {
        clearTable();
    }
    showCurrent();
    showTruth();
}

void AccuracyPage::setRunActive(bool active) {
    runActive = active;
    followLive();
    // The last states of a run that just stopped, or the start of a new one.
    refreshLive();
}

void AccuracyPage::compute() {
    progressBar->setRange(0, 1);
    progressBar->setValue(0);
    try {
        // If start throws, studying is still false and the buttons are untouched, so the user can
        // correct the setup and press Compute again.
        study.start(runSetupOf(current), runTimeBox->value());
    } catch (const std::invalid_argument&) {
        studyStatus->setText(
            tr("The set-up chain cannot be computed: its numbers are out of "
               "range."));
        return;
    }
    // Setting this after start loses no result: a worker's hand-over is queued and cannot run
    // before this method has returned to the event loop.
    studying = true;
    const ConvergenceStudy::Progress progress = study.progress();
    progressBar->setRange(0, progress.total);
    computeButton->setEnabled(false);
    cancelButton->setEnabled(true);
    studyStatus->setText(
        tr("Computing %n integrations, each over %1 s of run time…", nullptr, progress.total)
            .arg(study.runTime()));
    stepChart->setResults(study.results());
}

void AccuracyPage::cancel() {
    study.cancel();
    // Called directly so the page reacts at once. If the study still reports running, the buttons
    // stay as they are until a later arrival finds it ended.
    takeArrived();
}

void AccuracyPage::takeArrived() {
    // Cleared before the progress is read. A result arriving from here on queues another call;
    // were the flag cleared after reading, a result landing in between would post nothing, and the
    // last one could go unseen.
    arrivalQueued.store(false);
    if (!studying) {
        return;  // a cancelled study's late arrival, its table no longer shown
    }
    // Taken before the results, so when it says the study has ended, the results read below are
    // complete.
    const ConvergenceStudy::Progress progress = study.progress();
    if (progress.error) {
        std::rethrow_exception(progress.error);
    }
    stepChart->setResults(study.results());
    progressBar->setValue(progress.done);
    if (progress.running) {
        return;
    }
    // From here on a further arrival returns early, so the final status text is not written twice.
    studying = false;
    computeButton->setEnabled(true);
    cancelButton->setEnabled(false);
    if (progress.cancelled) {
        studyStatus->setText(
            tr("Cancelled after %1 of %2 integrations.").arg(progress.done).arg(progress.total));
        return;
    }
    // The count feeds the plural form %n in the status text, which mentions divergence only when
    // it is above 0.
    int diverged = 0;
    for (const ConvergenceStudy::Entry& e : study.results()) {
        diverged += e.status == ConvergenceStudy::Status::Diverged ? 1 : 0;
    }
    studyStatus->setText(
        diverged == 0
            ? tr("The error at the end of %1 s of run time, for every step.").arg(study.runTime())
            : tr("The error at the end of %1 s of run time, for every step; %n diverged (the "
                 "grey diamonds along the top).",
                 nullptr, diverged)
                  .arg(study.runTime()));
}

void AccuracyPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A hidden page takes no snapshots, so it catches up here at once rather than one timer
    // interval later.
    refreshLive();
    followLive();
}

void AccuracyPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    followLive();
}

void AccuracyPage::refreshLive() {
    // Visibility is tested first, so a hidden page never copies the history. snapshot returns
    // false while the version held in shown is current, which spares the redraw.
    if (isVisible() && accuracy.snapshot(shown)) {
        liveChart->setHistory(shown.history);
        latestLabel->setText(AccuracyText::glance(shown));
        showTruth();
    }
    // Decided anew after every refresh, since the snapshot may have brought waiting down to 0 and
    // the timer can then stop.
    followLive();
}

void AccuracyPage::followLive() {
    // After a run, states may still wait for the reference: it catches up.
    if (isVisible() && (runActive || shown.waiting > 0)) {
        // Starting a running timer restarts its interval, so the repeated calls from refreshLive
        // do no harm.
        liveTimer.start();
    } else {
        liveTimer.stop();
    }
}

void AccuracyPage::showTruth() {
    // The run's own truth once there is a run, else the one a run of the set-up would have.
    RunAccuracy::Truth truth = shown.truth;
    double step = shown.referenceStep;
    if (shown.runs == 0) {
        truth = current.density > 0 ? RunAccuracy::Truth::Reference : RunAccuracy::Truth::Exact;
        // For a run step of 2⁻¹⁰ s, a 64th is 2⁻¹⁶ s, the same as the fixed reference step; at
        // 2⁻¹² s the finer 2⁻¹⁸ s applies.
        step = RunAccuracy::referenceStep(current.step());
    }
    QString text;
    switch (truth) {
        case RunAccuracy::Truth::None:
            text = tr("The exact motion does not cover this chain: nothing to compare with.");
            break;
        case RunAccuracy::Truth::Exact:
            text =
                tr("Compared with the exact motion: with density 0 the drag is linear, and the "
                   "chain's motion from the run's start has a closed form.");
            break;
        case RunAccuracy::Truth::Reference:
            text =
                tr("No exact solution exists for the quadratic drag (density above 0): the run is "
                   "compared with a reference integration of the same run by RK4 in Double at a "
                   "step of %1 s, computed alongside on another thread.")
                    .arg(AccuracyText::power(step));
            if (shown.runs > 0 && shown.waiting > 0) {
                // The count fits an int, as the waiting states are thinned at PENDING_LIMIT, 1024.
                // It fills %n and the reference's time fills %1, to one decimal.
                text += QLatin1Char(' ') +
                        tr("The reference has reached %1 s of run time; %n states wait for it.",
                           nullptr, static_cast<int>(shown.waiting))
                            .arg(shown.referenceTime, 0, 'f', 1);
            }
            break;
    }
    truthNote->setText(text);
    // Before the first run the version does not move, so refreshLive would leave the label empty;
    // it is filled here instead.
    if (shown.runs == 0) {
        latestLabel->setText(AccuracyText::glance(shown));
    }
}

void AccuracyPage::showCurrent() {
    // The chart takes the method and the precision as indices: 0 for Euler and Float, 1 for RK4
    // and Double.
    stepChart->setCurrent(current.method == Method::RK4 ? 1 : 0,
                          current.precision == Precision::Double ? 1 : 0, current.stepExp);
    QString text =
        tr("On log-log axes an error that falls as the step to the power p is a straight line "
           "of slope p: Euler's error follows the guide of slope 1 (half the step, half the "
           "error), RK4's the guide of slope 4 (half the step, a sixteenth of the error). Float "
           "stops improving where its rounding takes over: every step rounds the state to about "
           "7 digits, and more, smaller steps add up more of that rounding, so its error levels "
           "off and then grows while Double's goes on falling. Grey diamonds along the top are "
           "steps at which Euler diverges: beyond its stability limit the fastest modes grow at "
           "every step. The red ring marks the current method, precision and step.");
    if (current.density > 0) {
        text += QLatin1Char(' ') +
                tr("With density above 0 the errors are taken against RK4 in Double at a step "
                   "of 2⁻¹⁸ s.");
    }
    explanation->setText(text);
}

// Returns the lower box to its state before any computation; the constructor uses it too, with no
// study started yet.
void AccuracyPage::clearTable() {
    study.cancel();
    // Makes takeArrived ignore a hand-over still queued from the cancelled study, which would
    // otherwise put the old chain's results back on the chart.
    studying = false;
    stepChart->setResults({});
    progressBar->setRange(0, 1);
    progressBar->setValue(0);
    computeButton->setEnabled(true);
    cancelButton->setEnabled(false);
    studyStatus->setText(
        tr("Press Compute for the error at the end of the run time at every "
           "step."));
}

}  // namespace zv
