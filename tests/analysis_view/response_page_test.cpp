#include "analysis_view/response_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

#include "analysis/frequency_response.h"
#include "analysis/response_curve.h"
#include "analysis/response_measurement.h"
#include "analysis_view/motion_chart.h"
#include "analysis_view/response_chart.h"
#include "app/central_widget.h"
#include "panel/interface.h"
#include "run/frame_rate.h"
#include "run/run_driver.h"
#include "run/setup_model.h"
#include "view/canvas.h"

// The response page beside a real panel, driven as a user drives them: clicks and drags on the
// plot, Measure and Cancel, the panel's inputs and Start.

namespace {

// A generous bound on waits for the measurement's workers, which other suites share and the
// sanitizer builds slow down.
constexpr int TIMEOUT_MS = 120000;
// Measured against computed: the measurement's own agreement without density (RK4, double).
constexpr double AGREEMENT = 0.01;
// GUI-thread CPU time between two ticks of a 5 ms timer, at most: a frame at 30 frames per
// second. CPU time of that thread alone, so that a busy machine's scheduling (which delays the
// ticks in wall time, workers or not) cannot fail it; what it catches is work on the GUI thread.
constexpr double FRAME_SECONDS = 0.033;
// The sanitizer builds do the same GUI-thread work several times slower (AddressSanitizer 2-3
// times, ThreadSanitizer up to ten); the bound scales with them and still lies far below the
// seconds that a measurement done on the GUI thread would take there.
// The measurement's step, 2^-k: finer than its accuracy needs, so that it lasts a while; eight
// times coarser where the instrumented engine runs ten times slower, so that it still ends well
// within QtTest's limit on a busy machine.
// A cancelled measurement's step: the finest, so that its slowest frequencies take seconds on the
// fastest engine, and eight times coarser where the engine runs ten times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr double SANITIZER_SLOWDOWN = 10;
constexpr int MEASURED_STEP = 8;
#else
constexpr double SANITIZER_SLOWDOWN = 1;
constexpr int MEASURED_STEP = 11;
#endif

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The panel and the page as the analysis view shows them: side by side in one window, the
// panel's inputs reaching the set-up model through a canvas, hidden, wired as the window wires
// them.
struct Window {
    zv::SetupModel model;
    zv::RunDriver run{zv::FRAME_RATE};
    QWidget host;
    zv::Interface panel{&host};
    zv::Canvas canvas{run, model};
    zv::ResponsePage page;

    // `publishGate` holds the measurement's workers (see ResponseMeasurement).
    explicit Window(std::function<void()> publishGate = {}) : page(std::move(publishGate)) {
        auto* row = new QHBoxLayout(&host);
        row->addWidget(&panel);
        row->addWidget(&panel.buttonWidget);
        row->addWidget(&page, 1);
        zv::CentralWidget::connectInputs(panel, canvas);
        panel.broadcast();
        page.follow(model);
        QObject::connect(&page, &zv::ResponsePage::angFrequencyPicked, &panel,
                         &zv::Interface::setAngFrequency);
        // The window tells the page of the run's own state; here, with no run, Start and Stop
        // stand in for it.
        QObject::connect(&panel, &zv::Interface::start, &page, [this] { page.setRunActive(true); });
        QObject::connect(&panel, &zv::Interface::stop, &page, [this] { page.setRunActive(false); });
        host.resize(1100, 800);
        host.show();
    }

    template <typename T>
    T* input(const QString& name) const {
        for (T* widget : panel.findChildren<T*>()) {
            if (widget->accessibleName() == name) {
                return widget;
            }
        }
        for (T* widget : panel.buttonWidget.findChildren<T*>()) {
            if (widget->accessibleName() == name) {
                return widget;
            }
        }
        return nullptr;
    }
    void set(const QString& name, double value) const {
        input<QDoubleSpinBox>(name)->setValue(value);
    }
    void choose(const QString& name, const QString& text) const {
        input<QComboBox>(name)->setCurrentText(text);
    }
    template <typename T = QPushButton>
    T* own(const QString& name) const {
        for (T* widget : page.findChildren<T*>()) {
            if (widget->accessibleName() == name) {
                return widget;
            }
        }
        return nullptr;
    }
    zv::ResponseChart* chart() const { return page.responseChart(); }
    QString statusText() const {
        QString text;
        for (QLabel* label : page.findChildren<QLabel*>()) {
            text += label->text() + "\n";
        }
        return text;
    }
};

}  // namespace

