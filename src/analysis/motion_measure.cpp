/*
 * Turns two sampled series, a node's deflection and the anchor's, into periods, amplitudes and a
 * relative phase, and words the reason when a series gives no figures. Each series first passes
 * checks on its length, finiteness and swing, then its upward midline crossings set the period,
 * and a least-squares sinusoid at that frequency gives amplitude and midline. Only when both
 * series are measured are they fitted again, at one shared frequency and over one shared span, to
 * compare their phases. Nothing is kept between calls, so the shortfall in each result is what
 * tells a caller whether its figures count.
 */
#include "analysis/motion_measure.h"

#include <Eigen/Dense>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace zv {

namespace {

// Upward crossings of the level, each interpolated linearly between the samples around it. A
// crossing counts only once the series has been below level − hysteresis since the last one.
std::vector<double> upwardCrossings(const std::vector<double>& t, const std::vector<double>& x,
                                    std::size_t n, double level, double hysteresis) {
    std::vector<double> out;
    // A series that starts above the midline, or just under it, is not armed, so its first rise
    // counts only after a real dip. With level 0 and hysteresis 0.2, a start at −0.1 does not arm,
    // one at −0.3 does.
    bool armed = n > 0 && x[0] < level - hysteresis;
    for (std::size_t k = 1; k < n; ++k) {
        if (armed && x[k] >= level) {
            // x[k − 1] < level here: it was below level − hysteresis or came after such a sample
            // without crossing.
            const double fraction = (level - x[k - 1]) / (x[k] - x[k - 1]);
            // With level 0, samples of −1 at 2.0 s and 3 at 2.1 s give the fraction 0.25 and a
            // crossing at 2.025 s.
            out.push_back(t[k - 1] + (t[k] - t[k - 1]) * fraction);
            armed = false;
        }
        if (x[k] < level - hysteresis) {
            armed = true;
        }
    }
    return out;
}

// Least squares of c + a·cos ωτ + b·sin ωτ, τ = t − centre, over the samples in [from, to].
struct Fit {
    double c = 0;
    double a = 0;
    double b = 0;
    bool ok = false;

    double amplitude() const { return std::hypot(a, b); }
    // φ of R·sin(ωτ + φ): R·sin φ = a, R·cos φ = b.
    double phase() const { return std::atan2(a, b); }
};

// Accumulates the 3×3 normal equations sample by sample and solves them for c, a and b. On failure
// ok stays false and the coefficients stay 0, so callers must test ok first.
Fit fitSinusoid(const std::vector<double>& t, const std::vector<double>& x, std::size_t n,
                double omega, double from, double to) {
    // Phases are counted from the middle of the span, so two fits can be compared by phase only if
    // they share omega, from and to.
    const double centre = 0.5 * (from + to);
    Eigen::Matrix3d normal = Eigen::Matrix3d::Zero();
    Eigen::Vector3d rhs = Eigen::Vector3d::Zero();
    int used = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (t[k] < from || t[k] > to) {
            continue;
        }
        const double phase = omega * (t[k] - centre);
        const Eigen::Vector3d row(1.0, std::cos(phase), std::sin(phase));
        normal += row * row.transpose();
        rhs += row * x[k];
        ++used;
    }
    Fit fit;
    // Three unknowns need at least three samples.
    if (used < 3) {
        return fit;
    }
    const Eigen::LDLT<Eigen::Matrix3d> ldlt(normal);
    if (ldlt.info() != Eigen::Success || !ldlt.isPositive()) {
        return fit;
    }
    const Eigen::Vector3d p = ldlt.solve(rhs);
    if (!p.allFinite()) {
        return fit;
    }
    fit.c = p[0];
    fit.a = p[1];
    fit.b = p[2];
    fit.ok = true;
    return fit;
}

// The crossings of the midline and the fit over the whole periods they bound.
MotionMeasure::Oscillation pass(const std::vector<double>& t, const std::vector<double>& x,
                                std::size_t n, double midline, double swing) {
    using Shortfall = MotionMeasure::Shortfall;
    MotionMeasure::Oscillation o;
    const std::vector<double> crossings = upwardCrossings(t, x, n, midline, 0.1 * swing);
    if (crossings.size() < 2) {
        o.shortfall = Shortfall::NoWholePeriod;
        return o;
    }
    // Crossings bound the periods: 5 of them from 1.0 s to 9.0 s make 4 periods of 2.0 s.
    o.periods = static_cast<int>(crossings.size()) - 1;
    o.from = crossings.front();
    o.to = crossings.back();
    o.period = (o.to - o.from) / o.periods;
    // The mean spacing; the caller has ensured n ≥ 3, so the divisor is not 0.
    const double spacing = (t[n - 1] - t[0]) / static_cast<double>(n - 1);
    // Negated so that a NaN period is rejected too. At a spacing of 0.02 s the period must reach
    // 0.06 s. The period and span stay filled in on this return, so measured() must be checked
    // before using them.
    if (!(o.period >= MotionMeasure::MIN_SAMPLES_PER_PERIOD * spacing)) {
        o.shortfall = Shortfall::TooFast;
        return o;
    }
    o.angFrequency = 2 * std::numbers::pi / o.period;
    const Fit fit = fitSinusoid(t, x, n, o.angFrequency, o.from, o.to);
    if (!fit.ok) {
        o.shortfall = Shortfall::TooFast;
        return o;
    }
    o.amplitude = fit.amplitude();
    // The fitted constant is reported, not the midpoint of the extremes that served to find the
    // crossings.
    o.midline = fit.c;
    o.shortfall = Shortfall::None;
    return o;
}

