/*
 * Starts a probe program as its own process, one run per table row, and judges it by exit code,
 * standard error and standard output. The row gives the fault to plant, and the process boundary
 * lets a run end with a failure code without ending this test.
 */
#include "app/entry.h"

#include <QtTest>

#include "../probe_run.h"

namespace {

// Generous bound on one probe run (start-up, one event, shut-down), so a hang fails the test.
constexpr int PROBE_TIMEOUT_MS = 60000;

// Has to equal the text the probe throws, since the expected reports are built from it.
const QString MESSAGE = QStringLiteral("Queue::pop(): Popping an empty container.");

class EntryTest : public QObject {
    Q_OBJECT

private slots:
    void reportsWhatEscapesAndExits_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("report");  // empty: no report at all
        const QString caught = "Exception caught:\n\t" + MESSAGE + "\n";
        const QString unknown = QStringLiteral("Unknown exception caught.\n");
        // The probe has no branch named "close": the word falls through to its last one, which
        // closes the windows, hence exit code 0.
        QTest::addRow("window closed") << "close" << 0 << "";
        QTest::addRow("standard exception from a timer slot") << "timer-std" << 1 << caught;
        QTest::addRow("other exception from a timer slot") << "timer-int" << 1 << unknown;
        QTest::addRow("standard exception from a queued call") << "queued-std" << 1 << caught;
        QTest::addRow("standard exception on a worker thread's loop")
            << "thread-std" << 1 << caught;
        QTest::addRow("standard exception from an event before the loop")
            << "set-up-event-std" << 1 << caught;
        QTest::addRow("standard exception while setting up") << "set-up-std" << 1 << caught;
        QTest::addRow("other exception while setting up") << "set-up-int" << 1 << unknown;
    }

    void reportsWhatEscapesAndExits() {
        QFETCH(QString, mode);
        QFETCH(int, exitCode);
        QFETCH(QString, report);
        zv::test::ProbeOutput probe;
        zv::test::runProbe(QStringLiteral(ZV_ENTRY_PROBE), {mode}, PROBE_TIMEOUT_MS, exitCode,
                           probe);
        // A failed check inside runProbe() returns only from that helper, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString& errors = probe.errors;
        if (report.isEmpty()) {
            QVERIFY2(!errors.contains("exception caught", Qt::CaseInsensitive), qPrintable(errors));
        } else {
            QVERIFY2(errors.contains(report), qPrintable(errors));
            // Without its first letter the phrase matches both "Exception caught:" and "Unknown
            // exception caught.", so a second report of either kind fails.
            QCOMPARE(errors.count("xception caught"), 1);
        }
        QCOMPARE(probe.output, QByteArray());
    }
};

}  // namespace

QTEST_GUILESS_MAIN(EntryTest)
#include "entry_test.moc"