class ResponsePageTest : public QObject {
    Q_OBJECT

private slots:
    void pickingOnThePlotSetsTheDriverFrequency_data();
    void pickingOnThePlotSetsTheDriverFrequency();
    void measuredPointsArriveOnTheCurveWithProgress();
    void cancelStopsTheMeasurement();
    void anUndampedChainIsNotMeasured();
    void notesSayWhyTheCurveIsWhatItIs_data();
    void notesSayWhyTheCurveIsWhatItIs();
    void motionFollowsTheRunAndThePickedNode();
    void lastRunsTraceSaysSo();
    void statusFollowsTheSetUp();
    void zoomKeepsPickingAndComesBack_data();
    void zoomKeepsPickingAndComesBack();
    void onlySettledPointsAreMeasured();
    void measureStaysWhereItIsWhateverTheNotesSay_data();
    void measureStaysWhereItIsWhateverTheNotesSay();
    void measuredPointsGoOnlyWithTheChain_data();
    void measuredPointsGoOnlyWithTheChain();
};

void ResponsePageTest::pickingOnThePlotSetsTheDriverFrequency_data() {
    QTest::addColumn<double>("pressAt");
    QTest::addColumn<double>("dragTo");  // NaN: a click
    QTest::addColumn<bool>("running");
    QTest::addColumn<double>("expected");
    const double nan = std::nan("");
    QTest::addRow("click") << 12.5 << nan << false << 12.5;
    QTest::addRow("drag") << 5.0 << 30.0 << false << 30.0;
    QTest::addRow("drag past the right end") << 40.0 << 80.0 << false << 50.0;
    // The inputs are locked during a run: the preset stays, and its frequency.
    QTest::addRow("during a run") << 12.5 << nan << true << nan;
}

void ResponsePageTest::pickingOnThePlotSetsTheDriverFrequency() {
    QFETCH(double, pressAt);
    QFETCH(double, dragTo);
    QFETCH(bool, running);
    QFETCH(double, expected);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    w.set("Amplitude", 0.1);
    w.set("Viscosity", 1);
    auto* preset = w.input<QComboBox>("Angular frequency preset");
    preset->setCurrentIndex(1);
    const double presetFrequency = w.model.setup().angFrequency;
    if (running) {
        QTest::mouseClick(w.input<QPushButton>("Start"), Qt::LeftButton);
    }
    // The rows' frequencies lie outside the modes' span that the plot starts on.
    QTest::mouseClick(w.own("Whole range"), Qt::LeftButton);
    QWidget* viewport = w.chart()->viewport();
    // Two pixels of the frequency axis: where the mouse can point, rounded to the spin box.
    const double pixel =
        50.0 / (w.chart()->viewportPointAt(50).x() - w.chart()->viewportPointAt(0).x());
    QTest::mousePress(viewport, Qt::LeftButton, {}, w.chart()->viewportPointAt(pressAt));
    if (!std::isnan(dragTo)) {
        QTest::mouseMove(viewport, w.chart()->viewportPointAt((pressAt + dragTo) / 2));
        QTest::mouseMove(viewport, w.chart()->viewportPointAt(dragTo));
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {},
                        w.chart()->viewportPointAt(std::isnan(dragTo) ? pressAt : dragTo));
    if (running) {
        QCOMPARE(preset->currentIndex(), 1);
        QCOMPARE(w.model.setup().angFrequency, presetFrequency);
        return;
    }
    QCOMPARE(preset->currentText(), QString("Custom"));
    QVERIFY2(std::abs(w.model.setup().angFrequency - expected) <= 2 * pixel,
             qPrintable(QString::number(w.model.setup().angFrequency)));
}

