/*
 * Shows two lines over one time axis, each against a logarithmic axis of its own, and refills them
 * from a whole history at a time. The constructor builds the axes and lines and ends with an empty
 * setHistory, which gives the axes their first ranges. Each later call replaces all points and
 * fits the axes anew, so nothing carries over from the history before.
 */
#include "analysis_view/error_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis_view/axis_ticks.h"
#include "analysis_view/log_axis_span.h"

namespace zv {

const QColor ErrorChart::ERROR_COLOR(0x20, 0x9f, 0xdf);
const QColor ErrorChart::RELATIVE_COLOR(0xbf, 0x59, 0x3e);

namespace {

// The axis has no owner until addAxis hands it to the chart. Base 10 is only a start: spanLogAxis
// sets the base again with each range.
QLogValueAxis* logAxis(const QString& title) {
    auto* axis = new QLogValueAxis;
    axis->setTitleText(title);
    axis->setBase(10);
    axis->setLabelFormat("%.0e");
    return axis;
}

}  // namespace

// Built with its chart, as EnergyChart is: the view owns the chart, the chart its series and axes.
ErrorChart::ErrorChart(QWidget* parent) : QChartView(new QChart, parent) {
    QChart* chart = this->chart();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    timeAxis = new QValueAxis;
    timeAxis->setTitleText(tr("Run time (s)"));
    timeAxis->setLabelFormat("%g");
    timeAxis->setTickType(QValueAxis::TicksDynamic);
    timeAxis->setTickAnchor(0);
    errorScale = logAxis(tr("Largest node error (m)"));
    relativeScale = logAxis(tr("Relative error"));
    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(errorScale, Qt::AlignLeft);
    chart->addAxis(relativeScale, Qt::AlignRight);
    errorLine = new QLineSeries;
    errorLine->setName(tr("Error (m)"));
    errorLine->setColor(ERROR_COLOR);
    relativeLine = new QLineSeries;
    relativeLine->setName(tr("Relative error"));
    relativeLine->setColor(RELATIVE_COLOR);
    chart->addSeries(errorLine);
    chart->addSeries(relativeLine);
    // A series can attach only to an axis of its own chart, so both must have been added before.
    errorLine->attachAxis(timeAxis);
    errorLine->attachAxis(errorScale);
    relativeLine->attachAxis(timeAxis);
    relativeLine->attachAxis(relativeScale);
    setRenderHint(QPainter::Antialiasing, false);
    setMinimumHeight(240);
    setHistory({});
}

void ErrorChart::setHistory(const std::vector<RunAccuracy::Sample>& history) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    QList<QPointF> errors;
    QList<QPointF> relatives;
    errors.reserve(static_cast<qsizetype>(history.size()));
    relatives.reserve(static_cast<qsizetype>(history.size()));
    // Low above high stands for no values: a line left without points keeps it, and spanLogAxis
    // then falls back to its default span.
    double errorLow = INF;
    double errorHigh = -INF;
    double relativeLow = INF;
    double relativeHigh = -INF;
    double start = history.empty() ? 0 : history.front().time;
    double end = start;
    for (const RunAccuracy::Sample& s : history) {
        // Taken before the checks, so that the time axis also covers samples that neither line can
        // show.
        end = s.time;
        // NaN fails the comparison, infinity the second test. The two values are judged apart, so
        // a sample may appear on one line only.
        if (s.error > 0 && std::isfinite(s.error)) {
            errors.append(QPointF(s.time, s.error));
            errorLow = std::min(errorLow, s.error);
            errorHigh = std::max(errorHigh, s.error);
        }
        if (s.relative > 0 && std::isfinite(s.relative)) {
            relatives.append(QPointF(s.time, s.relative));
            relativeLow = std::min(relativeLow, s.relative);
            relativeHigh = std::max(relativeHigh, s.relative);
        }
    }
    errorLine->replace(errors);
    relativeLine->replace(relatives);
    // At least a second of run time, so that a fresh run does not draw a dot.
    const AxisTicks ticks(start, std::max(end, start + 1), MAX_TICKS);
    // Dynamic ticks do not follow from the range, so interval and range must come from the same
    // AxisTicks.
    timeAxis->setTickInterval(ticks.step());
    timeAxis->setRange(ticks.low(), ticks.high());
    // Errors from 3e-14 to 2e-3 span the powers -14 to -2: 12 decades over 5 gaps make 3 per
    // label, so the axis runs from 1e-15 to 1 with six labels.
    spanLogAxis(errorScale, errorLow, errorHigh, MAX_LABELS);
    spanLogAxis(relativeScale, relativeLow, relativeHigh, MAX_LABELS);
}

}  // namespace zv
