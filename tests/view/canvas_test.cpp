/*
 * Tests the canvas widget from the outside through its slots, and from the inside through
 * CanvasPeer, which reaches the cached positions, scale and hover and hold indices. The test
 * functions build their own canvas, mostly in a CanvasStack, so no state passes from one to the
 * next. The first group sets values and reads them back from the setup model and the setup
 * pendulum. The later group needs a window: it shows the canvas, waits until it is exposed or
 * active, and then compares pixels or sends keys. Functions ending in _data supply the rows for
 * the test of the same name, which runs once per row.
 */
#include "view/canvas.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <QFontMetrics>
#include <QImage>
#include <QMetaMethod>
#include <QOpenGLContext>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "canvas_peer.h"
#include "frame_pixels.h"
#include "gl_driver_pin.h"
#include "support/canvas_rig.h"
#include "support/manual_clock.h"
#include "view/status_readout.h"

namespace {

using zv::Canvas;
using zv::CanvasPeer;
using namespace zv::test;

// A generous bound on a grab of the shared display, which other suites load and the sanitizer
// builds slow down.
constexpr int SCREEN_TIMEOUT_MS = 30000;

// Qt Test finds the tests as private slots and runs them in declaration order. The class holds no
// fields, so a new test can be added or moved without upsetting the others.
class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name, once, after the last test function has finished.
    void cleanupTestCase() { zv::test::keepGlDriverLoaded(); }

