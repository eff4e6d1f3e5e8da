#pragma once
// What the canvas's picture is made of: the drawing units, the time bar, the highlight and cross
// sizes and the colours. The canvas and the frames it draws (Frame) read them here; plain
// constants, no Qt.

#include "numerics/vector_math.h"

namespace zv::drawing {

using Color = math::vector3<float>;

inline constexpr float HEIGHT = 100.0f;        // a chain hanging straight down, drawing units
inline constexpr float MARGIN = 15.0f;         // free space above the anchor and below the chain
inline constexpr float BAR_WIDTH = 3.0f;       // thickness of the time bar
inline constexpr float SECOND_LENGTH = 40.0f;  // one second on the time bar
inline constexpr float RADIUS_FACTOR = 1.1f;   // highlight disc relative to the node radius
inline constexpr float CROSS_FACTOR = 0.3f;    // cross size relative to the segment length
inline constexpr float LENGTH_FACTOR = 0.1f;   // flatter segments than this get a cross
inline constexpr int CIRCLE_SIDES = 16;        // sides of the polygon standing for a disc
inline constexpr int FOCUS_FRAME_WIDTH = 2;    // logical pixels, along the edges

inline constexpr Color ANCHOR_COLOR{0.0f, 0.0f, 0.0f};
inline constexpr Color SEGMENT_COLOR{0.2f, 0.2f, 0.2f};
inline constexpr Color WEIGHT_COLOR{0.2f, 0.3f, 0.8f};
inline constexpr Color SECOND_POS_COLOR{1.0f, 1.0f, 1.0f};
inline constexpr Color SECOND_NEG_COLOR{0.0f, 0.0f, 0.0f};
inline constexpr Color HOVER_COLOR{1.0f, 1.0f, 1.0f};
inline constexpr Color HOLD_COLOR{1.0f, 0.0f, 0.0f};
inline constexpr Color CROSS_COLOR{1.0f, 0.0f, 0.0f};

}  // namespace zv::drawing
