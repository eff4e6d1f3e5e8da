#pragma once
// The span of a logarithmic chart axis around a range of positive values: whole powers of its
// base, the base a power of ten chosen so that at most maxLabels labels (one per power) share
// the axis, as a chart of 16 decades cannot label every one.

#include <QLogValueAxis>
#include <algorithm>
#include <cmath>

namespace zv {

// [low, high] within whole powers; 10⁻¹⁶ … 1 when low > high (no values).
inline void spanLogAxis(QLogValueAxis* axis, double low, double high, int maxLabels) {
    if (!(low <= high)) {
        low = 1e-16;
        high = 1;
    }
    double from = std::floor(std::log10(low));
    double to = std::ceil(std::log10(high));
    if (to <= from) {
        to = from + 1;
    }
    const int decadesPerLabel =
        std::max(1, static_cast<int>(std::ceil((to - from) / std::max(1, maxLabels - 1))));
    from = std::floor(from / decadesPerLabel) * decadesPerLabel;
    to = std::ceil(to / decadesPerLabel) * decadesPerLabel;
    axis->setBase(std::pow(10.0, decadesPerLabel));
    // Qt Charts' domain takes a move of an end by less than 10⁻¹² for none, though the axis
    // labels it: from 10⁻¹² to 10⁻¹⁸ the points would be drawn against the old range. By way
    // of [1, 10] every change is one it sees.
    axis->setRange(1, 10);
    axis->setRange(std::pow(10.0, from), std::pow(10.0, to));
}

}  // namespace zv
