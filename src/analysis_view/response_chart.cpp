/*
 * Draws the response curves as chart series and turns mouse and wheel input into a picked
 * frequency or a new shown range. setCurve passes the sampled curves through fill, which cuts them
 * into one series per span. A change of the shown range goes through setView, which clamps it,
 * sets the axis and its ticks, repaints and emits viewChanged. The mode lines, driver line and
 * zoom band are painted in drawForeground from stored fields, so code that changes those fields
 * must also update the viewport. The mouse handlers convert positions with angFrequencyAt, and a
 * left press picks only once setPickingEnabled has allowed it.
 */
#include "analysis_view/response_chart.h"

#include "analysis_view/axis_ticks.h"
#include "analysis_view/widget_helpers.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {

// MotionChart draws its own driver and node lines with DRIVER_COLOR and PICKED_COLOR, so changing
// either here recolours that chart too.
const QColor ResponseChart::BOTTOM_COLOR(0x20, 0x9f, 0xdf);
const QColor ResponseChart::PICKED_COLOR(0x99, 0xca, 0x53);
const QColor ResponseChart::PHASE_COLOR(0x6d, 0x5f, 0xd5);
const QColor ResponseChart::MEASURED_COLOR(0xbf, 0x59, 0x3e);
const QColor ResponseChart::DRIVER_COLOR(0xd0, 0x30, 0x30);
const QColor ResponseChart::UNSETTLED_COLOR(0x60, 0x60, 0x60);

namespace {

// The series has no parent yet; the chart becomes its owner when addSeries takes it.
QLineSeries* line(const QString& name, const QColor& color) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(color);
    pen.setWidthF(1.5);
    series->setPen(pen);
    return series;
}

// One notch of the wheel narrows the view by this factor, or widens it by its inverse.
constexpr double WHEEL_ZOOM = 0.8;
// A right-button drag narrower than this many pixels is a slip, not a range.
constexpr int LEAST_ZOOM_DRAG = 4;

// Keeps one output point per sample, in the same order, because fill uses the spans' sample
// indices on this list.
QList<QPointF> amplitudesOf(const std::vector<ResponseCurve::Point>& points) {
    QList<QPointF> out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const ResponseCurve::Point& p : points) {
        out.append(QPointF(p.angFrequency, p.amplitude));
    }
    return out;
}

}  // namespace

// Built with its chart, as EnergyChart is: the view owns the chart, the chart its series and axes.
ResponseChart::ResponseChart(double maxAngFrequency, QWidget* parent)
    : QChartView(new QChart, parent),
      maxOmega(maxAngFrequency),
      shownFrom(0),
      shownTo(maxAngFrequency) {
    QChart* chart = this->chart();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    frequencyAxis = new QValueAxis;
    frequencyAxis->setTitleText(tr("Angular frequency (rad/s)"));
    // Round ticks from 0, however the range is zoomed.
    frequencyAxis->setTickType(QValueAxis::TicksDynamic);
    frequencyAxis->setTickAnchor(0);
    amplitudeAxis = new QLogValueAxis;
    amplitudeAxis->setTitleText(tr("Amplitude (m)"));
    amplitudeAxis->setBase(10);
    amplitudeAxis->setLabelFormat("%.0e");
    phaseAxis = new QValueAxis;
    //: The axis of the phase against the driver, in degrees
    phaseAxis->setTitleText(tr("Phase (°)"));
    // Five ticks over 360 degrees fall on -180, -90, 0, 90 and 180.
    phaseAxis->setRange(-180, 180);
    phaseAxis->setTickCount(5);
    phaseAxis->setLabelFormat("%.0f");
    // At the smallest docked width the default font's labels would be elided.
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{amplitudeAxis, phaseAxis}) {
        axis->setLabelsFont(compactFont(axis->labelsFont()));
        axis->setTitleFont(compactFont(axis->titleFont()));
    }
    chart->addAxis(frequencyAxis, Qt::AlignBottom);
    chart->addAxis(amplitudeAxis, Qt::AlignLeft);
    chart->addAxis(phaseAxis, Qt::AlignRight);

    //: A legend entry: the response of the chain's lowest node
    bottomLine = line(tr("Bottom node"), BOTTOM_COLOR);
    //: A legend entry: the response of the node picked on the page, before its number is known
    pickedLine = line(tr("Node"), PICKED_COLOR);
    //: A legend entry: the picked node's phase against the driver
    phaseLine = line(tr("Phase"), PHASE_COLOR);
    measured = new QScatterSeries;
    //: A legend entry: the amplitudes measured by integrating the equations
    measured->setName(tr("Measured"));
    measured->setColor(MEASURED_COLOR);
    measured->setBorderColor(MEASURED_COLOR);
    measured->setMarkerSize(7);
    // Hollow squares: a point that did not settle is what is left of the start's transient, not
    // a measured amplitude.
    unsettled = new QScatterSeries;
    //: A legend entry: measured points that had not settled when the measurement stopped
    unsettled->setName(tr("Not settled"));
    unsettled->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    unsettled->setColor(Qt::transparent);
    unsettled->setBorderColor(UNSETTLED_COLOR);
    unsettled->setMarkerSize(7);
    // Each list starts with the series that has the legend entry; fill copies name and pen from
    // the front, so a list must not be empty when it gets there.
    bottomLines = {bottomLine};
    pickedLines = {pickedLine};
    phaseLines = {phaseLine};
    // Axes and series must both be in the chart before attachAxis can join them, hence addAxis
    // above and addSeries first here.
    for (QXYSeries* series :
         std::initializer_list<QXYSeries*>{bottomLine, pickedLine, measured, unsettled}) {
        chart->addSeries(series);
        series->attachAxis(frequencyAxis);
        series->attachAxis(amplitudeAxis);
    }
    // The phase goes on its own axis, since zero and negative degrees have no place on a
    // logarithmic one.
    chart->addSeries(phaseLine);
    phaseLine->attachAxis(frequencyAxis);
    phaseLine->attachAxis(phaseAxis);
    setRenderHint(QPainter::Antialiasing, false);
    setMinimumHeight(240);
    // Clicks pick a frequency; nothing else of QGraphicsView's handling is wanted.
    setDragMode(QGraphicsView::NoDrag);
    setView(0, maxOmega);
}

