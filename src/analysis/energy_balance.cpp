/*
 * Keeps a running account of the chain's energy, the driver's work and the drag losses, one sample
 * at a time. Each state arrives already widened into the kept vector; the chain equation supplies
 * its accelerations, and from these come the powers and their rates. They are integrated together
 * with the powers kept from the previous sample, so samples belong in time order, with a reset
 * between runs.
 */
#include "analysis/energy_balance.h"

#include <cmath>

namespace zv {

namespace {

// Runs while params is initialised, so bad input throws before the equation is built from it. The
// negated comparisons also refuse NaN.
const ChainParameters& checked(const ChainParameters& p) {
    if (p.segmentCount < 1 || !(p.segmentLength > 0) || !(p.nodeMass > 0)) {
        throw std::invalid_argument(
            "EnergyBalance::EnergyBalance(): A chain needs a segment or more, of positive "
            "length, and nodes of positive mass.");
    }
    return p;
}

}  // namespace

EnergyBalance::EnergyBalance(const ChainParameters& parameters)
    : params(checked(parameters)),
      equation(parameters.segmentLength, parameters.nodeMass, parameters.nodeRadius,
               parameters.angFrequency, parameters.amplitude, parameters.viscosity,
               parameters.density) {}

void EnergyBalance::reset() {
    current = Energies{};
    previous = Powers{};
    state.clear();
    // With the flag down, the next sample integrates nothing and only becomes the new starting
    // point.
    sampled = false;
}

const EnergyBalance::Energies& EnergyBalance::addWidenedSample(double t) {
    const int n = params.segmentCount;
    const double m = params.nodeMass;
    const double G = params.gravityOverLength();
    const double c1 = params.linearDragCoeff();
    const double c2 = params.quadraticDragCoeff();
    const double* const x = state.data();
    const double* const v = x + n + 1;
    // Into a kept array: the same values as equation(t, state), without an allocation a sample.
    rate.resize(state.size());
    equation.evaluate(t, state.data(), state.size(), rate.data());
    const double* const a = rate.data() + n + 1;

    double speedSq = 0;        // Σ v_i²
    double speedCube = 0;      // Σ |v_i|³
    double speedAccel = 0;     // Σ v_i·a_i
    double absSpeedAccel = 0;  // Σ |v_i|·v_i·a_i
    double stretch = 0;        // Σ (n − j + 1)·(x_{j−1} − x_j)²
    // Starts at 1 because the anchor is not part of the system and v_0 is not its velocity. With n
    // = 3 the stretch weights are 3, 2, 1 from the top.
    for (int i = 1; i <= n; ++i) {
        const double speed = std::abs(v[i]);
        speedSq += v[i] * v[i];
        speedCube += speed * v[i] * v[i];
        speedAccel += v[i] * a[i];
        absSpeedAccel += speed * v[i] * a[i];
        const double d = x[i - 1] - x[i];
        stretch += static_cast<double>(n - i + 1) * d * d;
    }

    // P_driver = m·G·n·(x_0 − x_1)·u, P'_driver = m·G·n·((u − v_1)·u + (x_0 − x_1)·u')
    const double u = params.anchorVelocity(t);
    const double du = params.anchorAcceleration(t);
    const double topPull = m * G * n;
    Powers p;
    p.driver = topPull * (x[0] - x[1]) * u;
    p.driverRate = topPull * ((u - v[1]) * u + (x[0] - x[1]) * du);
    // P_linear = m·c1·Σ v², P'_linear = 2·m·c1·Σ v·a
    p.linear = m * c1 * speedSq;
    p.linearRate = 2 * m * c1 * speedAccel;
    // P_quadratic = m·c2·Σ |v|³, P'_quadratic = 3·m·c2·Σ |v|·v·a
    p.quadratic = m * c2 * speedCube;
    p.quadraticRate = 3 * m * c2 * absSpeedAccel;

    if (sampled) {
        // ∫ P dt ≈ Δ/2·(P_a + P_b) + Δ²/12·(P'_a − P'_b)
        const double h = t - current.time;
        // For P = t³ from 0 to 2 this gives 2/2·(0 + 8) + 4/12·(0 − 12) = 4, the exact integral.
        const auto integral = [h](double pa, double pb, double ra, double rb) {
            return h / 2 * (pa + pb) + h * h / 12 * (ra - rb);
        };
        current.driverWork +=
            integral(previous.driver, p.driver, previous.driverRate, p.driverRate);
        current.linearDragLoss +=
            integral(previous.linear, p.linear, previous.linearRate, p.linearRate);
        current.quadraticDragLoss +=
            integral(previous.quadratic, p.quadratic, previous.quadraticRate, p.quadraticRate);
    }
    // Overwritten only now, because the interval above is measured from the previous sample's
    // time.
    current.time = t;
    current.kinetic = 0.5 * m * speedSq;
    current.potential = 0.5 * m * G * stretch;
    current.total = current.kinetic + current.potential;
    current.balance =
        current.total - current.driverWork + current.linearDragLoss + current.quadraticDragLoss;
    previous = p;
    sampled = true;
    return current;
}

}  // namespace zv
