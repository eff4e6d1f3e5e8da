#include "app/main_window.h"

#include <algorithm>

#include <QLayout>
#include <QScreen>
#include <QStyle>

#include "analysis_view/response_page.h"
#include "app/help_window.h"
#include "zv/version.h"

namespace zv {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      analysisDock(centralWidget.view(), centralWidget.controls().segmentCount(),
                   centralWidget.controls().segmentLength()) {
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
    Canvas& canvas = centralWidget.view();
    analysisDock.responsePage().follow(panel);
    connect(&panel, &Interface::segmentCountChanged, &analysisDock, &AnalysisDock::setSegmentCount);
    connect(&panel, &Interface::segmentLengthChanged, &analysisDock,
            &AnalysisDock::setSegmentLength);
    // Whether a run is active is the run's to say, whoever started or stopped it: the panel, the
    // canvas's own slots or keys. runChanged comes on the GUI thread (a freeze is queued there
    // first); the dock as the context queues it all the same if that ever changes.
    // The "Step" button too, offered while a step can move the run.
    connect(&canvas.driver(), &RunDriver::runChanged, &analysisDock, [this, &canvas] {
        analysisDock.setRunActive(canvas.running());
        analysisDock.responsePage().setStepEnabled(canvas.canStep());
    });
    // The speed that the keys [ and ] set, offered on the response page too.
    ResponsePage& responses = analysisDock.responsePage();
    connect(&responses, &ResponsePage::slowerAsked, &canvas, &Canvas::slowerRun);
    connect(&responses, &ResponsePage::fasterAsked, &canvas, &Canvas::fasterRun);
    connect(&canvas, &Canvas::timeScaleChanged, &responses, &ResponsePage::showTimeScale);
    // The instant a replay shows, on the energy chart and the motion plot.
    connect(&canvas, &Canvas::replayShown, &analysisDock, &AnalysisDock::markReplay);
    connect(&canvas, &Canvas::replayLeft, &analysisDock, &AnalysisDock::clearReplayMark);
    // Stepping a paused run, as the canvas's key . does.
    connect(&responses, &ResponsePage::stepAsked, &canvas, &Canvas::stepRun);
    responses.showTimeScale(canvas.driver().timeScale());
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
    const int wanted = centralWidthBefore + dockRoom(false);
    const int newWidth = std::max(minimumWidth(), std::min(wanted, area.width()));
    if (newWidth != width()) {
        resize(newWidth, height());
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
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    // Shown in a window without room for it, the dock is squeezed to its minimum; given the
    // room it asks for, it takes it.
    const int width =
        least ? std::max(analysisDock.minimumWidth(), analysisDock.minimumSizeHint().width())
              : std::max(analysisDock.width(), analysisDock.sizeHint().width());
    return width + separator;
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
