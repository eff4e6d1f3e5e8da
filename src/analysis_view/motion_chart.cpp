#include "analysis_view/motion_chart.h"

#include "analysis_view/time_marker.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis_view/response_chart.h"
#include "analysis_view/widget_helpers.h"

namespace zv {

MotionChart::MotionChart(QWidget* parent) : QChartView(new QChart, parent) {
    QChart* chart = this->chart();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    timeAxis = new QValueAxis;
    timeAxis->setTitleText("Run time (s)");
    timeAxis->setLabelFormat("%.0f");
    // Whole seconds, every other one, wherever the window begins.
    timeAxis->setTickType(QValueAxis::TicksDynamic);
    timeAxis->setTickAnchor(0);
    timeAxis->setTickInterval(2);
    deflectionAxis = new QValueAxis;
    deflectionAxis->setTitleText(tr("x (m)"));
    deflectionAxis->setLabelFormat("%g");
    // At the smallest docked width the default font's labels, and a longer title, are elided.
    deflectionAxis->setLabelsFont(compactFont(deflectionAxis->labelsFont()));
    deflectionAxis->setTitleFont(compactFont(deflectionAxis->titleFont()));
    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(deflectionAxis, Qt::AlignLeft);
    anchorLine = new QLineSeries;
    anchorLine->setName("Driver");
    anchorLine->setColor(ResponseChart::DRIVER_COLOR);
    nodeLine = new QLineSeries;
    nodeLine->setName("Node");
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
        anchorLine->setName(tr("Driver, last run"));
        nodeLine->setName(tr("Node %1, last run").arg(motion.node));
    } else {
        anchorLine->setName("Driver");
        nodeLine->setName(motion.node > 0 ? QString("Node %1").arg(motion.node) : QString("Node"));
    }
    const double end =
        std::max(MotionTrace::WINDOW, motion.time.empty() ? 0.0 : motion.time.back());
    timeAxis->setRange(end - MotionTrace::WINDOW, end);
    // A little room above the largest swing; a still chain gets a centimetre each way.
    const double reach = largest > 0 ? 1.1 * largest : 0.01;
    deflectionAxis->setRange(-reach, reach);
    // Round ticks: the range grows to the next round numbers.
    deflectionAxis->applyNiceNumbers();
}

MotionChart::~MotionChart() = default;

}  // namespace zv
