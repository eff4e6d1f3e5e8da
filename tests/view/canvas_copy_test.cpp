#include "view/canvas.h"

#include <chrono>
#include <memory>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScreen>
#include <QtTest>

#include "canvas_peer.h"
#include "gl_driver_pin.h"
#include "support/canvas_rig.h"

namespace {

using zv::Canvas;
using zv::CanvasPeer;
using namespace zv::test;

// A bound on waits for the display and on a tick's wait for the integration, which sanitizers and
// a loaded machine slow down.
constexpr int SCREEN_TIMEOUT_MS = 30000;

// Step 2^-9: every tick below falls on a point.
constexpr int STEP_EXP = 9;

// A deflected chain of 3 segments; the run copies its deflections out.
const std::vector<float> DEFLECTIONS{0.0f, 0.3f, 0.5f, 0.6f};

const QString HEADER = QStringLiteral("t (s),x0 (m),x1 (m),x2 (m),x3 (m)");

// The canvas in a window of its own, active as under the user's hands, on a clock the test
// moves.
// Each tick reaches the time asked for, however slowly the machine integrates: a tick out of
// time would turn the run into slow motion, whose rows fall behind the clock.
struct Rig : CanvasRig {
    Rig() : CanvasRig(std::chrono::milliseconds(SCREEN_TIMEOUT_MS)) {
        canvas.setSegmentCnt(3);
        canvas.setSegmentLength(2.0f);
        canvas.setNodeRadius(0.25f);
        canvas.setStepExp(STEP_EXP);
        canvas.setSetupDeflections(DEFLECTIONS);
        canvas.show();
        canvas.activateWindow();
    }

    // A click beside the chain, then the keys as the keyboard sends them: to the window, which
    // hands them to its focus widget.
    void clickAndPress(Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(canvas.windowHandle(), Qt::LeftButton, {}, QPoint(40, 400));
        QTest::keyClick(canvas.windowHandle(), Qt::Key_C, modifiers);
    }
};

QStringList clipboardLines() {
    return QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
}

// The copied rows after the header. The updater thread ticks by itself as well, on a clock that
// stands still between the test's moves: it may have shown the starting chain at time 0 before
// the test's first tick, which then heads the rows.
QStringList rowsAfterTheStart(const QString& header) {
    QStringList lines = clipboardLines();
    if (lines.isEmpty() || lines.takeFirst() != header) {
        return {"no header"};
    }
    if (!lines.isEmpty() && lines.first().startsWith("0,")) {
        const QStringList cells = lines.takeFirst().split(',');
        std::vector<float> start;
        for (int i = 1; i < cells.size(); ++i) {
            start.push_back(cells[i].toFloat());
        }
        if (start != DEFLECTIONS) {
            return {"the row at 0 s is not the starting chain"};
        }
    }
    return lines;
}

class CanvasCopyTest : public QObject {
    Q_OBJECT

private slots:
    // The display's own pointer waits in the screen's far corner, off the canvas.
    void initTestCase() {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    }
    void init() { QGuiApplication::clipboard()->clear(); }
    void cleanupTestCase() { zv::test::keepGlDriverLoaded(); }

    // The canvas tells what it shows and how to use it, shortcuts included.
    void describesItselfAndItsKeys() {
        Canvas canvas(30, nullptr);
        QVERIFY(!canvas.accessibleName().isEmpty());
        QVERIFY(!canvas.accessibleDescription().isEmpty());
        for (const char* part :
             {"Ctrl+C", "Ctrl+Shift+C", "drag", "stopped", "CSV", "Home", "Ctrl++", "F1: help"}) {
            QVERIFY2(canvas.toolTip().contains(part, Qt::CaseInsensitive), part);
        }
    }

