#pragma once
// The batched engine: several driven chains of one segment count, advanced together one step at
// a time by explicit Euler or RK4, one vector instruction doing one operation for every chain.
// Each lane of the vectors is a chain of its own, with its own equation (coefficients, driver),
// state and time; the lanes never mix.
//
// Bits: a lane performs exactly the operations of PendulumODEFun::evaluate and of
// EulerIntegrator or RK4Integrator, in their order and in T, so its states are bit for bit those
// of the single-chain engine given the lane's equation and start. A vector operation is the
// scalar one in every lane (IEEE addition, multiplication, division, comparison and select; no
// fused multiply-add, the build passes -ffp-contract=off). Only the driver's cosine is taken per
// lane, by std::cos as the single chain takes it, and no more often than its arguments differ:
// RK4's two middle stages share one time, and its last stage's time is the next step's, so a
// step takes two cosines a lane where the single chain takes four (Euler takes one).
//
// Memory: f's values are not stored. Each row's value goes at once into the state (Euler), or
// into the next stage state and the running sum of the increments (RK4: the single chain's sum
// of k1 … k4, its additions made in its order as each stage ends), written in place over the
// state the evaluation reads: a row's neighbours are carried from the row before. So Euler keeps
// one array of 2·(n + 1) vectors and RK4 three. Nothing is allocated per step.
//
// Threads: none. The object keeps scratch arrays, so one thread at a time uses it.
// Nothing checks its input: the lane, the state's length 2·(n + 1) and a positive step are the
// caller's, as with the single-chain engine.

#include <cmath>
#include <cstddef>
#include <vector>

#include "numerics/method.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"

namespace zv {

// GCC keeps a vector attribute on a dependent type only when it is a member of a template of
// its own, not on a typedef in the class that uses it.
template <typename T, int LANES>
struct LaneVector {
    typedef T type __attribute__((vector_size(LANES * sizeof(T))));
};

// Vector width of a batch: 64 bytes where the target has 512-bit vectors, else 32 (two 128-bit
// instructions an operation on targets without AVX, which keeps them busy with independent work).
#if defined(__AVX512F__)
inline constexpr int BATCH_BYTES = 64;
#else
inline constexpr int BATCH_BYTES = 32;
#endif

template <typename T, int LANES = BATCH_BYTES / static_cast<int>(sizeof(T))>
class PendulumBatch {
public:
    using Scalar = T;
    static constexpr int LANE_COUNT = LANES;

    // Every lane starts idle, its chain at rest at t = 0 with zero coefficients.
    PendulumBatch(int segmentCount, Method method, T step)
        : n(segmentCount),
          rows(2 * (static_cast<std::size_t>(segmentCount) + 1)),
          method(method),
          step(step),
          below(static_cast<std::size_t>(segmentCount) + 1),
          centre(static_cast<std::size_t>(segmentCount) + 1),
          y(rows),
          s(method == Method::RK4 ? rows : 0),
          sum(method == Method::RK4 ? rows : 0) {
        // below[i] = n − i and centre[i] = 2·(n − i) + 1, the integer weights, exact in T.
        for (int i = 0; i <= n; ++i) {
            below[i] = static_cast<T>(n - i);
            centre[i] = static_cast<T>(2 * (n - i) + 1);
        }
        for (int lane = 0; lane < LANES; ++lane) {
            unload(lane);
        }
    }

    int segmentCount() const { return n; }

    // The lane integrates f from start (t and 2·(n + 1) values) from its next step on.
    void load(int lane, const PendulumODEFun<T>& f, const typename ODE<T>::Point& start) {
        g[lane] = f.gravityOverLength;
        c1[lane] = f.linearDragCoeff;
        c2[lane] = f.quadraticDragCoeff;
        negC2[lane] = -f.quadraticDragCoeff;
        angFrequency[lane] = f.angFrequency;
        driveScale[lane] = f.amplitude * f.angFrequency;
        t[lane] = start.t;
        for (std::size_t k = 0; k < rows; ++k) {
            y[k][lane] = start.y[k];
        }
        active[lane] = true;
        cached[lane] = false;
    }

    // The lane idles: a chain at rest with zero coefficients, which stays at rest and costs
    // no cosine.
    void unload(int lane) {
        g[lane] = c1[lane] = c2[lane] = negC2[lane] = T(0);
        angFrequency[lane] = driveScale[lane] = T(0);
        t[lane] = T(0);
        for (std::size_t k = 0; k < rows; ++k) {
            y[k][lane] = T(0);
        }
        active[lane] = false;
        cached[lane] = false;
    }

    bool isLoaded(int lane) const { return active[lane]; }
    T time(int lane) const { return t[lane]; }
    // y[k] of the lane's state.
    T value(int lane, std::size_t k) const { return y[k][lane]; }
    void read(int lane, typename ODE<T>::Point& out) const {
        out.t = t[lane];
        out.y.resize(rows);
        for (std::size_t k = 0; k < rows; ++k) {
            out.y[k] = y[k][lane];
        }
    }

    // One step of every lane.
    void advance() {
        if (method == Method::RK4) {
            advanceRK4();
        } else {
            advanceEuler();
        }
    }

private:
    using Lanes = typename LaneVector<T, LANES>::type;

    // y = y + h·f(t, y); t = t + h
    void advanceEuler() {
        const T h = step;
        drive(t, anchor);
        pass(anchor, y.data(),
             [h, yy = y.data()](std::size_t k, const Lanes& dk) { yy[k] = yy[k] + dk * h; });
        t = t + h;
    }

