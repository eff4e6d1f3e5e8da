#pragma once
// The recent motion drawn with Qt Charts: the driver's (anchor's) and a node's deflection
// against run time over the last MotionTrace::WINDOW seconds, so that the node's phase lag
// behind the driver can be read off, and the words that measure it beside the exact response.
// GUI thread only; the chart owns its series and axes.

#include <memory>

#include <QChartView>
#include <QString>

#include "analysis/motion_trace.h"
#include "run/chain_parameters.h"

class QLineSeries;
class QValueAxis;

namespace zv {

class TimeMarker;

class MotionChart : public QChartView {
    Q_OBJECT

public:
    explicit MotionChart(QWidget* parent = nullptr);

    // Replaces both lines with the snapshot's; the time axis spans the window ending at its
    // latest state, the deflection axis the largest deflection either way. A trace of a run that
    // has ended is labelled as the last run's: its node need not be the one picked now.
    void setMotion(const MotionTrace::Snapshot& motion, bool lastRun = false);

    // What the snapshot's motion measures (MotionMeasure), in a line for the node and one for the
    // driver with the exact linear response at the chain's driving frequency beside it (the
    // quadratic drag left out); a shortfall's reason where nothing is measured, and nothing before
    // any sample. Numbers of three significant digits, scientific where they grow, "–" where not
    // finite: no word grows with a diverging run. A last run's node is named as the legend names
    // it.
    static QString readout(const MotionTrace::Snapshot& motion, const ChainParameters& chain,
                           bool lastRun);

    QLineSeries* anchorSeries() const { return anchorLine; }
    QLineSeries* nodeSeries() const { return nodeLine; }

    QSize sizeHint() const override { return {380, 200}; }

public:
    // The instant a replay shows, as a vertical line; or none.
    TimeMarker& marker() const { return *replayMarker; }
    ~MotionChart() override;

private:
    std::unique_ptr<TimeMarker> replayMarker;
    QValueAxis* timeAxis;
    QValueAxis* deflectionAxis;
    QLineSeries* anchorLine;
    QLineSeries* nodeLine;
};

}  // namespace zv
