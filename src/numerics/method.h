#pragma once
// The integration methods the program offers: explicit Euler and classical Runge–Kutta. One enum
// for the run's set-up, the batched engine and the analysis; the texts "Euler" and "RK4" are the
// panel's and stop at the canvas's slot.

namespace zv {

enum class Method { Euler, RK4 };

}  // namespace zv
