#include "app/application.h"

#include <utility>

#include <QThread>

namespace zv {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    mainWindow.setCentralWidget(&centralWidget);
    mainWindow.setMinimumSize(900, 770);
    mainWindow.setWindowTitle(QStringLiteral("Chain Pendulum"));
    mainWindow.show();
}

Application::~Application() = default;

int Application::run() {
    // An event handler may already have thrown while the window was being built.
    rethrowCaught();
    const int status = exec();
    rethrowCaught();
    return status;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (QThread::currentThread() != thread()) {
            // Hand it to the GUI thread, whose notify() catches it again.
            QMetaObject::invokeMethod(
                this, [e = std::current_exception()] { std::rethrow_exception(e); },
                Qt::QueuedConnection);
        } else if (!caught) {
            caught = std::current_exception();
            // Ends every running event loop; if none runs yet, run() throws before starting one.
            exit(1);
        }
        return true;
    }
}

void Application::rethrowCaught() {
    if (caught) {
        std::rethrow_exception(std::exchange(caught, nullptr));
    }
}

}  // namespace zv
