#pragma once
// What the analysis view's pages share in building their widgets.

#include <QFont>
#include <QString>

#include "run/frame_rate.h"

namespace zv {

// The pages redraw what changes at the program's frame rate.
constexpr int ANALYSIS_REFRESH_MS = 1000 / FRAME_RATE;

// A widget's tooltip, and the name and description that accessibility tools and tests find it by.
template <typename Widget>
Widget* described(Widget* widget, const QString& name, const QString& text) {
    widget->setToolTip(text);
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(text);
    return widget;
}

// A chart axis's font made smaller: Qt Charts gives the vertical axes together at most 40 % of a
// chart's width and elides the labels and titles that do not fit, and a docked chart is narrow.
inline QFont compactFont(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

}  // namespace zv
