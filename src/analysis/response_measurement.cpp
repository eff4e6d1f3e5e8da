#include "analysis/response_measurement.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

#include "analysis/frequency_response.h"
#include "analysis/lowest_priority.h"
#include "analysis/normal_modes.h"
#include "numerics/ode.h"
#include "numerics/pendulum_batch.h"
#include "numerics/pendulum_ode.h"
#include "numerics/vector_math.h"

namespace zv {

namespace {

constexpr double TWO_PI = 2 * math::PI;
const double NOT_MEASURED = std::numeric_limits<double>::quiet_NaN();
// The most simulated seconds a start's refinement may take, at most a tenth of the cap: it runs
// while the worker's other lanes wait, and a longer period is left to the lane's integration.
constexpr double REFINEMENT_BUDGET = 30.0;

// Moves z, the phasors (X_0 … X_n, V_0 … V_n) of a linear chain's (density 0) steady state, to
// the integrator's own at the step h: its steady state differs from the exact one by the
// integrator's error, about (ω·h)^4 of the driver's amplitude with RK4, which would start a
// transient in the modes far larger than a small response and decaying only at c1 / 2. With
// E = e^{iωh} and R the one-step map, the one-step residual r = R·z + F − E·z gives the
// correction (E − R)^{-1}·r; E − R = h·(iω − J)·(1 + O(h·ω)), so solving with the continuous
// chain's iω − J (a complex tridiagonal system, as the exact response is) contracts the error by
// about h·ω each round. The residual is taken from the real integrator at t = 0 and at a quarter
// period, where the state is Im z and Re z.
void toDiscreteSteadyState(const ChainParameters& chain, Method method, double h, double omega,
                           std::vector<std::complex<double>>& z) {
    const int n = chain.segmentCount;
    const std::size_t rows = z.size();
    const PendulumODEFun<double> f(chain.segmentLength, chain.nodeMass, chain.nodeRadius, omega,
                                   chain.amplitude, chain.viscosity, 0.0);
    std::unique_ptr<Integrator<double>> integrator;
    if (method == Method::RK4) {
        integrator = std::make_unique<RK4Integrator<double>>(h);
    } else {
        integrator = std::make_unique<EulerIntegrator<double>>(h);
    }
    const double g = f.gravityOverLength;
    const double c = f.linearDragCoeff;
    const std::complex<double> iw(0, omega);
    const std::complex<double> advance = std::exp(iw * h);
    std::vector<std::complex<double>> r(rows);
    std::vector<std::complex<double>> ex(static_cast<std::size_t>(n) + 1);
    std::vector<std::complex<double>> upper(static_cast<std::size_t>(n) + 1);
    typename ODE<double>::Point p(0.0, std::vector<double>(rows));
    for (int round = 0; round < 8; ++round) {
        for (const bool quarter : {false, true}) {
            const std::complex<double> rotation = quarter ? std::complex<double>(0, 1) : 1.0;
            p.t = quarter ? math::PI / (2 * omega) : 0.0;
            for (std::size_t k = 0; k < rows; ++k) {
                p.y[k] = (z[k] * rotation).imag();
            }
            integrator->advance(p, f);
            for (std::size_t k = 0; k < rows; ++k) {
                const double residual = (p.y[k] - (z[k] * rotation * advance).imag()) / h;
                if (quarter) {
                    r[k].real(residual);
                } else {
                    r[k].imag(residual);
                }
            }
        }
        // The anchor moves by its own integration alone: iω·e_0 = r_0.
        ex[0] = r[0] / iw;
        // Row i: (centre − ω²/G + iωc/G)·e_i − (n − i + 1)·e_{i−1} − (n − i)·e_{i+1}
        //        = (rV_i + (iω + c)·rX_i) / G, forward elimination then back substitution.
        for (int i = 1; i <= n; ++i) {
            const std::size_t v = static_cast<std::size_t>(n) + 1 + static_cast<std::size_t>(i);
            std::complex<double> rhs = (r[v] + (iw + c) * r[i]) / g;
            std::complex<double> diagonal(2.0 * (n - i) + 1 - omega * omega / g, omega * c / g);
            const double above = n - i + 1;
            if (i == 1) {
                rhs += above * ex[0];
            } else {
                // Eliminates e_{i−1} = ex[i−1] − upper[i−1]·e_i.
                rhs += above * ex[i - 1];
                diagonal += above * upper[i - 1];
            }
            ex[i] = rhs / diagonal;
            upper[i] = -static_cast<double>(n - i) / diagonal;
        }
        for (int i = n - 1; i >= 1; --i) {
            ex[i] -= upper[i] * ex[i + 1];
        }
        for (int i = 0; i <= n; ++i) {
            const std::size_t v = static_cast<std::size_t>(n) + 1 + static_cast<std::size_t>(i);
            z[i] += ex[i];
            if (i > 0) {
                z[v] += iw * ex[i] - r[i];
            }
        }
    }
}

std::unique_ptr<Integrator<double>> makeIntegrator(Method method, double h) {
    if (method == Method::RK4) {
        return std::make_unique<RK4Integrator<double>>(h);
    }
    return std::make_unique<EulerIntegrator<double>>(h);
}

// Newton steps towards the periodic steady state of the chain with density, on the map P of one
// driver period. A start y off it by e leaves the residual P(y) − y ≈ (M − 1)·e, M the period's
// map of small deviations, taken here as the modes' own: deviations relative to the anchor, in
// the undamped modes, each a damped oscillator slowed by its share of the nodes' drag,
// c1 + 4/π·c2·ω·|X_i| (the mean over a period of the quadratic drag's 2·c2·|v_i|), the coupling
// of the modes through the drag left out. The equivalent-linear start's transient lies mostly in
// the low modes, whose maps lie far from 1, so that each step removes most of what is left.
class PeriodMap {
public:
    PeriodMap(const ChainParameters& chain, Method method, double omega,
              const std::vector<std::complex<double>>& steady)
        : n(chain.segmentCount),
          method(method),
          omega(omega),
          period(TWO_PI / omega),
          f(chain.segmentLength, chain.nodeMass, chain.nodeRadius, omega, chain.amplitude,
            chain.viscosity, chain.density),
          modes(n, chain.segmentLength),
          inverse(static_cast<std::size_t>(n)) {
        const Eigen::MatrixXd& shapes = modes.eigenvectors();
        for (int k = 0; k < n; ++k) {
            double d = 0;
            for (int i = 1; i <= n; ++i) {
                d += shapes(i - 1, k) * shapes(i - 1, k) *
                     (f.linearDragCoeff +
                      4 / math::PI * f.quadraticDragCoeff * omega * std::abs(steady[i]));
            }
            // exp(A·τ) = e^{−d·τ/2}·(cosh(μ·τ)·1 + sinh(μ·τ)/μ·(A + d/2·1)), μ² = d²/4 − ω_k².
            const double wk = modes.angFrequencies()[k];
            const std::complex<double> mu = std::sqrt(std::complex<double>(d * d / 4 - wk * wk));
            const double decay = std::exp(-d * period / 2);
            const double ch = (decay * std::cosh(mu * period)).real();
            const double sh =
                std::abs(mu) > 0 ? (decay * std::sinh(mu * period) / mu).real() : decay * period;
            const double a = 1 - (ch + sh * d / 2);
            const double b = -sh;
            const double c = wk * wk * sh;
            const double e = 1 - (ch - sh * d / 2);
            const double det = a * e - b * c;
            inverse[static_cast<std::size_t>(k)] = {e / det, -b / det, -c / det, a / det};
        }
    }

