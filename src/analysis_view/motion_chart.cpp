#include "analysis_view/motion_chart.h"

#include "analysis_view/time_marker.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "analysis/frequency_response.h"
#include "analysis/motion_measure.h"

#include "analysis_view/axis_ticks.h"
#include "analysis_view/response_chart.h"
#include "analysis_view/widget_helpers.h"

namespace zv {

namespace {

// Ticks the deflection axis has at most, from the least swing to the largest.
constexpr int DEFLECTION_TICKS = 5;

// Three significant digits, at most 10 characters: "0.634", "9.91", "1.23e+45"; "∞" for the
// undamped resonance's amplitude, "–" for what is no number. QString::number, not the locale, as
// the page's other numbers.
QString figure(double value) {
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    }
    return std::isnan(value) ? QStringLiteral("–") : QString::number(value, 'g', 3);
}

// Degrees with one decimal, in (−180, 180] wherever they come from.
QString degrees(double value) {
    return std::isfinite(value) ? QString::number(value, 'f', 1) : QStringLiteral("–");
}

}  // namespace

MotionChart::MotionChart(QWidget* parent) : QChartView(new QChart, parent) {
    QChart* chart = this->chart();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    timeAxis = new QValueAxis;
    timeAxis->setTitleText(tr("Run time (s)"));
    timeAxis->setLabelFormat("%.0f");
    // Whole seconds, every other one, wherever the window begins.
    timeAxis->setTickType(QValueAxis::TicksDynamic);
    timeAxis->setTickAnchor(0);
    timeAxis->setTickInterval(2);
    deflectionAxis = new QValueAxis;
    //: The axis of the sideways deflection x, in m
    deflectionAxis->setTitleText(tr("x (m)"));
    deflectionAxis->setTickType(QValueAxis::TicksDynamic);
    deflectionAxis->setTickAnchor(0);
    // At the smallest docked width the default font's labels, and a longer title, are elided.
    deflectionAxis->setLabelsFont(compactFont(deflectionAxis->labelsFont()));
    deflectionAxis->setTitleFont(compactFont(deflectionAxis->titleFont()));
    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(deflectionAxis, Qt::AlignLeft);
    anchorLine = new QLineSeries;
    //: A legend entry: the driver's (the anchor's) deflection
    anchorLine->setName(tr("Driver"));
    anchorLine->setColor(ResponseChart::DRIVER_COLOR);
    nodeLine = new QLineSeries;
    //: A legend entry: the picked node's deflection, before its number is known
    nodeLine->setName(tr("Node"));
    nodeLine->setColor(ResponseChart::PICKED_COLOR);
    for (QLineSeries* series : {anchorLine, nodeLine}) {
        chart->addSeries(series);
        series->attachAxis(timeAxis);
        series->attachAxis(deflectionAxis);
    }
    replayMarker = std::make_unique<TimeMarker>(*chart, *timeAxis, *deflectionAxis);
    setRenderHint(QPainter::Antialiasing, false);
    setMinimumHeight(180);
    setMotion({});
}

