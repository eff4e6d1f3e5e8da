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
// Width: a batch has as many lanes as a 512-bit vector holds, on every processor, and carries
// code for each instruction set of instruction_set.h, compiled for it by GCC's target attribute
// within this header; it steps with the widest the processor runs unless told otherwise. A set
// with narrower vectors takes the lanes a vector at a time, each group a whole step: a group's
// values stay in registers, and no lane's operations change.
//
// Threads: none. The object keeps scratch arrays, so one thread at a time uses it.
// Nothing checks its input: the lane, the state's length 2·(n + 1), a positive step and an
// instruction set that the processor runs (isSupported) are the caller's.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "numerics/instruction_set.h"
#include "numerics/method.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"

#if defined(__x86_64__) || defined(__i386__)
#define ZV_BATCH_X86 1
#else
#define ZV_BATCH_X86 0
#endif

namespace zv {

// GCC keeps a vector attribute on a dependent type only when it is a member of a template of
// its own, not on a typedef in the class that uses it.
template <typename T, int LANES>
struct LaneVector {
    typedef T type __attribute__((vector_size(LANES * sizeof(T))));
};

// A vector over some of a LaneVector's lanes, read and written in place within it. Aligned to
// its size on every target: without instructions of a vector's width GCC aligns it to the widest
// it has, and the wider sets' code loads whole aligned vectors.
template <typename T, int LANES>
struct LanePart {
    typedef T type
        __attribute__((vector_size(LANES * sizeof(T)), aligned(LANES * sizeof(T)), may_alias));
};

// Bytes of a batch's vectors: the widest instruction set's, whichever steps them, so that a
// batch's lanes (and how a measurement groups its frequencies) are the same on every processor.
inline constexpr int BATCH_BYTES = vectorBytes(InstructionSet::Avx512);

template <typename T, int LANES = BATCH_BYTES / static_cast<int>(sizeof(T))>
class PendulumBatch {
public:
    using Scalar = T;
    static constexpr int LANE_COUNT = LANES;

    // Every lane starts idle, its chain at rest at t = 0 with zero coefficients.
    PendulumBatch(int segmentCount, Method method, T step,
                  InstructionSet set = bestInstructionSet())
        : n(segmentCount),
          rows(2 * (static_cast<std::size_t>(segmentCount) + 1)),
          method(method),
          set(set),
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
    // The instruction set that steps the lanes.
    InstructionSet instructionSet() const { return set; }

    // The lane integrates f from start (t and 2·(n + 1) values) from its next step on.
    void load(int lane, const PendulumODEFun<T>& f, const typename ODE<T>::Point& start) {
        g.lanes[lane] = f.gravityOverLength;
        c1.lanes[lane] = f.linearDragCoeff;
        c2.lanes[lane] = f.quadraticDragCoeff;
        negC2.lanes[lane] = -f.quadraticDragCoeff;
        angFrequency[lane] = f.angFrequency;
        driveScale[lane] = f.amplitude * f.angFrequency;
        t.lanes[lane] = start.t;
        for (std::size_t k = 0; k < rows; ++k) {
            y[k].lanes[lane] = start.y[k];
        }
        active[lane] = true;
        cached[lane] = false;
    }

    // The lane idles: a chain at rest with zero coefficients, which stays at rest and costs
    // no cosine.
    void unload(int lane) {
        g.lanes[lane] = c1.lanes[lane] = c2.lanes[lane] = negC2.lanes[lane] = T(0);
        angFrequency[lane] = driveScale[lane] = T(0);
        t.lanes[lane] = T(0);
        for (std::size_t k = 0; k < rows; ++k) {
            y[k].lanes[lane] = T(0);
        }
        active[lane] = false;
        cached[lane] = false;
    }

    bool isLoaded(int lane) const { return active[lane]; }
    T time(int lane) const { return t.lanes[lane]; }
    // y[k] of the lane's state.
    T value(int lane, std::size_t k) const { return y[k].lanes[lane]; }
    void read(int lane, typename ODE<T>::Point& out) const {
        out.t = t.lanes[lane];
        out.y.resize(rows);
        for (std::size_t k = 0; k < rows; ++k) {
            out.y[k] = y[k].lanes[lane];
        }
    }

