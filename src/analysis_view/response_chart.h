#pragma once
// The frequency response drawn with Qt Charts: amplitude against the driving frequency on a
// logarithmic axis, the bottom node's curve, the picked node's, the measured points (those that
// settled, and apart from them those that did not) and, on a second axis, the phase. The normal
// modes are marked by dashed vertical lines and the driver's frequency by a solid one, painted
// over the chart rather than held as series. A curve is drawn as several line series, one per
// run of samples that a line may join (ResponseCurve's spans); the first carries the legend entry.
//
// A left click in the plot area, and a drag begun there, while picking is allowed, emit
// angFrequencyPicked with the frequency under the mouse, clamped into the shown range. The wheel
// zooms the frequency axis about the pointer, a drag with the right button zooms to the range it
// sweeps, and a double click (or showWholeRange) shows the whole range again. GUI thread only;
// the series and axes are owned by the chart, the chart by the view.

#include <QChartView>
#include <QColor>
#include <vector>

#include "analysis/response_curve.h"
#include "analysis/response_measurement.h"

class QAbstractAxis;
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
    static const QColor UNSETTLED_COLOR;

    // The frequency axis from 0 to maxAngFrequency, rad/s.
    explicit ResponseChart(double maxAngFrequency, QWidget* parent = nullptr);

    // How a measured point is drawn: what settled as measured, what did not apart from it, and
    // nothing else (a diverged run's numbers are no amplitude).
    enum class Marker { Measured, NotSettled, None };
    static Marker markerFor(ResponseMeasurement::Outcome outcome);

    // Narrowest frequency range a zoom shows, rad/s.
    static constexpr double NARROWEST = 0.2;

    // Draws the curve's series, axis and mode lines; the phase of the picked node (the bottom
    // node's when it has no curve of its own) while shown. Modes other than the last curve's
    // bring the view back to the range they span (ResponseCurve::viewRange).
    void setCurve(const ResponseCurve& curve, bool showPhase);
    // The measured bottom-node amplitudes, in m, within the axis: those that settled and those
    // that did not.
    void setMeasured(const std::vector<QPointF>& settled, const std::vector<QPointF>& unsettled);
    // The shown frequency range, within 0 to the maximum and at least NARROWEST wide.
    void setView(double from, double to);
    void showWholeRange() { setView(0, maxOmega); }
    double viewFrom() const { return shownFrom; }
    double viewTo() const { return shownTo; }
    bool zoomed() const { return shownFrom > 0 || shownTo < maxOmega; }
    void setDriverFrequency(double omega);
    void setPickingEnabled(bool enabled) {
        picking = enabled;
        dragging = dragging && enabled;
    }

    QLineSeries* bottomSeries() const { return bottomLine; }
    QLineSeries* pickedSeries() const { return pickedLine; }
    QLineSeries* phaseSeries() const { return phaseLine; }
    QScatterSeries* measuredSeries() const { return measured; }
    QScatterSeries* unsettledSeries() const { return unsettled; }
    // Every line series of a curve, its legend's first; those past its runs are empty.
    const std::vector<QLineSeries*>& bottomPieces() const { return bottomLines; }
    const std::vector<QLineSeries*>& phasePieces() const { return phaseLines; }
    int modesShown() const { return static_cast<int>(modes.size()); }
    // The point of the viewport (which takes the mouse) at the frequency ω, halfway up the plot.
    QPoint viewportPointAt(double omega) const;

    QSize sizeHint() const override { return {380, 300}; }

signals:
    void angFrequencyPicked(double omega);
    // After every change of the shown range.
    void viewChanged();

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Emits the frequency under pos if it lies in the plot area.
    void pick(const QPointF& pos);
    // The frequency under a point of the viewport, and whether the point lies in the plot area.
    double angFrequencyAt(const QPointF& pos, bool* inPlot = nullptr) const;
    // Fills a curve's series, one per span, adding series as needed.
    void fill(std::vector<QLineSeries*>& pieces, const std::vector<ResponseCurve::Span>& spans,
              const QList<QPointF>& points, QAbstractAxis* valueAxis);

    const double maxOmega;
    double shownFrom;
    double shownTo;
    std::vector<double> viewModes;  // the modes of the curve the view was last fitted to
    bool picking = false;
    bool zooming = false;  // the right button went down in the plot area
    double zoomFrom = 0;   // where that drag began, rad/s
    double zoomTo = 0;
    bool dragging = false;  // the left button went down in the plot area while picking
    double driverOmega = 0;
    std::vector<double> modes;
    QValueAxis* frequencyAxis;
    QLogValueAxis* amplitudeAxis;
    QValueAxis* phaseAxis;
    QLineSeries* bottomLine;
    QLineSeries* pickedLine;
    QLineSeries* phaseLine;
    std::vector<QLineSeries*> bottomLines;
    std::vector<QLineSeries*> pickedLines;
    std::vector<QLineSeries*> phaseLines;
    QScatterSeries* measured;
    QScatterSeries* unsettled;
};

}  // namespace zv
