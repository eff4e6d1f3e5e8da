#pragma once
// Runs a probe program to its end and checks how it ended, for the suites that test what the
// program does with an exception that escapes: a normal exit with the expected status (a crash
// through std::terminate or abort is no report), nothing swallowed by Qt, and no sanitizer
// report hiding behind an expected status 1. Failures are recorded with QtTest's macros; the
// caller returns when QTest::currentTestFailed().

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace zv::test {

struct ProbeOutput {
    QString errors;     // standard error
    QByteArray output;  // standard output
};

// timeoutMs bounds the whole run, so that a hang fails the test.
inline void runProbe(const QString& program, const QStringList& arguments, int timeoutMs,
                     int exitCode, ProbeOutput& out) {
    QProcess probe;
    probe.start(program, arguments);
    QVERIFY(probe.waitForStarted());
    if (!probe.waitForFinished(timeoutMs)) {
        probe.kill();
        probe.waitForFinished();
        QFAIL("the probe did not end");
    }
    out.errors = QString::fromLocal8Bit(probe.readAllStandardError());
    out.output = probe.readAllStandardOutput();
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), exitCode);
    QVERIFY2(!out.errors.contains("Qt has caught an exception"), qPrintable(out.errors));
    QVERIFY2(!out.errors.contains("Sanitizer:"), qPrintable(out.errors));
}

}  // namespace zv::test