    double periodLength() const { return period; }

    enum class Solved {
        Yes,         // within tolerance
        ToRounding,  // as far as rounding lets it, short of tolerance
        No,
    };

    // Newton steps on y for the map of steps steps of period / steps each, until a step is below
    // tolerance (position units; velocities over ω), at most rounds of them. A step that does
    // not shrink the residual is taken back and ends them. Adds the simulated seconds to spent.
    // Ends with No once stop is set, checked every CHECK_STEPS steps.
    Solved solve(long steps, std::vector<double>& y, double tolerance, int rounds, double& spent,
                 const std::atomic<bool>& stop) {
        const auto integrator = makeIntegrator(method, period / static_cast<double>(steps));
        const Eigen::MatrixXd& shapes = modes.eigenvectors();
        typename ODE<double>::Point p(0.0, y);
        Eigen::VectorXd du(n), dw(n), eq(n), ew(n);
        std::vector<double> before = y;
        double previous = std::numeric_limits<double>::infinity();
        for (int round = 0; round < rounds; ++round) {
            p.t = 0;
            p.y = y;
            for (long k = 0; k < steps; ++k) {
                if (k % ResponseMeasurement::CHECK_STEPS == 0 &&
                    stop.load(std::memory_order_relaxed)) {
                    y = before;
                    return Solved::No;
                }
                integrator->advance(p, f);
            }
            spent += period;
            double residual = 0;
            for (int i = 1; i <= n; ++i) {
                const std::size_t v = velocity(i);
                du[i - 1] = (p.y[i] - p.y[0]) - (y[i] - y[0]);
                dw[i - 1] = p.y[v] - y[v];
                residual = std::max({residual, std::abs(du[i - 1]), std::abs(dw[i - 1]) / omega});
            }
            // Rounding leaves a floor of about 1e-16 of the largest swing per step.
            if (!(residual < previous)) {
                y = before;
                return previous <= tolerance                   ? Solved::Yes
                       : previous <= ROUNDING_FLOOR * scale(y) ? Solved::ToRounding
                                                               : Solved::No;
            }
            previous = residual;
            before = y;
            const Eigen::VectorXd q = shapes.transpose() * du;
            const Eigen::VectorXd r = shapes.transpose() * dw;
            for (int k = 0; k < n; ++k) {
                const std::array<double, 4>& m = inverse[static_cast<std::size_t>(k)];
                eq[k] = m[0] * q[k] + m[1] * r[k];
                ew[k] = m[2] * q[k] + m[3] * r[k];
            }
            const Eigen::VectorXd eu = shapes * eq;
            const Eigen::VectorXd ev = shapes * ew;
            double size = 0;
            for (int i = 1; i <= n; ++i) {
                y[static_cast<std::size_t>(i)] += eu[i - 1];
                y[velocity(i)] += ev[i - 1];
                size = std::max({size, std::abs(eu[i - 1]), std::abs(ev[i - 1]) / omega});
            }
            if (size <= tolerance) {
                return Solved::Yes;
            }
        }
        return Solved::No;
    }

private:
    static constexpr double ROUNDING_FLOOR = 1e-13;

