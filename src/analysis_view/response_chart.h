#pragma once
// The frequency response drawn with Qt Charts: amplitude against the driving frequency on a
// logarithmic axis, the bottom node's curve, the picked node's, the measured points and, on a
// second axis, the phase. The normal modes are marked by dashed vertical lines and the driver's
// frequency by a solid one, painted over the chart rather than held as series.
//
// A left click in the plot area, and a drag begun there, while picking is allowed, emit
// angFrequencyPicked with the frequency under the mouse, clamped into the axis's range. GUI thread
// only; the series and axes are owned by the chart, the chart by the view.

#include <QChartView>
#include <QColor>
#include <vector>

#include "analysis/response_curve.h"

class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

namespace zv {

class ResponseChart : public QChartView {
    Q_OBJECT

public:
    static const QColor BOTTOM_COLOR;
    static const QColor PICKED_COLOR;
    static const QColor PHASE_COLOR;
    static const QColor MEASURED_COLOR;
    static const QColor DRIVER_COLOR;

    // The frequency axis from 0 to maxAngFrequency, rad/s.
    explicit ResponseChart(double maxAngFrequency, QWidget* parent = nullptr);

    // Draws the curve's series, axis and mode lines; the phase of the picked node (the bottom
    // node's when it has no curve of its own) while shown.
    void setCurve(const ResponseCurve& curve, bool showPhase);
    // The measured bottom-node amplitudes, in m, already clamped into the axis.
    void setMeasured(const std::vector<QPointF>& points);
    void setDriverFrequency(double omega);
    void setPickingEnabled(bool enabled) {
        picking = enabled;
        dragging = dragging && enabled;
    }

    QLineSeries* bottomSeries() const { return bottomLine; }
    QLineSeries* pickedSeries() const { return pickedLine; }
    QLineSeries* phaseSeries() const { return phaseLine; }
    QScatterSeries* measuredSeries() const { return measured; }
    // The point of the viewport (which takes the mouse) at the frequency ω, halfway up the plot.
    QPoint viewportPointAt(double omega) const;

    QSize sizeHint() const override { return {380, 300}; }

signals:
    void angFrequencyPicked(double omega);

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Emits the frequency under pos if it lies in the plot area.
    void pick(const QPointF& pos);

    const double maxOmega;
    bool picking = false;
    bool dragging = false;  // the left button went down in the plot area while picking
    double driverOmega = 0;
    std::vector<double> modes;
    QValueAxis* frequencyAxis;
    QLogValueAxis* amplitudeAxis;
    QValueAxis* phaseAxis;
    QLineSeries* bottomLine;
    QLineSeries* pickedLine;
    QLineSeries* phaseLine;
    QScatterSeries* measured;
};

}  // namespace zv
