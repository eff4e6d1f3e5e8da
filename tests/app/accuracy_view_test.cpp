#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineSeries>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>
#include <chrono>
#include <memory>
#include <vector>

#include "../view/gl_driver_pin.h"
#include "analysis/run_accuracy.h"
#include "analysis_view/accuracy_page.h"
#include "analysis_view/accuracy_text.h"
#include "analysis_view/analysis_dock.h"
#include "analysis_view/error_chart.h"
#include "app/application.h"
#include "app/central_widget.h"
#include "panel/interface.h"
#include "run/run_driver.h"
#include "support/main_window_parts.h"
#include "support/manual_clock.h"

// The accuracy page in the program's own window, fed by the real run: the dock's title shows
// the run's error and follows the choice of method, precision and step; the page follows the
// panel's set-up.

namespace {

// A generous bound on waits for the display, the updater's ticks and the reference thread,
// which other suites share and the sanitizer builds slow down.
constexpr int TIMEOUT_MS = 60000;
constexpr int RUN_MS = 2000;
constexpr int CLOCK_STEP_MS = 100;

struct Window : zv::test::MainWindowParts {
    static Window find() { return {MainWindowParts::find()}; }

    QPushButton* button(const QString& text) const {
        for (QPushButton* b : panel->buttonWidget.findChildren<QPushButton*>()) {
            if (b->text() == text) {
                return b;
            }
        }
        return nullptr;
    }
    template <typename T>
    T* input(const QString& name) const {
        for (T* box : panel->findChildren<T*>()) {
            if (box->accessibleName() == name) {
                return box;
            }
        }
        return nullptr;
    }
    void choose(const QString& name, const QString& entry) const {
        auto* box = input<QComboBox>(name);
        box->setCurrentIndex(box->findText(entry));
    }
};

struct Choice {
    const char* method;
    const char* precision;
    int stepExp;
};

// The window's run clock, built with the window (see main) and moved by the tests alone.
zv::test::ManualClock* runClock = nullptr;

// Runs the set-up for RUN_MS of run time by a clock the test moves, each move shown before the
// next.
void runWith(const Window& w, const Choice& c, zv::RunAccuracy::Snapshot& s) {
    w.choose("Integrator", c.method);
    w.choose("Precision", c.precision);
    w.input<QSpinBox>("Integration step")->setValue(c.stepExp);
    QTest::mouseClick(w.button("Start"), Qt::LeftButton);
    for (int ms = CLOCK_STEP_MS; ms <= RUN_MS; ms += CLOCK_STEP_MS) {
        runClock->advance(CLOCK_STEP_MS);
        QTRY_VERIFY_WITH_TIMEOUT(w.run->status().time >= ms / 1000.0f, TIMEOUT_MS);
    }
    QTest::mouseClick(w.button("Stop"), Qt::LeftButton);
    // With density the reference catches up once the run has stopped.
    zv::RunAccuracy& accuracy = w.dock->accuracyPage().runAccuracy();
    QTRY_VERIFY_WITH_TIMEOUT((accuracy.snapshot(s), s.hasSample && s.waiting == 0), TIMEOUT_MS);
}

class AccuracyViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const Window w = Window::find();
        QVERIFY(w.main && w.run && w.panel && w.dock);
        QVERIFY(QTest::qWaitForWindowExposed(w.main));
        w.input<QSpinBox>("Segment count")->setValue(3);
        w.input<QDoubleSpinBox>("Amplitude")->setValue(0.1);
        w.input<QDoubleSpinBox>("Viscosity")->setValue(0.5);
        QTest::mouseClick(w.button("Analysis"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        auto* tabs = w.dock->findChild<QTabWidget*>();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == "Accuracy") {
                tabs->setCurrentIndex(i);
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->accuracyPage().isVisible(), TIMEOUT_MS);
    }

    // Each choice's error at the end of the run, in the dock's title: a better method, a finer
    // step or more digits bring it down by orders of magnitude, with density (against the
    // reference) as without (against the exact motion). The page follows the panel's choice.
    void titleShowsTheErrorOfEachChoice_data() {
        QTest::addColumn<double>("density");
        QTest::addColumn<int>("truth");
        QTest::addRow("exact motion") << 0.0 << static_cast<int>(zv::RunAccuracy::Truth::Exact);
        QTest::addRow("reference integration")
            << 50.0 << static_cast<int>(zv::RunAccuracy::Truth::Reference);
    }
    void titleShowsTheErrorOfEachChoice() {
        QFETCH(double, density);
        QFETCH(int, truth);
        const Window w = Window::find();
        w.input<QDoubleSpinBox>("Density")->setValue(density);
        // Worse to better, each at least a hundred times better than the one before.
        const Choice choices[] = {
            {"Euler", "Float", 6}, {"Euler", "Double", 14}, {"RK4", "Double", 9}};
        double before = 0;
        for (const Choice& c : choices) {
            const QString name = QString("%1 %2 2^-%3").arg(c.method, c.precision).arg(c.stepExp);
            zv::RunAccuracy::Snapshot s;
            runWith(w, c, s);
            if (QTest::currentTestFailed()) {
                return;
            }
            QCOMPARE(static_cast<int>(s.truth), truth);
            QCOMPARE(s.latest.time, RUN_MS / 1000.0);
            QCOMPARE(w.dock->accuracyPage().setup().stepExp, c.stepExp);
            QCOMPARE(w.dock->accuracyPage().setup().density, static_cast<float>(density));
            QTRY_COMPARE_WITH_TIMEOUT(w.dock->windowTitle(),
                                      QString::fromUtf8("Analysis — error %1 m")
                                          .arg(zv::AccuracyText::power(s.latest.error)),
                                      TIMEOUT_MS);
            QTRY_VERIFY_WITH_TIMEOUT(
                w.dock->accuracyPage().errorChart()->errorSeries()->count() > 0, TIMEOUT_MS);
            if (before > 0) {
                QVERIFY2(s.latest.error * 100 < before,
                         qPrintable(name + ": " + QString::number(s.latest.error) + " after " +
                                    QString::number(before)));
            }
            before = s.latest.error;
        }
    }
};

}  // namespace

// The window under test is the program's own, built before the test runs.
int main(int argc, char** argv) {
    auto clock = std::make_unique<zv::test::ManualClock>();
    runClock = clock.get();
    zv::RunDriver::Options options;
    options.clock = std::move(clock);
    options.tickBudget = std::chrono::milliseconds(TIMEOUT_MS);
    zv::Application app(argc, argv, std::move(options));
    AccuracyViewTest test;
    const int status = QTest::qExec(&test, argc, argv);
    zv::test::keepGlDriverLoaded();
    return status;
}

#include "accuracy_view_test.moc"
