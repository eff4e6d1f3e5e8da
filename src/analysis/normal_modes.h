#pragma once
// Normal modes of the undamped chain of n segments of length L with its anchor at rest.
//
// With x = (x_1 … x_n) the node deflections and x_0 the anchor's, the chain obeys
//   ẍ = −G·K·x + G·n·x_0·e_1 − D(v),   G = 9.81 / L,
// K the symmetric tridiagonal matrix K_ii = 2·(n − i) + 1, K_{i,i+1} = K_{i+1,i} = −(n − i).
// Since K·1 = n·e_1, the deflections relative to the anchor, u = x − x_0·1, obey
//   ü = −G·K·u − ẍ_0·1 − D(v):
// the anchor's motion enters only as a uniform inertial force. K = V·Λ·Vᵀ with orthonormal V;
// mode k has the shape V_k and the angular frequency ω_k = √(G·λ_k) in rad/s.
//
// Modes are numbered from 0, lowest frequency first. All members are immutable after
// construction, so any thread may call the const operations.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/eigen.h"

namespace zv {

class NormalModes {
public:
    // Largest deflection of an excited mode, as a fraction of the segment length. The ends of
    // a segment then lie at most 0.3·L apart sideways (neighbours swing in opposite directions
    // in the highest modes), a lean of 17° at which the sine differs from the angle by 1.5 %:
    // the small-deflection equations still hold, and on the panel's default chain of three
    // segments the swing is 5 % of the chain's height, plainly visible.
    static constexpr double EXCITATION_FRACTION = 0.15;

    // The modal coordinates of a state, each measured relative to the anchor:
    //   q = Vᵀ·(x − x_0·1),   q̇ = Vᵀ·(v − ẋ_0·1),
    // and the energy of mode k, the energy of an oscillator of mass m and frequency ω_k,
    //   E_k = ½·m·(q̇_k² + G·λ_k·q_k²).
    // Mass m·I and stiffness m·G·K are both diagonal in the orthonormal V, so Σ E_k is the
    // kinetic energy relative to the anchor plus the potential energy ½·m·G·uᵀ·K·u. With the
    // anchor at rest that is the chain's whole energy; with the anchor moving it is the energy
    // seen from the anchor: a rigid sideways motion of the chain along with the anchor carries
    // none, and each mode then exchanges energy with the driver through the inertial force
    // −m·ẍ_0·(Vᵀ·1)_k as well as losing it to the drag.
    struct ModalState {
        Eigen::VectorXd amplitude;  // q_k, in length units
        Eigen::VectorXd velocity;   // q̇_k
        Eigen::VectorXd energy;     // E_k, in joules
    };

    // Throws std::invalid_argument unless segmentCount ≥ 1 and segmentLength > 0.
    NormalModes(int segmentCount, double segmentLength);

    int segmentCount() const { return n; }
    double segmentLength() const { return length; }

    // λ_0 ≤ … ≤ λ_{n−1}, the eigenvalues of K (the zeros of the Laguerre polynomial L_n).
    const Eigen::VectorXd& eigenvalues() const { return lambda; }
    // Column k is mode k's unit shape, signed so that its largest deflection is positive.
    const Eigen::MatrixXd& eigenvectors() const { return shapes; }
    // ω_k = √(λ_k·9.81 / L), rad/s.
    const Eigen::VectorXd& angFrequencies() const { return omega; }
    double angFrequency(int k) const { return omega[checkedMode(k, "angFrequency")]; }

    // Mode k's shape as deflections of the anchor and nodes 1 … n (n + 1 values, the anchor's
    // 0 first, as a pendulum holds them), scaled so that the largest |deflection| is
    // amplitudeFraction·L. Throws std::out_of_range unless 0 ≤ k < n.
    std::vector<double> shape(int k, double amplitudeFraction) const;

    // The modal coordinates and energies of a state of the chain's layout (x_0 … x_n, then
    // v_0 … v_n; the entry v_0 is not read), the anchor moving at anchorVelocity.
    // Throws std::invalid_argument if the state's length is not 2·(n + 1).
    template <typename T>
    ModalState project(const std::vector<T>& y, double anchorVelocity, double nodeMass) const {
        if (y.size() != 2 * (static_cast<std::size_t>(n) + 1)) {
            throw std::invalid_argument("NormalModes::project(): The state has " +
                                        std::to_string(y.size()) + " entries instead of " +
                                        std::to_string(2 * (n + 1)) + ".");
        }
        Eigen::VectorXd u(n);
        Eigen::VectorXd w(n);
        const double x0 = static_cast<double>(y[0]);
        for (int i = 1; i <= n; ++i) {
            u[i - 1] = static_cast<double>(y[i]) - x0;
            w[i - 1] = static_cast<double>(y[n + 1 + i]) - anchorVelocity;
        }
        return projectRelative(u, w, nodeMass);
    }

private:
    int checkedMode(int k, const char* operation) const;
    ModalState projectRelative(const Eigen::VectorXd& u, const Eigen::VectorXd& w,
                               double nodeMass) const;

    int n;
    double length;
    double gravityOverLength;
    Eigen::VectorXd lambda;
    Eigen::MatrixXd shapes;
    Eigen::VectorXd omega;
};

}  // namespace zv
