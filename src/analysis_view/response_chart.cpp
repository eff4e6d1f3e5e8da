/*
 * Draws amplitude curves and measured points on a logarithmic axis over angular frequency, with an
 * optional phase curve on a second axis, and turns left clicks and drags into picked frequencies.
 * The curves and points are chart series, while the mode and driver frequencies are vertical lines
 * that drawForeground paints from stored numbers, so changing those needs a viewport update.
 * Conversions between frequency and pixels go through bottomLine and its axes. A pick only emits
 * angFrequencyPicked; the driver line moves when setDriverFrequency is called.
 */
#include "analysis_view/response_chart.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {

const QColor ResponseChart::BOTTOM_COLOR(0x20, 0x9f, 0xdf);
const QColor ResponseChart::PICKED_COLOR(0x99, 0xca, 0x53);
const QColor ResponseChart::PHASE_COLOR(0x6d, 0x5f, 0xd5);
const QColor ResponseChart::MEASURED_COLOR(0xbf, 0x59, 0x3e);
const QColor ResponseChart::DRIVER_COLOR(0xd0, 0x30, 0x30);

namespace {

QLineSeries* line(const QString& name, const QColor& color) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(color);
    pen.setWidthF(1.5);
    series->setPen(pen);
    return series;
}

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
    : QChartView(new QChart, parent), maxOmega(maxAngFrequency) {
    QChart* chart = this->chart();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    frequencyAxis = new QValueAxis;
    frequencyAxis->setTitleText("Angular frequency (rad/s)");
    // The frequency range is set once from maxOmega; setCurve rescales the amplitude axis only.
    // Six ticks make five equal steps, so a maximum of 50 is labelled every 10.
    frequencyAxis->setRange(0, maxOmega);
    frequencyAxis->setTickCount(6);
    frequencyAxis->setLabelFormat("%.0f");
    amplitudeAxis = new QLogValueAxis;
    amplitudeAxis->setTitleText("Amplitude (m)");
    amplitudeAxis->setBase(10);
    amplitudeAxis->setLabelFormat("%.0e");
    phaseAxis = new QValueAxis;
    phaseAxis->setTitleText("Phase (°)");
    phaseAxis->setRange(-180, 180);
    // Five ticks over 360 degrees fall on every quarter turn: -180, -90, 0, 90 and 180.
    phaseAxis->setTickCount(5);
    phaseAxis->setLabelFormat("%.0f");
    chart->addAxis(frequencyAxis, Qt::AlignBottom);
    chart->addAxis(amplitudeAxis, Qt::AlignLeft);
    chart->addAxis(phaseAxis, Qt::AlignRight);

    bottomLine = line("Bottom node", BOTTOM_COLOR);
    pickedLine = line("Node", PICKED_COLOR);
    phaseLine = line("Phase", PHASE_COLOR);
    measured = new QScatterSeries;
    measured->setName("Measured");
    measured->setColor(MEASURED_COLOR);
    measured->setBorderColor(MEASURED_COLOR);
    measured->setMarkerSize(7);
    // The list names the base type because the lines and the scatter series have different pointer
    // types. These three share the amplitude axis; the phase line is attached separately to its
    // own.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{bottomLine, pickedLine, measured}) {
        chart->addSeries(series);
        series->attachAxis(frequencyAxis);
        series->attachAxis(amplitudeAxis);
    }
    chart->addSeries(phaseLine);
    phaseLine->attachAxis(frequencyAxis);
    phaseLine->attachAxis(phaseAxis);
    setRenderHint(QPainter::Antialiasing, false);
    setMinimumHeight(240);
    // Clicks pick a frequency; nothing else of QGraphicsView's handling is wanted.
    setDragMode(QGraphicsView::NoDrag);
}

