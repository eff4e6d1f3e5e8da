#pragma once
// The recent motion drawn with Qt Charts: the driver's (anchor's) and a node's deflection
// against run time over the last MotionTrace::WINDOW seconds, so that the node's phase lag
// behind the driver can be read off. GUI thread only; the chart owns its series and axes.

#include <QChartView>
#include <memory>

#include "analysis/motion_trace.h"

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
