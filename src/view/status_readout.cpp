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
        return QCoreApplication::translate("StatusReadout", "Replay");
    }
    // Nothing moves in a frozen run, going or paused underneath.
    if (status.state != RunStatus::State::Stopped && (status.limitReached || status.diverged)) {
        return QStringLiteral("Frozen");
    }
    switch (status.state) {
        case RunStatus::State::Running:
            return QStringLiteral("Running");
        case RunStatus::State::Paused:
            return QStringLiteral("Paused");
        case RunStatus::State::Stopped:
            break;
    }
    return QStringLiteral("Stopped");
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
    readout << QStringLiteral("%1 s").arg(RunNotices::runTime(static_cast<double>(status.time)));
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
        readout << QStringLiteral("deflections \u00d7%1").arg(magnification);
    }
    // Where to learn the rest, while the user is setting up rather than watching.
    if (status.state == RunStatus::State::Stopped) {
        readout << QStringLiteral("F1: help");
    }
    noticeText = status.notice;
}

QString StatusReadout::rateLine(float realTimeFactor) {
    return QStringLiteral("%1\u00d7 real time").arg(static_cast<double>(realTimeFactor), 0, 'f', 2);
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
