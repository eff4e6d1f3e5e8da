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
        //: Stop and Start are the panel's buttons: use their labels as the translated panel
        //: shows them.
        return QCoreApplication::translate(
                   "zv::RunNotices",
                   "Double-precision time limit reached at %1 s: the simulated time can no longer "
                   "advance with this step. Press Stop, choose a coarser step, then Start.")
            .arg(at);
    }
    //: "Double" is the panel's precision choice, Stop and Start its buttons: use their words as
    //: the translated panel shows them.
    return QCoreApplication::translate(
               "zv::RunNotices",
               "Single-precision time limit reached at %1 s: the simulated time can no longer "
               "advance with this step. Press Stop, choose \"Double\" precision or a coarser step, "
               "then Start.")
        .arg(at);
}

QString RunNotices::diverged(double at, bool rk4) {
    const QString when = runTime(at);
    if (rk4) {
        //: Stop and Start are the panel's buttons: use their labels as the translated panel
        //: shows them.
        return QCoreApplication::translate(
                   "zv::RunNotices",
                   "The method diverged at %1 s: the numbers grew without bound. Press Stop, "
                   "choose a smaller step, then Start.")
            .arg(when);
    }
    //: "RK4" is the panel's integrator choice, Stop and Start its buttons: use their words as
    //: the translated panel shows them.
    return QCoreApplication::translate(
               "zv::RunNotices",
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
        //: %2 is a whole number. Stop and Start are the panel's buttons: use their labels as
        //: the translated panel shows them.
        return QCoreApplication::translate(
                   "zv::RunNotices",
                   "At %1 s the chain swung out to %2 times its length, far beyond the small "
                   "swings its equations describe. Press Stop, choose a smaller step or some "
                   "viscosity, then Start.")
            .arg(when, times);
    }
    //: %2 is a whole number. "RK4" is the panel's integrator choice, Stop and Start its
    //: buttons: use their words as the translated panel shows them.
    return QCoreApplication::translate(
               "zv::RunNotices",
               "The method diverged at %1 s: the chain swung out to %2 times its length, far "
               "beyond the small swings its equations describe. Press Stop, choose \"RK4\" or a "
               "smaller step, then Start.")
        .arg(when, times);
}

QString RunNotices::inaccurate(double at, double share, bool rk4, bool doublePrecision) {
    const QString when = runTime(at);
    const int percent = static_cast<int>(std::lround(100.0 * share));
    if (!rk4) {
        //: %2 is a whole percentage. "RK4" is the panel's integrator choice, Stop and Start its
        //: buttons: use their words as the translated panel shows them.
        return QCoreApplication::translate(
                   "zv::RunNotices",
                   "Inaccurate since %1 s: the chain's energy no longer matches the driver's work "
                   "and the drag losses (off by more than %2% of the run's largest energy), so "
                   "the motion shown is the method's error, not the chain's. For the true motion "
                   "press Stop, choose \"RK4\" or a smaller step, then Start.")
            .arg(when)
            .arg(percent);
    }
    if (!doublePrecision) {
        //: %2 is a whole percentage. "Double" is the panel's precision choice, Stop and Start
        //: its buttons: use their words as the translated panel shows them.
        return QCoreApplication::translate(
                   "zv::RunNotices",
                   "Inaccurate since %1 s: the chain's energy no longer matches the driver's work "
                   "and the drag losses (off by more than %2% of the run's largest energy), so "
                   "the motion shown is the method's error, not the chain's. For the true motion "
                   "press Stop, choose \"Double\" precision or a smaller step, then Start.")
            .arg(when)
            .arg(percent);
    }
    //: %2 is a whole percentage. Stop and Start are the panel's buttons: use their labels as the
    //: translated panel shows them.
    return QCoreApplication::translate(
               "zv::RunNotices",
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
        //: %1 is a whole percentage.
        return QCoreApplication::translate(
                   "zv::RunNotices",
                   "Slow motion: this computer cannot integrate the chain in real time, so the "
                   "run shows %1% of real time. Fewer segments or a coarser step run faster.")
            .arg(percent);
    }
    //: %1 is the chosen speed as the status line shows it, e.g. "2× speed" or "1/4× speed";
    //: %2 a whole percentage.
    return QCoreApplication::translate(
               "zv::RunNotices",
               "Slow motion: this computer cannot integrate the chain at %1, so the run shows "
               "%2% of that speed. Fewer segments, a coarser step or a lower speed run faster.")
        .arg(speed(scale))
        .arg(percent);
}

QString RunNotices::stillChain() {
    //: F2 is the key that opens the analysis view; Start is the panel's button: use its label as
    //: the translated panel shows it.
    return QCoreApplication::translate(
        "zv::RunNotices",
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
        //: The chosen time scale in the status line: the run goes %1 times as fast as real time
        //: (%1 is 2, 4 or 8).
        return QCoreApplication::translate("zv::RunNotices", "%1\u00d7 speed")
            .arg(std::lround(scale));
    }
    //: The chosen time scale in the status line: the run goes at 1/%1 of real time (%1 is 2, 4
    //: or 8).
    return QCoreApplication::translate("zv::RunNotices", "1/%1\u00d7 speed")
        .arg(std::lround(1.0 / scale));
}

}  // namespace zv
