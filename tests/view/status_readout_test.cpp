#include "view/status_readout.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

using zv::RunStatus;
using zv::StatusReadout;
using State = RunStatus::State;

// The canvas as the central widget places it in the smallest window, and the first row below its
// time bar (3 of the view's 130 units of height).
constexpr int WIDTH = 600;
constexpr int HEIGHT = 720;
constexpr int TOP = 17;

const QColor BACKGROUND(179, 128, 128);

RunStatus statusOf(State state, float time, float factor = 1.0f) {
    RunStatus s;
    s.state = state;
    s.time = time;
    s.realTimeFactor = factor;
    s.slowMotion = factor < 1.0f;
    return s;
}

// The readout painted over a plain background.
QImage painted(const StatusReadout& readout) {
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    image.fill(BACKGROUND);
    QPainter painter(&image);
    readout.paint(painter, image.size(), TOP);
    return image;
}

// True if no pixel of the rectangle differs from the background.
bool untouched(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != BACKGROUND) {
                return false;
            }
        }
    }
    return true;
}

class StatusReadoutTest : public QObject {
    Q_OBJECT

private slots:
    void linesTellStateTimeAndFactor_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<float>("time");
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("magnification");
        QTest::addColumn<QStringList>("lines");
        // Stopped, the user is setting up: the way to the help.
        QTest::addRow("stopped") << int(State::Stopped) << 0.0f << 1.0f << 1
                                 << QStringList{"Stopped", "0.00 s", "F1: help"};
        QTest::addRow("running in real time")
            << int(State::Running) << 12.344f << 1.0f << 1
            << QStringList{"Running", "12.34 s", "1.00\u00d7 real time"};
        QTest::addRow("running in slow motion")
            << int(State::Running) << 256.0f << 0.466f << 1
            << QStringList{"Running", "256.00 s", "0.47\u00d7 real time"};
        // Paused, the run time stands still: no factor to tell.
        QTest::addRow("paused") << int(State::Paused) << 3.5f << 1.0f << 1
                                << QStringList{"Paused", "3.50 s"};
        // A magnified picture says so, whatever the run does.
        QTest::addRow("stopped, deflections magnified")
            << int(State::Stopped) << 0.0f << 1.0f << 10
            << QStringList{"Stopped", "0.00 s", "deflections \u00d710", "F1: help"};
        QTest::addRow("running, deflections magnified")
            << int(State::Running) << 1.5f << 1.0f << 2
            << QStringList{"Running", "1.50 s", "1.00\u00d7 real time", "deflections \u00d72"};
        QTest::addRow("paused, deflections magnified")
            << int(State::Paused) << 3.5f << 1.0f << 20
            << QStringList{"Paused", "3.50 s", "deflections \u00d720"};
    }

    void linesTellStateTimeAndFactor() {
        QFETCH(int, state);
        QFETCH(float, time);
        QFETCH(float, factor);
        QFETCH(int, magnification);
        QFETCH(QStringList, lines);
        QCOMPARE(
            StatusReadout(statusOf(static_cast<State>(state), time, factor), magnification).lines(),
            lines);
    }

    // The record shown at a time reads "Replay" with that time, the run stopped or paused.
    void replayReadsReplayWithItsTime() {
        zv::RunStatus stopped = statusOf(State::Stopped, 1.9f, 1.0f);
        stopped.replay = true;
        QCOMPARE(StatusReadout(stopped, 1).lines(), (QStringList{"Replay", "1.90 s", "F1: help"}));
        zv::RunStatus paused = statusOf(State::Paused, 0.7f, 1.0f);
        paused.replay = true;
        QCOMPARE(StatusReadout(paused, 1).lines(), (QStringList{"Replay", "0.70 s"}));
    }

    void frozenRunReadsFrozenWithoutARate_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<bool>("diverged");
        QTest::addColumn<float>("time");
        QTest::addColumn<float>("factor");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("at the time limit") << int(State::Running) << true << false << 256.0f << 1.0f
                                           << QStringList{"Frozen", "256.00 s"};
        QTest::addRow("diverged") << int(State::Running) << false << true << 103.25f << 1.0f
                                  << QStringList{"Frozen", "103.25 s"};
        // The last rate measured, slow, says nothing of a run that no longer moves.
        QTest::addRow("at the time limit after slow motion")
            << int(State::Running) << true << false << 256.0f << 0.47f
            << QStringList{"Frozen", "256.00 s"};
        QTest::addRow("diverged, then paused underneath")
            << int(State::Paused) << false << true << 103.25f << 1.0f
            << QStringList{"Frozen", "103.25 s"};
        QTest::addRow("stopped: nothing frozen any more")
            << int(State::Stopped) << false << false << 0.0f << 1.0f
            << QStringList{"Stopped", "0.00 s", "F1: help"};
    }

    void frozenRunReadsFrozenWithoutARate() {
        QFETCH(int, state);
        QFETCH(bool, limit);
        QFETCH(bool, diverged);
        QFETCH(float, time);
        QFETCH(float, factor);
        QFETCH(QStringList, lines);
        RunStatus s = statusOf(static_cast<State>(state), time, factor);
        s.limitReached = limit;
        s.diverged = diverged;
        QCOMPARE(StatusReadout(s).lines(), lines);
    }

    void noticeInPlainWords_data() {
        QTest::addColumn<bool>("limit");
        QTest::addColumn<bool>("diverged");
        QTest::addColumn<bool>("slow");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");  // a part of the notice; empty: no notice
        QTest::addRow("nothing to tell") << false << false << false << ""
                                         << "";
        QTest::addRow("the canvas's own words stand")
            << true << false << false << "Limit reached at 256 s."
            << "Limit reached at 256 s.";
        QTest::addRow("the run's words before any other")
            << false << true << true << "The method diverged at 103 s."
            << "The method diverged at 103 s.";
    }

    void noticeInPlainWords() {
        QFETCH(bool, limit);
        QFETCH(bool, diverged);
        QFETCH(bool, slow);
        QFETCH(QString, given);
        QFETCH(QString, expected);
        RunStatus s = statusOf(State::Running, 1.0f);
        s.limitReached = limit;
        s.diverged = diverged;
        s.slowMotion = slow;
        s.notice = given;
        const QString notice = StatusReadout(s).notice();
        if (expected.isEmpty()) {
            QVERIFY2(notice.isEmpty(), qPrintable(notice));
        } else {
            QVERIFY2(notice.contains(expected, Qt::CaseInsensitive), qPrintable(notice));
        }
    }

    void paintingKeepsToTheLeftCorners_data() {
        QTest::addColumn<QString>("notice");
        QTest::addRow("no notice") << "";
        QTest::addRow("a long notice, wrapped")
            << QString("The method diverged: the chain is frozen at its last finite state. ")
                   .repeated(4);
    }

    // The readout in the top-left corner below the time bar, the notice in the bottom-left one,
    // light boxes both; the time bar and the middle, where the chain hangs, stay as they were.
    void paintingKeepsToTheLeftCorners() {
        QFETCH(QString, notice);
        RunStatus s = statusOf(State::Running, 12.34f);
        s.notice = notice;
        const QImage image = painted(StatusReadout(s));

        QVERIFY(image.pixelColor(12, TOP + 12).lightness() > 230);
        QVERIFY(untouched(image, QRect(0, 0, WIDTH, TOP)));
        // Two fifths of the width at most, past the left margin: the middle, where the chain
        // hangs, and the right side stay clear.
        QVERIFY(untouched(image, QRect(WIDTH * 5 / 12, 0, WIDTH * 7 / 12, HEIGHT)));
        const QColor corner = image.pixelColor(12, HEIGHT - 12);
        if (notice.isEmpty()) {
            QCOMPARE(corner, BACKGROUND);
        } else {
            QVERIFY(corner.lightness() > 230);
            // Wrapped onto several lines: the box reaches well above a single line's height.
            QVERIFY(image.pixelColor(12, HEIGHT - 80).lightness() > 230);
        }
    }
};

}  // namespace

QTEST_MAIN(StatusReadoutTest)
#include "status_readout_test.moc"