void ResponseChart::setCurve(const ResponseCurve& curve, bool showPhase) {
    // A logarithmic axis cannot reach zero, so the curve's lower bound has to be positive.
    amplitudeAxis->setRange(curve.low(), curve.top());
    fill(bottomLines, ResponseCurve::amplitudeSpans(curve.bottom()), amplitudesOf(curve.bottom()),
         amplitudeAxis);
    fill(pickedLines, ResponseCurve::amplitudeSpans(curve.pickedCurve()),
         amplitudesOf(curve.pickedCurve()), amplitudeAxis);
    //: A legend entry naming the chain's node number %1, counted from the top
    pickedLine->setName(tr("Node %1").arg(curve.pickedNode()));
    const std::vector<ResponseCurve::Point>& phased =
        curve.pickedCurve().empty() ? curve.bottom() : curve.pickedCurve();
    QList<QPointF> phases;
    std::vector<ResponseCurve::Span> phaseSpans;
    if (showPhase) {
        phases.reserve(static_cast<qsizetype>(phased.size()));
        for (const ResponseCurve::Point& p : phased) {
            phases.append(QPointF(p.angFrequency, p.phase * 180 / std::numbers::pi));
        }
        phaseSpans = ResponseCurve::phaseSpans(phased);
    }
    // With the phase hidden both lists are still empty, and fill then clears every phase piece.
    fill(phaseLines, phaseSpans, phases, phaseAxis);
    phaseAxis->setVisible(showPhase);
    // No legend entry for a curve that is not drawn.
    for (QLegendMarker* marker : chart()->legend()->markers(pickedLine)) {
        marker->setVisible(!curve.pickedCurve().empty());
    }
    for (QLegendMarker* marker : chart()->legend()->markers(phaseLine)) {
        marker->setVisible(showPhase);
    }
    modes = curve.modeFrequencies();
    // The view is refitted only when the modes differ, so a user's zoom survives a redraw of a
    // curve with the same modes. The driver's frequency enters the fit as it stands at this
    // moment; setting it later does not move the view.
    if (modes != viewModes) {
        viewModes = modes;
        const auto [from, to] = curve.viewRange(driverOmega);
        setView(from, to);
    }
    viewport()->update();
}