    // The largest deflection, the anchor's amplitude at least.
    double scale(const std::vector<double>& y) const {
        double largest = std::abs(f.amplitude);
        for (int i = 0; i <= n; ++i) {
            largest = std::max(largest, std::abs(y[static_cast<std::size_t>(i)]));
        }
        return largest;
    }

    std::size_t velocity(int i) const {
        return static_cast<std::size_t>(n) + 1 + static_cast<std::size_t>(i);
    }

    const int n;
    const Method method;
    const double omega;
    const double period;
    const PendulumODEFun<double> f;
    const NormalModes modes;
    std::vector<std::array<double, 4>> inverse;  // (1 − M_k)^{-1}, row by row
};

// What refineOnPeriodMap did.
struct Refinement {
    double spent = 0;       // simulated seconds, a part of the point's time
    bool periodic = false;  // y is the integration's periodic steady state, as far as rounding lets
};

// Moves y, a start at t = 0 near the periodic steady state of the chain with density, to the
// steady state of the integration at the step h, within a hundred-thousandth of the bottom
// node's amplitude. The period is rarely a whole number of steps h, so that no finite
// integration at h returns to its start; the integration's steady state differs from the
// equations' by its error, about C·h^p (p = 4 for RK4, 1 for Euler), which would start a
// transient far larger than a small response. So the steady state is found at the two steps
// that divide the period next to h, h1 ≤ h < h2, and taken between them in h^p. The simulated
// seconds spent are at most budget; stop ends the refinement early.
Refinement refineOnPeriodMap(const ChainParameters& chain, Method method, double h, double omega,
                             const std::vector<std::complex<double>>& steady,
                             std::vector<double>& y, double budget, const std::atomic<bool>& stop) {
    PeriodMap map(chain, method, omega, steady);
    const double period = map.periodLength();
    const double tolerance = 1e-5 * std::abs(steady[static_cast<std::size_t>(chain.segmentCount)]);
    const int rounds = static_cast<int>(std::floor(budget / period));
    const double fit = period / h;
    const long fine = static_cast<long>(std::ceil(fit - 1e-9));
    using Solved = PeriodMap::Solved;
    Refinement done;
    const Solved first = map.solve(fine, y, tolerance, rounds - 1, done.spent, stop);
    if (first == Solved::No) {
        return done;
    }
    if (std::abs(fit - static_cast<double>(fine)) < 1e-9) {
        done.periodic = method == Method::RK4;
        return done;
    }
    std::vector<double> coarse = y;
    const int left = rounds - static_cast<int>(std::lround(done.spent / period));
    if (fine < 2 || left < 1) {
        return done;
    }
    const Solved second = map.solve(fine - 1, coarse, tolerance, left, done.spent, stop);
    if (second == Solved::No) {
        return done;
    }
    const double p = method == Method::RK4 ? 4 : 1;
    const double h1 = period / static_cast<double>(fine);
    const double h2 = period / static_cast<double>(fine - 1);
    const double share = (std::pow(h, p) - std::pow(h1, p)) / (std::pow(h2, p) - std::pow(h1, p));
    for (std::size_t k = 0; k < y.size(); ++k) {
        y[k] += share * (coarse[k] - y[k]);
    }
    done.periodic = method == Method::RK4;
    return done;
}

// One frequency's measurement in one lane: the fit of each driver period and the test for the
// steady state. All in double, whatever the precision of the integration.
class LaneTracker {
public:
    // The spans over which a periodic start's changes are compared: SPANS of them make the
    // time in which every transient shrinks by a decade.
    static constexpr int SPANS = 4;

