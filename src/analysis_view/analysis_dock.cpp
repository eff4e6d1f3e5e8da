#include "analysis_view/analysis_dock.h"

#include "analysis_view/motion_chart.h"
#include "analysis_view/time_marker.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <memory>

#include "analysis_view/accuracy_page.h"
#include "analysis_view/accuracy_text.h"
#include "analysis_view/analysis_text.h"
#include "analysis_view/control_keys.h"
#include "analysis_view/energy_chart.h"
#include "analysis_view/mode_bars.h"
#include "analysis_view/response_page.h"
#include "analysis_view/widget_helpers.h"

namespace zv {

namespace {

// A page in a scroll area of its own: where the window is too short for its charts and texts,
// texts that wrap into more lines in another language included, the page scrolls rather than
// raise the dock's least height past the window's, which would cut off its bottom rows. As wide
// as the page needs beside a vertical scroll bar, so that the dock's least width holds the page.
QScrollArea* scrolling(QWidget* page) {
    auto* area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setMinimumWidth(page->minimumSizeHint().width() +
                          area->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    return area;
}

}  // namespace

AnalysisDock::AnalysisDock(RunDriver& run, SetupModel& model, QWidget* parent)
    //: The analysis view's title, while no run has an error to show
    : QDockWidget(tr("Analysis"), parent),
      run(run),
      model(model),
      segmentCount(model.setup().segmentCount),
      segmentLength(model.setup().segmentLength) {
    setObjectName("analysisDock");
    // Closing the dock must reach setVisible (and so the owner); hiding is all close does.
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    QDockWidget::setVisible(false);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);

    auto* modesBox = new QGroupBox(tr("Normal modes"));
    auto* modesLayout = new QVBoxLayout(modesBox);
    modeList = described(new QListWidget, tr("Normal modes"),
                         tr("The chain's normal modes, lowest first, with their angular "
                            "frequencies in rad/s; the chosen one is the mode to excite"));
    modeList->setMaximumHeight(130);
    modesLayout->addWidget(modeList);
    //: The button's name for accessibility tools; it reads "Excite mode 3" on screen
    exciteButton = described(new QPushButton, tr("Excite mode"),
                             tr("Set the chain to the chosen mode's shape; Start then shows that "
                                "mode alone (while stopped)"));
    modesLayout->addWidget(exciteButton);
    column->addWidget(modesBox);

    // Whose numbers the two boxes below show. Its text never widens the dock.
    caption = described(new QLabel(AnalysisText::runCaption(false, false, 0)), tr("Run shown"),
                        tr("The run whose energies are shown, and the run time of its latest "
                           "state"));
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(caption);

