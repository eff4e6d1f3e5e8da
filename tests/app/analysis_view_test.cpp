#include "analysis_view/analysis_dock.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>

#include "../view/canvas_peer.h"
#include "../view/frame_pixels.h"
#include "../view/gl_driver_pin.h"
#include "analysis/energy_balance.h"
#include "analysis/normal_modes.h"
#include "analysis_view/analysis_text.h"
#include "analysis_view/energy_chart.h"
#include "analysis_view/mode_bars.h"
#include "analysis_view/motion_chart.h"
#include "analysis_view/response_chart.h"
#include "analysis_view/response_page.h"
#include "analysis_view/time_marker.h"
#include "app/application.h"
#include "app/central_widget.h"
#include "numerics/chain_resonances.h"
#include "panel/interface.h"
#include "run/run_notices.h"
#include "support/analysis_pages.h"
#include "support/cut_texts.h"
#include "support/main_window_parts.h"
#include "support/manual_clock.h"
#include "view/canvas.h"
#include "view/canvas_menu.h"
#include "view/status_readout.h"

// The analysis view in the program's own window, driven as a user drives it: F2 and the
// "Analysis" button, the modes list beside the panel's resonance presets, "Excite mode k" and a
// run of the pure mode.

namespace {

// A generous bound on waits for the display and for the updater's ticks, which other suites
// share and the sanitizer builds slow down.
constexpr int TIMEOUT_MS = 30000;
// Share of the run's energy that an excited mode keeps: the mode's shape is set in float, whose
// rounding puts about 1e-14 of the energy into the other modes, and RK4 in double at 2^-9 s
// couples nothing; 99 % leaves room for the chain's lean of up to 17°, which the equations
// treat as small.
constexpr double KEPT_SHARE = 0.99;
constexpr int RUN_SECONDS = 20;
constexpr int CLOCK_STEP_MS = 500;
// More than the window's tab stops: the bar, the panel's inputs, the canvas and the view's.
constexpr int TAB_STOPS_AT_MOST = 60;
// The motion's measure against the resonance it is driven at: its period from crossings over
// three whole periods of samples at 10 per second agrees far closer (a few 1e-4), and three
// significant digits shown round by at most 0.25 %.
constexpr double MEASURED_OMEGA = 0.01;
// Degrees off a quarter period behind: the panel's frequency has two decimals, 2.21 rad/s for a
// resonance of 2.2147, which at viscosity 1 turns the exact lag by 2.7°.
constexpr double MEASURED_PHASE = 5;

struct Window : zv::test::MainWindowParts {
    QPushButton* analysisButton = nullptr;

    static Window find() {
        Window w{MainWindowParts::find()};
        if (w.panel != nullptr) {
            w.analysisButton = w.button("Analysis");
        }
        return w;
    }

    bool complete() const { return main && canvas && run && panel && dock && analysisButton; }

    QPushButton* button(const QString& text) const {
        for (QPushButton* b : panel->buttonWidget.findChildren<QPushButton*>()) {
            if (b->text() == text) {
                return b;
            }
        }
        return nullptr;
    }

    // The panel's inputs, told apart by what they offer.
    QSpinBox* segmentCount() const {
        for (QSpinBox* box : panel->findChildren<QSpinBox*>()) {
            if (box->maximum() == zv::Interface::MAX_SEGMENT_COUNT) {
                return box;
            }
        }
        return nullptr;
    }
    QDoubleSpinBox* doubleBox(double maximum) const {
        for (QDoubleSpinBox* box : panel->findChildren<QDoubleSpinBox*>()) {
            if (box->maximum() == maximum) {
                return box;
            }
        }
        return nullptr;
    }
    QComboBox* comboWith(const QString& entry) const {
        for (QComboBox* box : panel->findChildren<QComboBox*>()) {
            if (box->findText(entry) >= 0) {
                return box;
            }
        }
        return nullptr;
    }
    void choose(const QString& entry) const {
        QComboBox* box = comboWith(entry);
        box->setCurrentIndex(box->findText(entry));
    }

    QDoubleSpinBox* doubleBoxNamed(const QString& name) const {
        for (QDoubleSpinBox* box : panel->findChildren<QDoubleSpinBox*>()) {
            if (box->accessibleName() == name) {
                return box;
            }
        }
        return nullptr;
    }
    QSpinBox* stepBox() const {
        for (QSpinBox* box : panel->findChildren<QSpinBox*>()) {
            if (box->maximum() == zv::Interface::MAX_STEP_EXP) {
                return box;
            }
        }
        return nullptr;
    }

