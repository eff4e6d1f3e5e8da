#pragma once
// The energy of each normal mode as a bar, lowest mode on the left, painted with QPainter: at
// 128 modes a bar is a few pixels wide, more than a chart's bar series would draw in the time.
// Bars are scaled to the largest energy, written above them in J.

#include <QWidget>
#include <vector>

class QPaintEvent;

namespace zv {

class ModeBars : public QWidget {
public:
    explicit ModeBars(QWidget* parent = nullptr);

    // In J, mode 0 first; empty draws no bars.
    void setEnergies(const std::vector<double>& energies);
    const std::vector<double>& energies() const { return values; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> values;
};

}  // namespace zv