    // A click gives the canvas the focus; Ctrl+C then copies the picture it shows.
    void ctrlCCopiesThePicture() {
        Rig rig;
        QVERIFY(QTest::qWaitForWindowActive(&rig.canvas, SCREEN_TIMEOUT_MS));
        rig.clickAndPress(Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), &rig.canvas);

        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(CANVAS_WIDTH, CANVAS_HEIGHT));
        // Opaque, as on screen: pasted elsewhere, the background must not turn transparent.
        QCOMPARE(copied.pixelColor(CANVAS_WIDTH / 2, CANVAS_HEIGHT - 20).alpha(), 255);
        // On screen a frame along the edges marks the focus; the copy leaves it out.
        const QImage focused = rig.canvas.grabFramebuffer();
        const QColor highlight = rig.canvas.palette().color(QPalette::Highlight);
        QCOMPARE(focused.pixelColor(0, CANVAS_HEIGHT / 2).rgb(), highlight.rgb());
        QVERIFY(copied.pixelColor(0, CANVAS_HEIGHT / 2).rgb() != highlight.rgb());
        rig.canvas.clearFocus();
        const QImage shown = rig.canvas.grabFramebuffer();
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 shown.convertToFormat(QImage::Format_RGB32));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    // Before any run: the header row of the set-up chain and nothing else.
    void ctrlShiftCBeforeAnyRunCopiesTheHeader() {
        Rig rig;
        QVERIFY(QTest::qWaitForWindowActive(&rig.canvas, SCREEN_TIMEOUT_MS));
        rig.clickAndPress(Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), HEADER + '\n');
    }

    void ctrlShiftCCopiesTheRun_data() {
        QTest::addColumn<QString>("precision");
        QTest::addRow("Float") << "Float";
        QTest::addRow("Double") << "Double";
    }

    // One row per tick, with the run time and the deflections the tick showed, kept after Stop;
    // a fresh start begins a new record.
    void ctrlShiftCCopiesTheRun() {
        QFETCH(QString, precision);
        Rig rig;
        QVERIFY(QTest::qWaitForWindowActive(&rig.canvas, SCREEN_TIMEOUT_MS));
        rig.canvas.setPrecision(precision);
        rig.canvas.setIntegrator("RK4");
        rig.canvas.start();
        const std::vector<std::int64_t> ticks{125, 250, 500, 1000};
        std::vector<std::vector<float>> shown;
        for (std::int64_t ms : ticks) {
            rig.tickAt(ms);
            shown.push_back(deflectionsOf(CanvasPeer::currentPendulum(rig.canvas)));
        }
        rig.canvas.stop();
        rig.clickAndPress(Qt::ControlModifier | Qt::ShiftModifier);

        const QStringList rows = rowsAfterTheStart(HEADER);
        QCOMPARE(rows.size(), static_cast<int>(ticks.size()));
        for (std::size_t k = 0; k < ticks.size(); ++k) {
            const QStringList cells = rows[static_cast<int>(k)].split(',');
            QCOMPARE(cells.size(), 5);
            bool ok = false;
            QCOMPARE(cells[0].toDouble(&ok), static_cast<double>(ticks[k]) / 1000.0);
            QVERIFY(ok);
            for (std::size_t i = 0; i < DEFLECTIONS.size(); ++i) {
                // The drawn chain is the copied state narrowed to float.
                QCOMPARE(static_cast<float>(cells[static_cast<int>(i) + 1].toDouble(&ok)),
                         shown[k][i]);
                QVERIFY(ok);
            }
        }
        QVERIFY(shown.back() != DEFLECTIONS);  // the chain moved: the rows are not the set-up

        rig.canvas.start();
        rig.tickAt(rig.clock->elapsed() + 100);
        rig.clickAndPress(Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList again = rowsAfterTheStart(HEADER);
        QCOMPARE(again.size(), 1);
        QVERIFY2(again[0].startsWith("0.1,"), qPrintable(again[0]));
        rig.canvas.stop();
    }
};

}  // namespace

QTEST_MAIN(CanvasCopyTest)
#include "canvas_copy_test.moc"
