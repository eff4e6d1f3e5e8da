#include "analysis_view/accuracy_page.h"

#include <QChart>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/exact_motion.h"
#include "analysis_view/accuracy_text.h"
#include "analysis_view/convergence_chart.h"
#include "analysis_view/error_chart.h"
#include "run/run_listener.h"

// The accuracy page and its two charts, driven as a user drives them: Compute and Cancel, the
// run time, set-up changes, and a run's states handed to its listener as the run hands them.

namespace {

using Entry = zv::ConvergenceStudy::Entry;
using Status = zv::ConvergenceStudy::Status;
using zv::ConvergenceStudy;

// A generous bound on waits for the study's workers, which other suites share and the sanitizer
// builds slow down.
constexpr int TIMEOUT_MS = 120000;
constexpr double NAN_ = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// A table as ConvergenceStudy lays it out: error = c·h^order for each series, Euler diverged at
// every step up to 2^-eulerDivergedUpTo, entries left pending from 2^-pendingFrom on.
std::vector<Entry> table(int eulerDivergedUpTo, int pendingFrom) {
    std::vector<Entry> entries(ConvergenceStudy::ENTRY_COUNT);
    for (int kind = 0; kind < 2; ++kind) {
        for (int precision = 0; precision < 2; ++precision) {
            for (int e = ConvergenceStudy::COARSEST_EXPONENT;
                 e <= ConvergenceStudy::FINEST_EXPONENT; ++e) {
                Entry& entry = entries[ConvergenceStudy::entryIndex(kind, precision, e)];
                entry.integratorKind = kind;
                entry.precisionKind = precision;
                entry.exponent = e;
                entry.step = std::ldexp(1.0, -e);
                const double truncation =
                    kind == 0 ? 3.0 * entry.step : 50.0 * std::pow(entry.step, 4);
                // Float's rounding, growing with the number of steps.
                const double rounding = precision == 0 ? 1e-7 / std::sqrt(entry.step) : 1e-16;
                entry.error = truncation + rounding;
                entry.status = Status::Measured;
                if (kind == 0 && e <= eulerDivergedUpTo) {
                    entry.status = Status::Diverged;
                    entry.error = 0;
                }
                if (e >= pendingFrom) {
                    entry.status = Status::Pending;
                    entry.error = 0;
                }
            }
        }
    }
    return entries;
}

const Entry* entryAt(const std::vector<Entry>& entries, int kind, int precision, int exponent) {
    return &entries[ConvergenceStudy::entryIndex(kind, precision, exponent)];
}

// The measured double-precision entry that a method's guide passes through: Euler's finest,
// RK4's coarsest.
const Entry* anchorOf(const std::vector<Entry>& entries, int kind) {
    const Entry* anchor = nullptr;
    for (int e = ConvergenceStudy::COARSEST_EXPONENT; e <= ConvergenceStudy::FINEST_EXPONENT; ++e) {
        const Entry* entry = entryAt(entries, kind, 1, e);
        if (entry->status == Status::Measured && (kind == 0 || anchor == nullptr)) {
            anchor = entry;
        }
    }
    return anchor;
}

// The chart draws against the range its axis shows: the axis's ends at the plot area's edges.
void checkDrawnRange(const QChartView& view, QAbstractSeries* series, const QLogValueAxis* axis) {
    QChart* chart = view.chart();
    const QRectF area = chart->plotArea();
    const double x = 1e-3;  // within either chart's horizontal axis
    QVERIFY(std::abs(chart->mapToPosition(QPointF(x, axis->min()), series).y() - area.bottom()) <
            1);
    QVERIFY(std::abs(chart->mapToPosition(QPointF(x, axis->max()), series).y() - area.top()) < 1);
}

// A guide's slope on the log-log axes, and its error at the anchor's step.
void checkGuide(const QLineSeries* guide, const Entry* anchor, double slope) {
    if (anchor == nullptr) {
        QCOMPARE(guide->count(), 0);
        return;
    }
    QCOMPARE(guide->count(), 2);
    const QPointF a = guide->at(0);
    const QPointF b = guide->at(1);
    QVERIFY(std::abs(std::log(b.y() / a.y()) / std::log(b.x() / a.x()) - slope) < 1e-9);
    const double at = a.y() * std::pow(anchor->step / a.x(), slope);
    QVERIFY2(std::abs(at / anchor->error - 1) < 1e-9, qPrintable(QString::number(at)));
}

template <typename T>
T* named(const QWidget& parent, const QString& name) {
    for (T* child : parent.findChildren<T*>()) {
        if (child->accessibleName() == name) {
            return child;
        }
    }
    return nullptr;
}

QPushButton* button(const zv::AccuracyPage& page, const QString& name) {
    return named<QPushButton>(page, name);
}

int pointsShown(const zv::ConvergenceChart& chart) {
    int count = chart.divergedSeries()->count();
    for (int i = 0; i < zv::ConvergenceChart::SERIES_COUNT; ++i) {
        count += chart.series(i)->count();
    }
    return count;
}

// A small chain that moves: driven, damped, bent at the start.
zv::Setup smallSetup() {
    zv::Setup s;
    s.segmentCount = 3;
    s.segmentLength = 1.0f;
    s.nodeMass = 1.0f;
    s.nodeRadius = 0.25f;
    // Binary fractions, so that the test's exact motion in double is the page's.
    s.amplitude = 0.0625f;
    s.angFrequency = 2.0f;
    s.viscosity = 0.5f;
    s.density = 0.0f;
    s.deflections = {0.0f, 0.0625f, 0.125f, 0.1875f};
    s.method = zv::Method::Euler;
    s.precision = zv::Precision::Float;
    s.stepExp = 9;
    return s;
}

class AccuracyPageTest : public QObject {
    Q_OBJECT

private slots:
    // Each entry where it belongs: measured ones in their series, diverged ones in a row of
    // their own above every measured one, the current choice ringed where it is (not while
    // pending), the guides of slope 1 and 4 through the coarsest measured double point of Euler
    // and of RK4, and the error axis around every measured error.
    void convergenceChartDrawsTheTable_data() {
        QTest::addColumn<int>("divergedUpTo");
        QTest::addColumn<int>("pendingFrom");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("precision");
        QTest::addColumn<int>("exponent");
        QTest::addRow("all measured, RK4 double") << 0 << 99 << 1 << 1 << 12;
        QTest::addRow("Euler diverged at its three coarsest") << 8 << 99 << 0 << 0 << 9;
        QTest::addRow("current one diverged") << 8 << 99 << 0 << 1 << 7;
        QTest::addRow("half still pending, current pending") << 0 << 11 << 1 << 0 << 14;
        QTest::addRow("every Euler diverged, nothing else yet") << 16 << 6 << 0 << 0 << 6;
    }
    void convergenceChartDrawsTheTable() {
        QFETCH(int, divergedUpTo);
        QFETCH(int, pendingFrom);
        QFETCH(int, kind);
        QFETCH(int, precision);
        QFETCH(int, exponent);
        const std::vector<Entry> entries = table(divergedUpTo, pendingFrom);
        zv::ConvergenceChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.setCurrent(kind, precision, exponent);
        chart.setResults(entries);
        checkDrawnRange(chart, chart.series(0), chart.errorAxis());

        double lowest = INF;
        double highest = 0;
        int diverged = 0;
        for (int series = 0; series < zv::ConvergenceChart::SERIES_COUNT; ++series) {
            std::vector<QPointF> expected;
            for (const Entry& e : entries) {
                if (2 * e.integratorKind + e.precisionKind == series &&
                    e.status == Status::Measured) {
                    expected.emplace_back(e.step, e.error);
                    lowest = std::min(lowest, e.error);
                    highest = std::max(highest, e.error);
                }
                diverged += series == 0 && e.status == Status::Diverged ? 1 : 0;
            }
            std::sort(expected.begin(), expected.end(),
                      [](QPointF a, QPointF b) { return a.x() < b.x(); });
            const QScatterSeries* shown = chart.series(series);
            QCOMPARE(shown->count(), static_cast<int>(expected.size()));
            for (int i = 0; i < shown->count(); ++i) {
                QCOMPARE(shown->at(i), expected[i]);
            }
        }
        QCOMPARE(chart.divergedSeries()->count(), diverged);
        const QLogValueAxis* axis = chart.errorAxis();
        if (highest > 0) {
            QVERIFY(axis->min() <= lowest);
            QVERIFY(axis->max() >= highest);
        }
        for (const QPointF& p : chart.divergedSeries()->points()) {
            QVERIFY(p.y() > highest);
            QVERIFY(p.y() < axis->max());
        }
        const Entry* current = entryAt(entries, kind, precision, exponent);
        if (current->status == Status::Pending) {
            QCOMPARE(chart.currentSeries()->count(), 0);
        } else {
            QCOMPARE(chart.currentSeries()->count(), 1);
            QCOMPARE(chart.currentSeries()->at(0).x(), current->step);
            if (current->status == Status::Measured) {
                QCOMPARE(chart.currentSeries()->at(0).y(), current->error);
            } else {
                QCOMPARE(chart.currentSeries()->at(0).y(), chart.divergedSeries()->at(0).y());
            }
        }
        checkGuide(chart.slopeOneSeries(), anchorOf(entries, 0), 1);
        checkGuide(chart.slopeFourSeries(), anchorOf(entries, 1), 4);
    }

