/*
 * Checks the texts that RunNotices builds from plain numbers and flags: which remedy a notice
 * names, how times, percentages and speeds are written, and whether a translator reaches them. Qt
 * Test calls a slot's _data partner first, then the slot once per row, where QFETCH reads the
 * columns by name. The two remedy tables already hold finished notices, so their slots only
 * inspect strings; the other tables hold inputs, and the slot makes the call. Most checks look for
 * fragments, so wording between them may change without breaking a test.
 */
#include "run/run_notices.h"

#include <functional>
#include <vector>

#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include "support/bracketing_translator.h"

namespace {

using zv::RunNotices;

class RunNoticesTest : public QObject {
    Q_OBJECT

private slots:
    // The flag does not mean the same in each call: for timeLimit true is double precision, for
    // diverged and outOfRange it is RK4. It decides the remedy, so each notice has a row for both
    // values.
    void noticesNameTheButtonsAsTheyAre_data() {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("at");      // the time it names
        QTest::addColumn<QString>("remedy");  // what to choose, in the panel's own words
        QTest::addRow("single-precision limit") << RunNotices::timeLimit(256.0, false) << "256.00 s"
                                                << "\"Double\" precision";
        // From 10^5 s on, times are in scientific form with two decimals, so 4194304 s must read
        // 4.19e+06.
        QTest::addRow("double-precision limit")
            << RunNotices::timeLimit(4194304.0, true) << "4.19e+06 s"
            << "a coarser step";
        QTest::addRow("Euler's numbers overflowed")
            << RunNotices::diverged(103.0, false) << "103.00 s"
            << "\"RK4\"";
        QTest::addRow("RK4's numbers overflowed") << RunNotices::diverged(3.5, true) << "3.50 s"
                                                  << "a smaller step";
        QTest::addRow("Euler's chain out of range")
            << RunNotices::outOfRange(29.0, 1000.0, false) << "29.00 s"
            << "\"RK4\"";
        QTest::addRow("RK4's chain out of range")
            << RunNotices::outOfRange(1300.0, 1000.0, true) << "1300.00 s"
            << "a smaller step";
    }

    // A frozen run can only be stopped: every notice on one says to press Stop first, then to
    // choose, then to Start, and never to "Start again" while Start is not offered.
    void noticesNameTheButtonsAsTheyAre() {
        QFETCH(QString, notice);
        QFETCH(QString, at);
        QFETCH(QString, remedy);
        QVERIFY2(notice.contains("Press Stop, choose "), qPrintable(notice));
        QVERIFY2(notice.endsWith(", then Start."), qPrintable(notice));
        QVERIFY2(!notice.contains("Start again"), qPrintable(notice));
        // indexOf gives -1 for a missing text. The check above has already found "Press Stop", so
        // its index is at least 0, and this comparison also fails when the remedy is absent.
        QVERIFY2(notice.indexOf("Press Stop") < notice.indexOf(remedy), qPrintable(notice));
        // The leading space pins the start of the number: without it, "3.50 s" would also be found
        // in "13.50 s".
        QVERIFY2(notice.contains(" " + at), qPrintable(notice));
    }

    // The last two flags of inaccurate are RK4, then double precision. wrongRemedy is advice that
    // must not appear: Euler in single precision is sent to RK4 alone, without a word about
    // "Double".
    void inaccurateRunNamesItsRemedy_data() {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("remedy");
        QTest::addColumn<QString>("wrongRemedy");
        QTest::addRow("Euler") << RunNotices::inaccurate(8.125, 0.03, false, false) << "\"RK4\""
                               << "\"Double\"";
        QTest::addRow("RK4 in single precision")
            << RunNotices::inaccurate(8.125, 0.03, true, false) << "\"Double\" precision"
            << "\"RK4\"";
        QTest::addRow("RK4 in double precision")
            << RunNotices::inaccurate(8.125, 0.03, true, true) << "a smaller step"
            << "\"Double\"";
    }