    // One step of every lane.
    void advance() {
        switch (set) {
#if ZV_BATCH_X86
            case InstructionSet::Avx512:
                advanceAvx512();
                return;
            case InstructionSet::Avx2:
                advanceAvx2();
                return;
#endif
            default:
                advancePortable();
                return;
        }
    }

private:
    using Lanes = typename LaneVector<T, LANES>::type;
    static constexpr std::size_t LANES_BYTES = sizeof(Lanes);
    // A lane vector of the states, aligned to its size (a vector's own alignment may be less,
    // and std::vector keeps a struct's, not an attribute's).
    struct alignas(LANES_BYTES) Row {
        Lanes lanes;
    };
    template <int W>
    using Part = typename LanePart<T, W>::type;

    // Lanes in one vector of the set: its width, or the batch's if that is narrower.
    static constexpr int partLanes(InstructionSet set) {
        return std::min(LANES, vectorBytes(set) / static_cast<int>(sizeof(T)));
    }

    // The entries compiled for each set. flatten inlines the whole step into them, so that all
    // of it is compiled for the set, and no copy of a shared inline function is.
#if ZV_BATCH_X86
    __attribute__((target("avx512f"), flatten)) void advanceAvx512() {
        advanceBy<partLanes(InstructionSet::Avx512)>();
    }
    __attribute__((target("avx2"), flatten)) void advanceAvx2() {
        advanceBy<partLanes(InstructionSet::Avx2)>();
    }
#endif
    __attribute__((flatten)) void advancePortable() {
        advanceBy<partLanes(InstructionSet::Portable)>();
    }

    // The lanes W at a time, each group a whole step.
    template <int W>
    void advanceBy() {
        static_assert(LANES % W == 0);
        for (int first = 0; first < LANES; first += W) {
            if (method == Method::RK4) {
                advanceRK4<W>(first);
            } else {
                advanceEuler<W>(first);
            }
        }
    }

    // Row 0 of the group of W lanes from lane first on in rows of lane vectors; row k is k·LANES/W
    // parts on.
    template <int W>
    static Part<W>* part(Row* row, int first) {
        return reinterpret_cast<Part<W>*>(reinterpret_cast<T*>(row) + first);
    }
    template <int W>
    static const Part<W>* part(const Row* row, int first) {
        return reinterpret_cast<const Part<W>*>(reinterpret_cast<const T*>(row) + first);
    }