// The progress bar counts the points to the end, each drawn one lies on the computed curve (no
// density), the status counts the outcomes (those below rounding are not drawn),
// the window's thread never works a frame long meanwhile, and a change of the set-up drops them.
// (That points arrive before the end, cancelStopsTheMeasurement shows.)
void ResponsePageTest::measuredPointsArriveOnTheCurveWithProgress() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    w.input<QSpinBox>("Segment count")->setValue(9);
    w.set("Node mass", 0.5);
    w.set("Node radius", 0.5);
    w.set("Amplitude", 0.1);
    w.set("Viscosity", 2);  // c1 = 3.1 /s: every frequency settles within seconds
    w.choose("Integrator", "RK4");
    w.choose("Precision", "Double");
    w.input<QSpinBox>("Integration step")->setValue(MEASURED_STEP);
    auto* progress = w.own<QProgressBar>("Measurement progress");
    auto* measured = w.chart()->measuredSeries();

    double longest = 0;
    double widestGap = 0;
    double lastCpu = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    qint64 lastWall = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double cpu = threadCpuSeconds();
        longest = std::max(longest, cpu - lastCpu);
        lastCpu = cpu;
        widestGap = std::max(widestGap, 1e-3 * static_cast<double>(wall.elapsed() - lastWall));
        lastWall = wall.elapsed();
    });
    ticker.start();
    lastCpu = threadCpuSeconds();
    QTest::mouseClick(w.own("Measure"), Qt::LeftButton);
    QVERIFY(!w.own("Measure")->isEnabled());
    QVERIFY(w.own("Cancel")->isEnabled());
    const int total = progress->maximum();
    QVERIFY(total > zv::ResponsePage::MEASURED_EVEN);
    QTRY_COMPARE_WITH_TIMEOUT(progress->value(), total, TIMEOUT_MS);
    ticker.stop();
    const zv::ChainParameters c = w.model.setup().chain();
    const zv::FrequencyResponse exact(c.segmentCount, c.segmentLength, c.nodeMass, c.nodeRadius,
                                      c.viscosity, c.amplitude);
    // The highest frequencies' responses lie below double's rounding: counted, not drawn.
    int below = 0;
    for (const double omega : zv::ResponseMeasurement::angFrequencies(
             c, zv::Interface::MIN_ANG_FREQUENCY, zv::Interface::MAX_ANG_FREQUENCY,
             zv::ResponsePage::MEASURED_EVEN)) {
        const double size = std::abs(exact.nodeAmplitude(omega, c.segmentCount));
        below += size < zv::ResponseMeasurement::DOUBLE_RESOLUTION * c.amplitude ? 1 : 0;
    }
    QVERIFY(below > 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        w.statusText().contains(QString("Measured %1 frequencies.").arg(total)), TIMEOUT_MS);
    QVERIFY(w.own("Measure")->isEnabled());
    QVERIFY(!w.own("Cancel")->isEnabled());
    QVERIFY2(
        w.statusText().contains(
            QString("Settled: %1, capped: 0, below resolution: %2.").arg(total - below).arg(below)),
        qPrintable(w.statusText()));
    // Every one settled.
    QCOMPARE(w.chart()->unsettledSeries()->count(), 0);
    QVERIFY2(longest < SANITIZER_SLOWDOWN * FRAME_SECONDS, qPrintable(QString::number(longest)));
    qInfo("GUI thread: at most %.1f ms of CPU and %.1f ms of wall time between 5 ms ticks",
          1e3 * longest, 1e3 * widestGap);

    // Drawn within the plot's axis, as the curve is.
    const zv::ResponseCurve axis(c, c.segmentCount, 0, 50);
    // Those below the amplitude axis are not drawn on its floor: as many as lie above it, but
    // for a point within the measurement's agreement of the floor.
    qsizetype surelyAbove = 0;
    qsizetype maybeAbove = 0;
    for (const double omega :
         zv::ResponseMeasurement::angFrequencies(c, 0, 50, zv::ResponsePage::MEASURED_EVEN)) {
        const double amplitude = std::abs(exact.nodeAmplitude(omega, c.segmentCount));
        surelyAbove += amplitude >= (1 + AGREEMENT) * axis.low() ? 1 : 0;
        maybeAbove += amplitude >= (1 - AGREEMENT) * axis.low() ? 1 : 0;
    }
    QVERIFY(surelyAbove < total);
    // Points wait for the curve they are drawn against, which its own thread may still compute.
    QTRY_VERIFY2_WITH_TIMEOUT(
        measured->count() >= surelyAbove && measured->count() <= maybeAbove,
        qPrintable(QString("%1 of %2").arg(measured->count()).arg(surelyAbove)), TIMEOUT_MS);
    for (const QPointF& p : measured->points()) {
        QVERIFY(p.y() >= axis.low());
        const double computed = axis.clamp(std::abs(exact.nodeAmplitude(p.x(), c.segmentCount)));
        QVERIFY2(
            std::abs(p.y() - computed) <= AGREEMENT * computed,
            qPrintable(QString("%1 rad/s: %2 against %3").arg(p.x()).arg(p.y()).arg(computed)));
    }

    w.set("Viscosity", 3);
    QCOMPARE(measured->count(), 0);
    QCOMPARE(progress->value(), 0);
}