    // A run that goes on with wrong numbers says since when, by how much, and what to choose,
    // in the panel's words; only what would help.
    void inaccurateRunNamesItsRemedy() {
        QFETCH(QString, notice);
        QFETCH(QString, remedy);
        QFETCH(QString, wrongRemedy);
        // 8.125 is exact in binary, so it is a true tie between 8.12 and 8.13; the notice must
        // round it up, where rounding half to even would give 8.12.
        QVERIFY2(notice.contains(" 8.13 s"), qPrintable(notice));
        // The error goes in as a fraction, so 0.03 reads 3%. The spaces on both sides keep 13% or
        // 0.03% from matching.
        QVERIFY2(notice.contains(" 3% "), qPrintable(notice));
        QVERIFY2(notice.contains("press Stop, choose " + remedy), qPrintable(notice));
        QVERIFY2(!notice.contains(wrongRemedy), qPrintable(notice));
        QVERIFY2(notice.endsWith(", then Start."), qPrintable(notice));
    }

    void runTimeReadsAlikeEverywhere_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::addRow("start") << 0.0 << "0.00";
        // The double nearest to 11.115 lies slightly above it, so rounding to two decimals gives
        // 11.12.
        QTest::addRow("rounded up") << 11.115 << "11.12";
        // The last two-decimal time below 10^5 s, which must still be written in full.
        QTest::addRow("a long run") << 99999.99 << "99999.99";
        QTest::addRow("scientific from 10^5 s") << 1.24e7 << "1.24e+07";
    }