    // y = y + h·f(t, y); t = t + h
    template <int W>
    void advanceEuler(int first) {
        using P = Part<W>;
        constexpr std::size_t G = LANES / W;
        const T h = step;
        P* const yy = part<W>(y.data(), first);
        P& tt = *part<W>(&t, first);
        P anchor;
        drive<W>(tt, first, anchor);
        pass<W>(anchor, yy, first,
                [h, yy](std::size_t k, const P& dk) { yy[k * G] = yy[k * G] + dk * h; });
        tt = tt + h;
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
    template <int W>
    void advanceRK4(int first) {
        using P = Part<W>;
        constexpr std::size_t G = LANES / W;
        const T h = step;
        P* const yy = part<W>(y.data(), first);
        P* const ss = part<W>(s.data(), first);
        P* const acc = part<W>(sum.data(), first);
        P& tt = *part<W>(&t, first);
        P anchor;

        driveCached<W>(tt, first, anchor);
        pass<W>(anchor, yy, first, [h, yy, ss, acc](std::size_t k, const P& dk) {
            acc[k * G] = dk * h;
            ss[k * G] = yy[k * G] + (dk * h) * T(0.5);
        });
        drive<W>(tt + T(0.5) * h, first, anchor);
        pass<W>(anchor, ss, first, [h, yy, ss, acc](std::size_t k, const P& dk) {
            acc[k * G] = acc[k * G] + (dk * h) * T(2);
            ss[k * G] = yy[k * G] + (dk * h) * T(0.5);
        });
        pass<W>(anchor, ss, first, [h, yy, ss, acc](std::size_t k, const P& dk) {
            acc[k * G] = acc[k * G] + (dk * h) * T(2);
            ss[k * G] = yy[k * G] + (dk * h) * T(1);
        });
        const P tEnd = tt + h;
        drive<W>(tEnd, first, anchor);
        keepDrive<W>(anchor, first);
        pass<W>(anchor, ss, first, [h, yy, acc](std::size_t k, const P& dk) {
            yy[k * G] = yy[k * G] + (acc[k * G] + dk * h) / T(6);
        });
        tt = tEnd;
    }

    // A·ω·cos(ω·τ) of every loaded lane of the group at its time τ, A·ω formed first; 0 in an
    // idle lane.
    template <int W>
    void drive(const Part<W>& tau, int first, Part<W>& out) const {
        alignas(Part<W>) T values[W];
        for (int j = 0; j < W; ++j) {
            const int lane = first + j;
            values[j] =
                active[lane] ? driveScale[lane] * std::cos(angFrequency[lane] * tau[j]) : T(0);
        }
        __builtin_memcpy(&out, values, sizeof out);
    }

    // drive, taking the values kept at a lane's present time where there are some.
    template <int W>
    void driveCached(const Part<W>& tau, int first, Part<W>& out) const {
        alignas(Part<W>) T values[W];
        for (int j = 0; j < W; ++j) {
            const int lane = first + j;
            if (!active[lane]) {
                values[j] = T(0);
            } else if (cached[lane]) {
                values[j] = cachedDrive[lane];
            } else {
                values[j] = driveScale[lane] * std::cos(angFrequency[lane] * tau[j]);
            }
        }
        __builtin_memcpy(&out, values, sizeof out);
    }

    template <int W>
    void keepDrive(const Part<W>& values, int first) {
        for (int j = 0; j < W; ++j) {
            cachedDrive[first + j] = values[j];
            cached[first + j] = active[first + j];
        }
    }

    // One evaluation of f at the state z of the group of W lanes from lane first on,
    // PendulumODEFun::evaluate's rows in its order with a lane in each element, handing each row
    // k's value f_k to update(k, f_k) as it is formed. Every value of z that a row reads is
    // loaded before update may write it: a row's neighbours are carried from the row before, so
    // update may write z in place.
    template <int W, typename Update>
    void pass(const Part<W>& anchorVelocity, const Part<W>* z, int first, Update update) const {
        using P = Part<W>;
        constexpr std::size_t G = LANES / W;
        const int segments = n;
        const std::size_t velocities = static_cast<std::size_t>(segments) + 1;
        const P* const x = z;
        const P* const v = z + velocities * G;
        const T* const w = below.data();
        const T* const c = centre.data();
        const P gravity = *part<W>(&g, first);
        const P linear = *part<W>(&c1, first);
        const P quadratic = *part<W>(&c2, first);
        const P negQuadratic = *part<W>(&negC2, first);
        const P zero{};

        P above = x[0];
        P here = x[G];
        update(0, anchorVelocity);
        update(velocities, zero);
        for (int i = 1; i < segments; ++i) {
            const P next = x[(i + 1) * G];
            const P vi = v[i * G];
            // w[i − 1] = n − i + 1, the weight above
            const P sign = vi < zero ? negQuadratic : quadratic;
            const P drag = (sign * vi + linear) * vi;
            const P accel = gravity * (w[i - 1] * above + w[i] * next - c[i] * here) - drag;
            update(static_cast<std::size_t>(i), vi);
            update(velocities + i, accel);
            above = here;
            here = next;
        }
        const P vn = v[segments * G];
        const P sign = vn < zero ? negQuadratic : quadratic;
        const P drag = (sign * vn + linear) * vn;
        const P accel = gravity * (above - here) - drag;
        update(static_cast<std::size_t>(segments), vn);
        update(velocities + segments, accel);
    }

    const int n;
    const std::size_t rows;
    const Method method;
    const InstructionSet set;
    const T step;
    std::vector<T> below;   // n − i
    std::vector<T> centre;  // 2·(n − i) + 1

    // Per lane: the equation's fields, −c2 for the drag's negative branch, A·ω, and the time.
    Row g{};
    Row c1{};
    Row c2{};
    Row negC2{};
    Row t{};
    T angFrequency[LANES]{};
    T driveScale[LANES]{};
    bool active[LANES]{};
    // RK4: A·ω·cos(ω·t) at the lane's present time, from the last stage of the step before.
    T cachedDrive[LANES]{};
    bool cached[LANES]{};

    std::vector<Row> y;    // the states, row k holding y[k] of every lane
    std::vector<Row> s;    // RK4: the stage state
    std::vector<Row> sum;  // RK4: the increments summed so far
};

}  // namespace zv

#undef ZV_BATCH_X86
