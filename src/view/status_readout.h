#pragma once
// The status readout drawn over the canvas: the run's state, its run time and, while it goes,
// its real-time factor in the top-left corner under the time bar, and a notice in plain words
// (the time limit, divergence, inaccurate numbers, slow motion) in the bottom-left corner. Both
// corners stay clear of the chain, which hangs from the top centre. The texts come from a RunStatus
// alone, so they are built and checked without OpenGL; painting needs only a QPainter. The notices'
// words come from RunNotices.

#include <QSize>
#include <QString>
#include <QStringList>

#include "run/run_status.h"

class QPainter;

namespace zv {

class StatusReadout {
public:
    // `magnification`: how many times their size the deflections are drawn.
    explicit StatusReadout(const RunStatus& status, int magnification = 1);

    // "Stopped", "Running", "Paused" or, for a run frozen at the time limit or by divergence,
    // "Frozen"; the run time as "12.34 s" (RunNotices::runTime, as the notices write it); while
    // running, the real-time factor as "1.00× real time"; a chosen speed other than real time as
    // "2× speed"; under any magnification but ×1, "deflections ×10"; while stopped, "F1: help".
    const QStringList& lines() const { return readout; }
    // The line of the real-time factor, "1.00× real time", as lines() shows it while running;
    // the help quotes it.
    static QString rateLine(float realTimeFactor);
    // What the user is told about the limit, divergence or slow motion: the run's own notice,
    // which it gives with each of those; empty if nothing.
    const QString& notice() const { return noticeText; }

    // Paints both boxes with the painter's font; `size` is the painted area in logical pixels,
    // `top` the first row below the time bar.
    void paint(QPainter& painter, QSize size, int top) const;

private:
    QStringList readout;
    QString noticeText;
};

}  // namespace zv
