/*
 * Gives AxisTicks a data range and a tick limit, then checks its step, tick values, labels and
 * label format against the row and against each other. The rows cover ranges across zero, very
 * large and very narrow ones, and input that spans no range at all.
 */
#include "analysis_view/axis_ticks.h"

#include <QTest>
#include <cmath>
#include <limits>

// Round ticks for the energy chart's axes, checked with numbers: each tick an integer times a
// step of 1, 2 or 5 times a power of ten, the range covered, labels short, distinct, and "0"
// where zero belongs.

namespace {

constexpr int MAX_TICKS = 6;

class AxisTicksTest : public QObject {
    Q_OBJECT

private slots:
    void ticks_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("step");
        QTest::addColumn<QStringList>("labels");
        // Adding 0.05 to -0.05 in the chart's own way gave "-2.78e-17" here.
        QTest::addRow("across zero by 0.05")
            << -0.05 << 0.15 << 0.05 << QStringList{"-0.05", "0.00", "0.05", "0.10", "0.15"};
        QTest::addRow("across zero from -0.15")
            << -0.15 << 0.1 << 0.05
            << QStringList{"-0.15", "-0.10", "-0.05", "0.00", "0.05", "0.10"};
        // A step of 0.2 would need eight ticks, from -0.2 to 1.2, so 0.5 is the finest that fits:
        // the ends move out to -0.5 and 1.5.
        QTest::addRow("a run's energies")
            << -0.0542 << 1.139 << 0.5 << QStringList{"-0.5", "0.0", "0.5", "1.0", "1.5"};
        QTest::addRow("a fresh run's second")
            << 0.0 << 1.0 << 0.2 << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
        QTest::addRow("run time") << 0.0 << 21.9 << 5.0
                                  << QStringList{"0", "5", "10", "15", "20", "25"};
        QTest::addRow("after divergence")
            << -2e73 << 7e74 << 2e74
            << QStringList{"-2e+74", "0", "2e+74", "4e+74", "6e+74", "8e+74"};
        // Neighbouring ticks differ only in the sixth decimal, so the labels need up to seven
        // significant digits to stay distinct.
        QTest::addRow("a balance seen close up")
            << 1.085392 << 1.085408 << 5e-6
            << QStringList{"1.08539", "1.085395", "1.0854", "1.085405", "1.08541"};
        QTest::addRow("empty") << 2.0 << 2.0 << 0.5
                               << QStringList{"2.0", "2.5", "3.0", "3.5", "4.0"};
        // Ends that are not finite fall back to the same ticks as the range from 0 to 1.
        QTest::addRow("not finite")
            << std::numeric_limits<double>::quiet_NaN() << std::numeric_limits<double>::infinity()
            << 0.2 << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    }
    void ticks() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, step);
        QFETCH(QStringList, labels);
        const zv::AxisTicks ticks(low, high, MAX_TICKS);
        QCOMPARE(ticks.labels(), labels);
        QCOMPARE(ticks.step(), step);
        // Equal sizes also keep labels[i] within bounds in the loop below.
        QCOMPARE(ticks.ticks().size(), static_cast<std::size_t>(labels.size()));
        QVERIFY(ticks.ticks().size() <= static_cast<std::size_t>(MAX_TICKS));
        // A NaN end would fail both comparisons, so coverage is checked only for a real range.
        if (std::isfinite(low) && high > low) {
            QVERIFY(ticks.low() <= low && ticks.high() >= high);
        }
        for (std::size_t i = 0; i < ticks.ticks().size(); ++i) {
            const double k = std::round(ticks.ticks()[i] / step);
            // The comparison is relative, so a residue such as -2.78e-17 in place of zero still
            // fails.
            QCOMPARE(ticks.ticks()[i], k * step);
            // Negative zero has its sign bit set without being below zero, and would be printed as
            // "-0".
            QVERIFY(!std::signbit(ticks.ticks()[i]) || ticks.ticks()[i] < 0);
            // An axis that formats its own ticks writes the same labels.
            QCOMPARE(QString::asprintf(qPrintable(ticks.labelFormat()), ticks.ticks()[i]),
                     labels[static_cast<qsizetype>(i)]);
        }
        // removeDuplicates edits the list and returns how many entries it took out, hence the copy
        // and the expected 0.
        QStringList distinct = ticks.labels();
        QCOMPARE(distinct.removeDuplicates(), 0);
    }
};

}  // namespace

QTEST_APPLESS_MAIN(AxisTicksTest)

#include "axis_ticks_test.moc"