// Cancel returns at once: the buttons swap back, the status says how far it came, and no point
// arrives after it, even once every worker has ended. The workers are held after the first
// point until the cancel, so that however fast they are the measurement is cut short.
void ResponsePageTest::cancelStopsTheMeasurement() {
    // Outlives the window, whose destructor joins the workers that call it.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        int passed = 0;
        bool open = false;
        void release() {
            {
                std::lock_guard lock(mutex);
                open = true;
            }
            opened.notify_all();
        }
    } gate;
    // Set before a measurement begins, so that it holds each of them.
    Window w([&gate] {
        std::unique_lock lock(gate.mutex);
        if (gate.passed++ > 0) {
            gate.opened.wait(lock, [&gate] { return gate.open; });
        }
    });
    // Opens the gate before the window goes, should the test end early.
    const std::unique_ptr<Gate, void (*)(Gate*)> releaser(&gate, [](Gate* g) { g->release(); });
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    w.input<QSpinBox>("Segment count")->setValue(9);
    w.set("Amplitude", 0.1);
    w.set("Viscosity", 0.05);
    // Points are drawn against a curve of a moving driver: once one is there, whatever the
    // chart shows changes only by points.
    QTRY_VERIFY_WITH_TIMEOUT(w.chart()->bottomSeries()->count() > 0, TIMEOUT_MS);
    auto* progress = w.own<QProgressBar>("Measurement progress");
    QTest::mouseClick(w.own("Measure"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, TIMEOUT_MS);
    QTest::mouseClick(w.own("Cancel"), Qt::LeftButton);
    gate.release();
    QVERIFY(w.own("Measure")->isEnabled());
    QVERIFY(!w.own("Cancel")->isEnabled());
    const int done = progress->value();
    QCOMPARE(done, 1);
    QVERIFY(done < progress->maximum());
    QVERIFY(w.statusText().contains(
        QString("Cancelled after %1 of %2 frequencies.").arg(done).arg(progress->maximum())));
    const int shown = w.chart()->measuredSeries()->count();
    w.page.measurement().wait();
    QCoreApplication::processEvents();
    QCOMPARE(progress->value(), done);
    QCOMPARE(w.chart()->measuredSeries()->count(), shown);
}

void ResponsePageTest::anUndampedChainIsNotMeasured() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    w.set("Amplitude", 0.1);
    QTest::mouseClick(w.own("Measure"), Qt::LeftButton);
    QVERIFY(w.statusText().contains("cannot reach a steady state"));
    QVERIFY(w.own("Measure")->isEnabled());
    QVERIFY(!w.own("Cancel")->isEnabled());
    QCOMPARE(w.page.measurement().progress().total, 0);
}

void ResponsePageTest::notesSayWhyTheCurveIsWhatItIs_data() {
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("viscosity");
    QTest::addColumn<double>("density");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("notSaid");
    QTest::addRow("undamped") << 0.1 << 0.0 << 0.0 << "grows without bound"
                              << "quadratic drag, growing";
    QTest::addRow("dense fluid") << 0.1 << 1.0 << 50.0 << "measured peaks fall below"
                                 << "grows without bound";
    QTest::addRow("driver at rest") << 0.0 << 1.0 << 0.0 << "stands still"
                                    << "grows without bound";
    QTest::addRow("damped") << 0.1 << 1.0 << 0.0 << "linear model"
                            << "measured peaks fall below";
}

