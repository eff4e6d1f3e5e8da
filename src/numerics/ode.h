#pragma once
// First-order ODE systems y' = f(t, y) over a scalar type T: the state point, the
// right-hand side and one-step integrator interfaces, explicit Euler and classical RK4,
// and the element-wise state-vector arithmetic they are written in.
//
// Every operation runs in T in the order written here, so that a step is reproducible
// bit for bit. Nothing checks its input: lengths and a positive step are the caller's.

#include <cstddef>
#include <type_traits>
#include <vector>

// State-vector arithmetic. The loop runs over the left array; the right one must be at least
// as long. A double scalar on a float array is rounded to float first (std::type_identity_t
// keeps the scalar out of deduction, so it converts to T).

template <typename T>
std::vector<T>& operator+=(std::vector<T>& a, const std::vector<T>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = a[i] + b[i];
    }
    return a;
}

template <typename T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    a += b;
    return a;
}

template <typename T>
std::vector<T>& operator*=(std::vector<T>& v, std::type_identity_t<T> s) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i] = v[i] * s;
    }
    return v;
}

template <typename T>
std::vector<T> operator*(std::type_identity_t<T> s, std::vector<T> v) {
    v *= s;
    return v;
}

// A true division per element, not a product with a rounded reciprocal.
template <typename T>
std::vector<T>& operator/=(std::vector<T>& v, std::type_identity_t<T> s) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i] = v[i] / s;
    }
    return v;
}

template <typename T>
std::vector<T> operator/(std::vector<T> v, std::type_identity_t<T> s) {
    v /= s;
    return v;
}

namespace zv {

template <typename T>
struct ODE {
    // One state of the system: the argument (simulated seconds) and the values at it.
    struct Point {
        T t;
        std::vector<T> y;

        Point(T t, const std::vector<T>& y) : t(t), y(y) {}
    };
};

// Right-hand side f of y' = f(t, y). Returns a new array of the length of y.
template <typename T>
class ODEFun {
public:
    virtual ~ODEFun() = default;
    virtual std::vector<T> operator()(T t, const std::vector<T>& y) const = 0;
};

// Moves a point one step forward in place.
template <typename T>
class Integrator {
public:
    virtual ~Integrator() = default;
    virtual void advance(typename ODE<T>::Point& point, const ODEFun<T>& f) = 0;
};

template <typename T>
class EulerIntegrator : public Integrator<T> {
public:
    explicit EulerIntegrator(T step) : step(step) {}

    void advance(typename ODE<T>::Point& point, const ODEFun<T>& f) override {
        // y = y + h·f(t, y); t = t + h
        std::vector<T> d = f(point.t, point.y);
        point.y += step * d;
        point.t = point.t + step;
    }

private:
    const T step;
};

template <typename T>
class RK4Integrator : public Integrator<T> {
public:
    explicit RK4Integrator(T step) : step(step) {}

    void advance(typename ODE<T>::Point& point, const ODEFun<T>& f) override {
        const T h = step;
        const T t = point.t;
        const std::vector<T>& y = point.y;
        // Each k is an increment already multiplied by h; y is untouched until the end.
        std::vector<T> k1 = h * f(t, y);                             // k1 = h·f(t, y)
        std::vector<T> k2 = h * f(t + T(0.5) * h, y + T(0.5) * k1);  // k2 = h·f(t + h/2, y + k1/2)
        std::vector<T> k3 = h * f(t + T(0.5) * h, y + T(0.5) * k2);  // k3 = h·f(t + h/2, y + k2/2)
        std::vector<T> k4 = h * f(t + h, y + k3);                    // k4 = h·f(t + h, y + k3)
        point.t = t + h;
        // y = y + (((k1 + 2·k2) + 2·k3) + k4) / 6
        std::vector<T> s = ((k1 + T(2) * k2) + T(2) * k3) + k4;
        s = s / T(6);
        point.y += s;
    }

private:
    const T step;
};

}  // namespace zv
