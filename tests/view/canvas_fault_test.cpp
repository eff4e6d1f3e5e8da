// A failing update tick in the real program: canvas_fault_probe, started as a process, must
// report the exception on standard error and exit with status 1 instead of crashing. Apart from
// canvas_driver_test because a process that has threads of its own cannot start another under
// ThreadSanitizer.

#include "view/canvas_updater.h"

#include <QtTest>

#include "../probe_run.h"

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
        zv::test::ProbeOutput probe;
        zv::test::runProbe(QStringLiteral(ZV_CANVAS_FAULT_PROBE), {}, PROBE_TIMEOUT_MS, 1, probe);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString& errors = probe.errors;
        QVERIFY2(errors.contains(REPORT), qPrintable(errors));
        QCOMPARE(errors.count("xception caught"), 1);
    }
};

}  // namespace

QTEST_GUILESS_MAIN(CanvasFaultTest)
#include "canvas_fault_test.moc"