void ResponsePageTest::notesSayWhyTheCurveIsWhatItIs() {
    QFETCH(double, amplitude);
    QFETCH(double, viscosity);
    QFETCH(double, density);
    QFETCH(QString, said);
    QFETCH(QString, notSaid);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    w.set("Amplitude", amplitude);
    w.set("Viscosity", viscosity);
    w.set("Density", density);
    // The curve is computed on a thread of its own.
    QTRY_VERIFY2_WITH_TIMEOUT(w.statusText().contains(said), qPrintable(w.statusText()),
                              TIMEOUT_MS);
    QVERIFY2(!w.statusText().contains(notSaid), qPrintable(w.statusText()));
    QVERIFY(w.statusText().contains("quadratic drag (density) is left out"));
}

// States handed over on another thread, as the updater hands them, are drawn once the run is
// active; another node picked shows its own deflections.
void ResponsePageTest::motionFollowsTheRunAndThePickedNode() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    zv::RunSetup setup = zv::runSetupOf(w.model.setup());
    setup.initialState.assign(2 * (static_cast<std::size_t>(setup.chain.segmentCount) + 1), 0.0);
    std::thread updater([&] {
        w.page.motionTrace().runStarted(setup);
        for (int k = 1; k <= 60; ++k) {
            std::vector<double> state(setup.initialState.size(), 0.0);
            for (int i = 0; i <= setup.chain.segmentCount; ++i) {
                state[i] = 0.01 * i;
            }
            w.page.motionTrace().stateShown(k / 30.0, state);
        }
    });
    updater.join();
    QTest::mouseClick(w.input<QPushButton>("Start"), Qt::LeftButton);
    QLineSeries* node = w.page.motionChart()->nodeSeries();
    QTRY_COMPARE_WITH_TIMEOUT(node->count(), 61, TIMEOUT_MS);
    QCOMPARE(w.page.motionChart()->anchorSeries()->at(30).y(), 0.0);
    QCOMPARE(node->at(30).y(), 0.01 * setup.chain.segmentCount);
    w.own<QSpinBox>("Node")->setValue(1);
    QTRY_COMPARE_WITH_TIMEOUT(node->at(30).y(), 0.01, TIMEOUT_MS);
}

// After Stop the trace is the last run's, and says so, whatever node and segment count the set-up
// has since.
void ResponsePageTest::lastRunsTraceSaysSo() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    w.input<QSpinBox>("Segment count")->setValue(3);
    zv::RunSetup setup = zv::runSetupOf(w.model.setup());
    setup.initialState.assign(2 * 4, 0.0);
    QTest::mouseClick(w.input<QPushButton>("Start"), Qt::LeftButton);
    w.page.motionTrace().runStarted(setup);
    w.page.motionTrace().stateShown(0.5, std::vector<double>(8, 0.01));
    QLineSeries* node = w.page.motionChart()->nodeSeries();
    QTRY_COMPARE_WITH_TIMEOUT(node->name(), QString("Node 3"), TIMEOUT_MS);
    QTest::mouseClick(w.input<QPushButton>("Stop"), Qt::LeftButton);
    QCOMPARE(node->name(), QString("Node 3, last run"));
    QCOMPARE(w.page.motionChart()->anchorSeries()->name(), QString("Driver, last run"));
    for (const int segments : {1, 9}) {
        w.input<QSpinBox>("Segment count")->setValue(segments);
        QCOMPARE(w.own<QSpinBox>("Node")->value(), segments);
        QCoreApplication::processEvents();
        QVERIFY2(node->name().endsWith("last run"), qPrintable(node->name()));
        QVERIFY(node->name() != QString("Node %1").arg(segments));
    }
}

// What the status line said of the last Measure is gone once the set-up it was about changed.
void ResponsePageTest::statusFollowsTheSetUp() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    w.set("Amplitude", 0.1);
    QTest::mouseClick(w.own("Measure"), Qt::LeftButton);
    QVERIFY(w.statusText().contains("cannot reach a steady state"));
    w.set("Viscosity", 0.5);
    w.set("Density", 1);
    QVERIFY2(!w.statusText().contains("cannot reach a steady state"), qPrintable(w.statusText()));
}

// The plot starts on the modes' span with the driver's line; the wheel zooms about the pointer,
// a drag with the right button to its range; a click still picks the frequency under it; a
// double click and "Whole range" show 0 to 50 rad/s again.
void ResponsePageTest::zoomKeepsPickingAndComesBack_data() {
    QTest::addColumn<QString>("back");
    QTest::addRow("double click") << "double click";
    QTest::addRow("button") << "button";
}

