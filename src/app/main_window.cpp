#include "app/main_window.h"

#include <algorithm>

#include <QLayout>
#include <QScreen>
#include <QStyle>

#include "analysis_view/response_page.h"
#include "app/help_window.h"
#include "zv/version.h"

namespace zv {

MainWindow::MainWindow(RunDriver::Options options, QWidget* parent)
    : QMainWindow(parent),
      centralWidget(std::move(options)),
      analysisDock(centralWidget.run(), centralWidget.setupModel()) {
    setCentralWidget(&centralWidget);
    setMinimumSize(CentralWidget::MINIMUM_WIDTH, CentralWidget::MINIMUM_HEIGHT);
    setWindowTitle(QString::fromUtf8(PROGRAM_NAME));
    // A tall column: beside the central widget, not above or below it.
    analysisDock.setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    addDockWidget(Qt::RightDockWidgetArea, &analysisDock);
    analysisDock.hide();
    wireAnalysis();
    // No menu bar, so that the window keeps its layout: F1 is the way to the help and about.
    HelpWindow::installKey(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::wireAnalysis() {
    Interface& panel = centralWidget.controls();
    RunDriver& run = centralWidget.run();
    // Whether a run is active is the run's to say, whoever started or stopped it: the panel, the
    // canvas's own slots or keys. runChanged comes on the GUI thread (a freeze is queued there
    // first); the dock as the context queues it all the same if that ever changes.
    // The "Step" button too, offered while a step can move the run.
    Canvas& canvas = centralWidget.view();
    connect(&run, &RunDriver::runChanged, &analysisDock, [this, &run, &canvas] {
        analysisDock.setRunActive(run.running());
        analysisDock.responsePage().setStepEnabled(canvas.canStep());
    });
    // The speed that the keys [ and ] set, offered on the response page too.
    ResponsePage& responses = analysisDock.responsePage();
    connect(&responses, &ResponsePage::slowerAsked, &run, &RunDriver::slower);
    connect(&responses, &ResponsePage::fasterAsked, &run, &RunDriver::faster);
    connect(&run, &RunDriver::timeScaleChanged, &responses, &ResponsePage::showTimeScale);
    responses.showTimeScale(run.timeScale());
    // A frequency picked on the response plot goes in as if typed into the panel.
    connect(&responses, &ResponsePage::angFrequencyPicked, &panel, &Interface::setAngFrequency);
    // The instant a replay shows, on the energy chart and the motion plot.
    connect(&canvas, &Canvas::replayShown, &analysisDock, &AnalysisDock::markReplay);
    connect(&canvas, &Canvas::replayLeft, &analysisDock, &AnalysisDock::clearReplayMark);
    // Stepping a paused run, as the canvas's key . does.
    connect(&responses, &ResponsePage::stepAsked, &canvas, &Canvas::stepRun);
    connect(&panel, &Interface::analysisToggled, &analysisDock, [this](bool shown) {
        const int centralWidthBefore = centralWidget.width();
        if (analysisDock.isHidden() != shown) {
            // The dock came or went by itself: closed by its own button, or hidden for a moment
            // while Qt floats or docks it, which the width follows once it is done.
            if (!shown) {
                QMetaObject::invokeMethod(
                    this,
                    [this, centralWidthBefore] {
                        if (analysisDock.isHidden()) {
                            keepCentralWidth(centralWidthBefore);
                        }
                    },
                    Qt::QueuedConnection);
            }
            return;
        }
        if (shown && !analysisDock.isFloating() && !roomToDock()) {
            floatBesideWindow();
        }
        analysisDock.setVisible(shown);
        keepCentralWidth(centralWidthBefore);
    });
    // However the dock went (its close button too), the button follows.
    connect(&analysisDock, &AnalysisDock::shownChanged, &panel, &Interface::setAnalysisChecked);
    connect(&analysisDock, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating) {
            // The dock leaves the window its room, and the window keeps its width.
            fitMinimumWidth();
            return;
        }
        if (!roomToDock()) {
            // Dropped on a window that has no room beside the central widget: it would cover
            // the panel. Afloat again, once Qt has finished docking it.
            QMetaObject::invokeMethod(
                this, [this] { floatBesideWindow(); }, Qt::QueuedConnection);
            return;
        }
        // Afloat, the dock left the central widget the window's whole width: the window widens
        // by the dock's room instead of taking it from the canvas, once Qt has docked it.
        const int centralWidthBefore = width();
        QMetaObject::invokeMethod(
            this, [this, centralWidthBefore] { keepCentralWidth(centralWidthBefore); },
            Qt::QueuedConnection);
    });
}

bool MainWindow::roomToDock() const {
    return CentralWidget::MINIMUM_WIDTH + leastDockRoom() <= availableArea().width();
}

void MainWindow::floatBesideWindow() {
    const QRect area = screen() != nullptr ? screen()->availableGeometry() : QRect();
    analysisDock.setFloating(true);
    if (area.isEmpty()) {
        return;
    }
    QSize size = analysisDock.sizeHint().expandedTo(analysisDock.minimumSizeHint());
    size.setHeight(std::max(size.height(), height()));
    size = size.boundedTo(area.size());
    QRect frame = frameGeometry();
    QPoint at;
    if (frame.right() + size.width() <= area.right()) {
        at = QPoint(frame.right() + 1, frame.top());
    } else if (frame.left() - size.width() >= area.left()) {
        at = QPoint(frame.left() - size.width(), frame.top());
    } else {
        // Nowhere beside the window: the window at the screen's right edge, the view at its left
        // edge below the button bar where the screen's height allows, over the canvas's left
        // part, clear of the panel and of the chain, which hangs in the canvas's middle.
        if (!isMaximized() && !isFullScreen()) {
            move(x() + area.right() - frame.right(), y());
        }
        const int canvasTop = centralWidget.view().mapToGlobal(QPoint(0, 0)).y();
        size.setHeight(std::min(size.height(), area.bottom() + 1 - canvasTop));
        at = QPoint(area.left(), canvasTop);
    }
    // Never taller than the screen leaves, though no shorter than the view's least height.
    size = size.expandedTo(analysisDock.minimumSizeHint());
    at.setY(
        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    analysisDock.setGeometry(QRect(at, size));
}

void MainWindow::keepCentralWidth(int centralWidthBefore) {
    if (!isVisible()) {
        return;
    }
    // Lay the window out now, so that the dock has its place and its width.
    layout()->activate();
    fitMinimumWidth();
    if (isMaximized() || isFullScreen()) {
        return;
    }
    // The layout never squeezes the central widget: the dock's room, not the central widget's
    // loss, tells how much wider the window must be.
    const QRect area = availableArea();
    const int room = dockRoom(false);
    const int wanted = centralWidthBefore + room;
    const int newWidth = std::max(minimumWidth(), std::min(wanted, area.width()));
    if (newWidth != width()) {
        resize(newWidth, height());
    }
    // The layout would give the dock its former width, which a dock docked again had afloat:
    // the dock takes the room counted here, and the central widget the rest.
    if (room > 0) {
        resizeDocks({&analysisDock}, {room - separatorWidth()}, Qt::Horizontal);
        layout()->activate();
    }
    // Grown past the screen's right edge: back inside, as far as its left edge allows.
    const int overshoot = geometry().right() - area.right();
    if (overshoot > 0) {
        const int shift = std::min(overshoot, geometry().left() - area.left());
        if (shift > 0) {
            move(x() - shift, y());
        }
    }
}

void MainWindow::fitMinimumWidth() {
    const int docked = CentralWidget::MINIMUM_WIDTH + dockRoom(true);
    setMinimumWidth(
        std::max(CentralWidget::MINIMUM_WIDTH, std::min(docked, availableArea().width())));
}

int MainWindow::dockRoom(bool least) const {
    if (analysisDock.isHidden() || analysisDock.isFloating()) {
        return 0;
    }
    // Shown in a window without room for it, the dock is squeezed to its minimum; given the
    // room it asks for, it takes it.
    return least
               ? leastDockRoom()
               : std::max(analysisDock.width(), analysisDock.sizeHint().width()) + separatorWidth();
}

int MainWindow::leastDockRoom() const {
    return std::max(analysisDock.minimumWidth(), analysisDock.minimumSizeHint().width()) +
           separatorWidth();
}

int MainWindow::separatorWidth() const {
    return style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
}

QRect MainWindow::availableArea() const {
    const QScreen* windowScreen = screen();
    if (windowScreen == nullptr) {
        return QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Where the window's inside may lie: the frame, if the window manager draws one, around it.
    const QRect inside = geometry();
    const QRect frame = frameGeometry();
    return windowScreen->availableGeometry().adjusted(
        inside.left() - frame.left(), inside.top() - frame.top(), inside.right() - frame.right(),
        inside.bottom() - frame.bottom());
}

}  // namespace zv