// An angle in degrees, brought into (−180, 180].
double wrapDegrees(double degrees) {
    // fmod keeps the sign and leaves a value strictly between −360 and 360, so one correction is
    // enough: 270 becomes −90, and −180 becomes 180.
    double d = std::fmod(degrees, 360.0);
    if (d > 180.0) {
        d -= 360.0;
    } else if (d <= -180.0) {
        d += 360.0;
    }
    return d;
}

}  // namespace

MotionMeasure::Oscillation MotionMeasure::measure(const std::vector<double>& time,
                                                  const std::vector<double>& values) {
    const std::size_t n = std::min(time.size(), values.size());
    Oscillation o;
    // Too few samples return the default shortfall, NoWholePeriod.
    if (n < 3) {
        return o;
    }
    const auto end = values.begin() + static_cast<std::ptrdiff_t>(n);
    // This must come before the search for extremes, since NaN has no order and would make the
    // minimum and maximum meaningless.
    if (!std::all_of(values.begin(), end, [](double v) { return std::isfinite(v); })) {
        o.shortfall = Shortfall::NotFinite;
        return o;
    }
    const auto [low, high] = std::minmax_element(values.begin(), end);
    const double swing = *high - *low;
    if (!(swing >= REST_SWING)) {
        o.shortfall = Shortfall::AtRest;
        return o;
    }
    return pass(time, values, n, 0.5 * (*low + *high), swing);
}

MotionMeasure::Measurement MotionMeasure::measure(const MotionTrace::Snapshot& snapshot) {
    Measurement m;
    m.node = measure(snapshot.time, snapshot.deflection);
    m.driver = measure(snapshot.time, snapshot.anchor);
    if (!m.node.measured() || !m.driver.measured()) {
        return m;
    }
    // For a driver period of 2.00 s the tolerance is 0.02 s, so a node at 2.015 s follows and one
    // at 2.03 s does not.
    m.followsDriver = std::fabs(m.node.period - m.driver.period) <= SAME_PERIOD * m.driver.period;
    // Both at the driver's frequency over the same samples: the time origin drops out of the
    // difference.
    const std::size_t n =
        std::min({snapshot.time.size(), snapshot.anchor.size(), snapshot.deflection.size()});
    // The node is fitted anew because its own measurement used its own frequency and span, whose
    // phase could not be set against the driver's.
    const Fit node = fitSinusoid(snapshot.time, snapshot.deflection, n, m.driver.angFrequency,
                                 m.node.from, m.node.to);
    const Fit driver = fitSinusoid(snapshot.time, snapshot.anchor, n, m.driver.angFrequency,
                                   m.node.from, m.node.to);
    // If either fit fails the phase stays empty, though both oscillations remain measured. Two
    // phases can differ by more than half a turn, hence the wrapping: 170° − (−100°) = 270° is
    // reported as −90°.
    if (node.ok && driver.ok) {
        m.phase = wrapDegrees((node.phase() - driver.phase()) * 180.0 / std::numbers::pi);
    }
    return m;
}

QString MotionMeasure::nodeShortfall(Shortfall shortfall) {
    switch (shortfall) {
        case Shortfall::None:
            break;
        case Shortfall::AtRest:
            return QCoreApplication::translate(
                "zv::MotionMeasure", "Not enough motion to measure: the node is at rest.");
        // The number is put in after the translation lookup, so the looked-up text stays constant
        // and a translation must keep %1.
        case Shortfall::NoWholePeriod:
            //: Shown on the motion plot; %1 is the plot's span in seconds.
            return QCoreApplication::translate(
                       "zv::MotionMeasure",
                       "Not enough motion to measure: less than one whole period of the node in "
                       "the last %1 s.")
                .arg(MotionTrace::WINDOW);
        case Shortfall::TooFast:
            return QCoreApplication::translate(
                "zv::MotionMeasure",
                "The node swings too fast for the plot's samples to measure; slow the run "
                "down.");
        case Shortfall::NotFinite:
            return QCoreApplication::translate(
                "zv::MotionMeasure",
                "Nothing to measure: the node's deflection is no longer a finite number.");
    }
    return {};
}

// Complete sentences for the driver, rather than a noun inserted into the node's, let a
// translation inflect each freely.
QString MotionMeasure::driverShortfall(Shortfall shortfall) {
    switch (shortfall) {
        case Shortfall::None:
            break;
        case Shortfall::AtRest:
            return QCoreApplication::translate(
                "zv::MotionMeasure", "Not enough motion to measure: the driver is at rest.");
        case Shortfall::NoWholePeriod:
            //: Shown on the motion plot; %1 is the plot's span in seconds.
            return QCoreApplication::translate(
                       "zv::MotionMeasure",
                       "Not enough motion to measure: less than one whole period of the driver in "
                       "the last %1 s.")
                .arg(MotionTrace::WINDOW);
        case Shortfall::TooFast:
            return QCoreApplication::translate(
                "zv::MotionMeasure",
                "The driver moves too fast for the plot's samples to measure; slow the run "
                "down.");
        case Shortfall::NotFinite:
            return QCoreApplication::translate(
                "zv::MotionMeasure",
                "Nothing to measure: the driver's deflection is no longer a finite number.");
    }
    return {};
}

}  // namespace zv
