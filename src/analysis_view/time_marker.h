#pragma once
// A vertical line across a chart at one run time: the instant a replay shows. Owned by the chart
// it is added to (as its series); the owner of the chart calls it on the GUI thread.

#include <QColor>

class QAbstractAxis;
class QChart;
class QLineSeries;
class QValueAxis;

namespace zv {

class TimeMarker {
public:
    static inline const QColor COLOR{0xe0, 0x20, 0x20};

    // Adds the line to `chart`, on its two axes; hidden at first.
    TimeMarker(QChart& chart, QAbstractAxis& timeAxis, QAbstractAxis& valueAxis);

    // Across the value axis's range at run time `t`, s; or hidden.
    void mark(double t);
    void clear();
    bool shown() const;
    double time() const;
    QLineSeries* series() const { return line; }

private:
    QAbstractAxis& values;
    QLineSeries* line;  // owned by the chart
};

}  // namespace zv