    // The lane's chain is driven at omega; samples are due every stride steps; before, the
    // simulated seconds spent on its start. With arrival ≥ 0 the lane starts in its periodic
    // steady state: it may settle only from its time arrival on, its changes are projected as
    // those of a start that leaves no transient, and changes that do not decay as every
    // transient does (a decade in decade seconds) are the integration's own and cap it.
    void begin(int frequencyIndex, double requested, double omega, long firstDue, long stride,
               double before, double arrival, double decade) {
        *this = LaneTracker();
        spent = before;
        settlesFrom = arrival;
        span = decade / SPANS;
        index = frequencyIndex;
        angFrequency = requested;
        driven = omega;
        due = firstDue;
        this->stride = stride;
    }

    bool isActive() const { return index >= 0; }
    void clear() { index = -1; }
    long dueStep() const { return due; }
    int frequencyIndex() const { return index; }
    double requestedFrequency() const { return angFrequency; }
    std::complex<double> amplitude() const { return last; }
    // The simulated seconds of the lane's time t and of the start's refinement before it.
    double simulated(double t) const { return spent + t; }

    // A sample of the bottom node x at time t; returns the outcome once there is one.
    bool add(double t, double x, double cap, ResponseMeasurement::Outcome& outcome) {
        due += stride;
        if (!std::isfinite(x) || !std::isfinite(t)) {
            last = {NOT_MEASURED, NOT_MEASURED};
            outcome = ResponseMeasurement::Outcome::Diverged;
            return true;
        }
        // In single precision a lane's time stops at 2^(24 − k) s for the step 2^−k (256 s at
        // 2^−16), short of the cap, and the driver with it: the lane can go no further, as a run
        // freezes at its time limit.
        if (!(t > now)) {
            outcome = ResponseMeasurement::Outcome::Capped;
            return true;
        }
        now = t;
        const double phase = driven * t;
        const double period = std::floor(phase / TWO_PI);
        // A window of fewer than four samples (a step near a quarter period) takes in the next
        // period too, to keep the three unknowns determined.
        if (period > current && count >= 4) {
            if (close(outcome)) {
                return true;
            }
            sums = {};
            count = 0;
        }
        current = period;
        const double c = std::cos(phase);
        const double s = std::sin(phase);
        sums[0] += 1;
        sums[1] += c;
        sums[2] += s;
        sums[3] += c * c;
        sums[4] += s * s;
        sums[5] += c * s;
        sums[6] += x;
        sums[7] += x * c;
        sums[8] += x * s;
        ++count;
        if (simulated(t) >= cap) {
            outcome = ResponseMeasurement::Outcome::Capped;
            return true;
        }
        return false;
    }

private:
    // Fits the window's samples and tests the amplitude; true once steady or diverged.
    bool close(ResponseMeasurement::Outcome& outcome) {
        // The normal equations of x ≈ k + a·cos + b·sin, by Cramer's rule.
        const double m[3][3] = {
            {sums[0], sums[1], sums[2]}, {sums[1], sums[3], sums[5]}, {sums[2], sums[5], sums[4]}};
        const double r[3] = {sums[6], sums[7], sums[8]};
        const auto det = [](const double(&q)[3][3]) {
            return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) -
                   q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
                   q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
        };
        const double d = det(m);
        double solution[3];
        for (int column = 0; column < 3; ++column) {
            double q[3][3];
            for (int row = 0; row < 3; ++row) {
                for (int k = 0; k < 3; ++k) {
                    q[row][k] = k == column ? r[row] : m[row][k];
                }
            }
            solution[column] = det(q) / d;
        }
        const std::complex<double> x(solution[2], solution[1]);
        if (!std::isfinite(x.real()) || !std::isfinite(x.imag())) {
            last = {NOT_MEASURED, NOT_MEASURED};
            outcome = ResponseMeasurement::Outcome::Diverged;
            return true;
        }
        const double size = std::abs(x);
        bool passes = false;
        if (std::isfinite(last.real())) {
            // The change of the complex amplitude: a transient turning against the driver's
            // response changes its phase before its size.
            const double change = std::abs(x - last);
            double factor = 1;
            if (settlesFrom >= 0 && std::isfinite(previousStep.real()) &&
                std::abs(previousStep) > 0) {
                // A periodic start leaves next to no transient, and its changes mostly last (the
                // fit alternates between windows of different samples, say), which the ratio of
                // the sizes, near 1, would project as a transient never to end. The deviation
                // still to come of steps in a geometric sequence of ratio q is |q / (1 − q)| of
                // the last one: below it for steps turning against each other (q near −1).
                const std::complex<double> q = (x - last) / previousStep;
                if (std::abs(q) < 1) {
                    factor = std::max(1.0, std::abs(q / (1.0 - q)));
                }
            } else if (settlesFrom < 0 && previousChange > 0 && change < previousChange) {
                const double ratio = change / previousChange;
                factor = std::max(1.0, ratio / (1 - ratio));
            }
            previousStep = x - last;
            recent[recentCount % recent.size()] = change;
            if (settlesFrom >= 0 && now >= settlesFrom) {
                const long k = static_cast<long>(std::floor((now - settlesFrom) / span));
                // Spans shorter than a period, or passed over, hold no change.
                for (long skipped = spanCount + 1; skipped < k; ++skipped) {
                    spanLargest[static_cast<std::size_t>(skipped % (SPANS + 1))] = NOT_MEASURED;
                }
                double& slot = spanLargest[static_cast<std::size_t>(k % (SPANS + 1))];
                slot = k == spanCount ? std::max(slot, change) : change;
                spanCount = k;
            }
            ++recentCount;
            const double largest = *std::max_element(recent.begin(), recent.end());
            passes = largest * factor <= ResponseMeasurement::STEADY_CHANGE * size;
            previousChange = change;
        }
        last = x;
        passed = passes ? passed + 1 : 0;
        if (passed >= 2 && now >= settlesFrom) {
            outcome = ResponseMeasurement::Outcome::Steady;
            return true;
        }
        if (lasts()) {
            outcome = ResponseMeasurement::Outcome::Capped;
            return true;
        }
        return false;
    }

