// A run that fails in the real program: canvas_fault_probe, started as a process, must report
// the exception on standard error and exit with status 1 instead of crashing, whether the update
// tick threw on the updater thread or the chain's equation on the producer thread. Apart from
// canvas_driver_test because a process that has threads of its own cannot start another under
// ThreadSanitizer.

#include "run/run_updater.h"

#include <QtTest>

#include "../probe_run.h"

namespace {

// Generous bound on one probe run (start-up, a run of a few seconds of test time, shut-down), so
// that a hang fails the test; sanitizer builds run many times slower than a release build.
constexpr int PROBE_TIMEOUT_MS = 120000;

class CanvasFaultTest : public QObject {
    Q_OBJECT

private slots:
    void failedRunEndsTheProgramWithAReport_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::addRow("tick fails on the updater thread")
            << "tick"
            << "ODESolution::eval(): Argument must not be smaller than in the last call and the "
               "initial argument.";
        QTest::addRow("equation fails on the producer thread, met by a tick") << "producer"
                                                                              << "std::bad_alloc";
        QTest::addRow("equation fails on the producer thread, met by Stop") << "producer-stop"
                                                                            << "std::bad_alloc";
    }

    void failedRunEndsTheProgramWithAReport() {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        zv::test::ProbeOutput probe;
        zv::test::runProbe(QStringLiteral(ZV_CANVAS_FAULT_PROBE), {mode}, PROBE_TIMEOUT_MS, 1,
                           probe);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString& errors = probe.errors;
        QVERIFY2(errors.contains("Exception caught:\n\t" + message + "\n"), qPrintable(errors));
        QCOMPARE(errors.count("xception caught"), 1);
    }
};

}  // namespace

QTEST_GUILESS_MAIN(CanvasFaultTest)
#include "canvas_fault_test.moc"
