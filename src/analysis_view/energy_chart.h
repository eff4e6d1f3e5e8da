#pragma once
// The energies of a run against run time, drawn with Qt Charts: kinetic, potential, their total,
// the driver's work, each drag's loss and the balance, one line each. The chart draws no legend:
// the owner lists the current values beside the series' colours instead. Both axes carry round
// ticks (AxisTicks) as labelled categories, so that no tick label shows a rounding residue.

#include <QChartView>
#include <QColor>
#include <array>
#include <memory>
#include <vector>

#include "analysis/energy_balance.h"

class QCategoryAxis;
class QLineSeries;

namespace zv {

class TimeMarker;

class EnergyChart : public QChartView {
    Q_OBJECT

public:
    static constexpr int SERIES_COUNT = 7;
    // The series' names in English, in the order of their lines: the keys that tests and the
    // help read. The chart and its owner show seriesName().
    static const std::array<const char*, SERIES_COUNT> SERIES_NAMES;
    // Series i's name in the user's language.
    static QString seriesName(int i);
    static const std::array<QColor, SERIES_COUNT> SERIES_COLORS;

    explicit EnergyChart(QWidget* parent = nullptr);

    // At most this many ticks on either axis.
    static constexpr int MAX_TICKS = 6;

    // Replaces the lines with the history, oldest sample first; empty clears them. A sample
    // with a value that is not finite is left out.
    void setHistory(const std::vector<EnergyBalance::Energies>& history);

    // Each series' value of a sample, in the order of SERIES_NAMES.
    static std::array<double, SERIES_COUNT> valuesOf(const EnergyBalance::Energies& e);

    QLineSeries* series(int i) const { return lines[i]; }
    QCategoryAxis* timeAxis() const { return timeTicks; }
    QCategoryAxis* energyAxis() const { return energyTicks; }

    // A dock's width rather than QGraphicsView's two thirds of the screen.
    QSize sizeHint() const override { return {380, 300}; }

public:
    // The instant a replay shows, as a vertical line; or none.
    TimeMarker& marker() const { return *replayMarker; }
    ~EnergyChart() override;

private:
    std::unique_ptr<TimeMarker> replayMarker;
    std::array<QLineSeries*, SERIES_COUNT> lines{};  // owned by the chart
    QCategoryAxis* timeTicks;                        // owned by the chart
    QCategoryAxis* energyTicks;                      // owned by the chart
};

}  // namespace zv
