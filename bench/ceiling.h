#pragma once
// The floating-point ceiling of one core for a step: how fast the step would run if each of its
// operations, in the written order, cost no more than this core's best rate for that operation,
// measured here and now in vectors of the width the engine's loops are built with. The engine's
// real-time factor over this one says how near the machine's limit it runs, whatever the machine.
//
// Rates are scalar operations per second: additions and multiplications (one rate, the two
// compete for the same ports), true divisions, and cosines of the driver's phase.

#include <algorithm>
#include <chrono>
#include <cmath>

namespace zv::bench {

// GCC builds the engine's loops for 32-byte vectors with AVX (AVX-512 included, where it prefers
// the narrower width for loops), else for 16-byte ones.
#if defined(__AVX__)
constexpr int VECTOR_BYTES = 32;
#else
constexpr int VECTOR_BYTES = 16;
#endif

// GCC takes a vector attribute only on a named type, not on a template parameter.
template <typename T>
struct VectorOf;
template <>
struct VectorOf<float> {
    typedef float type __attribute__((vector_size(VECTOR_BYTES)));
};
template <>
struct VectorOf<double> {
    typedef double type __attribute__((vector_size(VECTOR_BYTES)));
};
template <typename T>
using Vector = typename VectorOf<T>::type;

struct Rates {
    double addMul = 0;
    double div = 0;
    double cosine = 0;
};

// Operations of one step for n segments, counted as written (the drag's choice of sign is not
// arithmetic). The right-hand side: 10 per inner node, 6 for the bottom one, 3 around the
// cosine. RK4 adds per state value: four k = h·f, two y + k/2 (2 each), y + k3, the weighted
// sum (5), the quotient by 6 and its addition to y. 128 segments give 8,986 + 258 divisions.
struct StepOps {
    double addMul = 0;
    double div = 0;
    double cosines = 0;
};

inline double rhsOps(int n) {
    return 10.0 * (n - 1) + 6 + 3;
}

inline StepOps rk4Ops(int n) {
    const double size = 2.0 * (n + 1);
    return {4 * rhsOps(n) + 15 * size, size, 4};
}

inline StepOps eulerOps(int n) {
    const double size = 2.0 * (n + 1);
    return {rhsOps(n) + 2 * size, 0, 1};
}

namespace detail {

using Clock = std::chrono::steady_clock;

// The best of a few timings of body(), which performs ops operations.
template <typename Body>
double bestRate(double ops, Body body) {
    double best = 0;
    for (int run = 0; run < 25; ++run) {
        const auto start = Clock::now();
        body();
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        best = std::max(best, ops / s);
    }
    return best;
}

// Independent chains, enough of them to hide each operation's latency; with 12 vectors and the
// two operands every register fits, even with 16 of them.
constexpr int CHAINS = 12;
constexpr long ROUNDS = 1L << 20;

// Sums the chains into one value the compiler must produce.
template <typename T>
void keep(const Vector<T> (&v)[CHAINS]) {
    Vector<T> sum = v[0];
    for (int c = 1; c < CHAINS; ++c) {
        sum = sum + v[c];
    }
    volatile T sink = sum[0];
    (void)sink;
}

template <typename T>
double addMulRate() {
    constexpr int lanes = VECTOR_BYTES / sizeof(T);
    volatile T mIn = T(0.999), aIn = T(0.001);
    const T mScalar = mIn, aScalar = aIn;
    return bestRate(2.0 * CHAINS * lanes * ROUNDS, [mScalar, aScalar] {
        const Vector<T> m = Vector<T>{} + mScalar;
        const Vector<T> a = Vector<T>{} + aScalar;
        Vector<T> v[CHAINS];
        for (int c = 0; c < CHAINS; ++c) {
            v[c] = Vector<T>{} + T(1) + T(c);
        }
        for (long r = 0; r < ROUNDS; ++r) {
            for (int c = 0; c < CHAINS; ++c) {
                v[c] = v[c] * m;
                v[c] = v[c] + a;
            }
        }
        keep<T>(v);
    });
}

template <typename T>
double divRate() {
    constexpr int lanes = VECTOR_BYTES / sizeof(T);
    volatile T qIn = T(1.5);
    const T qScalar = qIn;
    // v = q / v swings between v and q/v: bounded, never subnormal.
    return bestRate(double(CHAINS) * lanes * (ROUNDS / 4), [qScalar] {
        const Vector<T> q = Vector<T>{} + qScalar;
        Vector<T> v[CHAINS];
        for (int c = 0; c < CHAINS; ++c) {
            v[c] = Vector<T>{} + T(1) + T(c) / T(16);
        }
        for (long r = 0; r < ROUNDS / 4; ++r) {
            for (int c = 0; c < CHAINS; ++c) {
                v[c] = q / v[c];
            }
        }
        keep<T>(v);
    });
}

template <typename T>
double cosineRate() {
    constexpr long CALLS = 1L << 18;
    volatile T stepIn = T(1.0 / 65536), wIn = T(20);
    const T step = stepIn, w = wIn;
    return bestRate(double(CALLS), [&] {
        T t = T(0), sum = T(0);
        for (long i = 0; i < CALLS; ++i) {
            sum = sum + std::cos(w * t);
            t = t + step;
        }
        volatile T sink = sum;
        (void)sink;
    });
}

}  // namespace detail

// Measured once per process and precision.
template <typename T>
const Rates& rates() {
    static const Rates measured{detail::addMulRate<T>(), detail::divRate<T>(),
                                detail::cosineRate<T>()};
    return measured;
}

// Simulated seconds per wall second at the ceiling, for steps of h.
template <typename T>
double ceilingRealTime(const StepOps& ops, double h) {
    const Rates& r = rates<T>();
    const double seconds = ops.addMul / r.addMul + ops.div / r.div + ops.cosines / r.cosine;
    return h / seconds;
}

}  // namespace zv::bench
