#pragma once
// Round ticks for a chart axis: a range widened to whole multiples of a step of 1, 2 or 5 times a
// power of ten, and its ticks, each the step times an integer, labelled with just the decimals
// that the step needs. A tick where zero belongs reads "0", not the "-2.78e-17" that adding up
// steps of 0.05 from below leaves there. Plain numbers and text, checked without a chart.

#include <QStringList>
#include <vector>

namespace zv {

class AxisTicks {
public:
    // Ticks for [low, high] with at most maxTicks of them (at least 2). A low end that is not
    // finite becomes 0; an empty or reversed range, or a high end that is not finite,
    // [low, low + max(1, |low|)].
    AxisTicks(double low, double high, int maxTicks);

    // The widened range: the first and last tick.
    double low() const { return values.front(); }
    double high() const { return values.back(); }
    double step() const { return stepSize; }
    const std::vector<double>& ticks() const { return values; }
    // One per tick, in the same order, all different.
    const QStringList& labels() const { return texts; }
    // A printf format that writes each tick as its label, for an axis that formats its own
    // ticks (QValueAxis::setLabelFormat).
    const QString& labelFormat() const { return format; }

private:
    double stepSize = 1;
    std::vector<double> values;
    QStringList texts;
    QString format;
};

}  // namespace zv