    // A logarithmic axis has no place for an error of 0 or one that is not finite: those
    // samples are left out, the others drawn, and the axes span them.
    void errorChartLeavesOutWhatALogAxisCannotShow() {
        const std::vector<zv::RunAccuracy::Sample> history{{0.5, 0.0, NAN_},  {1.0, 2e-7, 1e-5},
                                                           {1.5, NAN_, NAN_}, {2.0, 3e-4, 2e-2},
                                                           {2.5, INF, INF},   {3.0, 5e-9, 4e-7}};
        zv::ErrorChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.setHistory(history);
        checkDrawnRange(chart, chart.errorSeries(), chart.errorAxis());
        QCOMPARE(chart.errorSeries()->count(), 3);
        QCOMPARE(chart.relativeSeries()->count(), 3);
        QCOMPARE(chart.errorSeries()->at(1), QPointF(2.0, 3e-4));
        QVERIFY(chart.errorAxis()->min() <= 5e-9);
        QVERIFY(chart.errorAxis()->max() >= 3e-4);
    }

    // Compute fills the chart with every entry and says so; a change of the numerics moves the
    // ring and keeps the table, a change of the chain empties it; Cancel stops a long study.
    void computeFillsTheChartAndCancelStopsIt() {
        zv::AccuracyPage page;
        page.setSetup(smallSetup());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* runTime = named<QDoubleSpinBox>(page, "Run time");
        auto* status = named<QLabel>(page, "Computing status");
        auto* progress = named<QProgressBar>(page, "Computing progress");
        QPushButton* compute = button(page, "Compute");
        QPushButton* cancel = button(page, "Cancel");
        QVERIFY(runTime && status && progress && compute && cancel);
        QCOMPARE(runTime->value(), ConvergenceStudy::DEFAULT_RUN_TIME);
        runTime->setValue(2.0);
        QTest::mouseClick(compute, Qt::LeftButton);
        QVERIFY(!compute->isEnabled());
        QVERIFY(cancel->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(compute->isEnabled(), TIMEOUT_MS);
        zv::ConvergenceChart& chart = *page.convergenceChart();
        QCOMPARE(pointsShown(chart), ConvergenceStudy::ENTRY_COUNT);
        QCOMPARE(progress->value(), progress->maximum());
        QCOMPARE(status->text(),
                 QString("The error at the end of 2 s of run time, for every step."));
        // The set-up's choice, Euler Float 2^-9, is ringed.
        QCOMPARE(chart.currentSeries()->count(), 1);
        QCOMPARE(chart.currentSeries()->at(0).x(), std::ldexp(1.0, -9));

        zv::Setup rk4 = smallSetup();
        rk4.method = zv::Method::RK4;
        rk4.stepExp = 13;
        page.setSetup(rk4);
        QCOMPARE(pointsShown(chart), ConvergenceStudy::ENTRY_COUNT);
        QCOMPARE(chart.currentSeries()->at(0).x(), std::ldexp(1.0, -13));
        const auto results = page.convergenceStudy().results();
        QCOMPARE(chart.currentSeries()->at(0).y(), entryAt(results, 1, 0, 13)->error);

        zv::Setup longer = rk4;
        longer.segmentLength = 1.5f;
        page.setSetup(longer);
        QCOMPARE(pointsShown(chart), 0);
        QCOMPARE(chart.currentSeries()->count(), 0);

        longer.segmentCount = 128;
        longer.deflections.assign(129, 0.01f);
        page.setSetup(longer);
        runTime->setValue(runTime->maximum());
        QTest::mouseClick(compute, Qt::LeftButton);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(compute->isEnabled());
        QVERIFY(!cancel->isEnabled());
        QVERIFY2(status->text().startsWith("Cancelled after"), qPrintable(status->text()));
        const int shownAtCancel = pointsShown(chart);
        QVERIFY(shownAtCancel < ConvergenceStudy::ENTRY_COUNT);
        page.convergenceStudy().wait();
        QCoreApplication::processEvents();
        QCOMPARE(pointsShown(chart), shownAtCancel);
    }

    // During a run the page draws the listener's history and the latest error, and says what
    // the run is compared with: the exact motion with density 0, a reference integration with
    // a density above 0.
    void livePageFollowsTheRun() {
        zv::AccuracyPage page;
        const zv::Setup s = smallSetup();
        page.setSetup(s);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* note = named<QLabel>(page, "Compared with");
        auto* latest = named<QLabel>(page, "Latest error");
        QVERIFY(note && latest);
        QVERIFY2(note->text().contains("exact motion"), qPrintable(note->text()));

        const zv::RunSetup run = zv::runSetupOf(s);
        zv::RunAccuracy& accuracy = page.runAccuracy();
        accuracy.runStarted(run);
        page.setRunActive(true);
        const zv::ExactMotion motion(3, 1.0, 1.0, 0.25, 0.5, 0.0625, 2.0, {0.0625, 0.125, 0.1875},
                                     {0, 0, 0});
        std::vector<double> state(run.initialState);
        const int ticks = 30;
        for (int k = 1; k <= ticks; ++k) {
            const std::vector<double> x = motion.deflections(k / 30.0);
            std::copy(x.begin(), x.end(), state.begin() + 1);
            state[3] += 1e-4;  // the bottom node's error
            accuracy.stateShown(k / 30.0, state);
        }
        QTRY_COMPARE_WITH_TIMEOUT(page.errorChart()->errorSeries()->count(), ticks, TIMEOUT_MS);
        for (const QPointF& p : page.errorChart()->errorSeries()->points()) {
            QVERIFY(std::abs(p.y() - 1e-4) < 1e-12);
        }
        zv::RunAccuracy::Snapshot snapshot;
        accuracy.snapshot(snapshot);
        QCOMPARE(latest->text(), zv::AccuracyText::glance(snapshot));
        QVERIFY2(latest->text().startsWith(QString::fromUtf8("Error 1.0·10⁻⁴ m")),
                 qPrintable(latest->text()));
        page.setRunActive(false);

        zv::Setup dense = s;
        dense.density = 1000.0f;
        page.setSetup(dense);
        accuracy.runStarted(zv::runSetupOf(dense));
        page.setRunActive(true);
        QTRY_VERIFY_WITH_TIMEOUT(note->text().startsWith("No exact solution exists"), TIMEOUT_MS);
        QVERIFY2(note->text().contains(QString::fromUtf8("1.5·10⁻⁵ s")), qPrintable(note->text()));
        page.setRunActive(false);
    }

    // Lengths in powers of ten as a learner writes them, in a bounded width.
    void powers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("small") << 3.2e-7 << QString::fromUtf8("3.2·10⁻⁷");
        QTest::addRow("rounds up into the next power") << 9.96e-8 << QString::fromUtf8("1.0·10⁻⁷");
        QTest::addRow("one") << 1.0 << QString::fromUtf8("1.0·10⁰");
        QTest::addRow("large") << 4.56e12 << QString::fromUtf8("4.6·10¹²");
        QTest::addRow("tiny") << 2.5e-300 << QString::fromUtf8("2.5·10⁻³⁰⁰");
        QTest::addRow("zero") << 0.0 << "0";
        QTest::addRow("infinite") << INF << QString::fromUtf8("∞");
        QTest::addRow("not a number") << NAN_ << QString::fromUtf8("–");
    }
    void powers() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(zv::AccuracyText::power(value), text);
        QVERIFY(text.size() <= 11);
    }
};

}  // namespace

QTEST_MAIN(AccuracyPageTest)
#include "accuracy_page_test.moc"
