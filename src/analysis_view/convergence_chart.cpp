#include "analysis_view/convergence_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis_view/log_axis_span.h"

namespace zv {

const std::array<QColor, ConvergenceChart::SERIES_COUNT> ConvergenceChart::SERIES_COLORS{
    QColor(0xf6, 0xa6, 0x25), QColor(0xbf, 0x59, 0x3e), QColor(0x20, 0x9f, 0xdf),
    QColor(0x6d, 0x5f, 0xd5)};

namespace {

// The x axis: from just below the finest step to just above the coarsest.
const double STEP_LOW = 1e-5;
const double STEP_HIGH = 1e-1;

QLineSeries* guide(const QString& name, const QColor& color, Qt::PenStyle style) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(color);
    pen.setWidthF(1.2);
    pen.setStyle(style);
    series->setPen(pen);
    return series;
}

}  // namespace

// Built with its chart, as EnergyChart is: the view owns the chart, the chart its series and axes.
ConvergenceChart::ConvergenceChart(QWidget* parent) : QChartView(new QChart, parent) {
    QChart* chart = this->chart();
    chart->setMargins(QMargins(2, 2, 2, 2));
    // The owner lists the markers beside the chart: eight entries do not fit in a row.
    chart->legend()->hide();
    stepScale = new QLogValueAxis;
    //: The axis of the integration step, in s
    stepScale->setTitleText(tr("Step (s)"));
    stepScale->setBase(10);
    stepScale->setLabelFormat("%.0e");
    stepScale->setRange(STEP_LOW, STEP_HIGH);
    errorScale = new QLogValueAxis;
    errorScale->setTitleText(tr("Error at the end (m)"));
    errorScale->setBase(10);
    errorScale->setLabelFormat("%.0e");
    chart->addAxis(stepScale, Qt::AlignBottom);
    chart->addAxis(errorScale, Qt::AlignLeft);

    const QString names[SERIES_COUNT] = {tr("Euler, Float"), tr("Euler, Double"), tr("RK4, Float"),
                                         tr("RK4, Double")};
    const QScatterSeries::MarkerShape shapes[SERIES_COUNT] = {
        QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle,
        QScatterSeries::MarkerShapeTriangle, QScatterSeries::MarkerShapeStar};
    for (int i = 0; i < SERIES_COUNT; ++i) {
        joins[i] = guide(QString(), SERIES_COLORS[i], Qt::SolidLine);
        points[i] = new QScatterSeries;
        points[i]->setName(names[i]);
        points[i]->setMarkerShape(shapes[i]);
        points[i]->setMarkerSize(i == 1 ? 10 : i == 3 ? 12 : 7);
        points[i]->setColor(SERIES_COLORS[i]);
        points[i]->setBorderColor(SERIES_COLORS[i]);
    }
    diverged = new QScatterSeries;
    diverged->setName(tr("Diverged"));
    diverged->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
    diverged->setMarkerSize(9);
    diverged->setColor(QColor(0x90, 0x90, 0x90));
    diverged->setBorderColor(QColor(0x40, 0x40, 0x40));
    current = new QScatterSeries;
    current->setName(tr("Current choice"));
    current->setMarkerSize(20);
    current->setColor(Qt::transparent);
    current->setBorderColor(QColor(0xd0, 0x30, 0x30));
    current->setPen(QPen(QColor(0xd0, 0x30, 0x30), 2));
    currentStep = guide(QString(), QColor(0xd0, 0x30, 0x30), Qt::DashLine);
    slopeOne = guide(tr("Slope 1"), QColor(0x50, 0x50, 0x50), Qt::DashLine);
    slopeFour = guide(tr("Slope 4"), QColor(0x50, 0x50, 0x50), Qt::DotLine);

    // Float over double, smaller: where rounding does not matter the two coincide.
    std::vector<QXYSeries*> all{slopeOne, slopeFour, currentStep};
    all.insert(all.end(), joins.begin(), joins.end());
    for (int i : {1, 3, 0, 2}) {
        all.push_back(points[i]);
    }
    all.push_back(diverged);
    all.push_back(current);
    for (QXYSeries* s : all) {
        chart->addSeries(s);
        s->attachAxis(stepScale);
        s->attachAxis(errorScale);
    }
    setMinimumHeight(260);
    redraw();
}

