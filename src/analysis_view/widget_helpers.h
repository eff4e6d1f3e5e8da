#pragma once
// What the analysis view's pages share in building their widgets.

#include <QString>

namespace zv {

// The pages redraw what changes at the canvas's frame rate, 30 per second.
constexpr int ANALYSIS_REFRESH_MS = 1000 / 30;

// A widget's tooltip, and the name and description that accessibility tools and tests find it by.
template <typename Widget>
Widget* described(Widget* widget, const QString& name, const QString& text) {
    widget->setToolTip(text);
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(text);
    return widget;
}

}  // namespace zv
