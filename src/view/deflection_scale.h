#pragma once
// How many times wider than true the deflections are drawn: ×1, ×2, ×5, ×10 or ×20, across only.
// The nodes' heights stay true, so a chain at rest looks the same at every step, and only the
// sideways swings grow: at 128 segments, or in a high mode, they are a pixel or less at true size.
// The canvas draws through drawn() and turns the pointer back with toTrue(), so that a drag moves
// the chain in true units under any magnification.

#include <array>
#include <vector>

#include "numerics/vector_math.h"

namespace zv {

class DeflectionScale {
public:
    using Point = math::vector2<float>;

    static constexpr std::array<int, 5> STEPS{1, 2, 5, 10, 20};

    // The drawn width of a deflection over its true width.
    int factor() const { return STEPS[index]; }

    // One step up or down, or back to ×1; false where that changes nothing.
    bool stepUp();
    bool stepDown();
    bool reset();

    // Model units: the deflection (x) times the factor, the height (y) as it is.
    Point drawn(Point truePoint) const {
        return {truePoint.x * static_cast<float>(factor()), truePoint.y};
    }
    std::vector<Point> drawn(const std::vector<Point>& truePoints) const;
    // The inverse of drawn().
    Point toTrue(Point drawnPoint) const {
        return {drawnPoint.x / static_cast<float>(factor()), drawnPoint.y};
    }

private:
    std::size_t index = 0;
};

}  // namespace zv
