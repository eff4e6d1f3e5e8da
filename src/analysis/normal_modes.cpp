#include "analysis/normal_modes.h"

#include <cmath>

#include "run/chain_parameters.h"

namespace zv {

NormalModes::NormalModes(int segmentCount, double segmentLength)
    : n(segmentCount), length(segmentLength) {
    if (segmentCount < 1) {
        throw std::invalid_argument("NormalModes::NormalModes(): The segment count " +
                                    std::to_string(segmentCount) + " is below 1.");
    }
    if (!(segmentLength > 0)) {
        throw std::invalid_argument(
            "NormalModes::NormalModes(): The segment length is not positive.");
    }
    gravityOverLength = ChainParameters::GRAVITY / length;

    // K_ii = 2·(n − i) + 1 and K_{i,i+1} = −(n − i), i = 1 … n.
    Eigen::VectorXd diagonal(n);
    Eigen::VectorXd subDiagonal(n - 1);
    for (int i = 1; i <= n; ++i) {
        diagonal[i - 1] = 2.0 * (n - i) + 1;
        if (i < n) {
            subDiagonal[i - 1] = -static_cast<double>(n - i);
        }
    }
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver;
    solver.computeFromTridiagonal(diagonal, subDiagonal, Eigen::ComputeEigenvectors);
    if (solver.info() != Eigen::Success) {
        // The implicit QR of a symmetric tridiagonal matrix of this size converges; this
        // would be a broken library, not a bad input.
        throw std::runtime_error("NormalModes::NormalModes(): The eigensolver did not converge.");
    }
    lambda = solver.eigenvalues();  // ascending
    shapes = solver.eigenvectors();
    // The node that swings widest fixes each mode's sign. (The bottom node would not do: in the
    // highest modes of a long chain it hardly moves, 1e-25 of the top at 32 segments, below the
    // rounding of the other entries.)
    for (int k = 0; k < n; ++k) {
        Eigen::Index widest = 0;
        shapes.col(k).cwiseAbs().maxCoeff(&widest);
        if (shapes(widest, k) < 0) {
            shapes.col(k) = -shapes.col(k);
        }
    }
    omega = (lambda * gravityOverLength).cwiseSqrt();
}

int NormalModes::checkedMode(int k, const char* operation) const {
    if (k < 0 || k >= n) {
        throw std::out_of_range(std::string("NormalModes::") + operation + "(): Mode " +
                                std::to_string(k) + " of " + std::to_string(n) +
                                " does not exist.");
    }
    return k;
}

std::vector<double> NormalModes::shape(int k, double amplitudeFraction) const {
    const Eigen::VectorXd column = shapes.col(checkedMode(k, "shape"));
    const double scale = amplitudeFraction * length / column.cwiseAbs().maxCoeff();
    std::vector<double> deflections(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        deflections[i] = scale * column[i - 1];
    }
    return deflections;
}

NormalModes::ModalState NormalModes::projectRelative(const Eigen::VectorXd& u,
                                                     const Eigen::VectorXd& w,
                                                     double nodeMass) const {
    // Two products with Vᵀ, the O(n²) of a tick (Eigen's matrix-vector kernel beats one
    // product with the two columns side by side).
    ModalState s;
    s.amplitude.noalias() = shapes.transpose() * u;
    s.velocity.noalias() = shapes.transpose() * w;
    // E_k = ½·m·(q̇_k² + G·λ_k·q_k²)
    s.energy = 0.5 * nodeMass *
               (s.velocity.array().square() +
                gravityOverLength * lambda.array() * s.amplitude.array().square())
                   .matrix();
    return s;
}

}  // namespace zv
