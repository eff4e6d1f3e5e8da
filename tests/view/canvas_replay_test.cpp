#include "view/canvas.h"

#include <chrono>
#include <vector>

#include <QApplication>
#include <QSlider>
#include <QWindow>
#include <QtTest>

#include "canvas_peer.h"
#include "gl_driver_pin.h"
#include "support/canvas_rig.h"

namespace {

using zv::Canvas;
using zv::CanvasPeer;
using namespace zv::test;

// A canvas with a driven chain, shown and active so that the window's keys reach it, on a clock
// the test moves, each tick reaching the time it asks for.
struct Rig : CanvasRig {
    Rig() : CanvasRig(std::chrono::milliseconds(30000)) {
        setUp(canvas, CHAIN);
        canvas.show();
    }
    bool activate() {
        canvas.activateWindow();
        return QTest::qWaitForWindowActive(&canvas);
    }
    void key(Qt::Key k) { QTest::keyClick(canvas.windowHandle(), k); }
    std::vector<float> shownDeflections() {
        const zv::Pendulum p = CanvasPeer::currentPendulum(canvas);
        std::vector<float> out;
        for (unsigned int i = 0; i < p.weightCnt(); ++i) {
            out.push_back(p.deflection(static_cast<int>(i)));
        }
        return out;
    }
};

class CanvasReplayTest : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { keepGlDriverLoaded(); }

    void keysAndSliderScrubTheLastRun_data() {
        QTest::addColumn<bool>("paused");  // else stopped
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("sliderMs");  // moved to after the keys, or -1
        QTest::addColumn<int>("frameMs");   // the recorded frame shown then
        QTest::addRow(", after Stop: the frame before the last")
            << false << QList<int>{','} << -1 << 1900;
        QTest::addRow(", , .") << false << QList<int>{',', ',', '.'} << -1 << 1900;
        QTest::addRow("back past the start stays there")
            << false << QList<int>(30, ',') << -1 << 100;
        QTest::addRow("on past the end stays there")
            << false << QList<int>{',', '.', '.', '.'} << -1 << 2000;
        QTest::addRow("the slider") << false << QList<int>{} << 1250 << 1200;
        QTest::addRow("while paused") << true << QList<int>{',', ','} << -1 << 1800;
        QTest::addRow("paused, slider then .") << true << QList<int>{} << 700 << 700;
    }

    // After Stop or while paused, , . and the slider along the bottom edge show the recorded
    // frames, clamped to the record; the readout says so. Start leaves the replay and starts
    // from the set-up (or resumes the paused run) as always.
    void keysAndSliderScrubTheLastRun() {
        QFETCH(bool, paused);
        QFETCH(QList<int>, keys);
        QFETCH(int, sliderMs);
        QFETCH(int, frameMs);
        Rig rig;
        QVERIFY(rig.activate());
        QVERIFY(!rig.canvas.replaySlider()->isVisible());
        rig.canvas.start();
        std::vector<std::vector<float>> frames;  // at 100 ms, 200 ms, … 2000 ms
        for (int ms = 100; ms <= 2000; ms += 100) {
            rig.tickAt(ms);
            frames.push_back(rig.shownDeflections());
        }
        QVERIFY(!rig.canvas.replaySlider()->isVisible());
        if (paused) {
            rig.canvas.pause();
        } else {
            rig.canvas.stop();
        }
        QVERIFY(rig.canvas.replaySlider()->isVisible());
        QVERIFY(!rig.canvas.replaying());
        for (const int k : keys) {
            rig.key(static_cast<Qt::Key>(k));
        }
        if (sliderMs >= 0) {
            QSlider* slider = rig.canvas.replaySlider();
            slider->setSliderPosition(sliderMs);
            slider->triggerAction(QAbstractSlider::SliderMove);
        }
        QVERIFY(rig.canvas.replaying());
        // Recorded as the run's single-precision times.
        QCOMPARE(static_cast<float>(rig.canvas.replayTime()),
                 static_cast<float>(frameMs) / 1000.0f);
        const std::vector<float> expected = frames[static_cast<std::size_t>(frameMs / 100 - 1)];
        QCOMPARE(CanvasPeer::replayDeflections(rig.canvas), expected);
        // The set-up stays as it was.
        QCOMPARE(deflectionsOf(CanvasPeer::setupPendulum(rig.canvas)), CHAIN.deflections);

        rig.canvas.start();
        QVERIFY(!rig.canvas.replaying());
        QVERIFY(!rig.canvas.replaySlider()->isVisible());
        rig.tick();
        QCOMPARE(rig.time(), paused ? 2.0f : 0.0f);
        rig.canvas.stop();
    }

    void replayIgnoresTheMouse_data() {
        QTest::addColumn<bool>("replayed");
        QTest::addRow("stopped, no replay: the drag edits the set-up") << false;
        QTest::addRow("replay shown: the drag changes nothing") << true;
    }

    // While the record is shown the mouse edits nothing: a drag of the set-up's bottom node after
    // Stop moves it, the same drag with a replay shown leaves the set-up and the replay as they
    // were.
    void replayIgnoresTheMouse() {
        QFETCH(bool, replayed);
        Rig rig;
        QVERIFY(rig.activate());
        QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
        rig.canvas.start();
        rig.tickAt(500);
        rig.tickAt(1000);
        rig.canvas.stop();
        if (replayed) {
            rig.key(Qt::Key_Comma);
            QVERIFY(rig.canvas.replaying());
        }
        const double replayAt = rig.canvas.replayTime();
        const std::vector<float> before = deflectionsOf(CanvasPeer::setupPendulum(rig.canvas));
        const auto bottom = CanvasPeer::setupPositions(rig.canvas).back();
        const float s = CanvasPeer::scale(rig.canvas);
        const QPoint press = toPixel(bottom.x * s, bottom.y * s);
        const QPoint to = press + QPoint(40, 0);
        QWindow* window = rig.canvas.windowHandle();
        QTest::mouseMove(window, press + QPoint(1, 0));
        QTest::mouseMove(window, press);
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        const std::vector<float> after = deflectionsOf(CanvasPeer::setupPendulum(rig.canvas));
        if (replayed) {
            QCOMPARE(after, before);
            QCOMPARE(CanvasPeer::hoverIndex(rig.canvas), 0);
            QCOMPARE(CanvasPeer::holdIndex(rig.canvas), 0);
            QVERIFY(rig.canvas.replaying());
            QCOMPARE(rig.canvas.replayTime(), replayAt);
        } else {
            QVERIFY(after != before);
        }
    }
};

}  // namespace

QTEST_MAIN(CanvasReplayTest)
#include "canvas_replay_test.moc"
