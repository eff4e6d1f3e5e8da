#include "analysis_view/time_marker.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <utility>

namespace zv {

namespace {

// The value axis's range, whichever kind it is.
std::pair<double, double> rangeOf(const QAbstractAxis& axis) {
    if (const auto* value = qobject_cast<const QValueAxis*>(&axis)) {
        return {value->min(), value->max()};
    }
    return {0.0, 0.0};
}

}  // namespace

TimeMarker::TimeMarker(QChart& chart, QAbstractAxis& timeAxis, QAbstractAxis& valueAxis)
    : values(valueAxis), line(new QLineSeries) {
    //: A chart's legend entry: the line at the instant a replay of the last run shows
    line->setName(QCoreApplication::translate("zv::TimeMarker", "Replay"));
    QPen pen(COLOR);
    pen.setWidth(2);
    line->setPen(pen);
    chart.addSeries(line);
    line->attachAxis(&timeAxis);
    line->attachAxis(&valueAxis);
    line->setVisible(false);
}

void TimeMarker::mark(double t) {
    // QCategoryAxis derives from QValueAxis: both tell their range.
    const auto [low, high] = rangeOf(values);
    line->replace(QList<QPointF>{{t, low}, {t, high}});
    line->setVisible(true);
}

void TimeMarker::clear() {
    line->clear();
    line->setVisible(false);
}

bool TimeMarker::shown() const {
    return line->isVisible() && line->count() == 2;
}

double TimeMarker::time() const {
    return line->count() > 0 ? line->at(0).x() : 0.0;
}

}  // namespace zv
