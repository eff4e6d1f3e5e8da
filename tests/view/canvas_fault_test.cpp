// A failing update tick in the real program: canvas_fault_probe, started as a process, must
// report the exception on standard error and exit with status 1 instead of crashing. Apart from
// canvas_driver_test because a process that has threads of its own cannot start another under
// ThreadSanitizer.

#include "view/canvas_updater.h"

#include <QProcess>
#include <QtTest>

namespace {

// Generous bound on one probe run (start-up, a run of 2 s of test time, shut-down), so that a
// hang fails the test; sanitizer builds run many times slower than a release build.
constexpr int PROBE_TIMEOUT_MS = 120000;

const QString REPORT = QStringLiteral(
    "Exception caught:\n\tODESolution::eval(): Argument must not be smaller than in the last "
    "call and the initial argument.\n");

class CanvasFaultTest : public QObject {
    Q_OBJECT

private slots:
    void failedTickEndsTheProgramWithAReport() {
        QProcess probe;
        probe.start(QStringLiteral(ZV_CANVAS_FAULT_PROBE), {});
        QVERIFY(probe.waitForStarted());
        if (!probe.waitForFinished(PROBE_TIMEOUT_MS)) {
            probe.kill();
            probe.waitForFinished();
            QFAIL("the probe did not end");
        }
        const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
        // A crash (std::terminate, abort) is not a report.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 1);
        QVERIFY2(!errors.contains("Qt has caught an exception"), qPrintable(errors));
        // Under a sanitizer, a report would otherwise hide behind the expected status 1.
        QVERIFY2(!errors.contains("Sanitizer:"), qPrintable(errors));
        QVERIFY2(errors.contains(REPORT), qPrintable(errors));
        QCOMPARE(errors.count("xception caught"), 1);
    }
};

}  // namespace

QTEST_GUILESS_MAIN(CanvasFaultTest)
#include "canvas_fault_test.moc"