    QListWidget* modeList() const { return dock->findChild<QListWidget*>(); }
    QPushButton* exciteButton() const {
        for (QPushButton* b : dock->findChildren<QPushButton*>()) {
            if (b->accessibleName() == "Excite mode") {
                return b;
            }
        }
        return nullptr;
    }
};

zv::RunAnalysis::Snapshot latest(const zv::AnalysisDock& dock) {
    zv::RunAnalysis::Snapshot s;
    dock.runAnalysis().snapshot(s);
    return s;
}

// F2 is a window shortcut, which answers only in the active window. Other suites' windows on the
// shared display may take the activation: ask again until it holds.
void pressF2(const Window& w) {
    QTRY_VERIFY_WITH_TIMEOUT((w.main->activateWindow(), w.main->isActiveWindow()), 30000);
    QTest::keyClick(w.main->windowHandle(), Qt::Key_F2);
}

// The parts of the dock or of one of its pages, told apart by their accessible names (the pages
// share some, such as "Cancel").
template <typename T = QWidget>
T* partNamed(const QWidget& scope, const QString& name) {
    for (QWidget* part : scope.findChildren<QWidget*>()) {
        if (part->accessibleName() == name) {
            return dynamic_cast<T*>(part);
        }
    }
    return nullptr;
}

// Presses Tab on the focused widget, as the user does, until `target` has the focus; false if it
// is not reached within a round of every tab stop.
bool tabTo(const QWidget* target) {
    for (int i = 0; i < TAB_STOPS_AT_MOST && QApplication::focusWidget() != target; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

// The pixel the screen shows at a point of the widget: what the user sees, composition included.
QColor screenPixel(const QWidget* widget, QPoint at) {
    const QPoint global = widget->mapToGlobal(at);
    return widget->screen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

// The number an energy label shows, in J.
double joulesIn(const QLabel* label) {
    return label->text().chopped(2).toDouble();
}

// The window's run clock, built with the window (see main): the system's until a test turns to
// the manual one. Its ticks are generous enough to reach each time asked for on a loaded machine.
zv::test::SwitchedClock* runClock = nullptr;

// The run clock from 0, moved by the test.
zv::test::ManualClock* manualClockFor(const Window&) {
    runClock->useManual(true);
    return &runClock->manualOne();
}

// Moves the clock on to `seconds` of run time in steps of stepMs, each shown before the next.
void runFor(const Window& w, zv::test::ManualClock* clock, double seconds, int stepMs) {
    for (int ms = stepMs; ms <= seconds * 1000; ms += stepMs) {
        clock->advance(stepMs);
        QTRY_VERIFY_WITH_TIMEOUT(w.run->status().time >= ms / 1000.0f, TIMEOUT_MS);
    }
}

// Back to the panel's defaults, a chain hanging straight, the view hidden and the real clock.
void restore(const Window& w) {
    if (w.run->running()) {
        QTest::mouseClick(w.button("Stop"), Qt::LeftButton);
    }
    if (w.dock->isVisible()) {
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isHidden(), TIMEOUT_MS);
    }
    w.dock->setFloating(false);
    w.dock->findChild<QTabWidget*>()->setCurrentIndex(0);
    w.panel->setDefault();
    w.canvas->setSetupDeflections(std::vector<float>(zv::Interface::DEFAULT_SEGMENT_COUNT + 1, 0));
    manualClockFor(w);
}

class AnalysisViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const Window w = Window::find();
        QVERIFY(w.complete());
        QVERIFY(QTest::qWaitForWindowExposed(w.main));
    }

    // Hidden at start, the dock leaves the window as it is without it: compared with the same
    // central widget in a window that has no dock.
    void hiddenAtStartTheWindowIsAsWithoutIt() {
        const Window w = Window::find();
        QVERIFY(w.dock->isHidden());
        QVERIFY(!w.analysisButton->isChecked());
        QCOMPARE(w.main->dockWidgetArea(w.dock), Qt::RightDockWidgetArea);

        QMainWindow reference;
        zv::CentralWidget central;
        reference.setCentralWidget(&central);
        reference.setMinimumSize(900, 770);
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        QCOMPARE(w.main->size(), reference.size());
        QCOMPARE(w.main->centralWidget()->geometry(), central.geometry());
        QCOMPARE(w.canvas->geometry(), central.view().geometry());
        QCOMPARE(w.panel->geometry(), central.controls().geometry());

        // The button sits at the right end of the bar.
        for (const char* other : {"Start", "Stop", "Pause"}) {
            QVERIFY(w.button(other)->geometry().right() < w.analysisButton->geometry().left());
        }
    }

    // F2, the button and the dock's own close button show and hide it, the button in step; the
    // window widens by the dock's room and narrows back, the canvas keeping its place and size.
    void toggles_data() {
        QTest::addColumn<QString>("showBy");
        QTest::addColumn<QString>("hideBy");
        QTest::addRow("F2, F2") << "F2"
                                << "F2";
        QTest::addRow("button, button") << "button"
                                        << "button";
        QTest::addRow("button, F2") << "button"
                                    << "F2";
        QTest::addRow("F2, dock closed") << "F2"
                                         << "close";
    }
    void toggles() {
        QFETCH(QString, showBy);
        QFETCH(QString, hideBy);
        const Window w = Window::find();
        QVERIFY(w.dock->isHidden());
        const QSize windowBefore = w.main->size();
        const QRect canvasBefore = w.canvas->geometry();
        const auto act = [&](const QString& by) {
            if (by == "F2") {
                pressF2(w);
            } else if (by == "button") {
                QTest::mouseClick(w.analysisButton, Qt::LeftButton);
            } else {
                QVERIFY(w.dock->close());
            }
        };

        act(showBy);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        QVERIFY(w.analysisButton->isChecked());
        QVERIFY(w.dock->runAnalysis().isActive());
        QTRY_VERIFY_WITH_TIMEOUT(w.main->width() >= windowBefore.width() + w.dock->width(),
                                 TIMEOUT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(w.canvas->geometry(), canvasBefore, TIMEOUT_MS);
        QCOMPARE(w.main->height(), windowBefore.height());

        act(hideBy);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isHidden(), TIMEOUT_MS);
        QVERIFY(!w.analysisButton->isChecked());
        QVERIFY(!w.dock->runAnalysis().isActive());
        QTRY_COMPARE_WITH_TIMEOUT(w.main->size(), windowBefore, TIMEOUT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(w.canvas->geometry(), canvasBefore, TIMEOUT_MS);
    }

    // The listed frequencies read as the panel's frequency input shows each resonance preset,
    // for every count the presets cover; beyond them the list still has a mode per segment.
    void modesListAgreesWithThePanelsPresets_data() {
        QTest::addColumn<int>("segments");
        QTest::addColumn<double>("length");
        for (int n = 1; n <= zv::Interface::MAX_RESONANCE_SUPPORT; ++n) {
            QTest::addRow("%d segments", n) << n << (n % 2 == 0 ? 3.0 : 2.0);
        }
        QTest::addRow("128 segments") << 128 << 1.0;
    }
    void modesListAgreesWithThePanelsPresets() {
        QFETCH(int, segments);
        QFETCH(double, length);
        const Window w = Window::find();
        w.segmentCount()->setValue(segments);
        w.doubleBox(zv::Interface::MAX_SEGMENT_LENGTH)->setValue(length);
        QListWidget* list = w.modeList();
        QCOMPARE(list->count(), segments);
        QComboBox* presets = w.comboWith("Custom");
        QDoubleSpinBox* frequency = w.doubleBox(zv::Interface::MAX_ANG_FREQUENCY);
        for (int k = 1; k <= segments && segments <= zv::Interface::MAX_RESONANCE_SUPPORT; ++k) {
            presets->setCurrentIndex(k);
            QCOMPARE(list->item(k - 1)->text(),
                     QString("Mode %1: %2 rad/s").arg(k).arg(frequency->text()));
        }
        // Lowest first.
        for (int k = 1; k < segments; ++k) {
            QVERIFY(list->item(k - 1)->data(Qt::UserRole).toDouble() <
                    list->item(k)->data(Qt::UserRole).toDouble());
        }
        presets->setCurrentIndex(0);
        w.segmentCount()->setValue(zv::Interface::DEFAULT_SEGMENT_COUNT);
        w.doubleBox(zv::Interface::MAX_SEGMENT_LENGTH)
            ->setValue(zv::Interface::DEFAULT_SEGMENT_LENGTH);
    }

    // "Excite mode k" sets the set-up chain to mode k's shape; Start then runs that mode alone:
    // with RK4 in double and no drag it keeps its share of the energy for the whole run.
    void excitedModeRunsAlone_data() {
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("mode");
        QTest::addRow("mode 1 of 3") << 3 << 1;
        QTest::addRow("mode 3 of 3") << 3 << 3;
        QTest::addRow("mode 4 of 7") << 7 << 4;
    }
    void excitedModeRunsAlone() {
        QFETCH(int, segments);
        QFETCH(int, mode);
        const Window w = Window::find();
        w.segmentCount()->setValue(segments);
        w.choose("RK4");
        w.choose("Double");
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);

        w.modeList()->setCurrentRow(mode - 1);
        QPushButton* excite = w.exciteButton();
        QCOMPARE(excite->text(), QString("Excite mode %1").arg(mode));
        QVERIFY(excite->isEnabled());
        QTest::mouseClick(excite, Qt::LeftButton);
        const std::vector<double> shape =
            w.dock->modes().shape(mode - 1, zv::NormalModes::EXCITATION_FRACTION);
        const zv::Pendulum& setup = zv::CanvasPeer::setupPendulum(*w.canvas);
        for (int i = 0; i <= segments; ++i) {
            QCOMPARE(setup.deflection(i), static_cast<float>(shape[i]));
        }

        // The run goes by a clock the test moves, one tick on the test's thread after each move.
        // A tick may wait for the integration as long as the test waits for anything, so that
        // a slow machine cannot turn the run into slow motion, which would keep the run time
        // behind the clock for good.
        zv::test::ManualClock* clock = manualClockFor(w);
        QTest::mouseClick(w.button("Start"), Qt::LeftButton);
        QVERIFY(!excite->isEnabled());
        zv::RunAnalysis::Snapshot s;
        double lowestShare = 1;
        for (int ms = CLOCK_STEP_MS; ms <= RUN_SECONDS * 1000; ms += CLOCK_STEP_MS) {
            clock->advance(CLOCK_STEP_MS);
            w.run->tick();
            s = latest(*w.dock);
            QCOMPARE(s.current.time, ms / 1000.0);
            QCOMPARE(s.modeEnergies.size(), static_cast<std::size_t>(segments));
            double sum = 0;
            for (double e : s.modeEnergies) {
                sum += e;
            }
            lowestShare = std::min(lowestShare, s.modeEnergies[mode - 1] / sum);
        }
        QVERIFY2(lowestShare >= KEPT_SHARE, qPrintable(QString::number(lowestShare)));
        // The numbers shown are the analysis's.
        QLabel* kinetic = nullptr;
        for (QLabel* label : w.dock->findChildren<QLabel*>()) {
            if (label->accessibleName() == "Kinetic") {
                kinetic = label;
            }
        }
        QVERIFY(kinetic != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(kinetic->text(),
                                  QString("%1 J").arg(QString::number(s.current.kinetic, 'f', 4)),
                                  TIMEOUT_MS);

        QTest::mouseClick(w.button("Stop"), Qt::LeftButton);
        QVERIFY(excite->isEnabled());
        manualClockFor(w);
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isHidden(), TIMEOUT_MS);
        w.choose("Euler");
        w.choose("Float");
        w.segmentCount()->setValue(zv::Interface::DEFAULT_SEGMENT_COUNT);
    }

    // The run of a diverging integration: 9 segments, Euler, Float, 2^-6, mode 1 excited, until
    // the numbers overflow. The values switch to scientific notation and the dock keeps its
    // width; after Stop and F2 twice the window lies within the screen and the canvas still
    // draws. (The values once grew to 75 digits, widened the dock, squeezed the canvas to
    // nothing, and the canvas stayed black on screen after F2 twice.)
    void divergedRunLeavesTheWindowWhole() {
        const Window w = Window::find();
        const QRect area = w.main->screen()->availableGeometry();
        w.segmentCount()->setValue(9);
        w.choose("Euler");
        w.choose("Float");
        w.stepBox()->setValue(6);
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(area.contains(w.main->frameGeometry()), TIMEOUT_MS);
        const int dockWidth = w.dock->width();
        const QRect canvasBefore = w.canvas->geometry();
        w.modeList()->setCurrentRow(0);
        QTest::mouseClick(w.exciteButton(), Qt::LeftButton);

        zv::test::ManualClock* clock = manualClockFor(w);
        QTest::mouseClick(w.button("Start"), Qt::LeftButton);
        for (int s = 1; s <= 400 && !w.run->status().diverged; ++s) {
            clock->advance(1000);
            QTRY_VERIFY_WITH_TIMEOUT(
                w.run->status().diverged || w.run->status().time >= static_cast<float>(s),
                TIMEOUT_MS);
        }
        QVERIFY(w.run->status().diverged);
        // One instant, the one the chain stays at, reads alike in the readout, the notice and
        // the view's caption.
        const zv::RunStatus status = w.run->status();
        const QString at = zv::RunNotices::runTime(status.time) + " s";
        QCOMPARE(zv::StatusReadout(status).lines().value(1), at);
        QVERIFY2(status.notice.contains(" " + at), qPrintable(status.notice + " / " + at));
        QTRY_COMPARE_WITH_TIMEOUT(partNamed<QLabel>(*w.dock, "Run shown")->text(),
                                  "This run, " + at, TIMEOUT_MS);
        auto* total = partNamed<QLabel>(*w.dock, "Total");
        QVERIFY(total != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(total->text().contains("e+"), TIMEOUT_MS);
        for (const char* name : zv::EnergyChart::SERIES_NAMES) {
            const QString text = partNamed<QLabel>(*w.dock, name)->text();
            QVERIFY2(text.size() <= zv::AnalysisText::widestEnergy().size(), qPrintable(text));
        }
        QCOMPARE(w.dock->width(), dockWidth);
        QCOMPARE(w.canvas->geometry(), canvasBefore);

        QTest::mouseClick(w.button("Stop"), Qt::LeftButton);
        pressF2(w);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isHidden(), TIMEOUT_MS);
        pressF2(w);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(area.contains(w.main->frameGeometry()), TIMEOUT_MS);
        QCOMPARE(w.canvas->size(), canvasBefore.size());
        // The background in the canvas's corner that neither the chain nor a readout covers.
        const QPoint corner(w.canvas->width() - 10, w.canvas->height() - 10);
        QTRY_VERIFY_WITH_TIMEOUT(
            zv::test::sameColor(screenPixel(w.canvas, corner), zv::test::BACKGROUND), TIMEOUT_MS);
        restore(w);
    }

    // While the view is docked, the window cannot be narrowed so far that the canvas loses width
    // or the bar's buttons their texts; floating or hidden, the view leaves the window's
    // minimum as it was.
    void dockedViewKeepsTheCanvasWidth() {
        const Window w = Window::find();
        const QSize windowBefore = w.main->size();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        QVERIFY(w.main->minimumWidth() >=
                zv::CentralWidget::MINIMUM_WIDTH + w.dock->minimumWidth());

        w.main->resize(zv::CentralWidget::MINIMUM_WIDTH, w.main->height());
        QTRY_COMPARE_WITH_TIMEOUT(w.main->width(), w.main->minimumWidth(), TIMEOUT_MS);
        QCOMPARE(w.canvas->width(), zv::CentralWidget::MINIMUM_WIDTH - 300);
        for (const char* text : {"Start", "Stop", "Pause", "Analysis"}) {
            QPushButton* b = w.button(text);
            QVERIFY2(b->width() >= b->minimumSizeHint().width(), text);
        }
        QVERIFY(w.main->rect().contains(w.dock->geometry()));

        w.dock->setFloating(true);
        QTRY_COMPARE_WITH_TIMEOUT(w.main->minimumWidth(), zv::CentralWidget::MINIMUM_WIDTH,
                                  TIMEOUT_MS);
        w.dock->setFloating(false);
        QTRY_VERIFY_WITH_TIMEOUT(w.main->minimumWidth() > zv::CentralWidget::MINIMUM_WIDTH,
                                 TIMEOUT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(w.canvas->width() >= zv::CentralWidget::MINIMUM_WIDTH - 300,
                                 TIMEOUT_MS);

        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isHidden(), TIMEOUT_MS);
        QCOMPARE(w.main->minimumWidth(), zv::CentralWidget::MINIMUM_WIDTH);
        w.main->resize(windowBefore);
        QTRY_COMPARE_WITH_TIMEOUT(w.main->size(), windowBefore, TIMEOUT_MS);
    }

    // Shown in a window already about as wide as the screen, the view takes its room from the
    // canvas rather than push the window past the screen's edge; hidden, it gives it back.
    void viewShownInAWideWindowStaysOnScreen() {
        const Window w = Window::find();
        const QRect area = w.main->screen()->availableGeometry();
        const QSize windowBefore = w.main->size();
        w.main->resize(area.width() - 100, w.main->height());
        QTRY_COMPARE_WITH_TIMEOUT(w.main->width(), area.width() - 100, TIMEOUT_MS);
        const QRect canvasBefore = w.canvas->geometry();

        pressF2(w);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(w.main->width() > area.width() - 100, TIMEOUT_MS);
        QVERIFY2(area.contains(w.main->frameGeometry()),
                 qPrintable(QString("window %1 px wide at %2 on a screen %3 px wide")
                                .arg(w.main->frameGeometry().width())
                                .arg(w.main->frameGeometry().x())
                                .arg(area.width())));
        QVERIFY(w.main->rect().contains(w.dock->geometry()));
        QVERIFY(w.canvas->width() >= zv::CentralWidget::MINIMUM_WIDTH - 300);

        const int canvasShown = w.canvas->width();
        QVERIFY(canvasShown < canvasBefore.width());
        pressF2(w);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isHidden(), TIMEOUT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(w.canvas->width(), canvasShown, TIMEOUT_MS);
        w.main->resize(windowBefore);
        QTRY_COMPARE_WITH_TIMEOUT(w.main->size(), windowBefore, TIMEOUT_MS);
    }

    // Docked or not, the view never lies over the panel or the canvas: on a screen without room
    // for the central widget's minimum and the view's side by side (a suite of its own runs this
    // on one) it opens floating, within the screen, and dropped on the window it floats again.
    void viewNeverCoversThePanelOrTheCanvas_data() {
        QTest::addColumn<QString>("showBy");
        QTest::addRow("F2") << "F2";
        QTest::addRow("button") << "button";
    }
    void viewNeverCoversThePanelOrTheCanvas() {
        QFETCH(QString, showBy);
        const Window w = Window::find();
        const QRect area = w.main->screen()->availableGeometry();
        const bool room =
            zv::CentralWidget::MINIMUM_WIDTH + w.dock->minimumSizeHint().width() <= area.width();
        if (showBy == "F2") {
            pressF2(w);
        } else {
            QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        const auto checkPlacement = [&] {
            const QString where =
                QString("view at %1,%2 %3x%4%5 beside a central widget %6 px wide, screen %7 px")
                    .arg(w.dock->geometry().x())
                    .arg(w.dock->geometry().y())
                    .arg(w.dock->width())
                    .arg(w.dock->height())
                    .arg(w.dock->isFloating() ? " floating" : "")
                    .arg(w.main->centralWidget()->width())
                    .arg(area.width());
            QVERIFY2(w.dock->isFloating() == !room, qPrintable(where));
            QVERIFY2(w.main->centralWidget()->width() >= zv::CentralWidget::MINIMUM_WIDTH,
                     qPrintable(where));
            if (room) {
                QVERIFY2(!w.dock->geometry().intersects(w.main->centralWidget()->geometry()),
                         qPrintable(where));
                QVERIFY2(w.main->rect().contains(w.dock->geometry()), qPrintable(where));
            } else {
                // Afloat it may lie over the window, but never over the panel.
                QVERIFY2(area.contains(w.dock->frameGeometry()), qPrintable(where));
                QVERIFY2(area.contains(w.main->frameGeometry()), qPrintable(where));
                const QRect panel(w.panel->mapToGlobal(QPoint(0, 0)), w.panel->size());
                QVERIFY2(!w.dock->frameGeometry().intersects(panel), qPrintable(where));
            }
        };
        checkPlacement();
        if (QTest::currentTestFailed()) {
            restore(w);
            return;
        }
        // As a drop on the window's edge docks it.
        w.dock->setFloating(false);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isFloating() == !room, TIMEOUT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(
            w.main->centralWidget()->width() >= zv::CentralWidget::MINIMUM_WIDTH, TIMEOUT_MS);
        checkPlacement();
        restore(w);
        QTRY_COMPARE_WITH_TIMEOUT(w.main->width(), zv::CentralWidget::MINIMUM_WIDTH, TIMEOUT_MS);
    }

    // Floated and docked again, the view widens the window by its room, as when it was shown,
    // rather than take it from the canvas.
    void redockedViewLeavesTheCanvasItsWidth() {
        const Window w = Window::find();
        const QRect area = w.main->screen()->availableGeometry();
        const QSize windowBefore = w.main->size();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        w.dock->setFloating(true);
        QTRY_COMPARE_WITH_TIMEOUT(w.main->minimumWidth(), zv::CentralWidget::MINIMUM_WIDTH,
                                  TIMEOUT_MS);
        // A canvas wider than its minimum, in a window that has room beside it for the view.
        const int windowWidth = zv::CentralWidget::MINIMUM_WIDTH + 100;
        QVERIFY(windowWidth + w.dock->width() < area.width());
        w.main->resize(windowWidth, w.main->height());
        QTRY_COMPARE_WITH_TIMEOUT(w.main->width(), windowWidth, TIMEOUT_MS);
        const QRect canvasFloating = w.canvas->geometry();
        QCOMPARE(canvasFloating.width(), windowWidth - 300);

        w.dock->setFloating(false);
        QTRY_VERIFY_WITH_TIMEOUT(w.main->width() >= windowWidth + w.dock->width(), TIMEOUT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(w.canvas->geometry(), canvasFloating, TIMEOUT_MS);
        QVERIFY(area.contains(w.main->frameGeometry()));
        restore(w);
        w.main->resize(windowBefore);
        QTRY_COMPARE_WITH_TIMEOUT(w.main->size(), windowBefore, TIMEOUT_MS);
    }

    // Dragging the edge between the canvas and the docked view as far as it goes leaves the
    // canvas its width, and the canvas drawing, when the edge comes back.
    void draggingTheDocksEdgeLeavesTheCanvasDrawing() {
        const Window w = Window::find();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        const QRect canvasBefore = w.canvas->geometry();
        // The separator lies in the gap between the central widget and the dock.
        const int gapLeft = w.main->centralWidget()->geometry().right() + 1;
        const QPoint edge((gapLeft + w.dock->geometry().left()) / 2, w.main->height() / 2);
        QWindow* window = w.main->windowHandle();
        QTest::mouseMove(window, edge);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, edge);
        for (int x = edge.x() - 50; x > 0; x -= 50) {
            QTest::mouseMove(window, QPoint(x, edge.y()));
        }
        // As far as it goes: the canvas keeps its width, the dock has not taken it.
        QCOMPARE(w.canvas->width(), canvasBefore.width());
        for (int x = 50; x < edge.x(); x += 50) {
            QTest::mouseMove(window, QPoint(x, edge.y()));
        }
        QTest::mouseMove(window, edge);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, edge);
        QCOMPARE(w.canvas->geometry(), canvasBefore);
        const QPoint corner(w.canvas->width() - 10, w.canvas->height() - 10);
        QTRY_VERIFY_WITH_TIMEOUT(
            zv::test::sameColor(screenPixel(w.canvas, corner), zv::test::BACKGROUND), TIMEOUT_MS);
        restore(w);
    }

    // A line says whose numbers are shown: this run's, then, after Stop, the last run's. A
    // change of the segment count while stopped leaves the energy per mode to the set-up
    // chain's modes, and the energy axis reads round numbers.
    void lastRunIsLabelledAndBarsFollowTheSetUp() {
        const Window w = Window::find();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        auto* caption = partNamed<QLabel>(*w.dock, "Run shown");
        auto* bars = partNamed<zv::ModeBars>(*w.dock, "Energy per mode");
        auto* chart = partNamed<zv::EnergyChart>(*w.dock, "Energy chart");
        QVERIFY(caption != nullptr && bars != nullptr && chart != nullptr);
        w.modeList()->setCurrentRow(0);
        QTest::mouseClick(w.exciteButton(), Qt::LeftButton);

        zv::test::ManualClock* clock = manualClockFor(w);
        QTest::mouseClick(w.button("Start"), Qt::LeftButton);
        runFor(w, clock, 2, CLOCK_STEP_MS);
        QTRY_COMPARE_WITH_TIMEOUT(caption->text(), QString("This run, 2.00 s"), TIMEOUT_MS);
        QCOMPARE(bars->modeCount(), zv::Interface::DEFAULT_SEGMENT_COUNT);
        QCOMPARE(bars->energies().size(), std::size_t(zv::Interface::DEFAULT_SEGMENT_COUNT));
        // The total's line lies above 0 and the axis reaches below it: a tick where 0 belongs.
        const QStringList ticks = chart->energyAxis()->categoriesLabels();
        QVERIFY2(ticks.size() >= 2, qPrintable(ticks.join(' ')));
        for (const QString& tick : ticks) {
            QVERIFY2(!tick.contains("e-"), qPrintable(ticks.join(' ')));
        }
        QVERIFY2(ticks.contains("0.0") || ticks.contains("0.00") || ticks.contains("0"),
                 qPrintable(ticks.join(' ')));

        QTest::mouseClick(w.button("Stop"), Qt::LeftButton);
        QCOMPARE(caption->text(), QString("Last run, 2.00 s"));
        w.segmentCount()->setValue(zv::Interface::MAX_SEGMENT_COUNT);
        QCOMPARE(w.modeList()->count(), zv::Interface::MAX_SEGMENT_COUNT);
        QCOMPARE(bars->modeCount(), zv::Interface::MAX_SEGMENT_COUNT);
        QVERIFY(bars->energies().empty());
        QCOMPARE(caption->text(), QString("Last run, 2.00 s"));
        restore(w);
    }

    // At the window's smallest width with the view docked, every axis label of the response
    // chart and of the motion plot is shown whole: phase on, after a run and a change of the
    // segment count, for a short chain and for long ones.
    void axisLabelsAreWholeAtTheSmallestDockedWidth_data() {
        QTest::addColumn<int>("segments");
        QTest::addRow("1 segment") << 1;
        QTest::addRow("9 segments") << 9;
        QTest::addRow("128 segments") << 128;
    }
    void axisLabelsAreWholeAtTheSmallestDockedWidth() {
        QFETCH(int, segments);
        const Window w = Window::find();
        if (w.dock->isHidden()) {
            QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        w.main->resize(zv::CentralWidget::MINIMUM_WIDTH, w.main->height());
        QTRY_COMPARE_WITH_TIMEOUT(w.main->width(), w.main->minimumWidth(), TIMEOUT_MS);
        auto* page = w.dock->findChild<zv::ResponsePage*>();
        QVERIFY(page != nullptr);
        zv::test::showPage(*w.dock->findChild<QTabWidget*>(), page);
        w.doubleBoxNamed("Amplitude")->setValue(0.1);
        w.doubleBoxNamed("Viscosity")->setValue(0.3);
        page->findChild<QCheckBox*>()->setChecked(true);

        zv::test::ManualClock* clock = manualClockFor(w);
        QTest::mouseClick(w.button("Start"), Qt::LeftButton);
        runFor(w, clock, 1, CLOCK_STEP_MS);
        QTest::mouseClick(w.button("Stop"), Qt::LeftButton);
        w.segmentCount()->setValue(segments);
        QTRY_VERIFY_WITH_TIMEOUT(page->responseChart()->phaseSeries()->count() > 0 &&
                                     page->responseChart()->modesShown() == segments,
                                 TIMEOUT_MS);
        QCoreApplication::processEvents();
        for (QChartView* view :
             std::initializer_list<QChartView*>{page->responseChart(), page->motionChart()}) {
            const QStringList texts = zv::test::chartTexts(*view);
            QVERIFY2(texts.size() > 8, qPrintable(texts.join(" | ")));
            for (const QString& text : texts) {
                QVERIFY2(
                    !zv::test::elidedText(text),
                    qPrintable(QString("%1 px: %2").arg(view->width()).arg(texts.join(" | "))));
            }
        }
        restore(w);
    }

    // The window's keys reach the run from the floating view, the focus on a part of it that has
    // no use for them: Space starts, ] doubles the speed, Escape stops, F2 hides the view. Docked
    // again, F2 in the window still shows and hides it: one key, one shortcut.
    void windowKeysWorkInTheFloatingView_data() {
        QTest::addColumn<QString>("focus");
        QTest::addRow("page tab") << "tab";
        QTest::addRow("modes list") << "list";
    }
    void windowKeysWorkInTheFloatingView() {
        QFETCH(QString, focus);
        const Window w = Window::find();
        manualClockFor(w);
        pressF2(w);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        w.dock->setFloating(true);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible() && w.dock->isWindow(), TIMEOUT_MS);
        QTRY_VERIFY_WITH_TIMEOUT((w.dock->activateWindow(), w.dock->isActiveWindow()), TIMEOUT_MS);
        QWidget* part = focus == "tab" ? static_cast<QWidget*>(w.dock->findChild<QTabBar*>())
                                       : static_cast<QWidget*>(w.modeList());
        part->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), part, TIMEOUT_MS);
        const double scale = w.run->timeScale();

