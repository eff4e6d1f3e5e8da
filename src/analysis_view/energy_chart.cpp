#include "analysis_view/energy_chart.h"

#include "analysis_view/time_marker.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <algorithm>
#include <cmath>

#include "analysis_view/axis_ticks.h"

namespace zv {

namespace {

// Labels the axis with the ticks and spans it from the first to the last.
void setTicks(QCategoryAxis* axis, const AxisTicks& ticks) {
    for (const QString& label : axis->categoriesLabels()) {
        axis->remove(label);
    }
    axis->setStartValue(ticks.low());
    for (std::size_t i = 0; i < ticks.ticks().size(); ++i) {
        axis->append(ticks.labels()[static_cast<qsizetype>(i)], ticks.ticks()[i]);
    }
    axis->setRange(ticks.low(), ticks.high());
}

QCategoryAxis* tickedAxis(const QString& title) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(title);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

}  // namespace

const std::array<const char*, EnergyChart::SERIES_COUNT> EnergyChart::SERIES_NAMES{
    //: The kinetic energy of the chain
    QT_TRANSLATE_NOOP("zv::EnergyChart", "Kinetic"),
    //: The potential energy of the chain
    QT_TRANSLATE_NOOP("zv::EnergyChart", "Potential"),
    //: The total energy of the chain, kinetic and potential
    QT_TRANSLATE_NOOP("zv::EnergyChart", "Total"),
    //: The energy that the driver has put into the chain
    QT_TRANSLATE_NOOP("zv::EnergyChart", "Driver work"),
    QT_TRANSLATE_NOOP("zv::EnergyChart", "Linear drag loss"),
    QT_TRANSLATE_NOOP("zv::EnergyChart", "Quadratic drag loss"),
    //: Total energy less the driver's work plus the losses: zero while the run is accurate
    QT_TRANSLATE_NOOP("zv::EnergyChart", "Balance")};

QString EnergyChart::seriesName(int i) {
    return tr(SERIES_NAMES[static_cast<std::size_t>(i)]);
}

// Qt Charts' default theme colours, fixed here so that the value list can show them.
const std::array<QColor, EnergyChart::SERIES_COUNT> EnergyChart::SERIES_COLORS{
    QColor(0x20, 0x9f, 0xdf), QColor(0x99, 0xca, 0x53), QColor(0x1a, 0x1a, 0x1a),
    QColor(0xf6, 0xa6, 0x25), QColor(0x6d, 0x5f, 0xd5), QColor(0xbf, 0x59, 0x3e),
    QColor(0xd0, 0x30, 0x90)};

// Built with its chart: QChartView's default constructor makes a chart of its own that a later
// setChart would release to nobody. The view owns the chart, the chart its series and axes.
EnergyChart::EnergyChart(QWidget* parent) : QChartView(new QChart, parent) {
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    timeTicks = tickedAxis(tr("Run time (s)"));
    energyTicks = tickedAxis(tr("Energy (J)"));
    chart->addAxis(timeTicks, Qt::AlignBottom);
    chart->addAxis(energyTicks, Qt::AlignLeft);
    for (int i = 0; i < SERIES_COUNT; ++i) {
        lines[i] = new QLineSeries;
        lines[i]->setName(seriesName(i));
        lines[i]->setColor(SERIES_COLORS[i]);
        chart->addSeries(lines[i]);
        lines[i]->attachAxis(timeTicks);
        lines[i]->attachAxis(energyTicks);
    }
    replayMarker = std::make_unique<TimeMarker>(*chart, *timeTicks, *energyTicks);
    setRenderHint(QPainter::Antialiasing, false);
    setMinimumHeight(220);
    setHistory({});
}

std::array<double, EnergyChart::SERIES_COUNT> EnergyChart::valuesOf(
    const EnergyBalance::Energies& e) {
    return {e.kinetic,        e.potential,         e.total,  e.driverWork,
            e.linearDragLoss, e.quadraticDragLoss, e.balance};
}

void EnergyChart::setHistory(const std::vector<EnergyBalance::Energies>& history) {
    std::array<QList<QPointF>, SERIES_COUNT> points;
    double low = 0;
    double high = 0;
    double start = 0;
    double end = 0;
    for (auto& p : points) {
        p.reserve(static_cast<qsizetype>(history.size()));
    }
    bool first = true;
    for (const EnergyBalance::Energies& e : history) {
        const auto values = valuesOf(e);
        if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); })) {
            continue;
        }
        for (int i = 0; i < SERIES_COUNT; ++i) {
            points[i].append(QPointF(e.time, values[i]));
            low = std::min(low, values[i]);
            high = std::max(high, values[i]);
        }
        start = first ? e.time : start;
        end = e.time;
        first = false;
    }
    for (int i = 0; i < SERIES_COUNT; ++i) {
        lines[i]->replace(points[i]);
    }
    // At least a second of run time and a joule, so that a fresh run does not draw a dot.
    setTicks(timeTicks, AxisTicks(start, std::max(end, start + 1), MAX_TICKS));
    const double pad = 0.05 * (high - low);
    setTicks(energyTicks, AxisTicks(low - pad, high > low ? high + pad : low + 1, MAX_TICKS));
}

EnergyChart::~EnergyChart() = default;

}  // namespace zv
