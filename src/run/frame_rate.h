#pragma once
// The program's frame rate: the run's tick, the canvas's repaints and the analysis pages'
// refreshes all go at it.

namespace zv {

inline constexpr int FRAME_RATE = 30;  // per second

}  // namespace zv