void ResponsePageTest::zoomKeepsPickingAndComesBack() {
    QFETCH(QString, back);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    w.input<QSpinBox>("Segment count")->setValue(9);
    w.set("Amplitude", 0.1);
    w.set("Viscosity", 0.3);
    zv::ResponseChart* chart = w.chart();
    const zv::ResponseCurve curve(w.model.setup().chain(), 9, 0, 50);
    QTRY_COMPARE_WITH_TIMEOUT(chart->modesShown(), 9, TIMEOUT_MS);
    QVERIFY(chart->viewFrom() < curve.modeFrequencies().front());
    QVERIFY(chart->viewTo() > curve.modeFrequencies().back());
    QVERIFY(chart->viewTo() < 30);
    QVERIFY(chart->viewTo() >= w.model.setup().angFrequency);
    QVERIFY(w.own("Whole range")->isEnabled());

    QWidget* viewport = chart->viewport();
    const QPoint at = chart->viewportPointAt(6);
    const double width = chart->viewTo() - chart->viewFrom();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    QVERIFY2(chart->viewTo() - chart->viewFrom() < 0.7 * width,
             qPrintable(QString("%1 to %2").arg(chart->viewFrom()).arg(chart->viewTo())));
    QVERIFY(std::abs(chart->viewportPointAt(6).x() - at.x()) <= 2);

    QTest::mousePress(viewport, Qt::RightButton, {}, chart->viewportPointAt(5));
    QTest::mouseMove(viewport, chart->viewportPointAt(6));
    QTest::mouseRelease(viewport, Qt::RightButton, {}, chart->viewportPointAt(7));
    QVERIFY2(std::abs(chart->viewFrom() - 5) < 0.1 && std::abs(chart->viewTo() - 7) < 0.1,
             qPrintable(QString("%1 to %2").arg(chart->viewFrom()).arg(chart->viewTo())));

    const double pixel = 2.0 / (chart->viewportPointAt(7).x() - chart->viewportPointAt(5).x());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, chart->viewportPointAt(6.3));
    QVERIFY2(std::abs(w.model.setup().angFrequency - 6.3) <= 2 * pixel + 0.01,
             qPrintable(QString::number(w.model.setup().angFrequency)));

    if (back == "button") {
        QTest::mouseClick(w.own("Whole range"), Qt::LeftButton);
    } else {
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, chart->viewportPointAt(6.3));
    }
    QCOMPARE(chart->viewFrom(), 0.0);
    QCOMPARE(chart->viewTo(), 50.0);
    QVERIFY(!w.own("Whole range")->isEnabled());
}

// Only a point that settled is drawn as measured; one that ran into the time cap has a marker
// and a legend entry of its own; any other outcome, a new one too, is not drawn.
void ResponsePageTest::onlySettledPointsAreMeasured() {
    using Outcome = zv::ResponseMeasurement::Outcome;
    using Marker = zv::ResponseChart::Marker;
    QCOMPARE(zv::ResponseChart::markerFor(Outcome::Steady), Marker::Measured);
    QCOMPARE(zv::ResponseChart::markerFor(Outcome::Capped), Marker::NotSettled);
    QCOMPARE(zv::ResponseChart::markerFor(Outcome::Diverged), Marker::None);
    QCOMPARE(zv::ResponseChart::markerFor(static_cast<Outcome>(99)), Marker::None);

    zv::ResponseChart chart(50);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const auto legendShows = [&](QAbstractSeries* series) {
        const QList<QLegendMarker*> markers = chart.chart()->legend()->markers(series);
        return !markers.isEmpty() && markers.front()->isVisible();
    };
    chart.setMeasured({QPointF(1, 0.1)}, {});
    QVERIFY(!legendShows(chart.unsettledSeries()));
    chart.setMeasured({QPointF(1, 0.1)}, {QPointF(40, 0.01), QPointF(45, 0.02)});
    QVERIFY(legendShows(chart.unsettledSeries()));
    QCOMPARE(chart.unsettledSeries()->count(), 2);
    QCOMPARE(chart.unsettledSeries()->name(), QString("Not settled"));
    QVERIFY(chart.unsettledSeries()->markerShape() != chart.measuredSeries()->markerShape());
}

