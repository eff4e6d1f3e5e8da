#pragma once
// The energy of each normal mode as a bar, lowest mode on the left, painted with QPainter: at
// 128 modes a bar is a few pixels wide, more than a chart's bar series would draw in the time.
// Bars are scaled to the largest energy, written above them in J. Mode numbers go under the bars,
// thinned out to every 2nd, 5th, 10th … bar where they would not fit under each, so that no two
// overlap and none leaves the widget.

#include <QWidget>
#include <vector>

class QPaintEvent;

namespace zv {

class ModeBars : public QWidget {
    Q_OBJECT

public:
    // A mode number's place: its cell of the common label width starts at `left`.
    struct Label {
        int mode;  // counted from 1, as written
        double left;
    };

    explicit ModeBars(QWidget* parent = nullptr);

    // In J, mode 0 first; sets the mode count to their number. Empty draws no bars.
    void setEnergies(const std::vector<double>& energies);
    const std::vector<double>& energies() const { return values; }
    // Empties the bars and numbers `count` places for them (those of a chain not yet run).
    void setModeCount(int count);
    int modeCount() const { return count; }

    // The numbered modes under `count` bars spread evenly over [areaLeft, areaLeft + areaWidth]:
    // mode 1, the multiples of the smallest step of 1, 2 or 5 times a power of ten at which
    // cells of labelWidth keep apart, and the last mode (in place of the multiple before it if
    // the two would touch); each cell centred under its bar but kept within [0, widgetWidth].
    static std::vector<Label> labelPlaces(int count, double areaLeft, double areaWidth,
                                          double labelWidth, double widgetWidth);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> values;
    int count = 0;
};

}  // namespace zv