    // Whether a periodic start's changes last: a whole span's largest change has not shrunk to a
    // third of the largest in the span a decade of every transient's decay before it.
    bool lasts() const {
        if (spanCount < SPANS + 1) {
            return false;
        }
        const double latest = spanLargest[static_cast<std::size_t>((spanCount - 1) % (SPANS + 1))];
        const double before =
            spanLargest[static_cast<std::size_t>((spanCount - 1 - SPANS) % (SPANS + 1))];
        return latest > before / 3;
    }

    int index = -1;
    double angFrequency = 0;
    double driven = 0;
    long due = 0;
    long stride = 1;
    double spent = 0;
    double settlesFrom = -1;  // the lane's time from which it may settle; −1: any
    double span = std::numeric_limits<double>::infinity();
    // With a periodic start, the largest change in each span of time from settlesFrom on, in a
    // ring, and the span the last change fell in.
    std::array<double, SPANS + 1> spanLargest{};  // NaN: no change in that span
    long spanCount = -1;
    double now = 0;      // the lane's time at the last sample
    double current = 0;  // the period being summed, counted from 0 at t = 0
    int count = 0;
    // Σ1, Σc, Σs, Σc², Σs², Σc·s, Σx, Σx·c, Σx·s over the window
    std::array<double, 9> sums{};
    std::complex<double> last{NOT_MEASURED, NOT_MEASURED};
    double previousChange = NOT_MEASURED;  // |X_k − X_{k−1}| of the period before
    std::complex<double> previousStep{NOT_MEASURED, NOT_MEASURED};  // X_k − X_{k−1}
    // The last changes, in a ring; 0 before there are that many.
    std::array<double, ResponseMeasurement::RECENT_CHANGES> recent{};
    long recentCount = 0;
    int passed = 0;
};

}  // namespace