QString ConvergenceChart::key() const {
    const QString item = QStringLiteral("<span style=\"color:%1\">%2</span>&nbsp;%3");
    const QString glyphs[SERIES_COUNT] = {QStringLiteral("●"), QStringLiteral("■"),
                                          QStringLiteral("▲"), QStringLiteral("★")};
    QStringList items;
    for (int i = 0; i < SERIES_COUNT; ++i) {
        items << item.arg(SERIES_COLORS[i].name(), glyphs[i], points[i]->name().toHtmlEscaped());
    }
    items << item.arg(diverged->borderColor().name(), QStringLiteral("◆"),
                      diverged->name().toHtmlEscaped());
    items << item.arg(slopeOne->color().name(), QStringLiteral("– –"),
                      slopeOne->name().toHtmlEscaped());
    items << item.arg(slopeFour->color().name(), QStringLiteral("···"),
                      slopeFour->name().toHtmlEscaped());
    items << item.arg(current->borderColor().name(), QStringLiteral("○"),
                      current->name().toHtmlEscaped());
    return items.join(QStringLiteral(" &nbsp; "));
}

void ConvergenceChart::setResults(const std::vector<ConvergenceStudy::Entry>& results) {
    entries = results;
    redraw();
}

void ConvergenceChart::setCurrent(int integratorKind, int precisionKind, int exponent) {
    currentKind = integratorKind;
    currentPrecision = precisionKind;
    currentExponent = exponent;
    redraw();
}

void ConvergenceChart::redraw() {
    using Status = ConvergenceStudy::Status;
    constexpr double INF = std::numeric_limits<double>::infinity();
    double low = INF;
    double high = -INF;
    for (const ConvergenceStudy::Entry& e : entries) {
        if (e.status == Status::Measured && e.error > 0) {
            low = std::min(low, e.error);
            high = std::max(high, e.error);
        }
    }
    if (!(low <= high)) {
        low = 1e-12;
        high = 1e-1;
    }
    // A decade of room above the highest measured error for the diverged row, which lies half
    // a decade above it.
    spanLogAxis(errorScale, low, 10 * high, MAX_LABELS);
    const double bottom = errorScale->min();
    const double top = errorScale->max();
    const double divergedAt = std::max(10 * high, bottom) / std::sqrt(10.0);

    std::array<QList<QPointF>, SERIES_COUNT> measured;
    QList<QPointF> divergedPoints;
    QList<QPointF> currentPoints;
    // A measured double-precision point anchors each guide where the method's order shows
    // best: Euler's finest, far from its stability limit, and RK4's coarsest, far above the
    // rounding that its finest steps reach.
    const ConvergenceStudy::Entry* anchors[2] = {nullptr, nullptr};
    for (const ConvergenceStudy::Entry& e : entries) {
        const int series = 2 * e.integratorKind + e.precisionKind;
        const bool isCurrent = e.integratorKind == currentKind &&
                               e.precisionKind == currentPrecision && e.exponent == currentExponent;
        if (e.status == Status::Diverged) {
            divergedPoints.append(QPointF(e.step, divergedAt));
        } else if (e.status == Status::Measured) {
            // An exact hit has no place on the logarithmic axis: it sits on the bottom edge.
            const QPointF p(e.step, std::max(e.error, bottom));
            measured[series].append(p);
            if (e.precisionKind == 1 &&
                (!anchors[e.integratorKind] ||
                 (e.integratorKind == 0) == (e.step < anchors[e.integratorKind]->step))) {
                anchors[e.integratorKind] = &e;
            }
        }
        if (isCurrent && e.status != Status::Pending) {
            currentPoints.append(QPointF(
                e.step, e.status == Status::Diverged ? divergedAt : std::max(e.error, bottom)));
        }
    }
    for (int i = 0; i < SERIES_COUNT; ++i) {
        // Ascending steps, so that the join runs left to right.
        std::sort(measured[i].begin(), measured[i].end(),
                  [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        points[i]->replace(measured[i]);
        joins[i]->replace(measured[i]);
    }
    diverged->replace(divergedPoints);
    current->replace(currentPoints);
    const double step = std::ldexp(1.0, -currentExponent);
    if (currentExponent > 0) {
        currentStep->replace(QList<QPointF>{{step, bottom}, {step, top}});
    } else {
        currentStep->clear();
    }
    // error = c·h^slope through the anchor, across the axis.
    const auto guideThrough = [](QLineSeries* line, const ConvergenceStudy::Entry* anchor,
                                 double slope) {
        if (!anchor) {
            line->clear();
            return;
        }
        const auto at = [&](double h) { return anchor->error * std::pow(h / anchor->step, slope); };
        line->replace(QList<QPointF>{{STEP_LOW, at(STEP_LOW)}, {STEP_HIGH, at(STEP_HIGH)}});
    };
    guideThrough(slopeOne, anchors[0], 1);
    guideThrough(slopeFour, anchors[1], 4);
}

}  // namespace zv