// The list of pieces grows to the largest number of spans met and never shrinks. With one piece
// and three spans two pieces are added; if the next curve has one span, those two are emptied and
// kept for reuse.
void ResponseChart::fill(std::vector<QLineSeries*>& pieces,
                         const std::vector<ResponseCurve::Span>& spans,
                         const QList<QPointF>& points, QAbstractAxis* valueAxis) {
    while (pieces.size() < std::max<std::size_t>(spans.size(), 1)) {
        auto* piece = new QLineSeries;
        piece->setName(pieces.front()->name());
        piece->setPen(pieces.front()->pen());
        chart()->addSeries(piece);
        piece->attachAxis(frequencyAxis);
        piece->attachAxis(valueAxis);
        // A series gets its legend marker on joining the chart; it is hidden here so that a curve
        // in several pieces still has one entry.
        for (QLegendMarker* marker : chart()->legend()->markers(piece)) {
            marker->setVisible(false);
        }
        pieces.push_back(piece);
    }
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k < spans.size()) {
            // A span is half open: begin 3 and end 7 take four points, samples 3 to 6.
            pieces[k]->replace(points.mid(static_cast<qsizetype>(spans[k].begin),
                                          static_cast<qsizetype>(spans[k].end - spans[k].begin)));
        } else {
            pieces[k]->clear();
        }
    }
}

// Any outcome without a case of its own, including one added later, falls to None.
ResponseChart::Marker ResponseChart::markerFor(ResponseMeasurement::Outcome outcome) {
    switch (outcome) {
        case ResponseMeasurement::Outcome::Steady:
            return Marker::Measured;
        case ResponseMeasurement::Outcome::Capped:
            return Marker::NotSettled;
        default:
            return Marker::None;
    }
}

void ResponseChart::setMeasured(const std::vector<QPointF>& settled,
                                const std::vector<QPointF>& notSettled) {
    measured->replace(QList<QPointF>(settled.begin(), settled.end()));
    unsettled->replace(QList<QPointF>(notSettled.begin(), notSettled.end()));
    for (QLegendMarker* marker : chart()->legend()->markers(unsettled)) {
        marker->setVisible(!notSettled.empty());
    }
}

// A range under NARROWEST is widened about its middle, which is first moved inwards so that the
// result stays within the limits: 0.05 to 0.05 becomes 0 to 0.2. Reversed bounds give a negative
// width and take the same path, so 5 to 2 becomes 3.4 to 3.6. The maximum must be at least
// NARROWEST, or the clamp of the middle has crossed limits.
void ResponseChart::setView(double from, double to) {
    from = std::clamp(from, 0.0, maxOmega);
    to = std::clamp(to, 0.0, maxOmega);
    if (to - from < NARROWEST) {
        const double middle = std::clamp((from + to) / 2, NARROWEST / 2, maxOmega - NARROWEST / 2);
        from = middle - NARROWEST / 2;
        to = middle + NARROWEST / 2;
    }
    shownFrom = from;
    shownTo = to;
    const AxisTicks ticks(from, to, 6);
    frequencyAxis->setRange(from, to);
    frequencyAxis->setTickInterval(ticks.step());
    // Decimals follow from the step's power of ten: 0.5 gives 1, 0.05 gives 2, and 2 or 20 give 0.
    // The small addition keeps a step such as 0.1 from gaining a digit when its logarithm rounds
    // to just under -1.
    const int decimals =
        std::max(0, static_cast<int>(-std::floor(std::log10(ticks.step()) + 1e-9)));
    frequencyAxis->setLabelFormat(QString("%.%1f").arg(decimals));
    viewport()->update();
    // Emitted on every call, even if the range comes out unchanged, so a slot that calls setView
    // again would recurse.
    emit viewChanged();
}

void ResponseChart::setDriverFrequency(double omega) {
    if (omega != driverOmega) {
        driverOmega = omega;
        viewport()->update();
    }
}

QPoint ResponseChart::viewportPointAt(double omega) const {
    const QRectF area = chart()->plotArea();
    // The axis minimum only serves as a value the logarithmic axis can map; the height it gives is
    // replaced next. bottomLine tells the chart which pair of axes to use.
    QPointF inChart = chart()->mapToPosition(QPointF(omega, amplitudeAxis->min()), bottomLine);
    inChart.setY(area.center().y());
    return mapFromScene(chart()->mapToScene(inChart));
}

void ResponseChart::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    // The painter works in scene coordinates here, so the plot area and each x are mapped from the
    // chart to the scene.
    const QRectF area = chart()->mapRectToScene(chart()->plotArea());
    const auto xAt = [&](double omega) {
        return chart()
            ->mapToScene(chart()->mapToPosition(QPointF(omega, amplitudeAxis->min()), bottomLine))
            .x();
    };
    painter->save();
    // While zoomed, modes outside the shown range map beyond the plot area; the clip keeps their
    // lines off the axis labels.
    painter->setClipRect(area);
    QPen dashed(QColor(0x80, 0x80, 0x80));
    dashed.setStyle(Qt::DashLine);
    painter->setPen(dashed);
    for (const double omega : modes) {
        const double x = xAt(omega);
        painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    QPen driver(DRIVER_COLOR);
    driver.setWidthF(1.5);
    painter->setPen(driver);
    // A driver faster than the axis maximum is drawn at that maximum, so it stays visible at the
    // right edge of the whole range.
    const double x = xAt(std::clamp(driverOmega, 0.0, maxOmega));
    painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    if (zooming) {
        QColor band(DRIVER_COLOR);
        band.setAlpha(40);
        // The drag may run leftwards, so the ends are sorted before the band is filled.
        painter->fillRect(QRectF(QPointF(xAt(std::min(zoomFrom, zoomTo)), area.top()),
                                 QPointF(xAt(std::max(zoomFrom, zoomTo)), area.bottom())),
                          band);
    }
    painter->restore();
}

