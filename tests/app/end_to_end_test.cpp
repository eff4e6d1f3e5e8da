#include "app/application.h"

#include <cmath>

#include <QDoubleSpinBox>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "../view/canvas_peer.h"
#include "../view/frame_pixels.h"
#include "../view/gl_driver_pin.h"
#include "app/central_widget.h"
#include "panel/interface.h"
#include "run/run_notices.h"
#include "view/canvas.h"

// The whole program as a user runs it, on the real clock: shape the chain, Start, Pause, Start,
// Stop, judged by the frames the canvas paints.

namespace {

using zv::test::MoveWatch;

// The window at its minimum size gives a 600 by 720 canvas; the panel's first chain (3 segments
// of length 2) is drawn at 100 / 6 drawing units per metre, 130 drawing units down the canvas.
constexpr int CANVAS_WIDTH = 600;
constexpr int CANVAS_HEIGHT = 720;
constexpr double SCALE = 100.0 / 6.0;
constexpr double VIEW_WIDTH = 130.0 * CANVAS_WIDTH / CANVAS_HEIGHT;
// Generous bounds on waits for the picture to follow and for the run to move on.
constexpr int EVENT_TIMEOUT_MS = 30000;
constexpr int RUN_TIMEOUT_MS = 20000;
// The time bar is the 3-unit band below the top margin's top edge: its first pixel rows.
constexpr int TIME_BAR_ROWS = 15;

QPoint pixelOf(double x, double y) {
    return {static_cast<int>(std::lround((x * SCALE / VIEW_WIDTH + 0.5) * CANVAS_WIDTH)),
            static_cast<int>(std::lround((y * SCALE + 15.0) / 130.0 * CANVAS_HEIGHT))};
}

QMainWindow* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(w)) {
            return window;
        }
    }
    return nullptr;
}