// One measurement's inputs, fixed at its start, and its own stop flag and position in the
// frequencies, so that the workers of a cancelled measurement, still winding down, never touch
// the next one's.
struct ResponseMeasurement::Job {
    Job(const RunSetup& setup, std::vector<double> frequencies, double timeCap, Start begin)
        : setup(setup), frequencies(std::move(frequencies)), timeCap(timeCap), begin(begin) {}

    const RunSetup setup;
    const std::vector<double> frequencies;
    const double timeCap;
    const Start begin;
    std::atomic<bool> stop = false;  // read by the workers at every check
    int next = 0;                    // under mutex: the next frequency to take
    int workersLeft = 0;             // under mutex
};

ResponseMeasurement::ResponseMeasurement(std::function<void()> arrived, int workers,
                                         Priority priority, std::function<void()> publishGate)
    : arrived(std::move(arrived)),
      publishGate(std::move(publishGate)),
      workers(workers > 0 ? workers
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))),
      priority(priority) {}

ResponseMeasurement::~ResponseMeasurement() {
    cancel();
    wait();
}

bool ResponseMeasurement::reachesSteadyState(const ChainParameters& chain) {
    return chain.linearDragCoeff() > 0 || chain.quadraticDragCoeff() > 0;
}

std::vector<double> ResponseMeasurement::angFrequencies(const ChainParameters& chain, double from,
                                                        double to, int count) {
    if (!(from >= 0) || !(to > from) || !std::isfinite(to) || count < 1) {
        throw std::invalid_argument(
            "ResponseMeasurement::angFrequencies(): The range or the count is empty.");
    }
    const double spacing = (to - from) / count;
    const double closest = spacing / 8;
    const NormalModes modes(chain.segmentCount, chain.segmentLength);
    const double c1 = chain.linearDragCoeff();

    std::vector<double> taken;
    const auto take = [&](double omega) {
        if (!(omega > from) || omega > to) {
            return;
        }
        for (const double other : taken) {
            if (std::abs(other - omega) < closest) {
                return;
            }
        }
        taken.push_back(omega);
    };
    const Eigen::VectorXd& modeFrequencies = modes.angFrequencies();
    for (const double omega : modeFrequencies) {
        take(omega);
    }
    for (const double omega : modeFrequencies) {
        const double halfWidth = std::max(c1 / 2, 0.005 * omega);
        for (const double k : {1.0, 2.0, 4.0}) {
            // A broad peak's low side is left to the even grid: its periods grow long.
            if (omega - k * halfWidth >= omega / 2) {
                take(omega - k * halfWidth);
            }
            take(omega + k * halfWidth);
        }
    }
    for (int k = 1; k <= count; ++k) {
        take(k == count ? to : from + k * spacing);
    }
    std::sort(taken.begin(), taken.end());
    return taken;
}

std::vector<std::complex<double>> ResponseMeasurement::equivalentLinear(
    const ChainParameters& chain, double omega) {
    const int n = chain.segmentCount;
    const FrequencyResponse linear(n, chain.segmentLength, chain.nodeMass, chain.nodeRadius,
                                   chain.viscosity, chain.amplitude);
    std::vector<std::complex<double>> x(static_cast<std::size_t>(n) + 1);
    const double c2 = chain.quadraticDragCoeff();
    if (!(c2 > 0)) {
        linear.amplitudes(omega, x.data());
        return x;
    }
    // c2·|v|·v does the work of a linear drag c·v over a period of v = V·cos when
    // c = 8/(3π)·c2·V. Started as if every node swung as the driver, and halfway to each new
    // estimate, the iteration neither meets an undamped peak nor swings about its fixed point.
    const double c1 = chain.linearDragCoeff();
    const double perSpeed = 8 / (3 * math::PI) * c2 * omega;
    std::vector<double> damping(static_cast<std::size_t>(n) + 1,
                                c1 + perSpeed * std::abs(chain.amplitude));
    linear.amplitudes(omega, damping.data(), x.data());
    for (int k = 0; k < 40; ++k) {
        for (int i = 1; i <= n; ++i) {
            const double target = c1 + perSpeed * std::abs(x[i]);
            if (std::isfinite(target)) {
                damping[i] = 0.5 * (damping[i] + target);
            }
        }
        linear.amplitudes(omega, damping.data(), x.data());
    }
    return x;
}