    // The panel's fourteen in their order, then the time scale's two, the step and the replay's
    // two.
    void metaObjectOffersThePanelsSlotsInOrder() {
        CanvasStack stack;
        Canvas& canvas = stack.canvas;
        const QMetaObject* meta = canvas.metaObject();
        QCOMPARE(meta->className(), "zv::Canvas");
        QStringList own;
        // Starting at methodOffset leaves out what the base classes declare, so Qt's own widget
        // slots do not enter the list.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // Signals and non-public slots share this index range and are filtered out here, so
            // adding one of those does not disturb the expected list.
            if (method.methodType() == QMetaMethod::Slot &&
                method.access() == QMetaMethod::Public) {
                own << QString::fromLatin1(method.methodSignature());
            }
        }
        // The comparison covers names, parameter types, count and order. Adding, renaming or
        // reordering a public slot in the canvas therefore means changing this list too.
        QCOMPARE(own, QStringList(
                          {"start()", "stop()", "pause()", "setSegmentCnt(int)",
                           "setSegmentLength(float)", "setNodeMass(float)", "setNodeRadius(float)",
                           "setAmplitude(float)", "setAngFrequency(float)", "setViscosity(float)",
                           "setDensity(float)", "setIntegrator(QString)", "setPrecision(QString)",
                           "setStepExp(int)", "slowerRun()", "fasterRun()", "stepRun()",
                           "replayFrameBack()", "replayFrameForward()"}));
    }

    void setSegmentCntClearsDeflectionsAndRescales_data() {
        QTest::addColumn<int>("count");
        // Setting the count the chain already has must still clear the deflections; it may not be
        // skipped as a change without effect.
        QTest::addRow("same count") << 2;
        QTest::addRow("more segments") << 5;
        QTest::addRow("fewer segments") << 1;
        QTest::addRow("longest chain") << 128;
    }

    void setSegmentCntClearsDeflectionsAndRescales() {
        QFETCH(int, count);
        CanvasStack stack;
        Canvas& canvas = stack.canvas;
        canvas.setSegmentCnt(2);
        canvas.setSegmentLength(0.5f);
        // One entry per node, the anchor's first: two segments make three nodes. The non-zero
        // entries give the later check something to see cleared.
        canvas.setSetupDeflections({0.0f, 0.3f, 0.4f});

        canvas.setSegmentCnt(count);

        const zv::Pendulum& p = CanvasPeer::setupPendulum(canvas);
        QCOMPARE(p.segmentCnt(), static_cast<unsigned int>(count));
        for (unsigned int i = 0; i < p.weightCnt(); ++i) {
            QCOMPARE(p.deflection(static_cast<int>(i)), 0.0f);
        }
        // The whole chain is drawn 100 units long, whatever its real length. With segments of 0.5,
        // a count of 5 gives 100 / 2.5 = 40, and a count of 1 gives 200.
        QCOMPARE(CanvasPeer::scale(canvas), 100.0f / (static_cast<float>(count) * 0.5f));
        // The canvas keeps its own copy of the positions, which must be refreshed along with the
        // pendulum. The next check asks the same of the deflections in the model.
        QCOMPARE(CanvasPeer::setupPositions(canvas), p.positions());
        QCOMPARE(stack.model.setup().deflections, deflectionsOf(p));
    }

    void setSegmentLengthKeepsDeflections() {
        CanvasStack stack;
        Canvas& canvas = stack.canvas;
        canvas.setSegmentCnt(1);
        canvas.setSegmentLength(1.0f);
        // A deflection is a sideways offset, and 1.2 is more than the present length of 1.0. The
        // test expects the value to be held as given, neither clamped nor cleared, until the
        // longer segment makes room for it.
        canvas.setSetupDeflections({0.0f, 1.2f});

        canvas.setSegmentLength(2.0f);

        const zv::Pendulum& p = CanvasPeer::setupPendulum(canvas);
        QCOMPARE(p.deflection(1), 1.2f);
        QCOMPARE(p.length(), 2.0f);
        // One segment of length 2 over 100 units: 100 / (1 * 2) = 50.
        QCOMPARE(CanvasPeer::scale(canvas), 50.0f);
        // The cached positions follow the new length: a drop of sqrt(4 - 1.44) = 1.6.
        QCOMPARE(CanvasPeer::setupPositions(canvas).size(), std::size_t{2});
        QCOMPARE(CanvasPeer::setupPositions(canvas)[1].x, 1.2f);
        QVERIFY(qFuzzyCompare(CanvasPeer::setupPositions(canvas)[1].y, 1.6f));
    }

    void massAndRadiusKeepDeflectionsAndPositions() {
        CanvasStack stack;
        Canvas& canvas = stack.canvas;
        canvas.setSegmentCnt(1);
        canvas.setSetupDeflections({0.0f, 0.6f});
        canvas.setSegmentLength(1.0f);
        // Plain auto makes a copy, not a reference into the canvas, so the later comparison really
        // sets the state before against the state after.
        const auto positions = CanvasPeer::setupPositions(canvas);

        canvas.setNodeMass(3.0f);
        canvas.setNodeRadius(0.35f);

        const zv::Pendulum& p = CanvasPeer::setupPendulum(canvas);
        QCOMPARE(p.mass(), 3.0f);
        QCOMPARE(p.radius(), 0.35f);
        QCOMPARE(p.deflection(1), 0.6f);
        QCOMPARE(CanvasPeer::setupPositions(canvas), positions);
        QCOMPARE(CanvasPeer::scale(canvas), 100.0f);
    }

    void driverAndFluidSlotsStoreTheirOwnValue() {
        CanvasStack stack;
        Canvas& canvas = stack.canvas;
        // The four values differ and are read back only after all are set, so a slot that writes
        // into another's field shows up.
        canvas.setAngFrequency(21.0f);
        canvas.setAmplitude(0.5f);
        canvas.setViscosity(0.25f);
        canvas.setDensity(1000.0f);
        const zv::Setup& s = stack.model.setup();
        QCOMPARE(s.angFrequency, 21.0f);
        QCOMPARE(s.amplitude, 0.5f);
        QCOMPARE(s.viscosity, 0.25f);
        QCOMPARE(s.density, 1000.0f);
    }

    void setStepExpGivesAPowerOfTwo_data() {
        QTest::addColumn<int>("exp");
        QTest::addColumn<float>("step");
        // The slot takes the exponent without its minus sign: 6 means 1 / 2^6 = 0.015625. Powers
        // of two are exact in a float, so the expected values carry no rounding.
        QTest::addRow("2^-6, the panel's coarsest") << 6 << 0.015625f;
        QTest::addRow("2^-9, the panel's default") << 9 << 0.001953125f;
        QTest::addRow("2^-16, the panel's finest") << 16 << 1.52587890625e-05f;
        QTest::addRow("2^0") << 0 << 1.0f;
    }

    void setStepExpGivesAPowerOfTwo() {
        QFETCH(int, exp);
        QFETCH(float, step);
        CanvasStack stack;
        stack.canvas.setStepExp(exp);
        QCOMPARE(static_cast<float>(stack.model.setup().step()), step);
    }

    void kindsMatchTheExactTexts_data() {
        QTest::addColumn<bool>("fromRk4Double");  // else from Euler in single precision
        QTest::addColumn<QString>("integrator");
        QTest::addColumn<int>("integratorKind");
        QTest::addColumn<QString>("precision");
        QTest::addColumn<int>("precisionKind");
        // Rows with valid texts start from the opposite kinds, so a slot that does nothing fails.
        // Rows with ignored texts also start from the kinds that a lenient match would change:
        // "rk4" starts from Euler, for example.
        QTest::addRow("Euler and Float") << true << "Euler" << 0 << "Float" << 0;
        QTest::addRow("RK4 and Double") << false << "RK4" << 1 << "Double" << 1;
        QTest::addRow("rk4 and double are ignored") << false << "rk4" << 0 << "double" << 0;
        QTest::addRow("euler and float are ignored") << true << "euler" << 1 << "float" << 1;
        QTest::addRow("padding is ignored") << false << "RK4 " << 0 << " Double" << 0;
        QTest::addRow("empty text is ignored") << true << "" << 1 << "" << 1;
        QTest::addRow("the other list's text is ignored") << false << "Double" << 0 << "RK4" << 0;
    }

    void kindsMatchTheExactTexts() {
        QFETCH(bool, fromRk4Double);
        QFETCH(QString, integrator);
        QFETCH(int, integratorKind);
        QFETCH(QString, precision);
        QFETCH(int, precisionKind);
        CanvasStack stack;
        Canvas& canvas = stack.canvas;
        // The starting kinds go in through the same slots, with exact texts, so the rows for
        // ignored texts also rely on valid texts working.
        canvas.setIntegrator(fromRk4Double ? "RK4" : "Euler");
        canvas.setPrecision(fromRk4Double ? "Double" : "Float");
        canvas.setIntegrator(integrator);
        canvas.setPrecision(precision);
        // The enums in their order: Euler, RK4 and Float, Double.
        QCOMPARE(static_cast<int>(stack.model.setup().method), integratorKind);
        QCOMPARE(static_cast<int>(stack.model.setup().precision), precisionKind);
    }

    void indicesOfVanishedNodesAreForgotten_data() {
        QTest::addColumn<int>("hover");
        QTest::addColumn<int>("hold");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expectedHover");
        QTest::addColumn<int>("expectedHold");
        // A chain of n segments has nodes 0 to n, and 0 in these fields stands for no node. With 3
        // segments left, index 4 falls back to 0, while index 3, the last node, stays.
        QTest::addRow("hovered node gone") << 4 << 0 << 3 << 0 << 0;
        QTest::addRow("held node gone") << 0 << 5 << 2 << 0 << 0;
        QTest::addRow("hovered last node kept") << 3 << 0 << 3 << 3 << 0;
        QTest::addRow("held node kept") << 0 << 2 << 2 << 0 << 2;
    }

    void indicesOfVanishedNodesAreForgotten() {
        QFETCH(int, hover);
        QFETCH(int, hold);
        QFETCH(int, count);
        QFETCH(int, expectedHover);
        QFETCH(int, expectedHold);
        CanvasStack stack;
        Canvas& canvas = stack.canvas;
        canvas.setSegmentCnt(5);
        // The peer hands out references, so the indices can be set without moving or pressing a
        // pointer. This comes after the chain has grown to five segments, since changing the count
        // may itself reset them.
        CanvasPeer::hoverIndex(canvas) = hover;
        CanvasPeer::holdIndex(canvas) = hold;
        canvas.setSegmentCnt(count);
        QCOMPARE(CanvasPeer::hoverIndex(canvas), expectedHover);
        QCOMPARE(CanvasPeer::holdIndex(canvas), expectedHold);
    }

    void renderedFrameShowsTheChain_data() {
        QTest::addColumn<int>("segments");
        QTest::addColumn<float>("length");
        QTest::addColumn<float>("radius");
        QTest::addColumn<int>("hover");
        QTest::addColumn<int>("hold");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("color");
        // The default chain: anchor at (0, 0), bottom node at (0, 100), discs of radius 20.
        QTest::addRow("background")
            << 1 << 1.0f << 0.2f << 0 << 0 << toPixel(-40, 50) << BACKGROUND;
        // The sample lies sqrt(64 + 25) = 9.4 units from the anchor's centre, well inside the disc
        // of radius 0.2 * 100 = 20.
        QTest::addRow("anchor") << 1 << 1.0f << 0.2f << 0 << 0 << toPixel(8, 5) << BLACK;
        QTest::addRow("bottom node")
            << 1 << 1.0f << 0.2f << 0 << 0 << toPixel(8, 105) << WEIGHT_BLUE;
        QTest::addRow("time bar, first stretch")
            << 1 << 1.0f << 0.2f << 0 << 0 << barPixel(20) << BLACK;
        QTest::addRow("time bar, second stretch")
            << 1 << 1.0f << 0.2f << 0 << 0 << barPixel(60) << WHITE;
        QTest::addRow("time bar, third stretch")
            << 1 << 1.0f << 0.2f << 0 << 0 << barPixel(100) << BLACK;
        QTest::addRow("hovered bottom node")
            << 1 << 1.0f << 0.2f << 1 << 0 << toPixel(8, 105) << WHITE;
        QTest::addRow("held bottom node") << 1 << 1.0f << 0.2f << 0 << 1 << toPixel(8, 105) << RED;
        // 21 units from the centre: outside the node's disc, inside the larger highlight.
        QTest::addRow("highlight beyond the node")
            << 1 << 1.0f << 0.2f << 1 << 0 << toPixel(21, 100) << WHITE;
        // Counterpart of the row above: the same pixel without a hover, which shows that the white
        // there comes from the highlight and not from the node's disc.
        QTest::addRow("no highlight beyond the node")
            << 1 << 1.0f << 0.2f << 0 << 0 << toPixel(21, 100) << BACKGROUND;
        // The panel's defaults: 3 segments of length 2 still span 0 to 100, discs of 4.2 units.
        QTest::addRow("panel defaults, second node")
            << 3 << 2.0f << 0.25f << 0 << 0 << toPixel(2, 66.7f) << WEIGHT_BLUE;
        // The scale is 100 / (3 * 2) = 16.7, which puts nodes at 33.3 and 66.7. Height 50 is
        // midway, 16.7 units from either and far outside discs of 4.2.
        QTest::addRow("panel defaults, between nodes")
            << 3 << 2.0f << 0.25f << 0 << 0 << toPixel(2, 50) << BACKGROUND;
    }

    void renderedFrameShowsTheChain() {
        QFETCH(int, segments);
        QFETCH(float, length);
        QFETCH(float, radius);
        QFETCH(int, hover);
        QFETCH(int, hold);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, color);
        CanvasStack stack;
        Canvas& canvas = stack.canvas;
        canvas.resize(CANVAS_WIDTH, CANVAS_HEIGHT);
        canvas.show();
        // The OpenGL context exists only once the widget has been shown, so the context checks and
        // the grab have to wait for this.
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        // Fixed-function drawing needs a compatibility context, not a core profile.
        QVERIFY(canvas.context() != nullptr);
        QVERIFY(canvas.context()->format().profile() != QSurfaceFormat::CoreProfile);
        canvas.setSegmentCnt(segments);
        canvas.setSegmentLength(length);
        canvas.setNodeRadius(radius);
        // Set after setSegmentCnt, which drops indices beyond the end of the chain.
        CanvasPeer::hoverIndex(canvas) = hover;
        CanvasPeer::holdIndex(canvas) = hold;

        // grabFramebuffer renders a new frame itself, so the settings above show without waiting
        // for a repaint.
        const QImage image = canvas.grabFramebuffer();
        // The image is measured in device pixels, so this also requires a display with a pixel
        // ratio of 1.
        QCOMPARE(image.size(), QSize(CANVAS_WIDTH, CANVAS_HEIGHT));
        QVERIFY(qFuzzyCompare(CanvasPeer::viewWidth(canvas), VIEW_WIDTH));
        VERIFY_PIXEL(image, pixel, color);
    }

    // The readout sits in the top-left corner below the time bar, in every state; its third
    // line is "F1: help" while stopped and the real-time factor while running, and there is no
    // fourth.
    void readoutFollowsTheRun() {
        zv::test::ManualClock* clock = nullptr;
        CanvasStack stack(onManualClock(clock));
        Canvas& canvas = stack.canvas;
        canvas.resize(CANVAS_WIDTH, CANVAS_HEIGHT);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        // The left padding of the box, clear of its text: the first row below the time bar,
        // then the box's margin and padding, and down to the end of the third line.
        const int barRows = static_cast<int>(std::ceil(3.0 / 130.0 * CANVAS_HEIGHT));
        // Measured from the canvas's own font, so the sample points follow the line height of the
        // platform's font.
        const int lineSpacing = QFontMetrics(canvas.font()).lineSpacing();
        // x = 11 is the box's margin of 8 plus 3 of its 6 pixels of padding, left of where text
        // begins at 14. With a line spacing of 16, the three points lie 22, 59 and 81 pixels below
        // the bar, while a box of three lines ends at 14 + 48 + 6 = 68.
        const QPoint firstLine(11, barRows + 8 + 6 + lineSpacing / 2);
        const QPoint thirdLine(11, barRows + 8 + 6 + 3 * lineSpacing - 3);
        const QPoint fourthLine(11, barRows + 8 + 6 + 4 * lineSpacing + 3);
        const auto light = [](const QImage& image, QPoint p) {
            // The plain background has a lightness of about (179 + 128) / 2 = 153, so 230 tells
            // the light box clearly from it.
            return image.pixelColor(p).lightness() > 230;
        };

        const QImage stopped = canvas.grabFramebuffer();
        QVERIFY(light(stopped, firstLine));
        QVERIFY(light(stopped, thirdLine));
        VERIFY_PIXEL(stopped, fourthLine, BACKGROUND);

        canvas.start();
        const QImage running = canvas.grabFramebuffer();
        QVERIFY(light(running, firstLine));
        QVERIFY(light(running, thirdLine));
        VERIFY_PIXEL(running, fourthLine, BACKGROUND);
        canvas.stop();
        // Grabbed once more after the run, since the readout changes its third line again and must
        // not keep or gain a further one.
        VERIFY_PIXEL(canvas.grabFramebuffer(), fourthLine, BACKGROUND);
    }

    void bracketKeysSetTheSpeedFromAnywhereInTheWindow_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("line");  // the readout's speed line; empty: none
        QTest::addRow("] doubles") << QList<int>{Qt::Key_BracketRight} << 2.0 << "2\u00d7 speed";
        QTest::addRow("[ halves") << QList<int>{Qt::Key_BracketLeft} << 0.5 << "1/2\u00d7 speed";
        // The speed goes 2, 4, 8, and the fourth key meets the upper limit.
        QTest::addRow("four ] stop at 8") << QList<int>{Qt::Key_BracketRight, Qt::Key_BracketRight,
                                                        Qt::Key_BracketRight, Qt::Key_BracketRight}
                                          << 8.0 << "8\u00d7 speed";
        // Back at real time the speed line disappears, although both keys did change the speed.
        QTest::addRow("] then [ is real time")
            << QList<int>{Qt::Key_BracketRight, Qt::Key_BracketLeft} << 1.0 << "";
    }

    // The keys work wherever the focus is in the canvas's window (here on a button beside it),
    // and the readout tells a speed other than real time, while stopped too.
    void bracketKeysSetTheSpeedFromAnywhereInTheWindow() {
        QFETCH(QList<int>, keys);
        QFETCH(double, scale);
        QFETCH(QString, line);
        zv::SetupModel model;
        // The model and the driver are declared before the window, so they are destroyed after it.
        // The canvas, a child of the window, therefore never outlives the two objects it was
        // given.
        zv::RunDriver run(zv::FRAME_RATE);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* canvas = new Canvas(run, model, &window);
        auto* button = new QPushButton(QStringLiteral("Elsewhere"), &window);
        canvas->setMinimumSize(CANVAS_WIDTH, CANVAS_HEIGHT);
        layout->addWidget(canvas);
        layout->addWidget(button);
        QSignalSpy changed(&run, &zv::RunDriver::timeScaleChanged);
        window.show();
        window.activateWindow();
        // Focus and key shortcuts depend on the window being active, and being merely exposed is
        // not enough for that.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        for (int key : keys) {
            // The key goes to the button, not to the canvas, so the speed changes only if the
            // canvas's handling covers the whole window.
            QTest::keyClick(button, static_cast<Qt::Key>(key));
        }
        QCOMPARE(run.timeScale(), scale);
        // The signal tells of real changes only. Four presses of ] give three signals, because the
        // last one leaves the speed at 8; in the other rows every key counts.
        QCOMPARE(changed.count(), keys.size() == 4 ? 3 : static_cast<int>(keys.size()));
        // Reading the last signal needs at least one to exist. The count check above ensures that,
        // since a failed QCOMPARE leaves the function.
        QCOMPARE(changed.last().first().toDouble(), scale);
        // The text is built straight from the driver's status, so this test needs no rendered
        // frame.
        const QStringList lines = zv::StatusReadout(run.status()).lines();
        // State, time, the speed if not real time, then the stopped readout's "F1: help".
        QCOMPARE(lines.size(), line.isEmpty() ? 3 : 4);
        QCOMPARE(lines.last(), QStringLiteral("F1: help"));
        if (!line.isEmpty()) {
            QCOMPARE(lines.at(2), line);
        }
    }

    // With no run going, a changed radius reaches the screen by itself: the change asks for its
    // own repaint.
    void frameTimerShowsChangesOnScreen() {
        CanvasStack stack;
        Canvas& canvas = stack.canvas;
        canvas.setSegmentCnt(1);
        canvas.setSegmentLength(1.0f);
        canvas.setNodeRadius(0.2f);
        canvas.resize(CANVAS_WIDTH, CANVAS_HEIGHT);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        // With a scale of 100, the point 30 units beside the bottom node's centre lies outside the
        // first disc of 20 and inside the later one of 40.
        const QPoint pixel = toPixel(30, 100);
        const auto onScreen = [&] {
            // Reads the pixels from the screen. grabFramebuffer would not do here, as it draws a
            // frame itself and would hide a missing repaint request.
            return canvas.screen()->grabWindow(canvas.winId()).toImage().pixelColor(pixel);
        };
        // The macro calls onScreen again until it matches or time runs out. The background has to
        // be seen first, so that the blue below can only come from the change of radius.
        QTRY_VERIFY_WITH_TIMEOUT(sameColor(onScreen(), BACKGROUND), SCREEN_TIMEOUT_MS);
        canvas.setNodeRadius(0.4f);
        QTRY_VERIFY_WITH_TIMEOUT(sameColor(onScreen(), WEIGHT_BLUE), SCREEN_TIMEOUT_MS);
    }
};

}  // namespace

// Supplies a main that creates the QApplication widgets need and runs the tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
