#pragma once
// The analysis view, a dock of the main window: the normal modes of the set-up chain with their
// frequencies, a button that sets the set-up chain to a chosen mode's shape, and, live during a
// run, the energies against run time, their current values and the energy per mode. A second
// tab holds the "Response" page (ResponsePage), whose motion trace the dock registers with the
// run beside its own analysis, a third the "Accuracy" page (AccuracyPage), whose run accuracy it
// registers too; the dock's title shows the run's latest error at a glance.
//
// The energies come from a RunAnalysis that the dock registers with the RunDriver: it computes on
// the updater thread from the states the tick shows, and the dock pulls a snapshot of it at the
// frame rate while shown. Hidden, the dock stops its timer and deactivates the analysis, which
// then keeps only the balance and its history (so that the view shows them from the run's start
// whenever it opens) and leaves the energy per mode.
//
// The dock follows the set-up model's segment count and length, and its pages the rest of the
// set-up; "Excite mode" writes the model's starting shape. The owner tells it whether a run is
// active (a mode can be excited only while stopped); shownChanged tells the owner when the dock
// is shown or hidden, by whatever means (its own close button too). Once stopped, a line above
// the energies says that they are the last run's; a change of the segment count then empties
// the energy per mode to the set-up chain's modes. Values have a bounded width, and no text
// widens the dock. Everything runs on the GUI
// thread but the RunAnalysis's listener calls. Child widgets are heap children of the dock's
// content widget, owned by Qt.

#include <QDockWidget>
#include <QTimer>

#include "analysis/normal_modes.h"
#include "analysis/run_accuracy.h"
#include "analysis/run_analysis.h"
#include "run/run_driver.h"
#include "run/setup_model.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zv {

class AccuracyPage;
class EnergyChart;
class ModeBars;
class ResponsePage;

class AnalysisDock : public QDockWidget {
    Q_OBJECT

public:
    // Registers its analysis with run and follows model; both must outlive the dock. Starts
    // hidden.
    AnalysisDock(RunDriver& run, SetupModel& model, QWidget* parent = nullptr);
    // Unregisters the analysis before it goes, so no tick reaches it afterwards.
    ~AnalysisDock() override;

    void setVisible(bool visible) override;

    // The mode "Excite mode k" sets, counted from 0.
    int chosenMode() const;
    const NormalModes& modes() const { return *normalModes; }
    const RunAnalysis& runAnalysis() const { return analysis; }
    // The "Response" page, beside the modes and energies.
    ResponsePage& responsePage() const { return *responses; }
    // The "Accuracy" page, whose run accuracy the dock registers with the run too.
    AccuracyPage& accuracyPage() const { return *accuracy; }

public slots:
    void setRunActive(bool active);
    // Sets the set-up chain to the chosen mode's shape; ignored during a run.
    void exciteChosenMode();
    // The instant a replay of the last run shows, marked on the energy chart and the motion
    // plot; or no mark.
    void markReplay(double t);
    void clearReplayMark();

signals:
    void shownChanged(bool shown);

private:
    // On the model's change: the modes again if the chain's count or length changed.
    void followSetup();
    // Rebuilds the modes and their list for the set-up chain's count and length.
    void updateModes();
    // Pulls the analysis's snapshot and shows it if it changed.
    void refresh();
    // The snapshot's energy per mode, or, while stopped with another segment count set up,
    // empty places for the set-up chain's modes.
    void showModeEnergies();
    // Whose numbers are shown: this run's, the last run's, or none yet.
    void showCaption();
    // The run's error at a glance, in the dock's title.
    void showError();

    RunDriver& run;
    SetupModel& model;
    int segmentCount;
    float segmentLength;
    bool runActive = false;
    std::unique_ptr<const NormalModes> normalModes;
    RunAnalysis analysis;
    RunAnalysis::Snapshot snapshot;
    QTimer refreshTimer;
    QLabel* caption;
    QListWidget* modeList;
    QPushButton* exciteButton;
    EnergyChart* chart;
    std::vector<QLabel*> valueLabels;  // one per chart series
    ModeBars* modeBars;
    ResponsePage* responses;
    AccuracyPage* accuracy;
    RunAccuracy::Snapshot errorShown;
};

}  // namespace zv