void ResponseMeasurement::start(const RunSetup& setup, std::vector<double> angFrequencies,
                                double timeCap, Start begin) {
    if (!reachesSteadyState(setup.chain)) {
        throw std::invalid_argument(
            "ResponseMeasurement::start(): Without viscosity or density the chain has no steady "
            "state.");
    }
    for (const double omega : angFrequencies) {
        if (!(omega > 0) || !std::isfinite(omega)) {
            throw std::invalid_argument("ResponseMeasurement::start(): The frequency " +
                                        std::to_string(omega) + " is not positive and finite.");
        }
    }
    if (!(setup.step > 0) || !(timeCap > 0)) {
        throw std::invalid_argument(
            "ResponseMeasurement::start(): The step or the cap is not positive.");
    }
    cancel();
    pool.joinEnded();

    auto next = std::make_shared<Job>(setup, std::move(angFrequencies), timeCap, begin);
    const int total = static_cast<int>(next->frequencies.size());
    const int count = std::min(workers, total);
    next->workersLeft = count;
    {
        std::lock_guard lock(mutex);
        job = next;
        queue.clear();
        state = Progress{0, total, total > 0, false, nullptr};
    }
    for (int k = 0; k < count; ++k) {
        pool.spawn([this, next] { work(*next); });
    }
}

void ResponseMeasurement::cancel() {
    std::lock_guard lock(mutex);
    if (job) {
        job->stop.store(true);
    }
    if (state.running) {
        state.running = false;
        state.cancelled = true;
    }
}

void ResponseMeasurement::wait() {
    pool.join();
}

bool ResponseMeasurement::takePoints(std::vector<Point>& out) {
    std::lock_guard lock(mutex);
    if (queue.empty()) {
        return false;
    }
    out.insert(out.end(), queue.begin(), queue.end());
    queue.clear();
    return true;
}

ResponseMeasurement::Progress ResponseMeasurement::progress() const {
    std::lock_guard lock(mutex);
    return state;
}

int ResponseMeasurement::takeNext(Job& job) {
    std::lock_guard lock(mutex);
    if (job.stop.load() || job.next >= static_cast<int>(job.frequencies.size())) {
        return -1;
    }
    return job.next++;
}

void ResponseMeasurement::publish(const Job& job, const Point& point) {
    if (publishGate) {
        publishGate();
    }
    {
        std::lock_guard lock(mutex);
        if (job.stop.load()) {
            return;
        }
        queue.push_back(point);
        ++state.done;
        if (state.done == state.total) {
            state.running = false;
        }
    }
    if (arrived) {
        arrived();
    }
}

void ResponseMeasurement::workerEnded(Job& job, std::exception_ptr error) {
    bool last = false;
    {
        std::lock_guard lock(mutex);
        if (&job != this->job.get()) {
            return;
        }
        if (error && !state.error) {
            state.error = error;
            state.running = false;
        }
        last = --job.workersLeft == 0;
    }
    if (last && arrived) {
        arrived();
    }
}

void ResponseMeasurement::work(Job& job) {
    if (priority == Priority::Lowest) {
        lowerThisThreadsPriority();
    }
    std::exception_ptr error;
    try {
        if (job.setup.precision == Precision::Float) {
            measure<float>(job);
        } else {
            measure<double>(job);
        }
    } catch (...) {
        error = std::current_exception();
    }
    workerEnded(job, error);
}

