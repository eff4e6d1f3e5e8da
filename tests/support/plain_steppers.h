#pragma once
// Euler and RK4 written as the vector operators return their results: every product, sum and
// stage a new array. The engine's integrators fuse these loops and evaluate in place; they must
// give the same bits (fast_path_test), and the benchmarks time them against this baseline.

#include <vector>

#include "numerics/ode.h"
#include "numerics/vector_math.h"

namespace zv::plain {

template <typename T>
void eulerStep(typename ODE<T>::Point& point, const ODEFun<T>& f, T h) {
    std::vector<T> d = f(point.t, point.y);
    point.y += h * d;
    point.t = point.t + h;
}

template <typename T>
void rk4Step(typename ODE<T>::Point& point, const ODEFun<T>& f, T h) {
    const T t = point.t;
    const std::vector<T>& y = point.y;
    std::vector<T> k1 = h * f(t, y);
    std::vector<T> k2 = h * f(t + T(0.5) * h, y + T(0.5) * k1);
    std::vector<T> k3 = h * f(t + T(0.5) * h, y + T(0.5) * k2);
    std::vector<T> k4 = h * f(t + h, y + k3);
    point.t = t + h;
    std::vector<T> s = ((k1 + T(2) * k2) + T(2) * k3) + k4;
    s = s / T(6);
    point.y += s;
}

}  // namespace zv::plain
