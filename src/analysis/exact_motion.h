#pragma once
// The exact motion of the linear chain: the chain equations with the linear drag c1 alone (the
// fluid's density 0), from any start, the anchor at 0 at run time 0 and driven as A·sin(ω·t).
//
// With x = (x_1 … x_n) the node deflections and v = ẋ, the equations read
//   ẍ = −G·K·x + G·n·x_0(t)·e_1 − c1·ẋ,   x_0(t) = A·sin(ω·t),
// K the symmetric tridiagonal matrix of NormalModes (the drag acts on each node's own velocity,
// not on its velocity relative to the anchor). K = V·Λ·Vᵀ with orthonormal V, and c1·I is
// diagonal in V too, so the modal coordinates q = Vᵀ·x separate:
//   q̈_k + 2·β·q̇_k + Ω_k²·q_k = f_k·sin(ω·t),   β = c1 / 2,  Ω_k² = G·λ_k,  f_k = G·n·A·V_1k.
//
// Free motion: with E(t) = e^{−β·t}·C(t) and F(t) = e^{−β·t}·S(t), where C, S are cos(w·t) and
// sin(w·t) / w for Δ = Ω_k² − β² = w² > 0 (under-damped), 1 and t for Δ = 0 (critical), cosh(γ·t)
// and sinh(γ·t) / γ for Δ = −γ² < 0 (over-damped),
//   q(t) = q_0·E + (q̇_0 + β·q_0)·F,   q̇(t) = q̇_0·E − (β·q̇_0 + Ω_k²·q_0)·F.
// S and F are continuous in Δ through 0, so near critical damping nothing cancels. The
// over-damped ones are formed as e^{−σ·t}·(1 ± e^{−2γ·t}) / 2 with σ = β − γ = Ω_k² / (β + γ),
// which neither overflows nor loses the slow decay to cancellation.
//
// Driven part, damped (c1 > 0): the steady state Im(X·e^{iω·t}) of FrequencyResponse plus the
// free motion from the start less the steady state at 0. Very weak damping near a resonance
// makes X large against the motion so far, and the two parts then cancel to a few digits fewer.
// Undamped (c1 = 0): each mode's motion from rest, with δ = Ω_k − ω and D = sin(δ·t/2) / δ,
//   q(t) = f_k·(sin(Ω_k·t) / Ω_k − 2·cos((Ω_k + ω)·t/2)·D) / (Ω_k + ω),
//   q̇(t) = 2·f_k·ω·sin((Ω_k + ω)·t/2)·D / (Ω_k + ω),
// which is f_k·(sin(ω·t) − (ω/Ω_k)·sin(Ω_k·t)) / (Ω_k² − ω²) away from the resonance and, at
// it (D = t/2), has the secular term −f_k·t·cos(ω·t) / (2·ω): exact at and near a resonance.
//
// A negative ω is the driver −A·sin(|ω|·t). All members are immutable after construction, so
// any thread may call the const operations.

#include <complex>
#include <vector>

#include "analysis/eigen.h"

namespace zv {

class ExactMotion {
public:
    static constexpr int MAX_SEGMENTS = 128;

    // deflections and velocities: nodes 1 … n at run time 0, the anchor left out. Throws
    // std::invalid_argument unless 1 ≤ segmentCount ≤ MAX_SEGMENTS, the length, mass and radius
    // are positive, the viscosity is not negative, every number is finite and both vectors hold
    // n values.
    ExactMotion(int segmentCount, double segmentLength, double nodeMass, double nodeRadius,
                double viscosity, double amplitude, double angFrequency,
                std::vector<double> deflections, std::vector<double> velocities);

    int segmentCount() const { return n; }

    // Nodes 1 … n at run time t.
    std::vector<double> deflections(double t) const;
    std::vector<double> velocities(double t) const;

private:
    // The modal coordinates and their rates at t.
    void modal(double t, Eigen::VectorXd& q, Eigen::VectorXd& rate) const;

    int n;
    double beta;                // c1 / 2
    double omega;               // |ω|
    Eigen::MatrixXd shapes;     // V
    Eigen::VectorXd stiffness;  // Ω_k²
    Eigen::VectorXd force;      // f_k, undamped only
    Eigen::VectorXd start;      // q_0 of the free motion
    Eigen::VectorXd startRate;  // q̇_0 of the free motion
    Eigen::VectorXcd steady;    // X_1 … X_n, damped only (empty without damping)
};

}  // namespace zv