template <typename T>
void ResponseMeasurement::measure(Job& job) {
    using Batch = PendulumBatch<T>;
    constexpr int LANES = Batch::LANE_COUNT;
    const ChainParameters& chain = job.setup.chain;
    const int n = chain.segmentCount;
    const T h = static_cast<T>(job.setup.step);
    Batch batch(n, job.setup.method, h);
    const std::size_t rows = 2 * (static_cast<std::size_t>(n) + 1);
    const double resolution = std::is_same_v<T, float> ? FLOAT_RESOLUTION : DOUBLE_RESOLUTION;
    std::array<LaneTracker, LANES> lanes;
    long step = 0;
    // A disturbance at the anchor reaches the bottom after 2·√(H / 9.81) (the speed of a wave
    // along a hanging chain is √(9.81·s) at the height s above its end); a periodic start waits
    // for half as long again before it may settle, so that whatever the integration adds to its
    // periodic motion has reached the bottom node.
    const double arrival = 3 * std::sqrt(n * chain.segmentLength / PendulumODEFun<double>::GRAVITY);
    // Every transient decays at least at the viscous rate c1 / 2, a decade in 2·ln 10 / c1.
    const double c1 = chain.linearDragCoeff();
    const double decade =
        c1 > 0 ? 2 * std::log(10.0) / c1 : std::numeric_limits<double>::infinity();

    // Loads the next frequency into the lane, or leaves it idle; true if loaded. A frequency
    // below resolution is published at once.
    const auto fill = [&](int lane) {
        while (true) {
            const int index = takeNext(job);
            if (index < 0) {
                batch.unload(lane);
                lanes[lane].clear();
                return false;
            }
            const double requested = job.frequencies[index];
            const std::vector<std::complex<double>> steady =
                job.begin == Start::Linear
                    ? FrequencyResponse(n, chain.segmentLength, chain.nodeMass, chain.nodeRadius,
                                        chain.viscosity, chain.amplitude)
                          .amplitudes(requested)
                    : equivalentLinear(chain, requested);
            if (std::abs(steady[n]) < resolution * std::abs(chain.amplitude)) {
                publish(job, Point{index,
                                   requested,
                                   {NOT_MEASURED, NOT_MEASURED},
                                   Outcome::BelowResolution,
                                   0.0});
                continue;
            }
            // The chain as a run builds it, each parameter in T.
            const PendulumODEFun<T> f(
                static_cast<T>(chain.segmentLength), static_cast<T>(chain.nodeMass),
                static_cast<T>(chain.nodeRadius), static_cast<T>(requested),
                static_cast<T>(chain.amplitude), static_cast<T>(chain.viscosity),
                static_cast<T>(chain.density));
            const double omega = static_cast<double>(f.angFrequency);
            // x_i(t) = Im(X_i·e^{iωt}) at t = 0, and v_i = Im(iω·X_i·e^{iωt}).
            typename ODE<T>::Point begin(T(0), std::vector<T>(rows));
            Refinement refined;
            const bool finite = std::all_of(steady.begin(), steady.end(), [](auto z) {
                return std::isfinite(z.real()) && std::isfinite(z.imag());
            });
            // An undamped peak of the linear chain (density alone) has no linear steady state.
            if (job.begin != Start::Rest && finite) {
                std::vector<std::complex<double>> z(rows);
                for (int i = 0; i <= n; ++i) {
                    z[i] = steady[i];
                    z[n + 1 + i] = std::complex<double>(0, omega) * steady[i];
                }
                if (!(chain.density > 0)) {
                    toDiscreteSteadyState(chain, job.setup.method, job.setup.step, omega, z);
                }
                std::vector<double> y(rows);
                for (std::size_t k = 0; k < rows; ++k) {
                    y[k] = z[k].imag();
                }
                if (chain.density > 0 && job.begin == Start::EquivalentLinear) {
                    refined =
                        refineOnPeriodMap(chain, job.setup.method, job.setup.step, omega, steady, y,
                                          std::min(REFINEMENT_BUDGET, 0.1 * job.timeCap), job.stop);
                }
                for (std::size_t k = 0; k < rows; ++k) {
                    begin.y[k] = static_cast<T>(y[k]);
                }
            }
            batch.load(lane, f, begin);
            const double stepsPerPeriod = TWO_PI / (omega * static_cast<double>(h));
            const long stride = std::max(
                1L,
                static_cast<long>(std::min(1e9, std::floor(stepsPerPeriod / SAMPLES_PER_PERIOD))));
            lanes[lane].begin(index, requested, omega, step + stride, stride, refined.spent,
                              refined.periodic ? arrival : -1, decade);
            return true;
        }
    };

    int active = 0;
    for (int lane = 0; lane < LANES; ++lane) {
        active += fill(lane) ? 1 : 0;
    }
    while (active > 0) {
        long until = step + CHECK_STEPS;
        for (const LaneTracker& lane : lanes) {
            if (lane.isActive()) {
                until = std::min(until, lane.dueStep());
            }
        }
        while (step < until) {
            batch.advance();
            ++step;
        }
        if (job.stop.load(std::memory_order_relaxed)) {
            return;
        }
        for (int lane = 0; lane < LANES; ++lane) {
            LaneTracker& tracker = lanes[lane];
            if (!tracker.isActive() || tracker.dueStep() != step) {
                continue;
            }
            const double t = static_cast<double>(batch.time(lane));
            const double x = static_cast<double>(batch.value(lane, static_cast<std::size_t>(n)));
            Outcome outcome = Outcome::Steady;
            if (!tracker.add(t, x, job.timeCap, outcome)) {
                continue;
            }
            publish(job, Point{tracker.frequencyIndex(), tracker.requestedFrequency(),
                               tracker.amplitude(), outcome, tracker.simulated(t)});
            if (!fill(lane)) {
                --active;
            }
        }
    }
}

}  // namespace zv
