#pragma once
// The status readout drawn over the canvas: the run's state, its run time and, while it goes,
// its real-time factor in the top-left corner under the time bar, and a notice in plain words
// (the time limit, divergence, slow motion) in the bottom-left corner. Both corners stay clear
// of the chain, which hangs from the top centre. The texts come from a RunStatus alone, so they
// are built and checked without OpenGL; painting needs only a QPainter. The canvas takes the
// words of its notices from here too.
//
// A run frozen at the time limit or by divergence can only be stopped (the panel offers Stop
// alone then), so each frozen notice says to press Stop before choosing and starting again.

#include <QSize>
#include <QString>
#include <QStringList>

#include "view/run_status.h"

class QPainter;

namespace zv {

class StatusReadout {
public:
    // `magnification`: how many times their size the deflections are drawn.
    explicit StatusReadout(const RunStatus& status, int magnification = 1);

    // "Stopped", "Running", "Paused" or, for a run frozen at the time limit or by divergence,
    // "Frozen"; the run time as "12.34 s"; while running, the real-time factor as
    // "1.00× real time"; under any magnification but ×1, "deflections ×10"; while stopped,
    // "F1: help".
    const QStringList& lines() const { return readout; }
    // What the user is told about the limit, divergence or slow motion; empty if nothing.
    const QString& notice() const { return noticeText; }

    // The notices' words. Times are in run seconds.
    // The step can no longer advance the run's time, which stands at `limit`.
    static QString timeLimitNotice(double limit, bool doublePrecision);
    // The state stopped being finite at `at`.
    static QString divergedNotice(double at, bool rk4);
    // The chain swung out to `chainLengths` times its length, out of every range the
    // small-deflection equations mean anything in, at `at`.
    static QString outOfRangeNotice(double at, double chainLengths, bool rk4);
    // The run shows `factor` of real time, since the integration cannot keep up.
    static QString slowMotionNotice(float factor);

    // Paints both boxes with the painter's font; `size` is the painted area in logical pixels,
    // `top` the first row below the time bar.
    void paint(QPainter& painter, QSize size, int top) const;

private:
    QStringList readout;
    QString noticeText;
};

}  // namespace zv