    // The one format of a run time, so that an instant reads the same in the readout, in a
    // notice and in the analysis view.
    void runTimeReadsAlikeEverywhere() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(RunNotices::runTime(seconds), text);
        // Ties a notice to the same format: diverged must show exactly the text that runTime
        // gives, for the scientific form too.
        QVERIFY(RunNotices::diverged(seconds, false).contains(" " + text + " s"));
    }

    void slowMotionNoticeGivesThePercentage_data() {
        QTest::addColumn<float>("factor");
        QTest::addColumn<QString>("percent");
        QTest::addRow("half") << 0.5f << "50%";
        QTest::addRow("rounded") << 0.466f << "47%";
        // 0.001 is 0.1%, which would round to 0% and read as a run standing still; the notice
        // stops at 1%.
        QTest::addRow("never below one percent") << 0.001f << "1%";
    }

    void slowMotionNoticeGivesThePercentage() {
        QFETCH(float, factor);
        QFETCH(QString, percent);
        const QString notice = RunNotices::slowMotion(factor);
        QVERIFY2(notice.contains(" " + percent + " of real time"), qPrintable(notice));
    }

    // The percentage is the factor divided by the chosen scale, not the factor itself: 4 at 8×
    // gives 50%, and 0.1875 at 1/4× gives 75%, although only 18.75% of real time is delivered.
    void slowMotionAtAChosenSpeedComparesWithIt_data() {
        QTest::addColumn<float>("factor");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("expected");
        QTest::addRow("half of 8x")
            << 4.0f << 8.0 << "at 8\u00d7 speed, so the run shows 50% of that";
        QTest::addRow("real time at 2x")
            << 1.0f << 2.0 << "at 2\u00d7 speed, so the run shows 50% of";
        QTest::addRow("at a quarter")
            << 0.1875f << 0.25 << "at 1/4\u00d7 speed, so the run shows 75% of";
    }

    void slowMotionAtAChosenSpeedComparesWithIt() {
        QFETCH(float, factor);
        QFETCH(double, scale);
        QFETCH(QString, expected);
        const QString notice = RunNotices::slowMotion(factor, scale);
        QVERIFY2(notice.startsWith("Slow motion: "), qPrintable(notice));
        QVERIFY2(notice.contains(expected), qPrintable(notice));
        // With a chosen speed the percentage refers to that speed, so naming real time as well
        // would give it a second, wrong base.
        QVERIFY2(!notice.contains("real time"), qPrintable(notice));
    }

    // A translator loaded for the notices reaches every one of them, with its numbers still
    // filled in: a German user never reads an English notice in a German window.
    void everyTextGoesThroughTheTranslator() {
        struct Case {
            const char* what;
            // A function rather than a finished QString, because the list is filled before the
            // translator exists. A text made at that point could not be translated.
            std::function<QString()> text;
            QString number;  // a number the text gives, filled in
        };
        const std::vector<Case> cases{
            {"single-precision limit", [] { return RunNotices::timeLimit(256.0, false); },
             "256.00"},
            {"double-precision limit", [] { return RunNotices::timeLimit(4194304.0, true); },
             "4.19e+06"},
            {"Euler diverged", [] { return RunNotices::diverged(103.0, false); }, "103.00"},
            {"RK4 diverged", [] { return RunNotices::diverged(3.5, true); }, "3.50"},
            {"Euler out of range", [] { return RunNotices::outOfRange(29.0, 1000.0, false); },
             "1000"},
            {"RK4 out of range", [] { return RunNotices::outOfRange(1300.0, 1000.0, true); },
             "1000"},
            {"Euler inaccurate", [] { return RunNotices::inaccurate(8.125, 0.03, false, false); },
             "3%"},
            {"RK4 inaccurate in single precision",
             [] { return RunNotices::inaccurate(8.125, 0.03, true, false); }, "3%"},
            {"RK4 inaccurate in double precision",
             [] { return RunNotices::inaccurate(8.125, 0.03, true, true); }, "3%"},
            {"slow motion", [] { return RunNotices::slowMotion(0.466f); }, "47%"},
            {"slow motion at a chosen speed", [] { return RunNotices::slowMotion(1.0f, 2.0); },
             "50%"},
            {"still chain", [] { return RunNotices::stillChain(); }, "F2"},
            {"faster", [] { return RunNotices::speed(4.0); }, "4"},
            {"slower", [] { return RunNotices::speed(0.125); }, "1/8"},
        };
        // Must be constructed before the loop and outlive it, since the texts are made inside the
        // loop.
        const zv::test::BracketingTranslator translator{{"zv::RunNotices"}};
        for (const Case& c : cases) {
            const QString text = c.text();
            // Both values go into one arg call, which replaces the two markers in a single pass.
            // With chained calls, a marker left over in the first value could be taken for one of
            // this pattern's own.
            const QString where = QStringLiteral("%1: %2").arg(QLatin1String(c.what), text);
            QVERIFY2(zv::test::BracketingTranslator::translated(text), qPrintable(where));
            QVERIFY2(text.contains(c.number), qPrintable(where));
            // A percent sign followed by a digit is a place marker that was never filled in. A
            // real percentage such as "47% of" does not match, as its sign comes after the digits.
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("%\\d"))), qPrintable(where));
        }
    }

    // Scales below 1 are written as one over their reciprocal, so 0.125 reads 1/8 and not 0.125.
    void speedReadsAsAWholeNumberOrAFraction_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("text");
        QTest::addRow("real time") << 1.0 << "";
        QTest::addRow("double") << 2.0 << "2\u00d7 speed";
        QTest::addRow("fastest") << 8.0 << "8\u00d7 speed";
        QTest::addRow("half") << 0.5 << "1/2\u00d7 speed";
        QTest::addRow("slowest") << 0.125 << "1/8\u00d7 speed";
    }

    void speedReadsAsAWholeNumberOrAFraction() {
        QFETCH(double, scale);
        QFETCH(QString, text);
        QCOMPARE(RunNotices::speed(scale), text);
    }
};

}  // namespace

// Supplies main with a QCoreApplication and no GUI, so the tests run without a display. The moc
// include after it is needed because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(RunNoticesTest)
#include "run_notices_test.moc"
