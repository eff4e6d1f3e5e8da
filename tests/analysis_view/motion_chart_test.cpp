#include "analysis_view/motion_chart.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

#include "analysis/motion_trace.h"
#include "run/chain_parameters.h"

// The motion plot's readout with numbers alone: what it says of a trace, the exact response
// beside it, and words of a bounded width whatever the run did.

namespace {

// 10 s at 30 samples a second, as the plot holds them.
constexpr int SAMPLES = 301;
constexpr double RATE = 30;
// The longest word a readout may hold: a figure of three significant digits in scientific
// notation with its sign and unit's punctuation, "-1.23e+200" and a bracket or a comma.
constexpr int LONGEST_WORD = 13;

// Node `node` swinging as nodeAmplitude·sin(nodeOmega·t + phase), the driver as
// driverAmplitude·sin(driverOmega·t).
zv::MotionTrace::Snapshot trace(double driverAmplitude, double driverOmega, double nodeAmplitude,
                                double nodeOmega, double phase, int node = 1) {
    zv::MotionTrace::Snapshot s;
    s.version = 1;
    s.node = node;
    for (int k = 0; k < SAMPLES; ++k) {
        const double t = 20 + k / RATE;
        s.time.push_back(t);
        s.anchor.push_back(driverAmplitude * std::sin(driverOmega * t));
        s.deflection.push_back(nodeAmplitude * std::sin(nodeOmega * t + phase));
    }
    return s;
}

// One segment of 1 m, its resonance √9.81 rad/s driven with 0.01 m.
zv::ChainParameters oneSegment(double viscosity) {
    zv::ChainParameters chain;
    chain.segmentCount = 1;
    chain.segmentLength = 1;
    chain.nodeMass = 1;
    chain.nodeRadius = 0.25;
    chain.angFrequency = std::sqrt(zv::ChainParameters::GRAVITY);
    chain.amplitude = 0.01;
    chain.viscosity = viscosity;
    return chain;
}

class MotionChartTest : public QObject {
    Q_OBJECT

private slots:
    void readout_data() {
        QTest::addColumn<zv::MotionTrace::Snapshot>("motion");
        QTest::addColumn<double>("viscosity");
        QTest::addColumn<bool>("lastRun");
        // A regular expression the whole text matches.
        QTest::addColumn<QString>("pattern");
        const double w = std::sqrt(zv::ChainParameters::GRAVITY);
        const double quarter = -std::numbers::pi / 2;
        QTest::addRow("no run yet") << zv::MotionTrace::Snapshot{} << 1.0 << false << "^$";
        // The exact response at resonance lags by a quarter period; its amplitude A·ω/c1.
        QTest::addRow("at resonance")
            << trace(0.01, w, 0.2, w, quarter) << 1.0 << false
            << "^Node 1: period 2\\.01 s \\(ω 3\\.13 rad/s\\), amplitude 0\\.2 m, phase -90\\.0° "
               "against the driver\\.\nDriver: period 2\\.01 s \\(ω 3\\.13 rad/s\\)\\. Exact, "
               "linear, at 3\\.13 rad/s \\(period 2\\.01 s\\): amplitude 0\\.16 m, phase "
               "-90\\.0°\\.$";
        QTest::addRow("last run, in phase")
            << trace(0.01, w, 0.02, w, 0.3) << 1.0 << true
            << "^Node 1, last run: period 2\\.01 s \\(ω 3\\.13 rad/s\\), amplitude 0\\.02 m, "
               "phase 17\\.2° against the driver\\.\n.*$";
        QTest::addRow("its own frequency")
            << trace(0.01, w, 0.2, 2 * w, 0) << 1.0 << false
            << "^Node 1: period 1 s \\(ω 6\\.26 rad/s\\), amplitude 0\\.2 m, not yet swinging "
               "with the driver\\.\n.*$";
        QTest::addRow("at rest")
            << trace(0.01, w, 0, w, 0) << 1.0 << false
            << "^Not enough motion to measure: the node is at rest\\.\nDriver: period 2\\.01 s.*$";
        QTest::addRow("driver at rest")
            << trace(0, w, 0.2, w, 0) << 1.0 << false
            << "^Node 1: period 2\\.01 s \\(ω 3\\.13 rad/s\\), amplitude 0\\.2 m\\.\nNot enough "
               "motion to measure: the driver is at rest\\. Exact.*$";
        QTest::addRow("undamped resonance") << trace(0.01, w, 0.2, w, quarter) << 0.0 << false
                                            << "^[^\\n]*\\n.*Exact, linear, at 3\\.13 rad/s "
                                               "\\(period 2\\.01 s\\): amplitude ∞ m, phase "
                                               "-90\\.0°\\.$";
        QTest::addRow("diverging")
            << trace(1e-3, w, 1e200, w, quarter) << 1.0 << false
            << "^Node 1: period 2\\.01 s \\(ω 3\\.13 rad/s\\), amplitude 1e\\+200 m, phase "
               "-90\\.0° against the driver\\.\n.*$";
        zv::MotionTrace::Snapshot diverged = trace(0.01, w, 1e300, w, 0);
        diverged.deflection.back() = std::numeric_limits<double>::infinity();
        QTest::addRow("diverged") << diverged << 1.0 << true
                                  << "^Nothing to measure: the node's deflection is no longer a "
                                     "finite number\\.\n.*$";
        QTest::addRow("node outside the chain")
            << trace(0.01, w, 0.2, w, quarter, 2) << 1.0 << false
            << "^Node 2: .*\nDriver: period 2\\.01 s \\(ω 3\\.13 rad/s\\)\\.$";
    }
    void readout() {
        QFETCH(zv::MotionTrace::Snapshot, motion);
        QFETCH(double, viscosity);
        QFETCH(bool, lastRun);
        QFETCH(QString, pattern);
        const QString text = zv::MotionChart::readout(motion, oneSegment(viscosity), lastRun);
        QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(), qPrintable(text));
        // The label wraps between words: none may be wider than a narrow dock's line.
        for (const QString& word : text.split(QRegularExpression("\\s"))) {
            QVERIFY2(word.size() <= LONGEST_WORD, qPrintable(word));
        }
    }
};

}  // namespace

QTEST_APPLESS_MAIN(MotionChartTest)

#include "motion_chart_test.moc"
