#pragma once
// A run's error against run time, drawn with Qt Charts: the largest node error in m on a
// logarithmic axis at the left and the same error relative to the chain's largest deflection on
// one at the right, each spanning whole powers around its samples (spanLogAxis). Samples of no
// error, or of none that is finite, have no place on a logarithmic axis and are left out. GUI
// thread only; the series and axes are owned by the chart, the chart by the view.

#include <QChartView>
#include <QColor>
#include <vector>

#include "analysis/run_accuracy.h"

class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace zv {

class ErrorChart : public QChartView {
    Q_OBJECT

public:
    static const QColor ERROR_COLOR;
    static const QColor RELATIVE_COLOR;
    // At most this many ticks on the time axis.
    static constexpr int MAX_TICKS = 6;
    // At most this many labels on either error axis.
    static constexpr int MAX_LABELS = 6;

    explicit ErrorChart(QWidget* parent = nullptr);

    void setHistory(const std::vector<RunAccuracy::Sample>& history);

    QLineSeries* errorSeries() const { return errorLine; }
    QLineSeries* relativeSeries() const { return relativeLine; }
    QLogValueAxis* errorAxis() const { return errorScale; }

    QSize sizeHint() const override { return {380, 240}; }

private:
    QValueAxis* timeAxis;
    QLogValueAxis* errorScale;
    QLogValueAxis* relativeScale;
    QLineSeries* errorLine;
    QLineSeries* relativeLine;
};

}  // namespace zv
