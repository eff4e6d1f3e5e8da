#include "analysis_view/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// Fixed decimals read well between these; beyond them, scientific notation keeps labels short.
constexpr double FIXED_BELOW = 1e6;
constexpr int FIXED_DECIMALS_AT_MOST = 4;
// Digits enough to tell ticks apart where doubles still can.
constexpr int SIGNIFICANT_AT_MOST = 15;

}  // namespace

AxisTicks::AxisTicks(double low, double high, int maxTicks) {
    maxTicks = std::max(maxTicks, 2);
    if (!std::isfinite(low)) {
        low = 0;
    }
    if (!std::isfinite(high) || !(high > low)) {
        high = low + std::max(1.0, std::abs(low));
    }
    if (!std::isfinite(high)) {
        low = 0;
        high = 1;
    }
    // step = m·10^e, m in {1, 2, 5}: the smallest with at most maxTicks multiples spanning
    // [low, high], searched from the step that maxTicks ticks evenly spread would have.
    int exponent = static_cast<int>(std::floor(std::log10((high - low) / (maxTicks - 1))));
    long long first = 0;
    long long last = 0;
    const auto fits = [&](int m, int e) {
        stepSize = m * std::pow(10.0, e);
        first = static_cast<long long>(std::floor(low / stepSize));
        last = static_cast<long long>(std::ceil(high / stepSize));
        return last - first + 1 <= maxTicks;
    };
    while (!fits(1, exponent) && !fits(2, exponent) && !fits(5, exponent)) {
        ++exponent;
    }
    const double largest = std::max(std::abs(first * stepSize), std::abs(last * stepSize));
    const bool fixed = largest < FIXED_BELOW && -exponent <= FIXED_DECIMALS_AT_MOST;
    // m·10^e needs −e decimals, or the digits from the largest tick's down to 10^e.
    const int decimals = std::max(0, -exponent);
    const int significant = std::clamp(
        static_cast<int>(std::floor(std::log10(std::max(largest, stepSize)))) - exponent + 1, 1,
        SIGNIFICANT_AT_MOST);
    format =
        fixed ? QStringLiteral("%.%1f").arg(decimals) : QStringLiteral("%.%1g").arg(significant);
    for (long long k = first; k <= last; ++k) {
        // An integer times the step: 0 comes out as +0 exactly.
        const double value = static_cast<double>(k) * stepSize;
        values.push_back(value);
        texts.append(fixed ? QString::number(value, 'f', decimals)
                           : QString::number(value, 'g', significant));
    }
}

}  // namespace zv
