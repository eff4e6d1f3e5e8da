#include "app/application.h"

#include <utility>

#include <QLayout>
#include <QThread>

#include "desktop/app_icon.h"
#include "view/rethrow_on_gui_thread.h"
#include "zv/version.h"

namespace zv {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv),
      analysisDock(centralWidget.view(), centralWidget.controls().segmentCount(),
                   centralWidget.controls().segmentLength()) {
    setApplicationVersion(QString::fromUtf8(VERSION));
    // Task switchers match the window to its desktop entry, and so to the entry's name and icon.
    setDesktopFileName(QString::fromUtf8(APP_ID));
    setWindowIcon(appIcon());
    mainWindow.setCentralWidget(&centralWidget);
    mainWindow.setMinimumSize(900, 770);
    mainWindow.setWindowTitle(QString::fromUtf8(PROGRAM_NAME));
    mainWindow.addDockWidget(Qt::RightDockWidgetArea, &analysisDock);
    analysisDock.hide();
    wireAnalysis();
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

void Application::wireAnalysis() {
    Interface& panel = centralWidget.controls();
    connect(&panel, &Interface::segmentCountChanged, &analysisDock, &AnalysisDock::setSegmentCount);
    connect(&panel, &Interface::segmentLengthChanged, &analysisDock,
            &AnalysisDock::setSegmentLength);
    connect(&panel, &Interface::start, &analysisDock, [this] { analysisDock.setRunActive(true); });
    connect(&panel, &Interface::stop, &analysisDock, [this] { analysisDock.setRunActive(false); });
    connect(&panel, &Interface::analysisToggled, &analysisDock, [this](bool shown) {
        const int centralWidthBefore = centralWidget.width();
        analysisDock.setVisible(shown);
        keepCentralWidth(centralWidthBefore);
    });
    // However the dock went (its close button too), the button follows.
    connect(&analysisDock, &AnalysisDock::shownChanged, &panel, &Interface::setAnalysisChecked);
}

void Application::keepCentralWidth(int centralWidthBefore) {
    if (!mainWindow.isVisible() || mainWindow.isMaximized() || mainWindow.isFullScreen()) {
        return;
    }
    // Lay the window out now, so that the central widget has its new width.
    mainWindow.layout()->activate();
    const int lost = centralWidthBefore - centralWidget.width();
    if (lost != 0) {
        mainWindow.resize(mainWindow.width() + lost, mainWindow.height());
    }
}

void Application::rethrowCaught() {
    if (caught) {
        std::rethrow_exception(std::exchange(caught, nullptr));
    }
}

}  // namespace zv