QTEST_MAIN(ResponsePageTest)
void ResponsePageTest::measureStaysWhereItIsWhateverTheNotesSay_data() {
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("viscosity");
    QTest::addColumn<double>("density");
    QTest::addColumn<QString>("said");
    QTest::addRow("undamped") << 0.1 << 0.0 << 0.0 << "grows without bound";
    QTest::addRow("dense fluid") << 0.1 << 1.0 << 50.0 << "measured peaks fall below";
    QTest::addRow("damped") << 0.1 << 1.0 << 0.0 << "linear model";
}

// The notes above the measurement change in length with the set-up; the Measure button stays
// where it was, so that a click aimed at it with one note shown still reaches it with another.
void ResponsePageTest::measureStaysWhereItIsWhateverTheNotesSay() {
    QFETCH(double, amplitude);
    QFETCH(double, viscosity);
    QFETCH(double, density);
    QFETCH(QString, said);
    Window w;
    // About as narrow as the docked view, where the notes wrap over several lines.
    w.host.resize(w.panel.width() + 420, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    QPushButton* measure = w.own("Measure");
    // The driver at rest, as the panel starts.
    QTRY_VERIFY_WITH_TIMEOUT(w.statusText().contains("stands still"), TIMEOUT_MS);
    const QRect before(measure->mapTo(&w.host, QPoint(0, 0)), measure->size());

    w.set("Amplitude", amplitude);
    w.set("Viscosity", viscosity);
    w.set("Density", density);
    QTRY_VERIFY2_WITH_TIMEOUT(w.statusText().contains(said), qPrintable(w.statusText()),
                              TIMEOUT_MS);
    QCoreApplication::processEvents();
    const QRect after(measure->mapTo(&w.host, QPoint(0, 0)), measure->size());
    QCOMPARE(after, before);
    QSignalSpy clicks(measure, &QPushButton::clicked);
    QTest::mouseClick(w.host.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      before.topLeft() + QPoint(before.width() / 2, 2));
    QCOMPARE(clicks.count(), 1);
    if (w.own("Cancel")->isEnabled()) {
        QTest::mouseClick(w.own("Cancel"), Qt::LeftButton);
    }
    w.page.measurement().wait();
}

// The measured points belong to the chain, the fluid and the numerics: a change of any of them
// drops them, while a new starting shape (a drag on the canvas) or the driver's frequency, which
// the measurement does not read, keeps them.
void ResponsePageTest::measuredPointsGoOnlyWithTheChain_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::addRow("starting shape") << "shape" << true;
    QTest::addRow("driver's frequency") << "frequency" << true;
    QTest::addRow("viscosity") << "viscosity" << false;
    QTest::addRow("integrator") << "integrator" << false;
}

void ResponsePageTest::measuredPointsGoOnlyWithTheChain() {
    QFETCH(QString, change);
    QFETCH(bool, kept);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    w.input<QSpinBox>("Segment count")->setValue(1);
    w.set("Amplitude", 0.1);
    w.set("Viscosity", 2);
    w.choose("Integrator", "RK4");
    w.choose("Precision", "Double");
    w.input<QSpinBox>("Integration step")->setValue(MEASURED_STEP);
    auto* progress = w.own<QProgressBar>("Measurement progress");
    QTest::mouseClick(w.own("Measure"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(progress->value(), progress->maximum(), TIMEOUT_MS);
    // Points are drawn once the curve they lie on is there.
    QTRY_VERIFY_WITH_TIMEOUT(w.chart()->measuredSeries()->count() > 0, TIMEOUT_MS);
    const int measured = w.chart()->measuredSeries()->count();
    if (change == "shape") {
        w.model.setDeflections({0.0f, 0.2f});
    } else if (change == "frequency") {
        w.set("Angular frequency", 7.0);
    } else if (change == "viscosity") {
        w.set("Viscosity", 1);
    } else {
        w.choose("Integrator", "Euler");
    }
    QCOMPARE(w.chart()->measuredSeries()->count(), kept ? measured : 0);
    QCOMPARE(progress->value(), kept ? progress->maximum() : 0);
}

#include "response_page_test.moc"