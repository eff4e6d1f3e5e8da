#include "analysis_view/mode_bars.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "analysis_view/analysis_text.h"

namespace zv {

namespace {

constexpr int MARGIN = 4;
constexpr QColor BAR_COLOR{51, 77, 204};  // the nodes' blue on the canvas
constexpr int LABEL_PADDING = 4;          // pixels between neighbouring mode numbers

}  // namespace

ModeBars::ModeBars(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(90);
}

void ModeBars::setEnergies(const std::vector<double>& energies) {
    values = energies;
    count = static_cast<int>(values.size());
    update();
}

// With the values gone but the count kept, paintEvent writes "No run" and still numbers the
// places.
void ModeBars::setModeCount(int modes) {
    values.clear();
    count = modes;
    update();
}

QSize ModeBars::sizeHint() const {
    return {320, 120};
}

// For example, 128 bars over 312 pixels from 4, with 24-pixel labels in a 320-pixel widget, are
// 2.4375 pixels each, so the step becomes 10. Mode 10 would touch mode 1 and is skipped, and 128
// displaces 120: the result is 1, 20, 30 and so on to 110, then 128.
std::vector<ModeBars::Label> ModeBars::labelPlaces(int count, double areaLeft, double areaWidth,
                                                   double labelWidth, double widgetWidth) {
    std::vector<Label> places;
    if (count < 1) {
        return places;
    }
    const double barWidth = areaWidth / count;
    // The smallest step of 1, 2 or 5 times a power of ten whose labels keep apart.
    int step = 1;
    // Stopping at count ends the search when even one label is wider than the whole area; the loop
    // over multiples then adds nothing.
    for (int scale = 1; step * barWidth < labelWidth && step < count; scale *= 10) {
        for (const int m : {1, 2, 5, 10}) {
            step = m * scale;
            if (step * barWidth >= labelWidth) {
                break;
            }
        }
    }
    const auto placeOf = [&](int mode) {
        const double centre = areaLeft + (mode - 0.5) * barWidth;
        // std::clamp needs ordered bounds, so the upper one stays at 0 when the widget is narrower
        // than a label.
        const double left =
            std::clamp(centre - labelWidth / 2, 0.0, std::max(0.0, widgetWidth - labelWidth));
        return Label{mode, left};
    };
    const auto apart = [&](const Label& a, const Label& b) {
        return b.left >= a.left + labelWidth;
    };
    places.push_back(placeOf(1));
    for (int mode = step; mode < count; mode += step) {
        if (mode > 1 && apart(places.back(), placeOf(mode))) {
            places.push_back(placeOf(mode));
        }
    }
    if (count > 1) {
        const Label last = placeOf(count);
        // The last mode tells the count: it takes the place of a multiple too close to it.
        if (!apart(places.back(), last) && places.size() > 1) {
            places.pop_back();
        }
        if (apart(places.back(), last)) {
            places.push_back(last);
        }
    }
    return places;
}

void ModeBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const int textHeight = fontMetrics().height();
    const QRect area = rect().adjusted(MARGIN, MARGIN + textHeight, -MARGIN, -MARGIN - textHeight);
    painter.setPen(palette().text().color());
    if (values.empty()) {
        //: In place of the bars of the energy per mode, before any run
        painter.drawText(rect(), Qt::AlignCenter, tr("No run"));
    } else {
        const double largest = *std::max_element(values.begin(), values.end());
        painter.drawText(rect().adjusted(MARGIN, MARGIN, -MARGIN, 0), Qt::AlignLeft | Qt::AlignTop,
                         //: Above the bars: %1 the largest mode's energy, as "1.0854 J"
                         tr("Largest: %1").arg(AnalysisText::energy(largest)));
        const double width = static_cast<double>(area.width()) / count;
        // Keep a gap between bars while they are wide enough to show one.
        const double gap = width >= 4 ? std::max(1.0, width / 5) : 0;
        for (int k = 0; k < count; ++k) {
            const double share = largest > 0 ? std::clamp(values[k] / largest, 0.0, 1.0) : 0;
            const double height = share * area.height();
            painter.fillRect(QRectF(area.left() + k * width + gap / 2, area.bottom() + 1 - height,
                                    width - gap, height),
                             BAR_COLOR);
        }
    }
    const int labelWidth = fontMetrics().horizontalAdvance(QString::number(count)) + LABEL_PADDING;
    for (const Label& label : labelPlaces(count, area.left(), area.width(), labelWidth, width())) {
        painter.drawText(QRectF(label.left, area.bottom() + 1, labelWidth, textHeight),
                         Qt::AlignCenter, QString::number(label.mode));
    }
}

}  // namespace zv