void ResponseChart::setCurve(const ResponseCurve& curve, bool showPhase) {
    // A logarithmic axis cannot reach zero, so the curve's low end must be positive.
    amplitudeAxis->setRange(curve.low(), curve.top());
    bottomLine->replace(amplitudesOf(curve.bottom()));
    pickedLine->replace(amplitudesOf(curve.pickedCurve()));
    pickedLine->setName(QString("Node %1").arg(curve.pickedNode()));
    // The phase belongs to the picked node, or to the bottom node when there is no separate picked
    // curve.
    const std::vector<ResponseCurve::Point>& phased =
        curve.pickedCurve().empty() ? curve.bottom() : curve.pickedCurve();
    QList<QPointF> phases;
    if (showPhase) {
        phases.reserve(static_cast<qsizetype>(phased.size()));
        for (const ResponseCurve::Point& p : phased) {
            // Radians become degrees to suit the axis: a phase of -π/2 is drawn at -90.
            phases.append(QPointF(p.angFrequency, p.phase * 180 / std::numbers::pi));
        }
    }
    phaseLine->replace(phases);
    phaseLine->setVisible(showPhase);
    phaseAxis->setVisible(showPhase);
    // No legend entry for a curve that is not drawn.
    for (QLegendMarker* marker : chart()->legend()->markers(pickedLine)) {
        marker->setVisible(!curve.pickedCurve().empty());
    }
    for (QLegendMarker* marker : chart()->legend()->markers(phaseLine)) {
        marker->setVisible(showPhase);
    }
    // The mode lines are not series, so the chart does not know that they changed; the update
    // makes drawForeground run again.
    modes = curve.modeFrequencies();
    viewport()->update();
}

// The points are angular frequency and amplitude, drawn on the same logarithmic axis as the
// curves, so their amplitudes must be positive too.
void ResponseChart::setMeasured(const std::vector<QPointF>& points) {
    measured->replace(QList<QPointF>(points.begin(), points.end()));
}

void ResponseChart::setDriverFrequency(double omega) {
    // Repeating the same frequency costs no repaint.
    if (omega != driverOmega) {
        driverOmega = omega;
        viewport()->update();
    }
}

// Gives the viewport pixel at a frequency, halfway up the plot area, by going from value to chart,
// then scene, then view. It reverses the mapping that pick uses, up to rounding to whole pixels.
QPoint ResponseChart::viewportPointAt(double omega) const {
    const QRectF area = chart()->plotArea();
    // Only x matters here, but the mapping needs a y that the logarithmic axis can place, which
    // zero is not; the axis minimum is.
    QPointF inChart = chart()->mapToPosition(QPointF(omega, amplitudeAxis->min()), bottomLine);
    inChart.setY(area.center().y());
    return mapFromScene(chart()->mapToScene(inChart));
}

// The painter works in scene coordinates here, so the plot area and each x are mapped from the
// chart to the scene first. The lines are painted over the curves.
void ResponseChart::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    const QRectF area = chart()->mapRectToScene(chart()->plotArea());
    const auto xAt = [&](double omega) {
        return chart()
            ->mapToScene(chart()->mapToPosition(QPointF(omega, amplitudeAxis->min()), bottomLine))
            .x();
    };
    painter->save();
    // The clip hides modes beyond the frequency range. The driver line is clamped instead, so with
    // a maximum of 40 a mode at 55 disappears while a driver at 55 stands at the right edge.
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
    const double x = xAt(std::clamp(driverOmega, 0.0, maxOmega));
    painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    painter->restore();
}

void ResponseChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
        // A press outside the plot area leaves dragging false, so the pick below does nothing and
        // later moves stay ignored until a new press. The event is still accepted, which keeps it
        // from the base class.
        dragging = picking && chart()->plotArea().contains(inChart);
        pick(event->position());
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void ResponseChart::mouseMoveEvent(QMouseEvent* event) {
    // A move event reports held buttons in buttons(); its button() is Qt::NoButton.
    if (event->buttons() & Qt::LeftButton) {
        if (dragging) {
            pick(event->position());
        }
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

// Letting go ends the drag without another pick, so the last press or move decides the frequency.
void ResponseChart::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging = false;
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void ResponseChart::pick(const QPointF& pos) {
    // A drag starts in the plot area; it may then leave it and still sweep to either end.
    if (!picking || !dragging) {
        return;
    }
    const QPointF inChart = chart()->mapFromScene(mapToScene(pos.toPoint()));
    const double omega = chart()->mapToValue(inChart, bottomLine).x();
    // A drag past the left edge maps to a negative frequency, such as -3, and is reported as 0;
    // past the right edge it reports maxOmega.
    emit angFrequencyPicked(std::clamp(omega, 0.0, maxOmega));
}

}  // namespace zv