QPushButton* button(const zv::Interface& panel, const QString& text) {
    for (QPushButton* b : panel.buttonWidget.findChildren<QPushButton*>()) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

QImage timeBar(const QImage& frame) {
    return frame.copy(0, 0, frame.width(), TIME_BAR_ROWS);
}
QImage chainArea(const QImage& frame) {
    return frame.copy(0, TIME_BAR_ROWS, frame.width(), frame.height() - TIME_BAR_ROWS);
}

// The canvas's bottom-left corner, where the notices go, clear of the chain in the middle.
QImage noticeCorner(const QImage& frame) {
    return frame.copy(0, frame.height() * 3 / 4, frame.width() / 4, frame.height() / 4);
}

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { zv::test::keepGlDriverLoaded(); }

    void dragStartPauseResumeStop() {
        QMainWindow* window = mainWindow();
        QVERIFY(window != nullptr);
        auto* canvas = window->findChild<zv::Canvas*>();
        auto* panel = window->findChild<zv::Interface*>();
        auto* central = window->findChild<zv::CentralWidget*>();
        QVERIFY(canvas != nullptr && panel != nullptr && central != nullptr);
        const zv::RunDriver& run = central->run();
        QPushButton* start = button(*panel, "Start");
        QPushButton* stop = button(*panel, "Stop");
        QPushButton* pause = button(*panel, "Pause");
        QVERIFY(start != nullptr && stop != nullptr && pause != nullptr);

        window->resize(900, 770);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE_WITH_TIMEOUT(canvas->size(), QSize(CANVAS_WIDTH, CANVAS_HEIGHT),
                                  EVENT_TIMEOUT_MS);
        MoveWatch watch;
        canvas->installEventFilter(&watch);
        // Pointer events go through Qt's input path to the main window, as the display server's
        // would, but synchronously: the real pointer may be over another test's window.
        QWindow* handle = window->windowHandle();
        const auto inWindow = [&](QPoint p) { return canvas->mapTo(window, p); };
        const auto moveTo = [&](QPoint p) {
            QTest::mouseMove(handle, inWindow(p));
            if (watch.last != p) {  // Qt drops a move to where it believes the pointer is
                QTest::mouseMove(handle, inWindow(p + QPoint(1, 0)));
                QTest::mouseMove(handle, inWindow(p));
            }
            return watch.last == p;
        };

        // Drag the bottom node (at (0, 6) m) a metre to the right.
        const QPoint bottom = pixelOf(0.0, 6.0);
        QVERIFY(moveTo(bottom));
        QCOMPARE(zv::CanvasPeer::hoverIndex(*canvas), 3);
        QTest::mousePress(handle, Qt::LeftButton, {}, inWindow(bottom));
        const QPoint dragged = pixelOf(1.0, 6.0);
        QVERIFY(moveTo(dragged));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, inWindow(dragged));
        const float setupDeflection = zv::CanvasPeer::setupPendulum(*canvas).deflection(3);
        QVERIFY(setupDeflection > 0.5f);
        QVERIFY(moveTo(pixelOf(-3.0, 1.0)));  // off the chain, so no highlight is drawn
        QTRY_VERIFY_WITH_TIMEOUT(zv::CanvasPeer::hoverIndex(*canvas) == 0, EVENT_TIMEOUT_MS);
        const QImage setup = canvas->grabFramebuffer();
        // The dragged node is drawn where the drag left it, in the nodes' blue.
        const zv::math::vector2<float> node = zv::CanvasPeer::setupPositions(*canvas)[3];
        const QColor drawn = setup.pixelColor(pixelOf(node.x, node.y));
        QVERIFY2(std::abs(drawn.red() - 51) <= 1 && std::abs(drawn.green() - 77) <= 1 &&
                     std::abs(drawn.blue() - 204) <= 1,
                 qPrintable(drawn.name()));

        // Start: the chain swings and the time bar moves.
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(run.running());
        QTRY_VERIFY_WITH_TIMEOUT(chainArea(canvas->grabFramebuffer()) != chainArea(setup),
                                 RUN_TIMEOUT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(timeBar(canvas->grabFramebuffer()) != timeBar(setup),
                                 RUN_TIMEOUT_MS);

        // Pause: both freeze.
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(run.running());
        const QImage paused = canvas->grabFramebuffer();
        QTest::qWait(500);  // well over ten frames of a moving chain
        QCOMPARE(canvas->grabFramebuffer(), paused);

        // Start again: the run goes on from the paused picture.
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(canvas->grabFramebuffer() != paused, RUN_TIMEOUT_MS);

        // Stop: the set-up chain again, with the time bar at zero.
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(!run.running());
        QTRY_COMPARE_WITH_TIMEOUT(canvas->grabFramebuffer(), setup, EVENT_TIMEOUT_MS);
        QCOMPARE(zv::CanvasPeer::setupPendulum(*canvas).deflection(3), setupDeflection);
    }

    // The first run of the defaults (the chain straight, the driver still) shows nothing moving:
    // the canvas's notice corner says so and what to do, running too, until a node is dragged
    // or the driver moves, and again once the chain is straightened.
    void stillChainSaysWhatToDo() {
        QMainWindow* window = mainWindow();
        QVERIFY(window != nullptr);
        auto* canvas = window->findChild<zv::Canvas*>();
        auto* panel = window->findChild<zv::Interface*>();
        auto* central = window->findChild<zv::CentralWidget*>();
        QVERIFY(canvas != nullptr && panel != nullptr && central != nullptr);
        const zv::RunDriver& run = central->run();
        QDoubleSpinBox* amplitude = nullptr;
        for (QDoubleSpinBox* box : panel->findChildren<QDoubleSpinBox*>()) {
            if (box->accessibleName() == "Amplitude") {
                amplitude = box;
            }
        }
        QVERIFY(amplitude != nullptr);
        // The defaults' chain, which the drag of the test before has left bent.
        canvas->straighten();
        window->resize(900, 770);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT((window->activateWindow(), window->isActiveWindow()),
                                 EVENT_TIMEOUT_MS);
        const QString hint = zv::RunNotices::stillChain();
        QCOMPARE(canvas->notice(), hint);
        const QImage withHint = noticeCorner(canvas->grabFramebuffer());

        // Started as it is, the run says why nothing moves; Pause and Stop keep saying it.
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        QVERIFY(run.running());
        QCOMPARE(canvas->notice(), hint);
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QVERIFY(!run.running());
        QCOMPARE(canvas->notice(), hint);

        amplitude->setValue(0.1);
        QCOMPARE(canvas->notice(), QString());
        amplitude->setValue(0);
        QCOMPARE(canvas->notice(), hint);

        // A dragged node clears the corner, on screen too; Home straightens the chain again.
        QWindow* handle = window->windowHandle();
        const auto inWindow = [&](QPoint p) { return canvas->mapTo(window, p); };
        const QPoint bottom = pixelOf(0.0, 6.0);
        QTest::mouseMove(handle, inWindow(bottom + QPoint(1, 0)));
        QTest::mouseMove(handle, inWindow(bottom));
        QTRY_COMPARE_WITH_TIMEOUT(zv::CanvasPeer::hoverIndex(*canvas), 3, EVENT_TIMEOUT_MS);
        QTest::mousePress(handle, Qt::LeftButton, {}, inWindow(bottom));
        QTest::mouseMove(handle, inWindow(pixelOf(0.5, 6.0)));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, inWindow(pixelOf(0.5, 6.0)));
        QVERIFY(zv::CanvasPeer::setupPendulum(*canvas).deflection(3) > 0.1f);
        QCOMPARE(canvas->notice(), QString());
        QVERIFY(noticeCorner(canvas->grabFramebuffer()) != withHint);
        canvas->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(canvas->hasFocus(), EVENT_TIMEOUT_MS);
        QTest::keyClick(canvas, Qt::Key_Home);
        QCOMPARE(canvas->notice(), hint);
        canvas->clearFocus();
        QTRY_COMPARE_WITH_TIMEOUT(noticeCorner(canvas->grabFramebuffer()), withHint,
                                  EVENT_TIMEOUT_MS);
    }
};

}  // namespace

int main(int argc, char** argv) {
    zv::Application app(argc, argv);
    EndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "end_to_end_test.moc"
