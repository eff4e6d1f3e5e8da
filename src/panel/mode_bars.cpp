/*
 * Draws one bar per stored energy. setEnergies keeps a copy and requests a repaint; paintEvent
 * works out the whole layout from that copy and the current widget size, so nothing else is kept
 * between paints.
 */
#include "panel/mode_bars.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zv {

namespace {

constexpr int MARGIN = 4;
constexpr QColor BAR_COLOR{51, 77, 204};  // the nodes' blue on the canvas

}  // namespace

ModeBars::ModeBars(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(90);
}

void ModeBars::setEnergies(const std::vector<double>& energies) {
    values = energies;
    update();
}

QSize ModeBars::sizeHint() const {
    return {320, 120};
}

void ModeBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const int textHeight = fontMetrics().height();
    const QRect area = rect().adjusted(MARGIN, MARGIN + textHeight, -MARGIN, -MARGIN - textHeight);
    painter.setPen(palette().text().color());
    // This return must come first: an empty vector has no maximum to dereference, and n would be a
    // zero divisor.
    if (values.empty()) {
        painter.drawText(rect(), Qt::AlignCenter, "No run");
        return;
    }
    const double largest = *std::max_element(values.begin(), values.end());
    painter.drawText(rect().adjusted(MARGIN, MARGIN, -MARGIN, 0), Qt::AlignLeft | Qt::AlignTop,
                     QString("Largest: %1 J").arg(QString::number(largest, 'g', 4)));
    const int n = static_cast<int>(values.size());
    const double width = static_cast<double>(area.width()) / n;
    // Keep a gap between bars while they are wide enough to show one.
    const double gap = width >= 4 ? std::max(1.0, width / 5) : 0;
    for (int k = 0; k < n; ++k) {
        // All-zero energies would otherwise divide by zero; a negative one gets no height.
        const double share = largest > 0 ? std::clamp(values[k] / largest, 0.0, 1.0) : 0;
        const double height = share * area.height();
        // QRect::bottom() is the last pixel row inside, so the baseline is one below it.
        painter.fillRect(QRectF(area.left() + k * width + gap / 2, area.bottom() + 1 - height,
                                width - gap, height),
                         BAR_COLOR);
    }
    // Mode numbers under the first and the last bar, and under every bar while they fit.
    const int labelWidth = fontMetrics().horizontalAdvance(QString::number(n)) + 4;
    // Labels 22 px wide over 5 px bars give ceil(4.4) = 5: modes 1, 6, 11 and so on.
    const int every = std::max(1, static_cast<int>(std::ceil(labelWidth / width)));
    for (int k = 0; k < n; ++k) {
        if (k % every != 0 && k != n - 1) {
            continue;
        }
        const QRectF cell(area.left() + (k + 0.5) * width - labelWidth / 2.0, area.bottom() + 1,
                          labelWidth, textHeight);
        painter.drawText(cell, Qt::AlignCenter, QString::number(k + 1));
    }
}

}  // namespace zv
