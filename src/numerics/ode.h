#pragma once
// First-order ODE systems y' = f(t, y) over a scalar type T: the state point, the
// right-hand side and one-step integrator interfaces, explicit Euler and classical RK4,
// and the element-wise state-vector arithmetic they are written in.
//
// Every operation runs in T in the order written here, so that a step is reproducible
// bit for bit. Nothing checks its input: lengths and a positive step are the caller's.
//
// Two paths give the same bits. The plain one is ODEFun::operator() and the global operators,
// each returning a new array. The integrators take the fast one: ODEFun::evaluate writes into an
// array the integrator keeps, and each stage is one loop doing, element by element, the very
// operations of the plain formula in the same order (no fused multiply-add: the build passes
// -ffp-contract=off). The scratch arrays make an integrator stateful between calls, so one
// integrator object must not be advanced from two threads at once; the solution's producer
// thread is its only user.
//
// A step of a long state, and the chain's right-hand side, run compiled for the widest vector
// instructions the processor has (runWidest, instruction_set.h): the loops are element by
// element, so every width gives the same bits.

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "numerics/instruction_set.h"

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

    // The same values written to out[0 … size), y being size values; out must not overlap y.
    // An override must give operator()'s bits without allocating.
    virtual void evaluate(T t, const T* y, std::size_t size, T* out) const {
        const std::vector<T> r = (*this)(t, std::vector<T>(y, y + size));
        std::copy(r.begin(), r.end(), out);
    }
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
        const std::size_t n = point.y.size();
        d.resize(n);
        f.evaluate(point.t, point.y.data(), n, d.data());
        runWidest(n, [&] { addScaled(n, point.y.data(), d.data(), step); });
        point.t = point.t + step;
    }

private:
    static void addScaled(std::size_t n, T* __restrict y, const T* __restrict d, T h) {
        for (std::size_t i = 0; i < n; ++i) {
            y[i] = y[i] + d[i] * h;
        }
    }

    const T step;
    std::vector<T> d;  // scratch: f(t, y)
};

template <typename T>
class RK4Integrator : public Integrator<T> {
public:
    explicit RK4Integrator(T step) : step(step) {}

    // The ks are increments, f's values times h; y changes only at the end.
    //   k1 = h·f(t, y)
    //   k2 = h·f(t + h/2, y + k1/2)
    //   k3 = h·f(t + h/2, y + k2/2)
    //   k4 = h·f(t + h, y + k3)
    //   y = y + (((k1 + 2·k2) + 2·k3) + k4) / 6
    // The four values of f are kept and each k is formed again, with the same product, where
    // it is used: a stage then stores only the next stage state, and the last loop stores only
    // y, so that a step writes as little as it can.
    void advance(typename ODE<T>::Point& point, const ODEFun<T>& f) override {
        const std::size_t n = point.y.size();
        fit(n);
        T* const d1 = scratch.data();
        T* const d2 = d1 + stride;
        T* const d3 = d2 + stride;
        T* const d4 = d3 + stride;
        T* const s = d4 + stride;
        const T h = step;
        const T t = point.t;
        T* const y = point.y.data();

        runWidest(n, [&] {
            f.evaluate(t, y, n, d1);
            nextStage(n, d1, y, s, h, T(0.5));
            f.evaluate(t + T(0.5) * h, s, n, d2);
            nextStage(n, d2, y, s, h, T(0.5));
            f.evaluate(t + T(0.5) * h, s, n, d3);
            nextStage(n, d3, y, s, h, T(1));
            f.evaluate(t + h, s, n, d4);
            combine(n, d1, d2, d3, d4, y, h);
        });
        point.t = t + h;
    }

private:
    // stage = y + k·c, c = 0.5 for k1 and k2, 1 for k3 (k·1 is k exactly).
    static void nextStage(std::size_t n, const T* __restrict d, const T* __restrict y,
                          T* __restrict s, T h, T c) {
        for (std::size_t i = 0; i < n; ++i) {
            s[i] = y[i] + (d[i] * h) * c;
        }
    }

    static void combine(std::size_t n, const T* __restrict d1, const T* __restrict d2,
                        const T* __restrict d3, const T* __restrict d4, T* __restrict y, T h) {
        for (std::size_t i = 0; i < n; ++i) {
            const T sum = ((d1[i] * h + (d2[i] * h) * T(2)) + (d3[i] * h) * T(2)) + d4[i] * h;
            y[i] = y[i] + sum / T(6);
        }
    }

    // The scratch holds five arrays of n values, stride apart: the four values of f and the
    // stage state. The stride is whole 4 KiB pages plus a quarter page. A load whose address
    // agrees in its low 12 bits with that of a store still in flight waits for the store though
    // the two do not overlap; arrays spaced so agree only at equal indices (d1 and the stage
    // state), which a loop reads before it writes. With one allocation per array the steps
    // measured about 3 % slower at 128 segments and 15 % at 3, with page-aligned arrays 5 %.
    void fit(std::size_t n) {
        constexpr std::size_t PAGE = 4096 / sizeof(T);
        const std::size_t wanted = (n + PAGE - 1) / PAGE * PAGE + PAGE / 4;
        if (wanted != stride) {
            stride = wanted;
            scratch.assign(5 * stride, T(0));
        }
    }

    const T step;
    std::vector<T> scratch;  // kept so that a step allocates nothing
    std::size_t stride = 0;
};

}  // namespace zv