    auto* energyBox = new QGroupBox(tr("Energy"));
    auto* energyLayout = new QVBoxLayout(energyBox);
    chart = described(new EnergyChart, tr("Energy chart"),
                      tr("Kinetic, potential and total energy, the driver's work, the drag losses "
                         "and the balance (total − driver work + losses) against run time, in J"));
    energyLayout->addWidget(chart);
    auto* values = new QFormLayout;
    // The chart's legend: each value beside its line's colour.
    for (int i = 0; i < EnergyChart::SERIES_COUNT; ++i) {
        const QString name = EnergyChart::seriesName(i);
        //: %1 is an energy's name, as "Kinetic" or "Driver work"
        auto* label = described(new QLabel("–"), name, tr("%1 in J").arg(name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // As wide as the widest value, whatever the value: the dock keeps its width.
        label->setFixedWidth(label->fontMetrics().horizontalAdvance(AnalysisText::widestEnergy()));
        //: A key beside an energy's value: %1 the colour of its line, %2 its name
        auto* key = new QLabel(tr("<span style=\"color:%1\">&#9632;</span> %2:")
                                   .arg(EnergyChart::SERIES_COLORS[i].name(), name));
        key->setBuddy(label);
        values->addRow(key, label);
        valueLabels.push_back(label);
    }
    energyLayout->addLayout(values);
    column->addWidget(energyBox);

    auto* barsBox = new QGroupBox(tr("Energy per mode"));
    auto* barsLayout = new QVBoxLayout(barsBox);
    modeBars = described(new ModeBars, tr("Energy per mode"),
                         tr("The energy of each normal mode, seen from the anchor, lowest mode "
                            "left"));
    barsLayout->addWidget(modeBars);
    column->addWidget(barsBox);
    auto* pages = new QTabWidget;
    pages->addTab(scrolling(content), tr("Modes and energy"));
    responses = new ResponsePage;
    //: The page of the chain's frequency response
    pages->addTab(scrolling(responses), tr("Response"));
    accuracy = new AccuracyPage;
    pages->addTab(scrolling(accuracy), tr("Accuracy"));
    setWidget(pages);
    setMinimumWidth(360);
    // The keyboard reaches every control, page by page: the page's tab (the arrows change the
    // page), then its controls in reading order. The charts take no keys and are no tab stops.
    for (QWidget* plot : std::initializer_list<QWidget*>{chart, modeBars}) {
        plot->setFocusPolicy(Qt::NoFocus);
    }
    setTabOrder(pages->tabBar(), modeList);
    setTabOrder(modeList, exciteButton);
    ControlKeys::install(*pages);

    connect(modeList, &QListWidget::currentRowChanged, this, [this](int row) {
        //: The button that sets the chain to the shape of normal mode number %1
        exciteButton->setText(tr("Excite mode %1").arg(row + 1));
    });
    connect(exciteButton, &QPushButton::clicked, this, &AnalysisDock::exciteChosenMode);
    refreshTimer.setInterval(ANALYSIS_REFRESH_MS);
    connect(&refreshTimer, &QTimer::timeout, this, &AnalysisDock::refresh);

    updateModes();
    showModeEnergies();
    responses->follow(model);
    accuracy->follow(model);
    connect(&model, &SetupModel::changed, this, &AnalysisDock::followSetup);
    run.addRunListener(&analysis);
    run.addRunListener(&responses->motionTrace());
    run.addRunListener(&accuracy->runAccuracy());
    showError();
}

AnalysisDock::~AnalysisDock() {
    run.removeRunListener(&analysis);
    run.removeRunListener(&responses->motionTrace());
    run.removeRunListener(&accuracy->runAccuracy());
}

void AnalysisDock::setVisible(bool visible) {
    // isHidden tells the dock's own state, whereas isVisible would also be false while the parent
    // window is not shown. A call that changes nothing returns below without touching the timer or
    // emitting.
    const bool wasHidden = isHidden();
    QDockWidget::setVisible(visible);
    if (wasHidden == isHidden()) {
        return;
    }
    // Activation comes before refresh, as it projects the latest state; the first refresh then
    // shows current mode energies without waiting for a tick of the timer.
    analysis.setActive(!isHidden());
    if (isHidden()) {
        refreshTimer.stop();
    } else {
        refreshTimer.start();
        refresh();
    }
    emit shownChanged(!isHidden());
}

// Zero-based, so 0 stands for the entry "Mode 1"; −1 if no row is current.
int AnalysisDock::chosenMode() const {
    return modeList->currentRow();
}

void AnalysisDock::followSetup() {
    const Setup& s = model.setup();
    // The modes only for a chain of another count or length: a new starting shape or driver
    // keeps the list and its choice as they are.
    if (s.segmentCount != segmentCount || s.segmentLength != segmentLength) {
        const bool countChanged = s.segmentCount != segmentCount;
        segmentCount = s.segmentCount;
        segmentLength = s.segmentLength;
        updateModes();
        if (countChanged) {
            showModeEnergies();
        }
    }
}

void AnalysisDock::setRunActive(bool active) {
    runActive = active;
    exciteButton->setEnabled(!active);
    responses->setRunActive(active);
    accuracy->setRunActive(active);
    showCaption();
    showError();
}

void AnalysisDock::exciteChosenMode() {
    if (runActive) {
        return;
    }
    const std::vector<double> shape =
        normalModes->shape(chosenMode(), NormalModes::EXCITATION_FRACTION);
    model.setDeflections(std::vector<float>(shape.begin(), shape.end()));
}

void AnalysisDock::updateModes() {
    normalModes = std::make_unique<const NormalModes>(segmentCount, segmentLength);
    const int chosen = modeList->currentRow();
    modeList->clear();
    for (int k = 0; k < segmentCount; ++k) {
        // Two decimals, as the panel's frequency input shows a resonance.
        auto* item =
            //: An entry of the list of normal modes: %1 its number, %2 its angular frequency
            new QListWidgetItem(tr("Mode %1: %2 rad/s")
                                    .arg(k + 1)
                                    .arg(QString::number(normalModes->angFrequency(k), 'f', 2)));
        item->setData(Qt::UserRole, normalModes->angFrequency(k));
        modeList->addItem(item);
    }
    // The choice survives a change of length, and of count while the mode still exists.
    modeList->setCurrentRow(std::clamp(chosen, 0, segmentCount - 1));
}

void AnalysisDock::refresh() {
    showError();
    if (!analysis.snapshot(snapshot)) {
        return;
    }
    chart->setHistory(snapshot.history);
    const auto current = EnergyChart::valuesOf(snapshot.current);
    for (std::size_t i = 0; i < valueLabels.size(); ++i) {
        valueLabels[i]->setText(snapshot.hasSamples ? AnalysisText::energy(current[i])
                                                    : QString("–"));
    }
    showModeEnergies();
    showCaption();
}

void AnalysisDock::showModeEnergies() {
    // While stopped, the set-up chain may have another count than the last run's: its places,
    // empty, rather than the last run's bars under the wrong numbers.
    const bool setUpsOwn = snapshot.modeEnergies.size() == static_cast<std::size_t>(segmentCount);
    // Stopped after a run of 8 segments with 12 now set up, 8 ≠ 12 gives 12 empty places. Before
    // any projection the vector is empty, which leads there too.
    if (runActive || setUpsOwn) {
        modeBars->setEnergies(snapshot.modeEnergies);
    } else {
        modeBars->setModeCount(segmentCount);
    }
}

void AnalysisDock::showCaption() {
    // The time comes from the snapshot last copied, so the caption agrees with the values shown
    // beneath it.
    caption->setText(
        AnalysisText::runCaption(runActive, snapshot.hasSamples, snapshot.current.time));
}

void AnalysisDock::showError() {
    // In the title bar, which every page shows and which takes no room of the pages.
    const RunAccuracy::Snapshot& s = accuracy->runAccuracy().latest(errorShown);
    //: The analysis view's title: %1 the run's latest error
    const QString title = s.hasSample
                              ? tr("Analysis — error %1 m").arg(AccuracyText::power(s.latest.error))
                              : tr("Analysis");
    if (title != windowTitle()) {
        setWindowTitle(title);
    }
}

void AnalysisDock::markReplay(double t) {
    chart->marker().mark(t);
    responsePage().motionChart()->marker().mark(t);
}

void AnalysisDock::clearReplayMark() {
    chart->marker().clear();
    responsePage().motionChart()->marker().clear();
}

}  // namespace zv
