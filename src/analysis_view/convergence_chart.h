#pragma once
// How each method's error falls with the step, drawn with Qt Charts on log-log axes: the error at
// the end of the run for each step, one series per method and precision (Euler and RK4, each in
// float and double) with a marker shape of its own; the diverged entries apart, in grey diamonds
// in a row of their own above every measured point; guide lines of slope 1 and 4 (an error ∝ h
// and ∝ h⁴) through the finest measured double-precision point of Euler and the coarsest of RK4;
// and the current choice of method, precision and step ringed, with a dashed line at its step.
// GUI thread only; the series and axes are owned by the chart, the chart by the view.

#include <QChartView>
#include <QColor>
#include <array>
#include <vector>

#include "analysis/convergence_study.h"

class QLineSeries;
class QLogValueAxis;
class QScatterSeries;

namespace zv {

class ConvergenceChart : public QChartView {
    Q_OBJECT

public:
    static constexpr int SERIES_COUNT = 4;  // in ConvergenceStudy::entryIndex's order
    static const std::array<QColor, SERIES_COUNT> SERIES_COLORS;
    // At most this many labels on the error axis.
    static constexpr int MAX_LABELS = 8;

    explicit ConvergenceChart(QWidget* parent = nullptr);

    void setResults(const std::vector<ConvergenceStudy::Entry>& entries);
    // The current method (0 Euler, 1 RK4), precision (0 float, 1 double) and step 2^−exponent.
    void setCurrent(int integratorKind, int precisionKind, int exponent);

    // The chart's key as rich text, each series' marker in its colour beside its name; the chart
    // draws no legend, which would not fit in a row.
    QString key() const;

    // Series 2·integratorKind + precisionKind.
    QScatterSeries* series(int index) const { return points[index]; }
    QScatterSeries* divergedSeries() const { return diverged; }
    QScatterSeries* currentSeries() const { return current; }
    QLineSeries* slopeOneSeries() const { return slopeOne; }
    QLineSeries* slopeFourSeries() const { return slopeFour; }
    QLogValueAxis* errorAxis() const { return errorScale; }

    QSize sizeHint() const override { return {380, 300}; }

private:
    void redraw();

    std::vector<ConvergenceStudy::Entry> entries;
    int currentKind = 0;
    int currentPrecision = 0;
    int currentExponent = 0;
    QLogValueAxis* stepScale;
    QLogValueAxis* errorScale;
    std::array<QScatterSeries*, SERIES_COUNT> points;
    std::array<QLineSeries*, SERIES_COUNT> joins;
    QScatterSeries* diverged;
    QScatterSeries* current;
    QLineSeries* currentStep;
    QLineSeries* slopeOne;
    QLineSeries* slopeFour;
};

}  // namespace zv