    // RK4Integrator::advance lane by lane:
    //   k1 = h·f(t, y)
    //   k2 = h·f(t + h/2, y + k1/2)
    //   k3 = h·f(t + h/2, y + k2/2)
    //   k4 = h·f(t + h, y + k3)
    //   y = y + (((k1 + 2·k2) + 2·k3) + k4) / 6
    // with each k formed as d·h where it is used, and the sum's three additions made one after
    // another as k2, k3 and k4 come. The last stage's time t + h is the next step's t, so its
    // cosines are kept for the next step's first stage.
    void advanceRK4() {
        const T h = step;
        Lanes* const yy = y.data();
        Lanes* const ss = s.data();
        Lanes* const acc = sum.data();

        driveCached(t, anchor);
        pass(anchor, yy, [h, yy, ss, acc](std::size_t k, const Lanes& dk) {
            acc[k] = dk * h;
            ss[k] = yy[k] + (dk * h) * T(0.5);
        });
        drive(t + T(0.5) * h, anchor);
        pass(anchor, ss, [h, yy, ss, acc](std::size_t k, const Lanes& dk) {
            acc[k] = acc[k] + (dk * h) * T(2);
            ss[k] = yy[k] + (dk * h) * T(0.5);
        });
        pass(anchor, ss, [h, yy, ss, acc](std::size_t k, const Lanes& dk) {
            acc[k] = acc[k] + (dk * h) * T(2);
            ss[k] = yy[k] + (dk * h) * T(1);
        });
        const Lanes tEnd = t + h;
        drive(tEnd, anchor);
        keepDrive(anchor);
        pass(anchor, ss, [h, yy, acc](std::size_t k, const Lanes& dk) {
            yy[k] = yy[k] + (acc[k] + dk * h) / T(6);
        });
        t = tEnd;
    }

    // A·ω·cos(ω·τ) of every loaded lane at its time τ, A·ω formed first; 0 in an idle lane.
    void drive(const Lanes& tau, Lanes& out) const {
        alignas(Lanes) T values[LANES];
        for (int lane = 0; lane < LANES; ++lane) {
            values[lane] =
                active[lane] ? driveScale[lane] * std::cos(angFrequency[lane] * tau[lane]) : T(0);
        }
        __builtin_memcpy(&out, values, sizeof out);
    }

    // drive, taking the values kept at a lane's present time where there are some.
    void driveCached(const Lanes& tau, Lanes& out) const {
        alignas(Lanes) T values[LANES];
        for (int lane = 0; lane < LANES; ++lane) {
            if (!active[lane]) {
                values[lane] = T(0);
            } else if (cached[lane]) {
                values[lane] = cachedDrive[lane];
            } else {
                values[lane] = driveScale[lane] * std::cos(angFrequency[lane] * tau[lane]);
            }
        }
        __builtin_memcpy(&out, values, sizeof out);
    }

    void keepDrive(const Lanes& values) {
        for (int lane = 0; lane < LANES; ++lane) {
            cachedDrive[lane] = values[lane];
            cached[lane] = active[lane];
        }
    }

    // One evaluation of f at the state z, PendulumODEFun::evaluate's rows in its order with a
    // lane in each element, handing each row k's value f_k to update(k, f_k) as it is formed.
    // Every value of z that a row reads is loaded before update may write it: a row's
    // neighbours are carried from the row before, so update may write z in place.
    template <typename Update>
    void pass(const Lanes& anchorVelocity, const Lanes* z, Update update) const {
        const Lanes* const x = z;
        const Lanes* const v = z + n + 1;
        const std::size_t velocities = static_cast<std::size_t>(n) + 1;
        const T* const w = below.data();
        const T* const c = centre.data();
        const Lanes zero{};

        Lanes above = x[0];
        Lanes here = x[1];
        update(0, anchorVelocity);
        update(velocities, zero);
        for (int i = 1; i < n; ++i) {
            const Lanes next = x[i + 1];
            const Lanes vi = v[i];
            // w[i − 1] = n − i + 1, the weight above
            const Lanes sign = vi < zero ? negC2 : c2;
            const Lanes drag = (sign * vi + c1) * vi;
            const Lanes accel = g * (w[i - 1] * above + w[i] * next - c[i] * here) - drag;
            update(static_cast<std::size_t>(i), vi);
            update(velocities + i, accel);
            above = here;
            here = next;
        }
        const Lanes vn = v[n];
        const Lanes sign = vn < zero ? negC2 : c2;
        const Lanes drag = (sign * vn + c1) * vn;
        const Lanes accel = g * (above - here) - drag;
        update(static_cast<std::size_t>(n), vn);
        update(velocities + n, accel);
    }

    const int n;
    const std::size_t rows;
    const Method method;
    const T step;
    std::vector<T> below;   // n − i
    std::vector<T> centre;  // 2·(n − i) + 1

    // Per lane: the equation's fields, −c2 for the drag's negative branch, A·ω, and the time.
    Lanes g{};
    Lanes c1{};
    Lanes c2{};
    Lanes negC2{};
    Lanes t{};
    Lanes anchor{};  // the anchor's velocity at the stage being evaluated
    T angFrequency[LANES]{};
    T driveScale[LANES]{};
    bool active[LANES]{};
    // RK4: A·ω·cos(ω·t) at the lane's present time, from the last stage of the step before.
    T cachedDrive[LANES]{};
    bool cached[LANES]{};

    std::vector<Lanes> y;    // the states, row k holding y[k] of every lane
    std::vector<Lanes> s;    // RK4: the stage state
    std::vector<Lanes> sum;  // RK4: the increments summed so far
};

}  // namespace zv
