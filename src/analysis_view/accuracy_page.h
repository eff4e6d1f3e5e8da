#pragma once
// The analysis view's "Accuracy" page: how far the run shown is from the true motion of its
// chain, live against run time (RunAccuracy, which says what the truth is: the exact motion with
// density 0, a reference integration otherwise), and how each method's error at the end of a
// chosen run time falls with the step (ConvergenceStudy on log-log axes), computed on every core
// at the lowest priority with progress and cancel, with sentences that say what the chart shows.
//
// The page follows the set-up model (or takes a set-up through setSetup): the study's chain and
// start, and the current method, precision and step that the chart rings. A change of the chain or
// its start empties the table, which belonged to the old one; a change of the numerics only moves
// the ring.
//
// Threads and locks:
// - Everything runs on the GUI thread but two things. The run's accuracy is fed by the run's
//   updater thread (the owner registers runAccuracy() with the run) and locks itself; the
//   page pulls a snapshot at the frame rate while shown during a run, and after it for as long
//   as states wait for the reference. The study's workers report arrivals from their threads:
//   the callback queues takeArrived by name, at most one at a time (arrivalQueued), and the
//   table is read under the study's lock.
// - The destructor cancels the study and joins its workers before the page's members go.
// Child widgets are heap children of the page, owned by Qt.

#include <QTimer>
#include <QWidget>
#include <atomic>

#include "analysis/convergence_study.h"
#include "analysis/run_accuracy.h"
#include "run/setup.h"
#include "run/setup_model.h"

class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zv {

class ConvergenceChart;
class ErrorChart;

class AccuracyPage : public QWidget {
    Q_OBJECT

public:
    explicit AccuracyPage(QWidget* parent = nullptr);
    ~AccuracyPage() override;

    // Takes the model's current set-up and follows its changes. Once, before the page is shown;
    // the model must outlive the page.
    void follow(const SetupModel& model);
    // Shows `setup`, as a change of the followed model does.
    void setSetup(const Setup& setup);
    const Setup& setup() const { return current; }

    // The listener to register with the run; it must stay registered no longer than the page.
    RunAccuracy& runAccuracy() { return accuracy; }
    ConvergenceStudy& convergenceStudy() { return study; }
    ErrorChart* errorChart() const { return liveChart; }
    ConvergenceChart* convergenceChart() const { return stepChart; }

public slots:
    void setRunActive(bool active);
    // Starts the study of the set-up chain over the chosen run time.
    void compute();
    void cancel();

private slots:
    // Queued by the study's callback: takes the table and the progress.
    void takeArrived();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Pulls the accuracy's snapshot and shows it if it changed; rests the timer when nothing
    // more can come.
    void refreshLive();
    void followLive();
    void showTruth();
    void showCurrent();
    void clearTable();

    Setup current;
    bool runActive = false;
    bool studying = false;  // from Compute until the study's end is shown; the table is ours
    RunAccuracy accuracy;
    RunAccuracy::Snapshot shown;
    QTimer liveTimer;
    std::atomic<bool> arrivalQueued = false;
    // Declared last: its workers, which call back into the page, are joined first.
    ConvergenceStudy study;

    QLabel* truthNote;
    ErrorChart* liveChart;
    QLabel* latestLabel;
    QDoubleSpinBox* runTimeBox;
    QPushButton* computeButton;
    QPushButton* cancelButton;
    QProgressBar* progressBar;
    QLabel* studyStatus;
    ConvergenceChart* stepChart;
    QLabel* explanation;
};

}  // namespace zv
