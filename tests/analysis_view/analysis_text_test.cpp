/*
 * Pins the strings AnalysisText writes for an energy and for a run caption, from plain values and
 * without an application object. Qt Test runs each _data slot before the test slot it is named
 * after, then calls that slot once per row, so a new case needs only a new row.
 */
#include "analysis_view/analysis_text.h"

#include <QTest>
#include <limits>

// The analysis view's texts with numbers alone: energies of any size in a bounded width, and
// the line that says whose numbers are shown.

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

class AnalysisTextTest : public QObject {
    Q_OBJECT

private slots:
    void energies_data() {
        QTest::addColumn<double>("joules");
        QTest::addColumn<QString>("text");
        QTest::addRow("set-up mode 2") << 1.0853971 << "1.0854 J";
        QTest::addRow("zero") << 0.0 << "0.0000 J";
        // Four decimals round this to zero, but plain formatting would keep the sign and give
        // "-0.0000 J".
        QTest::addRow("a rounding residue below zero") << -2.78e-17 << "0.0000 J";
        QTest::addRow("a small loss") << -0.03214 << "-0.0321 J";
        // Just under the switch at 1e5: the fifth decimal, 4, rounds down, so five digits stand
        // before the point, not six.
        QTest::addRow("largest fixed") << 99999.99994 << "99999.9999 J";
        QTest::addRow("first scientific") << 1e5 << "1.0000e+05 J";
        QTest::addRow("after divergence") << 4.51234e22 << "4.5123e+22 J";
        QTest::addRow("a diverged balance") << -6.75025e74 << "-6.7502e+74 J";
        QTest::addRow("largest double") << std::numeric_limits<double>::max() << "1.7977e+308 J";
        QTest::addRow("infinite") << INF << "–";
        QTest::addRow("negative infinite") << -INF << "–";
        QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "–";
    }
    void energies() {
        QFETCH(double, joules);
        QFETCH(QString, text);
        // A mismatch leaves the slot here, so the size check below is reached only when text
        // equals the produced string.
        QCOMPARE(zv::AnalysisText::energy(joules), text);
        // Never more characters than the text the labels are sized for.
        QVERIFY(text.size() <= zv::AnalysisText::widestEnergy().size());
    }

    void captions_data() {
        QTest::addColumn<bool>("runActive");
        QTest::addColumn<bool>("hasSamples");
        QTest::addColumn<double>("time");
        QTest::addColumn<QString>("text");
        QTest::addRow("before any run") << false << false << 0.0 << "No run yet";
        QTest::addRow("a run just started") << true << false << 0.0 << "This run";
        QTest::addRow("during a run") << true << true << 12.34 << "This run, 12.34 s";
        QTest::addRow("after Stop") << false << true << 12.356 << "Last run, 12.36 s";
        // Two decimals would spell out 12400000.00; the caption turns scientific instead and stays
        // short.
        QTest::addRow("after a long run") << false << true << 1.24e7 << "Last run, 1.24e+07 s";
    }
    void captions() {
        QFETCH(bool, runActive);
        QFETCH(bool, hasSamples);
        QFETCH(double, time);
        QFETCH(QString, text);
        QCOMPARE(zv::AnalysisText::runCaption(runActive, hasSamples, time), text);
    }
};

}  // namespace

QTEST_APPLESS_MAIN(AnalysisTextTest)

#include "analysis_text_test.moc"
