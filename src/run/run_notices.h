#pragma once
// The plain words the user is told about a run that froze or fell behind. Plain functions of
// their numbers, so that they are checked without a window; the run driver picks one, the
// status readout shows it.
//
// A run frozen at the time limit or by divergence can only be stopped (the panel offers Stop
// alone then), so each frozen notice says to press Stop before choosing and starting again. A
// frozen notice gives the instant the chain stays at, formatted as the readout shows the time.
// The texts are translated (context "zv::RunNotices") when they are made; the panel's choices and
// buttons they name stay inside each sentence, and a translator comment asks for the panel's word.

#include <QString>

namespace zv {

class RunNotices {
public:
    // Times are in run seconds.
    // The step can no longer advance the run's time, which stands at `limit`.
    static QString timeLimit(double limit, bool doublePrecision);
    // The state stopped being finite at `at`.
    static QString diverged(double at, bool rk4);
    // The chain swung out to `chainLengths` times its length, out of every range the
    // small-deflection equations mean anything in, at `at`.
    static QString outOfRange(double at, double chainLengths, bool rk4);
    // The run goes on, but its balance (total − driver work + losses) left its start by more
    // than `share` of its largest energy at `at`: the motion shown is the method's error.
    static QString inaccurate(double at, double share, bool rk4, bool doublePrecision);
    // The run shows `factor` of real time, short of the chosen `scale` (1: real time), since
    // the integration cannot keep up.
    static QString slowMotion(float factor, double scale = 1.0);
    // Nothing can move: the set-up chain hangs straight and the driver stands still. Says how
    // to set something going.
    static QString stillChain();
    // A run time as every text shows it, the readout, the notices and the analysis view alike:
    // "11.12", two decimals; from 10^5 s on in scientific notation, "1.23e+05", so that it
    // keeps its width.
    static QString runTime(double seconds);
    // The chosen time scale as the readout shows it, "2× speed" or "1/4× speed"; empty at 1.
    static QString speed(double scale);
};

}  // namespace zv
