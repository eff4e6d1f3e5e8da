#include "run/run_notices.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace zv {

QString RunNotices::runTime(double seconds) {
    if (std::abs(seconds) >= 1e5) {
        return QString::number(seconds, 'e', 2);
    }
    return QString::number(seconds, 'f', 2);
}

QString RunNotices::timeLimit(double limit, bool doublePrecision) {
    const QString at = runTime(limit);
    if (doublePrecision) {
        return QStringLiteral(
                   "Double-precision time limit reached at %1 s: the simulated time can no longer "
                   "advance with this step. Press Stop, choose a coarser step, then Start.")
            .arg(at);
    }
    return QStringLiteral(
               "Single-precision time limit reached at %1 s: the simulated time can no longer "
               "advance with this step. Press Stop, choose \"Double\" precision or a coarser step, "
               "then Start.")
        .arg(at);
}

QString RunNotices::diverged(double at, bool rk4) {
    const QString when = runTime(at);
    if (rk4) {
        return QStringLiteral(
                   "The method diverged at %1 s: the numbers grew without bound. Press Stop, "
                   "choose a smaller step, then Start.")
            .arg(when);
    }
    return QStringLiteral(
               "The method diverged at %1 s: the numbers grew without bound. Press Stop, choose "
               "\"RK4\" or a smaller step, then Start.")
        .arg(when);
}

QString RunNotices::outOfRange(double at, double chainLengths, bool rk4) {
    const QString when = runTime(at);
    const QString times = QString::number(chainLengths, 'f', 0);
    if (rk4) {
        // RK4 gets there by a coarse step with strong drag, or by a driven resonance left
        // undamped for many minutes.
        return QStringLiteral(
                   "At %1 s the chain swung out to %2 times its length, far beyond the small "
                   "swings its equations describe. Press Stop, choose a smaller step or some "
                   "viscosity, then Start.")
            .arg(when, times);
    }
    return QStringLiteral(
               "The method diverged at %1 s: the chain swung out to %2 times its length, far "
               "beyond the small swings its equations describe. Press Stop, choose \"RK4\" or a "
               "smaller step, then Start.")
        .arg(when, times);
}

QString RunNotices::inaccurate(double at, double share, bool rk4, bool doublePrecision) {
    const QString when = runTime(at);
    const int percent = static_cast<int>(std::lround(100.0 * share));
    if (!rk4) {
        return QCoreApplication::translate(
                   "RunNotices",
                   "Inaccurate since %1 s: the chain's energy no longer matches the driver's work "
                   "and the drag losses (off by more than %2% of the run's largest energy), so "
                   "the motion shown is the method's error, not the chain's. For the true motion "
                   "press Stop, choose \"RK4\" or a smaller step, then Start.")
            .arg(when)
            .arg(percent);
    }
    if (!doublePrecision) {
        return QCoreApplication::translate(
                   "RunNotices",
                   "Inaccurate since %1 s: the chain's energy no longer matches the driver's work "
                   "and the drag losses (off by more than %2% of the run's largest energy), so "
                   "the motion shown is the method's error, not the chain's. For the true motion "
                   "press Stop, choose \"Double\" precision or a smaller step, then Start.")
            .arg(when)
            .arg(percent);
    }
    return QCoreApplication::translate(
               "RunNotices",
               "Inaccurate since %1 s: the chain's energy no longer matches the driver's work and "
               "the drag losses (off by more than %2% of the run's largest energy), so the motion "
               "shown is the method's error, not the chain's. For the true motion press Stop, "
               "choose a smaller step, then Start.")
        .arg(when)
        .arg(percent);
}

QString RunNotices::slowMotion(float factor, double scale) {
    const int percent =
        std::max(1, static_cast<int>(std::lround(100.0 * static_cast<double>(factor) / scale)));
    if (scale == 1.0) {
        return QStringLiteral(
                   "Slow motion: this computer cannot integrate the chain in real time, so the "
                   "run shows %1% of real time. Fewer segments or a coarser step run faster.")
            .arg(percent);
    }
    return QStringLiteral(
               "Slow motion: this computer cannot integrate the chain at %1, so the run shows "
               "%2% of that speed. Fewer segments, a coarser step or a lower speed run faster.")
        .arg(speed(scale))
        .arg(percent);
}

QString RunNotices::stillChain() {
    return QCoreApplication::translate(
        "RunNotices",
        "Nothing moves: the chain hangs straight and the driver stands still. Drag a node with "
        "the mouse while stopped, excite a mode in the analysis view (F2) or set the driver's "
        "amplitude, then Start.");
}

QString RunNotices::speed(double scale) {
    if (scale == 1.0) {
        return {};
    }
    // The scales offered are powers of two: whole numbers above 1, their inverses below.
    if (scale > 1.0) {
        return QStringLiteral("%1\u00d7 speed").arg(std::lround(scale));
    }
    return QStringLiteral("1/%1\u00d7 speed").arg(std::lround(1.0 / scale));
}

}  // namespace zv
