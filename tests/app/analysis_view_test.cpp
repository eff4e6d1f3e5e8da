#include "panel/analysis_dock.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <chrono>
#include <memory>

#include "../view/canvas_peer.h"
#include "../view/gl_driver_pin.h"
#include "../view/manual_clock.h"
#include "analysis/normal_modes.h"
#include "app/application.h"
#include "app/central_widget.h"
#include "panel/interface.h"
#include "view/canvas.h"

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

struct Window {
    QMainWindow* main = nullptr;
    zv::Canvas* canvas = nullptr;
    zv::Interface* panel = nullptr;
    zv::AnalysisDock* dock = nullptr;
    QPushButton* analysisButton = nullptr;

    static Window find() {
        Window w;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* m = qobject_cast<QMainWindow*>(top)) {
                w.main = m;
            }
        }
        if (w.main == nullptr) {
            return w;
        }
        w.canvas = w.main->findChild<zv::Canvas*>();
        w.panel = w.main->findChild<zv::Interface*>();
        w.dock = w.main->findChild<zv::AnalysisDock*>();
        if (w.panel != nullptr) {
            w.analysisButton = w.button("Analysis");
        }
        return w;
    }

    bool complete() const { return main && canvas && panel && dock && analysisButton; }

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

    QListWidget* modeList() const { return dock->findChild<QListWidget*>(); }
    QPushButton* exciteButton() const { return dock->findChild<QPushButton*>(); }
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
        auto owned = std::make_unique<zv::test::ManualClock>();
        zv::test::ManualClock* clock = owned.get();
        w.canvas->setClock(std::move(owned));
        zv::CanvasPeer::setTickBudget(*w.canvas, std::chrono::milliseconds(TIMEOUT_MS));
        QTest::mouseClick(w.button("Start"), Qt::LeftButton);
        QVERIFY(!excite->isEnabled());
        zv::RunAnalysis::Snapshot s;
        double lowestShare = 1;
        for (int ms = CLOCK_STEP_MS; ms <= RUN_SECONDS * 1000; ms += CLOCK_STEP_MS) {
            clock->advance(CLOCK_STEP_MS);
            w.canvas->update();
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
        w.canvas->setClock(std::make_unique<zv::test::ManualClock>());
        QTest::mouseClick(w.analysisButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isHidden(), TIMEOUT_MS);
        w.choose("Euler");
        w.choose("Float");
        w.segmentCount()->setValue(zv::Interface::DEFAULT_SEGMENT_COUNT);
    }
};

}  // namespace

// The window under test is the program's own, built before the test runs.
int main(int argc, char** argv) {
    zv::Application app(argc, argv);
    AnalysisViewTest test;
    const int status = QTest::qExec(&test, argc, argv);
    zv::test::keepGlDriverLoaded();
    return status;
}

#include "analysis_view_test.moc"
