#include "view/status_readout.h"

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include "run/run_notices.h"

namespace zv {

namespace {

constexpr int MARGIN = 8;                    // from the widget's edges, pixels
constexpr int PADDING = 6;                   // between a box and its text
constexpr int MIN_NOTICE = 200;              // narrowest notice box, pixels
const QColor BOX_COLOR(255, 255, 255, 230);  // light and nearly opaque: readable over the chain

QString stateText(const RunStatus& status) {
    if (status.replay) {
        //: The readout's state line: the last run's record is being shown.
        return QCoreApplication::translate("zv::StatusReadout", "Replay");
    }
    // Nothing moves in a frozen run, going or paused underneath.
    if (status.state != RunStatus::State::Stopped && (status.limitReached || status.diverged)) {
        //: The readout's state line: the run reached its time limit or diverged and can no
        //: longer move.
        return QCoreApplication::translate("zv::StatusReadout", "Frozen");
    }
    switch (status.state) {
        case RunStatus::State::Running:
            //: The readout's state line: the run goes.
            return QCoreApplication::translate("zv::StatusReadout", "Running");
        case RunStatus::State::Paused:
            //: The readout's state line: the run is held.
            return QCoreApplication::translate("zv::StatusReadout", "Paused");
        case RunStatus::State::Stopped:
            break;
    }
    //: The readout's state line: no run is active.
    return QCoreApplication::translate("zv::StatusReadout", "Stopped");
}

void paintBox(QPainter& painter, const QRect& box, const QString& text, int flags) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(BOX_COLOR);
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(PADDING, PADDING, -PADDING, -PADDING), flags, text);
}

}  // namespace

StatusReadout::StatusReadout(const RunStatus& status, int magnification) {
    const bool frozen = status.limitReached || status.diverged;
    readout << stateText(status);
    //: The run time; %1 the seconds as "12.34", s the unit symbol.
    readout << QCoreApplication::translate("zv::StatusReadout", "%1 s")
                   .arg(RunNotices::runTime(static_cast<double>(status.time)));
    // A frozen run has no rate: its time stands still.
    if (status.state == RunStatus::State::Running && !frozen) {
        readout << rateLine(status.realTimeFactor);
    }
    // The chosen speed, unless it is real time; a setting, so shown while stopped too.
    const QString speed = RunNotices::speed(status.timeScale);
    if (!speed.isEmpty()) {
        readout << speed;
    }
    // A magnified picture must never pass for the true one.
    if (magnification != 1) {
        //: The deflections are drawn %1 times their true size.
        readout << QCoreApplication::translate("zv::StatusReadout", "deflections \u00d7%1")
                       .arg(magnification);
    }
    // Where to learn the rest, while the user is setting up rather than watching.
    if (status.state == RunStatus::State::Stopped) {
        //: The key F1 opens the help.
        readout << QCoreApplication::translate("zv::StatusReadout", "F1: help");
    }
    noticeText = status.notice;
}

QString StatusReadout::rateLine(float realTimeFactor) {
    //: The real-time factor: %1 simulated seconds per wall-clock second, as "1.00".
    return QCoreApplication::translate("zv::StatusReadout", "%1\u00d7 real time")
        .arg(static_cast<double>(realTimeFactor), 0, 'f', 2);
}

void StatusReadout::paint(QPainter& painter, QSize size, int top) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = painter.fontMetrics();

    const QString text = readout.join(QLatin1Char('\n'));
    const QRect lineBounds = metrics.boundingRect(QRect(0, 0, size.width(), size.height()),
                                                  Qt::AlignLeft | Qt::AlignTop, text);
    paintBox(painter,
             QRect(MARGIN, top + MARGIN, lineBounds.width() + 2 * PADDING,
                   lineBounds.height() + 2 * PADDING),
             text, Qt::AlignLeft | Qt::AlignTop);

    if (!noticeText.isEmpty()) {
        // At most about two fifths of the width: the chain hangs in the middle.
        const int boxWidth =
            std::min(size.width() - 2 * MARGIN, std::max(size.width() * 2 / 5, MIN_NOTICE));
        const QRect noticeBounds = metrics.boundingRect(
            QRect(0, 0, boxWidth - 2 * PADDING, size.height()), Qt::TextWordWrap, noticeText);
        const int boxHeight = noticeBounds.height() + 2 * PADDING;
        paintBox(painter, QRect(MARGIN, size.height() - MARGIN - boxHeight, boxWidth, boxHeight),
                 noticeText, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop);
    }
    painter.restore();
}

}  // namespace zv
