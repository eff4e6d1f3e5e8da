#include "app/application.h"

#include <utility>

#include <QLocale>
#include <QThread>

#include "app/ui_language.h"
#include "desktop/app_icon.h"
#include "run/rethrow_on_gui_thread.h"
#include "zv/version.h"

namespace zv {

// QLocale::system() reads the user's languages from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
Application::Application(int& argc, char** argv, RunDriver::Options options)
    : QApplication(argc, argv),
      uiLanguage(
          installTranslations(QLocale::system().uiLanguages(), programTranslator, qtTranslator)),
      mainWindow(std::move(options)) {
    setApplicationVersion(QString::fromUtf8(VERSION));
    // Task switchers match the window to its desktop entry, and so to the entry's name and icon.
    setDesktopFileName(QString::fromUtf8(APP_ID));
    setWindowIcon(appIcon());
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
    std::exception_ptr onWorker;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (QThread::currentThread() != thread()) {
            onWorker = std::current_exception();
        } else if (!caught) {
            caught = std::current_exception();
            // Ends every running event loop; if none runs yet, run() throws before starting one.
            exit(1);
        }
    }
    // Out of the catch block, so that this thread keeps no reference: the GUI thread's notify()
    // catches it again.
    if (onWorker) {
        rethrowOnGuiThread(std::move(onWorker));
    }
    return true;
}

void Application::rethrowCaught() {
    if (caught) {
        std::rethrow_exception(std::exchange(caught, nullptr));
    }
}

}  // namespace zv