void ResponseChart::mousePressEvent(QMouseEvent* event) {
    bool inPlot = false;
    const double omega = angFrequencyAt(event->position(), &inPlot);
    if (event->button() == Qt::LeftButton) {
        // Must be set before pick, which does nothing unless a drag is under way.
        dragging = picking && inPlot;
        pick(event->position());
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        zooming = inPlot;
        zoomFrom = omega;
        zoomTo = omega;
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void ResponseChart::mouseMoveEvent(QMouseEvent* event) {
    // The left button is tested first: with both held, the move picks and the zoom band stays as
    // it was.
    if (event->buttons() & Qt::LeftButton) {
        if (dragging) {
            pick(event->position());
        }
        event->accept();
        return;
    }
    if (event->buttons() & Qt::RightButton) {
        if (zooming) {
            // Clamping to the shown range means a right drag can only zoom in.
            zoomTo = std::clamp(angFrequencyAt(event->position()), shownFrom, shownTo);
            viewport()->update();
        }
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

void ResponseChart::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging = false;
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (zooming) {
            zooming = false;
            zoomTo = std::clamp(angFrequencyAt(event->position()), shownFrom, shownTo);
            // The width is judged in pixels because the same slip covers fewer rad/s the further
            // the view is zoomed in. It has to be measured before setView changes the mapping.
            const double pixels =
                std::abs(viewportPointAt(zoomTo).x() - viewportPointAt(zoomFrom).x());
            if (pixels >= LEAST_ZOOM_DRAG) {
                setView(std::min(zoomFrom, zoomTo), std::max(zoomFrom, zoomTo));
            }
            viewport()->update();
        }
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

// Qt sends this in place of the second press, so the first click of the pair has already picked a
// frequency if picking is allowed.
void ResponseChart::mouseDoubleClickEvent(QMouseEvent* event) {
    bool inPlot = false;
    angFrequencyAt(event->position(), &inPlot);
    if (event->button() == Qt::LeftButton && inPlot) {
        showWholeRange();
        event->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

void ResponseChart::wheelEvent(QWheelEvent* event) {
    bool inPlot = false;
    const double omega = angFrequencyAt(event->position(), &inPlot);
    // Qt reports 120 units for one notch; finer wheels send fractions, so 60 counts as half a
    // notch.
    const double notches = event->angleDelta().y() / 120.0;
    if (!inPlot || notches == 0) {
        QChartView::wheelEvent(event);
        return;
    }
    // The frequency under the pointer stays under it.
    const double factor = std::pow(WHEEL_ZOOM, notches);
    // Both distances from the pointer shrink by the same factor: one notch at 4 in a view of 0 to
    // 10 gives 0.8 to 8.8, with 4 still two fifths along. Where setView cuts an end off at 0 or
    // the maximum, that proportion shifts.
    setView(omega - (omega - shownFrom) * factor, omega + (shownTo - omega) * factor);
    event->accept();
}

// Inverse of viewportPointAt along x. Outside the plot area the result runs on past the shown
// range, so callers either check inPlot or clamp it.
double ResponseChart::angFrequencyAt(const QPointF& pos, bool* inPlot) const {
    const QPointF inChart = chart()->mapFromScene(mapToScene(pos.toPoint()));
    if (inPlot != nullptr) {
        *inPlot = chart()->plotArea().contains(inChart);
    }
    return chart()->mapToValue(inChart, bottomLine).x();
}

void ResponseChart::pick(const QPointF& pos) {
    // A drag starts in the plot area; it may then leave it and still sweep to either end.
    if (!picking || !dragging) {
        return;
    }
    // With 2 to 6 shown, a drag past the right edge keeps emitting 6.
    emit angFrequencyPicked(std::clamp(angFrequencyAt(pos), shownFrom, shownTo));
}

}  // namespace zv
