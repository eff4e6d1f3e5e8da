// The program's real entry with a fault planted on the GUI thread, chosen by the first argument.
// entry_test starts it as a process and reads its standard error and exit status.

#include <stdexcept>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "../view/gl_driver_pin.h"
#include "app/application.h"
#include "app/entry.h"

namespace {

const char* const MESSAGE = "Queue::pop(): Popping an empty container.";

// Throws from its event handler.
class ThrowingObject : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error(MESSAGE); }
};

// A worker thread whose own event loop runs a throwing timer; joined before the application ends.
void plantInWorkerThread(zv::Application& app) {
    auto* thread = new QThread(&app);
    auto* timer = new QTimer;  // lives in the thread; deleted once the thread has finished
    timer->setSingleShot(true);
    timer->setInterval(10);
    timer->moveToThread(thread);
    QObject::connect(timer, &QTimer::timeout, timer, [] { throw std::runtime_error(MESSAGE); });
    QObject::connect(thread, &QThread::started, timer, qOverload<>(&QTimer::start));
    QObject::connect(&app, &QCoreApplication::aboutToQuit, thread, [thread, timer] {
        thread->quit();
        thread->wait();
        delete timer;
    });
    thread->start();
}

void plant(const std::string& mode, zv::Application& app) {
    if (mode == "timer-std") {
        QTimer::singleShot(10, &app, [] { throw std::runtime_error(MESSAGE); });
    } else if (mode == "timer-int") {
        QTimer::singleShot(10, &app, [] { throw 42; });
    } else if (mode == "queued-std") {
        QMetaObject::invokeMethod(
            &app, [] { throw std::runtime_error(MESSAGE); }, Qt::QueuedConnection);
    } else if (mode == "thread-std") {
        plantInWorkerThread(app);
    } else if (mode == "set-up-event-std") {
        // Delivered at once, before any event loop runs.
        ThrowingObject receiver;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
    } else if (mode == "set-up-std") {
        throw std::runtime_error(MESSAGE);
    } else if (mode == "set-up-int") {
        throw 42;
    } else {
        // As the user does: closing the last window ends the program.
        QTimer::singleShot(10, &app, [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                window->close();
            }
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    return zv::runEntry(argc, argv, [&mode](zv::Application& app) {
        zv::test::keepGlDriverLoaded();  // loaded once the window is shown
        plant(mode, app);
    });
}