void MotionChart::setMotion(const MotionTrace::Snapshot& motion, bool lastRun) {
    QList<QPointF> anchor;
    QList<QPointF> node;
    anchor.reserve(static_cast<qsizetype>(motion.time.size()));
    node.reserve(static_cast<qsizetype>(motion.time.size()));
    double largest = 0;
    for (std::size_t k = 0; k < motion.time.size(); ++k) {
        // A diverged run's last states may not be finite: left out.
        if (!std::isfinite(motion.anchor[k]) || !std::isfinite(motion.deflection[k])) {
            continue;
        }
        anchor.append(QPointF(motion.time[k], motion.anchor[k]));
        node.append(QPointF(motion.time[k], motion.deflection[k]));
        largest = std::max({largest, std::abs(motion.anchor[k]), std::abs(motion.deflection[k])});
    }
    anchorLine->replace(anchor);
    nodeLine->replace(node);
    const bool traced = !motion.time.empty();
    if (lastRun && traced) {
        //: A legend entry: the driver's deflection in the run that has stopped
        anchorLine->setName(tr("Driver, last run"));
        //: A legend entry: the deflection of node number %1 in the run that has stopped
        nodeLine->setName(tr("Node %1, last run").arg(motion.node));
    } else {
        anchorLine->setName(tr("Driver"));
        //: A legend entry naming the chain's node number %1, counted from the top
        nodeLine->setName(motion.node > 0 ? tr("Node %1").arg(motion.node) : tr("Node"));
    }
    const double end =
        std::max(MotionTrace::WINDOW, motion.time.empty() ? 0.0 : motion.time.back());
    timeAxis->setRange(end - MotionTrace::WINDOW, end);
    // A little room above the largest swing; a still chain gets a centimetre each way.
    const double reach = largest > 0 ? 1.1 * largest : 0.01;
    // Round ticks from 0 with just the digits their step needs: "%g" wrote the zero that the
    // axis's own nice numbers reach by adding steps as "-2.77556e-17", which a docked plot
    // elides.
    const AxisTicks ticks(-reach, reach, DEFLECTION_TICKS);
    // Range and step change in the order that never asks the axis for more ticks than either
    // pair has: a swing grown by 1e9 would otherwise lay out a billion ticks of the old step.
    if (ticks.step() > deflectionAxis->tickInterval()) {
        deflectionAxis->setTickInterval(ticks.step());
        deflectionAxis->setRange(ticks.low(), ticks.high());
    } else {
        deflectionAxis->setRange(ticks.low(), ticks.high());
        deflectionAxis->setTickInterval(ticks.step());
    }
    deflectionAxis->setLabelFormat(ticks.labelFormat());
}

QString MotionChart::readout(const MotionTrace::Snapshot& motion, const ChainParameters& chain,
                             bool lastRun) {
    if (motion.time.empty()) {
        return {};
    }
    const MotionMeasure::Measurement m = MotionMeasure::measure(motion);
    const QString name =
        lastRun ? tr("Node %1, last run").arg(motion.node) : tr("Node %1").arg(motion.node);
    QString nodeLine;
    if (!m.node.measured()) {
        nodeLine = MotionMeasure::nodeShortfall(m.node.shortfall);
    } else if (m.phase && m.followsDriver) {
        //: %1 the node's name as the legend names it, as "Node 3"
        nodeLine = tr("%1: period %2 s (ω %3 rad/s), amplitude %4 m, phase %5° against the "
                      "driver.")
                       .arg(name, figure(m.node.period), figure(m.node.angFrequency),
                            figure(m.node.amplitude), degrees(*m.phase));
    } else if (m.driver.measured()) {
        nodeLine = tr("%1: period %2 s (ω %3 rad/s), amplitude %4 m, not yet swinging with the "
                      "driver.")
                       .arg(name, figure(m.node.period), figure(m.node.angFrequency),
                            figure(m.node.amplitude));
    } else {
        nodeLine = tr("%1: period %2 s (ω %3 rad/s), amplitude %4 m.")
                       .arg(name, figure(m.node.period), figure(m.node.angFrequency),
                            figure(m.node.amplitude));
    }
    QStringList driverLine;
    driverLine << (m.driver.measured()
                       ? tr("Driver: period %1 s (ω %2 rad/s).")
                             .arg(figure(m.driver.period), figure(m.driver.angFrequency))
                       : MotionMeasure::driverShortfall(m.driver.shortfall));
    const double omega = chain.angFrequency;
    // The exact response needs a chain it accepts and the node within it.
    if (chain.amplitude > 0 && omega > 0 && chain.segmentLength > 0 && chain.nodeMass > 0 &&
        chain.nodeRadius >= 0 && chain.viscosity >= 0 && motion.node >= 1 &&
        motion.node <= chain.segmentCount) {
        const FrequencyResponse response(chain.segmentCount, chain.segmentLength, chain.nodeMass,
                                         chain.nodeRadius, chain.viscosity, chain.amplitude);
        const std::complex<double> x = response.nodeAmplitude(omega, motion.node);
        driverLine << tr("Exact, linear, at %1 rad/s (period %2 s): amplitude %3 m, phase %4°.")
                          .arg(figure(omega), figure(2 * std::numbers::pi / omega),
                               figure(std::abs(x)), degrees(std::arg(x) * 180 / std::numbers::pi));
    }
    return nodeLine + QLatin1Char('\n') + driverLine.join(QLatin1Char(' '));
}

MotionChart::~MotionChart() = default;

}  // namespace zv