        QTest::keyClick(w.dock->windowHandle(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(w.run->running(), TIMEOUT_MS);
        QTest::keyClick(w.dock->windowHandle(), Qt::Key_BracketRight);
        QTRY_COMPARE_WITH_TIMEOUT(w.run->timeScale(), 2 * scale, TIMEOUT_MS);
        QTest::keyClick(w.dock->windowHandle(), Qt::Key_BracketLeft);
        QTRY_COMPARE_WITH_TIMEOUT(w.run->timeScale(), scale, TIMEOUT_MS);
        QTest::keyClick(w.dock->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!w.run->running(), TIMEOUT_MS);
        QTest::keyClick(w.dock->windowHandle(), Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isHidden(), TIMEOUT_MS);
        QVERIFY(!w.analysisButton->isChecked());

        w.dock->setFloating(false);
        pressF2(w);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible() && !w.dock->isFloating(), TIMEOUT_MS);
        pressF2(w);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isHidden(), TIMEOUT_MS);
        restore(w);
    }

    // The motion plot's labels at the smallest docked width whatever the swing, from a tiny one to
    // a diverging run's, while the run goes and once it has ended: the deflection axis's ticks
    // read whole, their title "x (m)" included.
    void motionLabelsAreWholeForEverySwing_data() {
        QTest::addColumn<double>("swing");
        QTest::addColumn<bool>("lastRun");
        for (const double swing : {2e-4, 0.2, 0.97, 1e5}) {
            for (const bool lastRun : {false, true}) {
                QTest::addRow("%g m, %s", swing, lastRun ? "after the run" : "during the run")
                    << swing << lastRun;
            }
        }
    }
    void motionLabelsAreWholeForEverySwing() {
        QFETCH(double, swing);
        QFETCH(bool, lastRun);
        const Window w = Window::find();
        if (w.dock->isHidden()) {
            QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        w.main->resize(zv::CentralWidget::MINIMUM_WIDTH, w.main->height());
        QTRY_COMPARE_WITH_TIMEOUT(w.main->width(), w.main->minimumWidth(), TIMEOUT_MS);
        auto* page = w.dock->findChild<zv::ResponsePage*>();
        zv::test::showPage(*w.dock->findChild<QTabWidget*>(), page);
        // The driver at a tenth of the node's swing, the node a quarter period behind, over the
        // plot's whole window.
        zv::MotionTrace::Snapshot motion;
        motion.version = 1;
        motion.node = 3;
        for (int k = 0; k <= 300; ++k) {
            const double t = 20 + k / 30.0;
            motion.time.push_back(t);
            motion.anchor.push_back(0.1 * swing * std::sin(2.2 * t));
            motion.deflection.push_back(swing * std::sin(2.2 * t - std::numbers::pi / 2));
        }
        zv::MotionChart* chart = page->motionChart();
        chart->setMotion(motion, lastRun);
        QTRY_VERIFY_WITH_TIMEOUT(chart->isVisible() && chart->width() > 0, TIMEOUT_MS);
        QCoreApplication::processEvents();
        // The plot still shows this trace, not one the page drew over it.
        QCOMPARE(chart->nodeSeries()->count(), 301);
        const QStringList texts = zv::test::chartTexts(*chart);
        QVERIFY2(texts.contains("x (m)"), qPrintable(texts.join(" | ")));
        QVERIFY2(texts.size() > 8, qPrintable(texts.join(" | ")));
        for (const QString& text : texts) {
            QVERIFY2(!zv::test::elidedText(text),
                     qPrintable(QString("%1 px: %2").arg(chart->width()).arg(texts.join(" | "))));
        }
        restore(w);
    }

    // One segment driven at its resonance with viscosity 1, RK4 in double, by the manual clock:
    // the line under the motion plot says the node is at rest while it is, then reads the node's
    // angular frequency within 1 % of the resonance and its phase a quarter period behind the
    // driver, every line whole at the smallest docked width; after Stop the figures stay, the
    // last run's, whatever the set-up becomes.
    void motionIsMeasuredAtTheResonance() {
        const Window w = Window::find();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        w.main->resize(zv::CentralWidget::MINIMUM_WIDTH, w.main->height());
        QTRY_COMPARE_WITH_TIMEOUT(w.main->width(), w.main->minimumWidth(), TIMEOUT_MS);
        zv::test::showPage(*w.dock->findChild<QTabWidget*>(), &w.dock->responsePage());
        const int dockWidth = w.dock->width();
        auto* readout = partNamed<QLabel>(w.dock->responsePage(), "Motion measured");
        QVERIFY(readout != nullptr);
        w.segmentCount()->setValue(1);
        w.choose("RK4");
        w.choose("Double");
        w.doubleBoxNamed("Viscosity")->setValue(1);
        zv::test::ManualClock* clock = manualClockFor(w);

        QTest::mouseClick(w.button("Start"), Qt::LeftButton);
        runFor(w, clock, 1, 100);
        QTRY_VERIFY2_WITH_TIMEOUT(
            readout->text().startsWith("Not enough motion to measure: the node is at rest."),
            qPrintable(readout->text()), TIMEOUT_MS);
        QTest::mouseClick(w.button("Stop"), Qt::LeftButton);

        w.choose("Resonance 1");
        w.doubleBoxNamed("Amplitude")->setValue(0.02);
        QTest::mouseClick(w.button("Start"), Qt::LeftButton);
        runFor(w, clock, 20, 100);
        const QRegularExpression measured(
            "^Node 1: period ([-+.e0-9]+) s \\(ω ([-+.e0-9]+) rad/s\\), amplitude ([-+.e0-9]+) "
            "m, phase ([-+.0-9]+)° against the driver\\.\nDriver: period [-+.e0-9]+ s \\(ω "
            "[-+.e0-9]+ rad/s\\)\\. Exact, linear, at 2\\.21 rad/s \\(period [-+.e0-9]+ s\\): "
            "amplitude [-+.e0-9]+ m, phase [-+.0-9]+°\\.$");
        QTRY_VERIFY2_WITH_TIMEOUT(measured.match(readout->text()).hasMatch(),
                                  qPrintable(readout->text()), TIMEOUT_MS);
        const QRegularExpressionMatch figures = measured.match(readout->text());
        const double resonance =
            zv::chain_resonances::angFrequency(1, 1, zv::Interface::DEFAULT_SEGMENT_LENGTH);
        const double omega = figures.captured(2).toDouble();
        QVERIFY2(std::abs(omega - resonance) <= MEASURED_OMEGA * resonance,
                 qPrintable(readout->text()));
        QVERIFY2(std::abs(figures.captured(4).toDouble() + 90) <= MEASURED_PHASE,
                 qPrintable(readout->text()));
        // Whole: as wide as its room at most and as high as its wrapped lines need.
        QCoreApplication::processEvents();
        QVERIFY(readout->width() <= readout->parentWidget()->contentsRect().width());
        QVERIFY2(readout->heightForWidth(readout->width()) <= readout->height(),
                 qPrintable(QString("%1 px wide, %2 px high: %3")
                                .arg(readout->width())
                                .arg(readout->height())
                                .arg(readout->text())));
        QCOMPARE(w.dock->width(), dockWidth);

        QTest::mouseClick(w.button("Stop"), Qt::LeftButton);
        const QString lastRun = readout->text();
        QVERIFY2(lastRun.startsWith("Node 1, last run: period "), qPrintable(lastRun));
        w.segmentCount()->setValue(3);
        w.doubleBoxNamed("Viscosity")->setValue(0.3);
        QCoreApplication::processEvents();
        QCOMPARE(readout->text(), lastRun);
        restore(w);
    }

    // The view follows the run, not the panel's buttons: a run started and stopped through the
    // canvas's own slots locks and frees "Excite mode" and names the run as the panel's would.
    void viewFollowsARunStartedByTheCanvas() {
        const Window w = Window::find();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        auto* caption = partNamed<QLabel>(*w.dock, "Run shown");
        QVERIFY(caption != nullptr);
        manualClockFor(w);
        QVERIFY(w.exciteButton()->isEnabled());

        w.canvas->start();
        QVERIFY(w.run->running());
        QVERIFY(!w.exciteButton()->isEnabled());
        QVERIFY2(caption->text().startsWith("This run"), qPrintable(caption->text()));

        w.canvas->stop();
        QVERIFY(w.exciteButton()->isEnabled());
        QVERIFY2(!caption->text().startsWith("This run"), qPrintable(caption->text()));
        restore(w);
    }

    // "Slower" and "Faster" on the response page set the run's speed as [ and ] do, the label
    // beside them follows it, and at either end of the range the button that would pass it is
    // disabled.
    void speedButtonsSetTheRunsSpeed_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("shown");
        QTest::addRow("faster") << QStringList{"Faster"} << 2.0 << QString("2\u00d7 speed");
        QTest::addRow("slower twice")
            << QStringList{"Slower", "Slower"} << 0.25 << QString("1/4\u00d7 speed");
        QTest::addRow("there and back")
            << QStringList{"Faster", "Slower"} << 1.0 << QString("Real time");
        QTest::addRow("to the top")
            << QStringList{"Faster", "Faster", "Faster"} << 8.0 << QString("8\u00d7 speed");
        QTest::addRow("to the bottom")
            << QStringList{"Slower", "Slower", "Slower"} << 0.125 << QString("1/8\u00d7 speed");
    }
    void speedButtonsSetTheRunsSpeed() {
        QFETCH(QStringList, clicks);
        QFETCH(double, scale);
        QFETCH(QString, shown);
        const Window w = Window::find();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        auto* pages = w.dock->findChild<QTabWidget*>();
        QVERIFY(pages != nullptr);
        zv::test::showPage(*pages, &w.dock->responsePage());
        auto* slower = partNamed<QPushButton>(w.dock->responsePage(), "Slower");
        auto* faster = partNamed<QPushButton>(w.dock->responsePage(), "Faster");
        auto* speed = partNamed<QLabel>(w.dock->responsePage(), "Speed");
        QVERIFY(slower != nullptr && faster != nullptr && speed != nullptr);
        QCOMPARE(speed->text(), QString("Real time"));

        for (const QString& click : clicks) {
            QTest::mouseClick(click == "Slower" ? slower : faster, Qt::LeftButton);
        }
        QCOMPARE(w.run->timeScale(), scale);
        QCOMPARE(speed->text(), shown);
        QCOMPARE(slower->isEnabled(), scale > zv::RunDriver::SLOWEST);
        QCOMPARE(faster->isEnabled(), scale < zv::RunDriver::FASTEST);

        w.run->setTimeScale(1.0);
        QCOMPARE(speed->text(), QString("Real time"));
        restore(w);
    }

    // A paused run goes one frame of run time on with each step: the "Step" button, the key .
    // anywhere in the window but a number field, and the canvas's menu entry, each exactly 1/30 s
    // at the chosen speed. The button is offered only while a step can move the run.
    void stepAdvancesAPausedRunByOneFrame_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("frames");  // frames the step moves the run by
        QTest::addRow("button") << "button" << 1.0 << 1;
        QTest::addRow("key on the canvas") << "key" << 2.0 << 1;
        QTest::addRow("key in a number field") << "key in field" << 1.0 << 0;
        QTest::addRow("menu entry") << "menu" << 0.5 << 1;
    }
    void stepAdvancesAPausedRunByOneFrame() {
        QFETCH(QString, how);
        QFETCH(double, scale);
        QFETCH(int, frames);
        const Window w = Window::find();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        zv::test::showPage(*w.dock->findChild<QTabWidget*>(), &w.dock->responsePage());
        auto* step = partNamed<QPushButton>(*w.dock, "Step");
        QVERIFY(step != nullptr);
        QVERIFY(!step->isEnabled());
        w.doubleBoxNamed("Amplitude")->setValue(0.1);
        w.run->setTimeScale(scale);
        zv::test::ManualClock* clock = manualClockFor(w);
        QTest::mouseClick(w.button("Start"), Qt::LeftButton);
        QVERIFY(!step->isEnabled());
        clock->advance(1000);
        QTRY_VERIFY_WITH_TIMEOUT(w.run->status().time >= scale, TIMEOUT_MS);
        QTest::mouseClick(w.button("Pause"), Qt::LeftButton);
        QVERIFY(step->isEnabled());
        QCOMPARE(w.run->status().time, static_cast<float>(scale));
        // The window's keys answer in the active window only.
        QTRY_VERIFY_WITH_TIMEOUT((w.main->activateWindow(), w.main->isActiveWindow()), TIMEOUT_MS);
        const auto rowsBefore = w.run->record().csv().count('\n');

        if (how == "button") {
            QTest::mouseClick(step, Qt::LeftButton);
        } else if (how == "key") {
            w.canvas->setFocus();
            QTest::keyClick(w.main->windowHandle(), Qt::Key_Period);
        } else if (how == "key in field") {
            // The panel's fields rest during a run; the node box of the page is a number field.
            auto* box = partNamed<QSpinBox>(*w.dock, "Node");
            QVERIFY(box != nullptr);
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            QTest::keyClick(w.main->windowHandle(), Qt::Key_Period);
        } else {
            const QPoint at = w.canvas->mapTo(w.main, w.canvas->rect().center());
            QTest::mouseMove(w.main->windowHandle(), at);
            QTest::mousePress(w.main->windowHandle(), Qt::RightButton, {}, at);
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* entry = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->text() == zv::CanvasMenu::stepText()) {
                    entry = action;
                }
            }
            QVERIFY(entry != nullptr && entry->isEnabled());
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
            QTest::mouseRelease(w.main->windowHandle(), Qt::RightButton, {}, at);
        }
        // One clock second of run, then the frames: whole frames of 1000 ms at the scale, over 30
        // frames a second.
        const float expected =
            static_cast<float>(1000.0 * scale + frames * 1000.0 * scale / 30) / 1000.0f;
        QCOMPARE(w.run->status().time, expected);
        QCOMPARE(w.run->status().state, zv::RunStatus::State::Paused);
        QCOMPARE(w.run->record().csv().count('\n'), rowsBefore + frames);
        restore(w);
        QVERIFY(!step->isEnabled());
        w.run->setTimeScale(1.0);
    }

    // A replay of the last run marks its instant on the energy chart and the motion plot, frame
    // by frame with the window's keys; Start takes the mark away with the replay.
    void replayMarksItsInstantOnTheCharts() {
        const Window w = Window::find();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        auto* energy = partNamed<zv::EnergyChart>(*w.dock, "Energy chart");
        auto* motion = w.dock->responsePage().motionChart();
        QVERIFY(energy != nullptr && motion != nullptr);
        w.doubleBoxNamed("Amplitude")->setValue(0.1);
        zv::test::ManualClock* clock = manualClockFor(w);
        QTest::mouseClick(w.button("Start"), Qt::LeftButton);
        runFor(w, clock, 2, CLOCK_STEP_MS);
        QTest::mouseClick(w.button("Stop"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT((w.main->activateWindow(), w.main->isActiveWindow()), TIMEOUT_MS);
        QVERIFY(!energy->marker().shown() && !motion->marker().shown());

        const auto check = [&](double expected) {
            QVERIFY(w.canvas->replaying());
            QCOMPARE(w.canvas->replayTime(), expected);
            for (const zv::TimeMarker* marker : {&energy->marker(), &motion->marker()}) {
                QVERIFY(marker->shown());
                QCOMPARE(marker->time(), expected);
            }
        };
        QTest::keyClick(w.main->windowHandle(), Qt::Key_Comma);
        check(1.5);
        QTest::keyClick(w.main->windowHandle(), Qt::Key_Comma);
        check(1.0);
        QTest::keyClick(w.main->windowHandle(), Qt::Key_Period);
        check(1.5);

        QTest::mouseClick(w.button("Start"), Qt::LeftButton);
        QVERIFY(!w.canvas->replaying());
        QVERIFY(!energy->marker().shown() && !motion->marker().shown());
        restore(w);
    }

    // Space presses Start, then Pause, wherever the focused control has no use for it: on the
    // "Analysis" button and in the docked view's list, page tabs and node box, the view staying
    // shown. (A button of the view takes Space for itself: see keysWorkOnTheFocusedControl.)
    void spacePressesStartOrPauseWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::addRow("Analysis button") << "Analysis button";
        QTest::addRow("modes list") << "modes list";
        QTest::addRow("page tabs") << "page tabs";
        QTest::addRow("node box") << "node box";
    }
    void spacePressesStartOrPauseWhereverTheFocusIs() {
        QFETCH(QString, focus);
        const Window w = Window::find();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        auto* pages = w.dock->findChild<QTabWidget*>();
        if (focus == "node box") {
            zv::test::showPage(*pages, &w.dock->responsePage());
        }
        QWidget* focused = focus == "Analysis button" ? static_cast<QWidget*>(w.analysisButton)
                           : focus == "modes list"    ? static_cast<QWidget*>(w.modeList())
                           : focus == "page tabs"     ? static_cast<QWidget*>(pages->tabBar())
                                                      : partNamed(w.dock->responsePage(), "Node");
        QTRY_VERIFY_WITH_TIMEOUT((w.main->activateWindow(), w.main->isActiveWindow()), TIMEOUT_MS);
        focused->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), focused, TIMEOUT_MS);
        manualClockFor(w);

        QTest::keyClick(w.main->windowHandle(), Qt::Key_Space);
        QCOMPARE(w.run->status().state, zv::RunStatus::State::Running);
        QVERIFY(w.dock->isVisible());
        QTest::keyClick(w.main->windowHandle(), Qt::Key_Space);
        QCOMPARE(w.run->status().state, zv::RunStatus::State::Paused);
        QVERIFY(w.dock->isVisible());
        restore(w);
    }

    // Tab reaches every control of the view, page by page, in one closed chain with the bar and
    // the canvas; the page is chosen with the arrow keys on its tab. (Tab once ended at the
    // canvas's neighbours, and the view's controls were for the mouse alone.)
    void everyControlOfTheViewIsReachedWithTab_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("controls");
        QTest::addRow("modes and energy") << 0 << QStringList{"Normal modes", "Excite mode"};
        QTest::addRow("response") << 1
                                  << QStringList{"Node", "Phase", "Measure", "Slower", "Faster"};
    }
    void everyControlOfTheViewIsReachedWithTab() {
        QFETCH(int, page);
        QFETCH(QStringList, controls);
        const Window w = Window::find();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        QTRY_VERIFY_WITH_TIMEOUT((w.main->activateWindow(), w.main->isActiveWindow()), TIMEOUT_MS);
        QPushButton* start = w.button("Start");
        start->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), start, TIMEOUT_MS);
        auto* pages = w.dock->findChild<QTabWidget*>();
        QVERIFY(tabTo(pages->tabBar()));
        while (pages->currentIndex() != page) {
            QTest::keyClick(pages->tabBar(), Qt::Key_Right);
        }

        QStringList reached;
        QList<QWidget*> chain;
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            chain << QApplication::focusWidget();
            reached << chain.back()->accessibleName();
        } while (chain.back() != pages->tabBar() && chain.size() < TAB_STOPS_AT_MOST);
        QCOMPARE(chain.back(), pages->tabBar());
        QVERIFY(chain.contains(start));
        QVERIFY(chain.contains(w.canvas));
        for (const QString& control : controls) {
            QVERIFY2(reached.contains(control), qPrintable(reached.join(", ")));
        }
        QCOMPARE(w.run->status().state, zv::RunStatus::State::Stopped);
        restore(w);
    }

    // The focused control of the view takes its keys as everywhere in Qt: Space or Return press
    // a button, Space ticks a check box, the arrows choose a node or a mode; none of them starts
    // the run. (Space on any of them once started the run and Return did nothing.)
    void keysWorkOnTheFocusedControl_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addRow("Excite mode, Space") << 0 << "Excite mode" << int(Qt::Key_Space);
        QTest::addRow("Excite mode, Return") << 0 << "Excite mode" << int(Qt::Key_Return);
        QTest::addRow("modes list, Down") << 0 << "Normal modes" << int(Qt::Key_Down);
        QTest::addRow("Node, Down") << 1 << "Node" << int(Qt::Key_Down);
        QTest::addRow("Phase, Space") << 1 << "Phase" << int(Qt::Key_Space);
        QTest::addRow("Measure, Space") << 1 << "Measure" << int(Qt::Key_Space);
        QTest::addRow("Measure, Return") << 1 << "Measure" << int(Qt::Key_Return);
        QTest::addRow("Cancel, Space") << 1 << "Cancel" << int(Qt::Key_Space);
        QTest::addRow("Cancel, Enter") << 1 << "Cancel" << int(Qt::Key_Enter);
        QTest::addRow("Slower, Space") << 1 << "Slower" << int(Qt::Key_Space);
        QTest::addRow("Faster, Return") << 1 << "Faster" << int(Qt::Key_Return);
    }
    void keysWorkOnTheFocusedControl() {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(int, key);
        const Window w = Window::find();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        w.dock->findChild<QTabWidget*>()->setCurrentIndex(page);
        w.modeList()->setCurrentRow(0);
        auto* node = partNamed<QSpinBox>(w.dock->responsePage(), "Node");
        node->setValue(node->maximum());
        zv::ResponseMeasurement& measurement = w.dock->responsePage().measurement();
        if (control == "Measure" || control == "Cancel") {
            // A measurement that takes minutes, so that Cancel is still offered when pressed.
            w.doubleBoxNamed("Amplitude")->setValue(0.1);
            w.doubleBoxNamed("Viscosity")->setValue(1);
            w.segmentCount()->setValue(64);
            w.stepBox()->setValue(zv::Interface::MAX_STEP_EXP);
        }
        if (control == "Cancel") {
            QTest::mouseClick(partNamed<QPushButton>(w.dock->responsePage(), "Measure"),
                              Qt::LeftButton);
            QVERIFY(measurement.progress().running);
        }
        QTRY_VERIFY_WITH_TIMEOUT((w.main->activateWindow(), w.main->isActiveWindow()), TIMEOUT_MS);
        w.canvas->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.canvas, TIMEOUT_MS);
        QWidget* target =
            page == 1 ? partNamed(w.dock->responsePage(), control) : partNamed(*w.dock, control);
        QVERIFY(target != nullptr);
        QVERIFY(tabTo(target));
        auto* phase = partNamed<QCheckBox>(w.dock->responsePage(), "Phase");
        const bool phaseBefore = phase->isChecked();

        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(w.run->status().state, zv::RunStatus::State::Stopped);
        if (control == "Excite mode") {
            const std::vector<double> shape =
                w.dock->modes().shape(w.dock->chosenMode(), zv::NormalModes::EXCITATION_FRACTION);
            QCOMPARE(zv::CanvasPeer::setupPendulum(*w.canvas).deflection(3),
                     static_cast<float>(shape[3]));
        } else if (control == "Normal modes") {
            QCOMPARE(w.exciteButton()->text(), QString("Excite mode 2"));
        } else if (control == "Node") {
            QCOMPARE(node->value(), zv::Interface::DEFAULT_SEGMENT_COUNT - 1);
        } else if (control == "Phase") {
            QCOMPARE(phase->isChecked(), !phaseBefore);
        } else if (control == "Measure") {
            QVERIFY(measurement.progress().running);
        } else if (control == "Cancel") {
            QTRY_VERIFY_WITH_TIMEOUT(!measurement.progress().running, TIMEOUT_MS);
            QVERIFY(measurement.progress().cancelled);
        } else {
            QCOMPARE(w.run->timeScale(), control == "Slower" ? 0.5 : 2.0);
        }
        auto* cancel = partNamed<QPushButton>(w.dock->responsePage(), "Cancel");
        if (cancel->isEnabled()) {
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        measurement.wait();
        QTRY_VERIFY_WITH_TIMEOUT(
            partNamed<QPushButton>(w.dock->responsePage(), "Measure")->isEnabled(), TIMEOUT_MS);
        phase->setChecked(false);
        w.run->setTimeScale(1.0);
        w.stepBox()->setValue(zv::Interface::DEFAULT_STEP_EXP);
        restore(w);
    }

    // The view opened during a run shows the balance counted from the run's start: the set-up
    // chain's energy, not the total at the moment it opened. Mode 2 of three segments, driven
    // at its resonance in a fluid with both drags, RK4 in double at 2^-12.
    void viewOpenedDuringARunShowsTheBalanceFromTheStart() {
        const Window w = Window::find();
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        w.modeList()->setCurrentRow(1);
        QTest::mouseClick(w.exciteButton(), Qt::LeftButton);
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isHidden(), TIMEOUT_MS);
        w.choose("Resonance 2");
        w.doubleBoxNamed("Amplitude")->setValue(0.1);
        w.doubleBoxNamed("Viscosity")->setValue(1);
        w.doubleBoxNamed("Density")->setValue(50);
        w.choose("RK4");
        w.choose("Double");
        w.stepBox()->setValue(12);

        // The set-up chain's energy: mode 2's shape at rest, as the canvas holds it in float.
        zv::ChainParameters chain;
        chain.segmentCount = zv::Interface::DEFAULT_SEGMENT_COUNT;
        chain.segmentLength = zv::Interface::DEFAULT_SEGMENT_LENGTH;
        chain.nodeMass = zv::Interface::DEFAULT_NODE_MASS;
        std::vector<double> atRest(2 * (chain.segmentCount + 1), 0.0);
        for (int i = 0; i <= chain.segmentCount; ++i) {
            atRest[i] = zv::CanvasPeer::setupPendulum(*w.canvas).deflection(i);
        }
        const double initial = zv::EnergyBalance(chain).addSample(0.0, atRest).total;

        zv::test::ManualClock* clock = manualClockFor(w);
        QTest::mouseClick(w.button("Start"), Qt::LeftButton);
        runFor(w, clock, 5, 1000 / 30);
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        auto* balance = partNamed<QLabel>(*w.dock, "Balance");
        auto* work = partNamed<QLabel>(*w.dock, "Driver work");
        QTRY_COMPARE_WITH_TIMEOUT(partNamed<QLabel>(*w.dock, "Run shown")->text(),
                                  QString("This run, 4.98 s"), TIMEOUT_MS);
        // Four decimals shown; the balance itself holds to 1e-5 at this spacing.
        QVERIFY2(std::abs(joulesIn(balance) - initial) <= 2e-4,
                 qPrintable(balance->text() + " against " + QString::number(initial)));
        QVERIFY2(std::abs(joulesIn(work)) > 0.1, qPrintable(work->text()));
        QCOMPARE(latest(*w.dock).history.front().time, 0.0);
        restore(w);
    }
};

}  // namespace

// The window under test is the program's own, built before the test runs.
int main(int argc, char** argv) {
    auto clock = std::make_unique<zv::test::SwitchedClock>();
    runClock = clock.get();
    zv::RunDriver::Options options;
    options.clock = std::move(clock);
    options.tickBudget = std::chrono::milliseconds(TIMEOUT_MS);
    zv::Application app(argc, argv, std::move(options));
    AnalysisViewTest test;
    const int status = QTest::qExec(&test, argc, argv);
    zv::test::keepGlDriverLoaded();
    return status;
}

#include "analysis_view_test.moc"
