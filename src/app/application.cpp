#include "app/application.h"

#include <algorithm>
#include <utility>

#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QThread>

#include "app/help_window.h"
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
    mainWindow.setMinimumSize(CentralWidget::MINIMUM_WIDTH, CentralWidget::MINIMUM_HEIGHT);
    mainWindow.setWindowTitle(QString::fromUtf8(PROGRAM_NAME));
    // A tall column: beside the central widget, not above or below it.
    analysisDock.setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    mainWindow.addDockWidget(Qt::RightDockWidgetArea, &analysisDock);
    analysisDock.hide();
    wireAnalysis();
    // No menu bar, so that the window keeps its layout: F1 is the way to the help and about.
    HelpWindow::installKey(mainWindow);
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
    // Floating, the dock leaves the window its room; docked again, it needs it.
    connect(&analysisDock, &QDockWidget::topLevelChanged, this, [this] { fitMinimumWidth(); });
}

void Application::keepCentralWidth(int centralWidthBefore) {
    if (!mainWindow.isVisible()) {
        return;
    }
    // Lay the window out now, so that the dock has its place and its width.
    mainWindow.layout()->activate();
    fitMinimumWidth();
    if (mainWindow.isMaximized() || mainWindow.isFullScreen()) {
        return;
    }
    // The layout never squeezes the central widget: the dock's room, not the central widget's
    // loss, tells how much wider the window must be.
    const QRect area = availableArea();
    const int wanted = centralWidthBefore + dockRoom(false);
    const int width = std::max(mainWindow.minimumWidth(), std::min(wanted, area.width()));
    if (width != mainWindow.width()) {
        mainWindow.resize(width, mainWindow.height());
    }
    // Grown past the screen's right edge: back inside, as far as its left edge allows.
    const int overshoot = mainWindow.geometry().right() - area.right();
    if (overshoot > 0) {
        const int shift = std::min(overshoot, mainWindow.geometry().left() - area.left());
        if (shift > 0) {
            mainWindow.move(mainWindow.x() - shift, mainWindow.y());
        }
    }
}

void Application::fitMinimumWidth() {
    const int docked = CentralWidget::MINIMUM_WIDTH + dockRoom(true);
    mainWindow.setMinimumWidth(
        std::max(CentralWidget::MINIMUM_WIDTH, std::min(docked, availableArea().width())));
}

int Application::dockRoom(bool least) const {
    if (analysisDock.isHidden() || analysisDock.isFloating()) {
        return 0;
    }
    const int separator =
        mainWindow.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &mainWindow);
    // Shown in a window without room for it, the dock is squeezed to its minimum; given the
    // room it asks for, it takes it.
    const int width =
        least ? std::max(analysisDock.minimumWidth(), analysisDock.minimumSizeHint().width())
              : std::max(analysisDock.width(), analysisDock.sizeHint().width());
    return width + separator;
}

QRect Application::availableArea() const {
    const QScreen* screen = mainWindow.screen();
    if (screen == nullptr) {
        return QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Where the window's inside may lie: the frame, if the window manager draws one, around it.
    const QRect inside = mainWindow.geometry();
    const QRect frame = mainWindow.frameGeometry();
    return screen->availableGeometry().adjusted(
        inside.left() - frame.left(), inside.top() - frame.top(), inside.right() - frame.right(),
        inside.bottom() - frame.bottom());
}

void Application::rethrowCaught() {
    if (caught) {
        std::rethrow_exception(std::exchange(caught, nullptr));
    }
}

}  // namespace zv
