// The program's real entry with a failing update tick: the run clock is turned back once the
// run has reached 2 s, so the solution refuses the earlier time on the updater thread.
// The probe moves the run clock itself, 100 ms every 10 ms, so that the run goes on however
// slowly it is integrated: a tick that runs out of time moves the run's start on, and a clock
// that stood still would then never show the time the probe waits for.
// canvas_fault_test starts it as a process and reads its standard error and exit status.

#include <memory>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/application.h"
#include "app/entry.h"
#include "canvas_peer.h"
#include "gl_driver_pin.h"
#include "manual_clock.h"

namespace {

zv::Canvas* findCanvas() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* canvas = window->findChild<zv::Canvas*>()) {
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    return zv::runEntry(argc, argv, [](zv::Application& app) {
        zv::test::keepGlDriverLoaded();
        zv::Canvas* canvas = findCanvas();
        auto owned = std::make_unique<zv::test::ManualClock>();
        zv::test::ManualClock* clock = owned.get();
        canvas->setClock(std::move(owned));
        canvas->start();
        auto* poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, &app, [canvas, clock, poll] {
            if (zv::CanvasPeer::displayTime(*canvas) >= 2.0f) {
                poll->stop();
                clock->advance(-1000);
                return;
            }
            clock->advance(100);
        });
        poll->start(10);
    });
}
