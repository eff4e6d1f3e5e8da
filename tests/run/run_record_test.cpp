#include "run/run_record.h"

#include <clocale>
#include <string>
#include <vector>

#include <QLocale>
#include <QtTest>

namespace {

using zv::RunRecord;
using zv::RunSetup;

RunSetup setupOf(int segments, int precisionKind) {
    RunSetup s;
    s.chain.segmentCount = segments;
    s.precision = precisionKind == 1 ? zv::Precision::Double : zv::Precision::Float;
    return s;
}

// A state of a chain of `nodes` nodes: the deflections given, then as many velocities.
std::vector<double> stateOf(std::vector<double> deflections) {
    // Taken before the loop, because each push_back makes the vector longer and a test against
    // size() would never end.
    const std::size_t n = deflections.size();
    for (std::size_t i = 0; i < n; ++i) {
        deflections.push_back(100.0 + static_cast<double>(i));  // velocities, never copied out
    }
    return deflections;
}

class RunRecordTest : public QObject {
    Q_OBJECT

private slots:
    void nothingBeforeTheFirstRun() {
        RunRecord record;
        QVERIFY(!record.hasRun());
        QCOMPARE(record.csv(), QString());
        // The header counts nodes, not segments: 3 gives x0 to x2.
        QCOMPARE(RunRecord::header(3), QString("t (s),x0 (m),x1 (m),x2 (m)\n"));
    }

    void rowsInTheRunsPrecision_data() {
        QTest::addColumn<int>("precisionKind");
        QTest::addColumn<QString>("csv");
        // Single-precision values, widened to double as the canvas hands them over, read as the
        // floats they are.
        QTest::addRow("single precision") << 0
                                          << "t (s),x0 (m),x1 (m),x2 (m)\n"
                                             "0.033,0,0.1,-0.3\n"
                                             "0.066,0.001,0.1,-1e-07\n";
        // The same states as above, but with the digits a double needs: 0.1f widened is
        // 0.10000000149011612.
        QTest::addRow("double precision")
            << 1
            << "t (s),x0 (m),x1 (m),x2 (m)\n"
               "0.032999999821186066,0,0.10000000149011612,-0.30000001192092896\n"
               "0.06599999964237213,0.0010000000474974513,0.10000000149011612,"
               "-1.0000000116860974e-07\n";
    }

    void rowsInTheRunsPrecision() {
        QFETCH(int, precisionKind);
        QFETCH(QString, csv);
        RunRecord record;
        record.runStarted(setupOf(2, precisionKind));
        record.stateShown(double(0.033f), stateOf({0.0, double(0.1f), double(-0.3f)}));
        record.stateShown(double(0.066f), stateOf({double(0.001f), double(0.1f), double(-1e-7f)}));
        QVERIFY(record.hasRun());
        QCOMPARE(record.csv(), csv);
    }

    void keepsTheLastTenMinutes_data() {
        QTest::addColumn<double>("last");
        QTest::addColumn<double>("first");  // the first time kept
        QTest::addRow("short run: all") << 300.0 << 0.0;
        QTest::addRow("exactly ten minutes: all") << 600.0 << 0.0;
        // 1000 - 600 = 400, and the row at exactly 400 is still kept.
        QTest::addRow("longer: the last ten minutes") << 1000.0 << 400.0;
    }

    void keepsTheLastTenMinutes() {
        QFETCH(double, last);
        QFETCH(double, first);
        RunRecord record;
        record.runStarted(setupOf(1, 1));
        // Steps of 50 are exact in a double, so the loop does reach `last`.
        for (double t = 0.0; t <= last; t += 50.0) {
            record.stateShown(t, stateOf({0.0, t}));
        }
        const QStringList lines = record.csv().split('\n', Qt::SkipEmptyParts);
        // The header, the intervals and one more row for the far end: from 400 to 1000 that is 1 +
        // 12 + 1 = 14 lines.
        QCOMPARE(lines.size(), 1 + static_cast<int>((last - first) / 50.0) + 1);
        // arg replaces both %1 marks, as node 1 was given the time as its deflection.
        QCOMPARE(lines[1], QStringLiteral("%1,0,%1").arg(first));
        QCOMPARE(lines.last(), QStringLiteral("%1,0,%1").arg(last));
    }

    // Times do not decrease within a run; a state at the time of the last row adds nothing.
    void repeatedTimeAddsNoRow() {
        RunRecord record;
        record.runStarted(setupOf(1, 1));
        record.stateShown(0.25, stateOf({0.0, 0.5}));
        record.stateShown(0.25, stateOf({0.0, 0.5}));
        record.stateShown(0.5, stateOf({0.0, 0.75}));
        QCOMPARE(record.csv(), QString("t (s),x0 (m),x1 (m)\n0.25,0,0.5\n0.5,0,0.75\n"));
    }

    // A fresh start forgets the run before, whatever its chain; nothing else does.
    void freshStartClears() {
        RunRecord record;
        record.runStarted(setupOf(1, 1));
        record.stateShown(0.5, stateOf({0.0, 0.25}));
        record.runStarted(setupOf(2, 1));
        QCOMPARE(record.csv(), QString("t (s),x0 (m),x1 (m),x2 (m)\n"));
        // This time lies before the old run's 0.5, so the row appears only if the last time was
        // forgotten along with the rows.
        record.stateShown(0.25, stateOf({0.0, 0.5, 0.75}));
        QCOMPARE(record.csv(), QString("t (s),x0 (m),x1 (m),x2 (m)\n0.25,0,0.5,0.75\n"));
    }

    void rowsIgnoreTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("cLocale");  // the C library's, where it is installed
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QByteArray("de_DE.UTF-8");
        QTest::addRow("French") << QLocale(QLocale::French, QLocale::France)
                                << QByteArray("fr_FR.UTF-8");
        QTest::addRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain)
                                 << QByteArray("es_ES.UTF-8");
    }

    // The CSV is read by programs: a decimal point and no group separators under every user's
    // locale, where Qt's and the C library's would write "1.234,5" or "1 234,5".
    void rowsIgnoreTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, cLocale);
        const QLocale before;
        const std::string cBefore = std::setlocale(LC_ALL, nullptr);
        QLocale::setDefault(locale);
        std::setlocale(LC_ALL, cLocale.constData());  // stays "C" where it is not installed
        QString csv[2];
        for (int precisionKind : {0, 1}) {
            RunRecord record;
            record.runStarted(setupOf(2, precisionKind));
            record.stateShown(1234.5, stateOf({0.0, -0.25, 12345.0}));
            record.stateShown(1234.75, stateOf({0.0, 0.5, 1e-7}));
            csv[precisionKind] = record.csv();
        }
        std::setlocale(LC_ALL, cBefore.c_str());
        QLocale::setDefault(before);
        const QString expected(
            "t (s),x0 (m),x1 (m),x2 (m)\n"
            "1234.5,0,-0.25,12345\n"
            "1234.75,0,0.5,1e-07\n");
        QCOMPARE(csv[0], expected);
        QCOMPARE(csv[1], expected);
    }
};

}  // namespace

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(RunRecordTest)
#include "run_record_test.moc"
