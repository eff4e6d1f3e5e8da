#include "app/application.h"

#include <memory>
#include <vector>

#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVariant>
#include <QtTest>

#include "../view/canvas_peer.h"
#include "../view/gl_driver_pin.h"
#include "app/central_widget.h"
#include "app/help_window.h"
#include "panel/interface.h"
#include "support/manual_clock.h"
#include "view/canvas.h"
#include "view/status_readout.h"
#include "zv/version.h"

namespace {

// A generous bound on the display server's answer to a resize, which other suites share and
// the sanitizer builds slow down.
constexpr int DISPLAY_TIMEOUT_MS = 30000;

// Takes the first top-level widget that is a QMainWindow and returns null if there is none, so
// callers check the result before using it.
QMainWindow* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(w)) {
            return window;
        }
    }
    return nullptr;
}

// The window's run clock, built with the window (see main): the system's, but where a test
// turns to the manual one.
zv::test::SwitchedClock* runClock = nullptr;

// QObject::receivers is protected; a pointer to it taken through a derived class may be called
// on any QObject.
struct SignalReceivers : QObject {
    // The result is the number of connections, so a slot connected twice to one signal counts
    // twice. That is what lets the wiring test tell a doubled connection from a single one.
    static int count(const QObject& sender, const QByteArray& signal) {
        const auto receivers = &SignalReceivers::receivers;
        return (sender.*receivers)(signal.constData());
    }
};

// What the canvas holds from the panel.
struct CanvasValues {
    // A snapshot of plain values: it does not follow the canvas, so one taken before a change can
    // be edited with set() and compared with one taken after it.
    unsigned int segments = 0;
    float length = 0, mass = 0, radius = 0, angFrequency = 0, amplitude = 0, viscosity = 0,
          density = 0, step = 0, scale = 0;
    // Minus one is neither of the kinds that set() assigns, 0 and 1, so a field left unfilled
    // cannot pass for a real choice.
    int integrator = -1, precision = -1;

    static CanvasValues of(zv::CentralWidget& central) {
        const zv::Canvas& c = central.view();
        const zv::Setup& held = central.setupModel().setup();
        const zv::Pendulum& setup = zv::CanvasPeer::setupPendulum(c);
        CanvasValues v;
        v.segments = setup.segmentCnt();
        v.length = setup.length();
        v.mass = setup.mass();
        v.radius = setup.radius();
        v.angFrequency = held.angFrequency;
        v.amplitude = held.amplitude;
        v.viscosity = held.viscosity;
        v.density = held.density;
        v.step = static_cast<float>(held.step());
        v.scale = zv::CanvasPeer::scale(c);
        v.integrator = static_cast<int>(held.method);
        v.precision = static_cast<int>(held.precision);
        return v;
    }

    // The value the input named `input` sets, and the drawing scale that follows the chain.
    void set(const QString& input, const QVariant& value) {
        // For the two inputs that take a text this conversion yields 0, which their branches do
        // not use.
        const float f = value.toFloat();
        if (input == "Segment count") {
            segments = value.toUInt();
        } else if (input == "Segment length") {
            length = f;
        } else if (input == "Node mass") {
            mass = f;
        } else if (input == "Node radius") {
            radius = f;
        } else if (input == "Angular frequency") {
            angFrequency = f;
        } else if (input == "Amplitude") {
            amplitude = f;
        } else if (input == "Viscosity") {
            viscosity = f;
        } else if (input == "Density") {
            density = f;
        } else if (input == "Integrator") {
            // The text becomes the index held by the settings: "RK4" is 1 and anything else is 0.
            integrator = value.toString() == "RK4" ? 1 : 0;
        } else if (input == "Precision") {
            precision = value.toString() == "Double" ? 1 : 0;
        } else if (input == "Integration step") {
            // The input is an exponent: 12 gives 1/4096 and the default step of 1/512 corresponds
            // to 9. Powers of two are exact in a float, so the equality test needs no tolerance
            // here.
            step = 1.0f / static_cast<float>(1 << value.toInt());
        }
        // Must come after the branches, as it uses the new count or length. With the defaults, 3
        // segments of 2, it is 100/6; a count of 7 gives 100/14 and a length of 3.5 gives
        // 100/10.5. For the other inputs it works out the same as before.
        scale = 100.0f / (static_cast<float>(segments) * length);
    }

    // Compares all fields, the floats exactly. An input that also disturbs a value it does not own
    // therefore fails, and expected values must be computed in float just as the canvas holds
    // them.
    bool operator==(const CanvasValues&) const = default;

    // Each arg() call fills the lowest-numbered marker still left, so the calls have to stay in
    // the order of the numbers. Swapping two would put values under the wrong label in the failure
    // message.
    QString text() const {
        return QStringLiteral(
                   "{%1 segments of %2 m, mass %3, radius %4, frequency %5, amplitude "
                   "%6, viscosity %7, density %8, integrator %9, precision %10, step "
                   "%11, scale %12}")
            .arg(segments)
            .arg(length)
            .arg(mass)
            .arg(radius)
            .arg(angFrequency)
            .arg(amplitude)
            .arg(viscosity)
            .arg(density)
            .arg(integrator)
            .arg(precision)
            .arg(step)
            .arg(scale);
    }
};

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void showsOneTitledWindowWithTheCanvas() {
        // The meta object belongs to the object's actual type, so this tells the program's own
        // application class from a plain QApplication.
        QCOMPARE(qApp->metaObject()->className(), "zv::Application");
        QMainWindow* window = mainWindow();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Chain Pendulum"));
        QCOMPARE(window->minimumSize(), QSize(900, 770));
        // Later slots reach the central widget with a static_cast, which relies on the type
        // established here.
        QVERIFY(dynamic_cast<zv::CentralWidget*>(window->centralWidget()) != nullptr);
        QCOMPARE(window->centralWidget()->findChildren<zv::Canvas*>().size(), 1);
    }

    // The expected rectangles follow from the window's size: the panel takes 300 on the right at
    // full height, the button bar takes 50 at the top of what is left, and the canvas gets the
    // rest. At 1000 by 770 the canvas is 1000 - 300 = 700 wide and 770 - 50 = 720 high. The last
    // row asks for less than the minimum size and expects the minimum back.
    void canvasFillsAllButTheTopStripAndRightColumn_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("canvas");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QRect>("buttonBar");
        QTest::addRow("minimum size")
            << QSize(900, 770) << QSize(900, 770) << QRect(0, 50, 600, 720)
            << QRect(600, 0, 300, 770) << QRect(0, 0, 600, 50);
        QTest::addRow("wider by 100")
            << QSize(1000, 770) << QSize(1000, 770) << QRect(0, 50, 700, 720)
            << QRect(700, 0, 300, 770) << QRect(0, 0, 700, 50);
        QTest::addRow("taller by 30")
            << QSize(900, 800) << QSize(900, 800) << QRect(0, 50, 600, 750)
            << QRect(600, 0, 300, 800) << QRect(0, 0, 600, 50);
        QTest::addRow("smaller than the minimum")
            << QSize(800, 700) << QSize(900, 770) << QRect(0, 50, 600, 720)
            << QRect(600, 0, 300, 770) << QRect(0, 0, 600, 50);
    }

    void canvasFillsAllButTheTopStripAndRightColumn() {
        QFETCH(QSize, requested);
        QFETCH(QSize, window);
        QFETCH(QRect, canvas);
        QFETCH(QRect, panel);
        QFETCH(QRect, buttonBar);
        QMainWindow* main = mainWindow();
        QVERIFY(main != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        auto* view = main->centralWidget()->findChild<zv::Canvas*>();
        QVERIFY(view != nullptr);
        main->resize(requested);
        // Sizes settle from the outside in: the window first, then its central widget, then the
        // canvas. These macros keep processing events between tries, whereas the plain comparisons
        // further down look just once and need the layout to be finished.
        QTRY_COMPARE_WITH_TIMEOUT(main->size(), window, DISPLAY_TIMEOUT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(main->centralWidget()->size(), window, DISPLAY_TIMEOUT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(view->geometry(), canvas, DISPLAY_TIMEOUT_MS);
        auto* controls = main->centralWidget()->findChild<zv::Interface*>();
        QVERIFY(controls != nullptr);
        QCOMPARE(controls->geometry(), panel);
        QCOMPARE(controls->buttonWidget.geometry(), buttonBar);
        // A widget's geometry is relative to its parent. The bar's rectangle can be compared with
        // the canvas's because both are measured in the central widget, not in the panel.
        QCOMPARE(controls->buttonWidget.parentWidget(), main->centralWidget());
    }

    // Each panel signal of the run reaches exactly one canvas slot, in the central widget alone
    // and in the window, where only the "Analysis" button reaches the window too: the analysis
    // view and its response and accuracy pages follow the set-up model, which the canvas's slots
    // write, beside the canvas. Whether a run is active the view hears from the run itself, beside
    // the canvas.
    void everyPanelSignalReachesExactlyOneCanvasSlot() {
        zv::CentralWidget central;
        const zv::Interface* panel = central.findChild<zv::Interface*>();
        QVERIFY(panel != nullptr);
        const zv::Interface* windowPanel = mainWindow()->findChild<zv::Interface*>();
        QVERIFY(windowPanel != nullptr);
        const QMetaObject& meta = zv::Interface::staticMetaObject;
        int signalCount = 0;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() != QMetaMethod::Signal) {
                continue;
            }
            ++signalCount;
            const QByteArray signature = method.methodSignature();
            const bool toCanvas = signature != "analysisToggled(bool)";
            // "2" marks a signal in the text form that receivers() takes.
            QCOMPARE(SignalReceivers::count(*panel, "2" + signature), toCanvas ? 1 : 0);
            QCOMPARE(SignalReceivers::count(*windowPanel, "2" + signature), 1);
        }
        QCOMPARE(signalCount, 15);
        auto* windowCentral = mainWindow()->findChild<zv::CentralWidget*>();
        QVERIFY(windowCentral != nullptr);
        // The canvas; in the window the dock and its response and accuracy pages too.
        QCOMPARE(SignalReceivers::count(central.setupModel(), "2changed()"), 1);
        QCOMPARE(SignalReceivers::count(windowCentral->setupModel(), "2changed()"), 4);
        QCOMPARE(SignalReceivers::count(central.run(), "2runChanged()"), 1);
        QCOMPARE(SignalReceivers::count(windowCentral->run(), "2runChanged()"), 2);
    }

    // Built and wired but never shown: the broadcast has already replaced the model's defaults.
    void canvasHoldsThePanelsDefaultsBeforeTheWindowShows() {
        zv::CentralWidget central;
        auto* view = central.findChild<zv::Canvas*>();
        QVERIFY(view != nullptr);
        QVERIFY(!central.isVisible());
        const zv::Pendulum& setup = zv::CanvasPeer::setupPendulum(*view);
        QCOMPARE(setup.segmentCnt(), 3u);
        QCOMPARE(setup.length(), 2.0f);
        QCOMPARE(setup.mass(), 1.0f);
        QCOMPARE(setup.radius(), 0.25f);
        QCOMPARE(zv::CanvasPeer::scale(*view), 100.0f / 6.0f);
        const zv::Setup& held = central.setupModel().setup();
        QCOMPARE(held.angFrequency, 20.0f);
        QCOMPARE(held.amplitude, 0.0f);
        QCOMPARE(held.viscosity, 0.0f);
        QCOMPARE(held.density, 0.0f);
        QVERIFY(held.method == zv::Method::Euler);
        QVERIFY(held.precision == zv::Precision::Float);
        QCOMPARE(held.step(), 0.001953125);
        QCOMPARE(zv::CanvasPeer::setupPositions(*view).size(), std::size_t{4});
        QCOMPARE(zv::CanvasPeer::setupPositions(*view).back().y, 6.0f);
    }

    // Each input reaches its own value in the canvas, and no other: the values set differ from
    // the defaults and from each other, so that two crossed wires cannot pass.
    void eachPanelInputReachesItsOwnCanvasValue_data() {
        // The name is used twice, to find the control in the panel and to choose the field in
        // CanvasValues::set(), so a new row needs a matching branch there.
        QTest::addColumn<QString>("input");  // the control's accessible name
        QTest::addColumn<QVariant>("value");
        QTest::addRow("segment count") << "Segment count" << QVariant(7);
        QTest::addRow("segment length") << "Segment length" << QVariant(3.5);
        QTest::addRow("node mass") << "Node mass" << QVariant(2.5);
        QTest::addRow("node radius") << "Node radius" << QVariant(0.4);
        QTest::addRow("angular frequency") << "Angular frequency" << QVariant(12.5);
        QTest::addRow("amplitude") << "Amplitude" << QVariant(0.3);
        QTest::addRow("viscosity") << "Viscosity" << QVariant(1.5);
        QTest::addRow("density") << "Density" << QVariant(60.0);
        QTest::addRow("integrator") << "Integrator" << QVariant("RK4");
        QTest::addRow("precision") << "Precision" << QVariant("Double");
        QTest::addRow("step") << "Integration step" << QVariant(12);
    }

    void eachPanelInputReachesItsOwnCanvasValue() {
        QFETCH(QString, input);
        QFETCH(QVariant, value);
        zv::CentralWidget central;
        CanvasValues expected = CanvasValues::of(central);
        bool found = false;
        for (QWidget* control : central.controls().findChildren<QWidget*>()) {
            if (control->accessibleName() != input) {
                continue;
            }
            if (auto* box = qobject_cast<QSpinBox*>(control)) {
                box->setValue(value.toInt());
            } else if (auto* box = qobject_cast<QDoubleSpinBox*>(control)) {
                box->setValue(value.toDouble());
            } else if (auto* box = qobject_cast<QComboBox*>(control)) {
                box->setCurrentIndex(box->findText(value.toString()));
            } else {
                continue;
            }
            found = true;
        }
        QVERIFY(found);
        expected.set(input, value);
        const CanvasValues held = CanvasValues::of(central);
        QVERIFY2(held == expected,
                 qPrintable("held " + held.text() + ", expected " + expected.text()));
    }

    // Without a mouse: Tab leads from the panel's last input to the canvas, where Ctrl+C copies
    // the picture, and on round to Start, which stays the first stop; Shift+Tab walks back.
    void tabReachesTheCanvasAfterThePanel() {
        QMainWindow* window = mainWindow();
        QVERIFY(window != nullptr);
        // Keys go to the window's focus widget, whether or not the display has made the window
        // active: other suites' windows on the shared display may take the activation.
        auto* central = static_cast<zv::CentralWidget*>(window->centralWidget());
        zv::Canvas* canvas = &central->view();
        QWidget* last = central->controls().lastTabStop();
        QPushButton* start = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == "Start") {
                start = button;
            }
        }
        QVERIFY(start != nullptr);
        // Start stays the first stop, which takes the focus when the window opens.
        QWidget* first = window->nextInFocusChain();
        // The focus chain is a ring that leads back to the window. Widgets that are hidden,
        // disabled or not reachable by Tab are stepped over, and if none qualifies the loop ends
        // on the window and the comparison below fails.
        while (first != window && !(first->isVisible() && first->isEnabled() &&
                                    (first->focusPolicy() & Qt::TabFocus))) {
            first = first->nextInFocusChain();
        }
        QCOMPARE(first, static_cast<QWidget*>(start));

        last->setFocus(Qt::TabFocusReason);
        QCOMPARE(window->focusWidget(), last);
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(canvas));

        // Emptied first, so that a picture already on the clipboard cannot pass for the one copied
        // here.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        // The picture is in device pixels: at a ratio of 2 a canvas of 600 by 720 gives an image
        // of 1200 by 1440.
        QCOMPARE(QGuiApplication::clipboard()->image().size(),
                 canvas->size() * canvas->devicePixelRatio());

        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(start));
        QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(canvas));
        QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(window->focusWidget(), last);
    }

    // A run that diverges freezes; the window's panel then offers Stop alone and the readout
    // says "Frozen" with no rate. Stop offers Start again.
    void frozenRunOffersOnlyStopInTheWindow() {
        QMainWindow* window = mainWindow();
        QVERIFY(window != nullptr);
        auto* central = static_cast<zv::CentralWidget*>(window->centralWidget());
        zv::Canvas& canvas = central->view();
        zv::Interface& panel = central->controls();
        const auto button = [&](const QString& text) {
            for (QPushButton* b : panel.buttonWidget.findChildren<QPushButton*>()) {
                if (b->text() == text) {
                    return b;
                }
            }
            return static_cast<QPushButton*>(nullptr);
        };
        const auto spinBox = [&](int maximum) {
            for (QSpinBox* box : panel.findChildren<QSpinBox*>()) {
                if (box->maximum() == maximum) {
                    return box;
                }
            }
            return static_cast<QSpinBox*>(nullptr);
        };
        QPushButton* start = button("Start");
        QPushButton* stop = button("Stop");
        QPushButton* pause = button("Pause");
        QSpinBox* count = spinBox(128);
        QSpinBox* step = spinBox(16);
        QVERIFY(start && stop && pause && count && step);
        runClock->useManual(true);
        zv::test::ManualClock* clock = &runClock->manualOne();
        zv::RunDriver& run = central->run();

        // Explicit Euler on 128 segments at the coarsest step, from a slanted chain: diverged
        // within seconds.
        count->setValue(128);
        step->setValue(6);
        std::vector<float> slant;
        for (int i = 0; i <= 128; ++i) {
            slant.push_back(0.01f * static_cast<float>(i));
        }
        canvas.setSetupDeflections(slant);
        start->click();
        for (int tick = 0; tick < 40 && !run.frozen(); ++tick) {
            clock->advance(250);
            run.tick();
        }
        QVERIFY(run.frozen());
        QTRY_VERIFY_WITH_TIMEOUT(!start->isEnabled() && !pause->isEnabled(), DISPLAY_TIMEOUT_MS);
        QVERIFY(stop->isEnabled());
        QCOMPARE(zv::StatusReadout(run.status()).lines().first(), QStringLiteral("Frozen"));
        QCOMPARE(zv::StatusReadout(run.status()).lines().size(), 2);

        stop->click();
        QVERIFY(!run.running());
        QVERIFY(start->isEnabled());
        QVERIFY(!pause->isEnabled());
        QCOMPARE(zv::StatusReadout(run.status()).lines().first(), QStringLiteral("Stopped"));

        runClock->useManual(false);
        panel.setDefault();
    }

    // F1 opens the help beside the window, not modal, with the version and the licence; pressed
    // again it brings the same one to the front. Escape closes it and F1 shows it again. The
    // window itself keeps its layout: no menu bar.
    void f1OpensOneHelpWithTheVersion() {
        QMainWindow* window = mainWindow();
        QVERIFY(window != nullptr);
        // Asked through menuWidget() because menuBar() would create a bar if there were none, and
        // so change the very thing being checked.
        QVERIFY(window->menuWidget() == nullptr);
        // Requests activation and reports whether it has happened. Used inside a retrying macro,
        // it repeats the request on each try, as the display may grant it late or give it to
        // another window first.
        const auto activate = [](QWidget* w) {
            w->activateWindow();
            return w->isActiveWindow();
        };
        QTRY_VERIFY_WITH_TIMEOUT(activate(window), DISPLAY_TIMEOUT_MS);
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QList<zv::HelpWindow*> helps = window->findChildren<zv::HelpWindow*>();
        QCOMPARE(helps.size(), 1);
        zv::HelpWindow* help = helps.first();
        QVERIFY(help->isWindow());
        QVERIFY(!help->isModal());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // The program's icon in its title bar too.
        QCOMPARE(help->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        const QString text = help->browser().toPlainText();
        // The two version numbers are read from the program and from Qt at run time, so this list
        // need not change when either is upgraded.
        for (const QString& part :
             {QStringLiteral("Chain Pendulum %1").arg(QString::fromUtf8(zv::VERSION)),
              QStringLiteral("GPL-3.0-or-later"), QStringLiteral("WITHOUT ANY WARRANTY"),
              QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
              QStringLiteral("Straighten the chain")}) {
            QVERIFY2(text.contains(part), qPrintable(part));
        }

        QTRY_VERIFY_WITH_TIMEOUT(activate(window), DISPLAY_TIMEOUT_MS);
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        // The lists compare pointers, so this shows both that there is still a single help window
        // and that it is the same object.
        QCOMPARE(window->findChildren<zv::HelpWindow*>(), QList<zv::HelpWindow*>{help});
        QTRY_VERIFY_WITH_TIMEOUT(help->isActiveWindow(), DISPLAY_TIMEOUT_MS);

        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        // Escape hides the window without destroying it: the same pointer is found among the
        // children again below.
        QVERIFY(!help->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(activate(window), DISPLAY_TIMEOUT_MS);
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QCOMPARE(window->findChildren<zv::HelpWindow*>(), QList<zv::HelpWindow*>{help});
        QVERIFY(help->isVisible());
        // Left open, the help would carry over into the slots that follow, which need the main
        // window to be active.
        help->close();
    }

    // The text picks the branch that sets the focus. Anything other than "Start" or "canvas" falls
    // through to the slider.
    void windowKeysStraightenAndMagnify_data() {
        QTest::addColumn<QString>("focus");
        QTest::addRow("focus on Start") << "Start";
        QTest::addRow("focus on the canvas") << "canvas";
        QTest::addRow("focus on an input's slider") << "slider";
    }

    // Home straightens the set-up chain and the magnification keys step the picture wherever
    // the focus is in the window; during a run Home changes nothing.
    void windowKeysStraightenAndMagnify() {
        QFETCH(QString, focus);
        QMainWindow* window = mainWindow();
        QVERIFY(window != nullptr);
        auto* central = static_cast<zv::CentralWidget*>(window->centralWidget());
        zv::Canvas& canvas = central->view();
        zv::Interface& panel = central->controls();
        QPushButton* start = nullptr;
        QPushButton* stop = nullptr;
        for (QPushButton* b : panel.buttonWidget.findChildren<QPushButton*>()) {
            if (b->text() == "Start") {
                start = b;
            } else if (b->text() == "Stop") {
                stop = b;
            }
        }
        QVERIFY(start && stop);
        // The comma expression asks for activation and then tests it on each try. The inner
        // parentheses keep the macro from reading the comma as a separator between arguments.
        QTRY_VERIFY_WITH_TIMEOUT((window->activateWindow(), window->isActiveWindow()),
                                 DISPLAY_TIMEOUT_MS);
        if (focus == "Start") {
            start->setFocus();
        } else if (focus == "canvas") {
            canvas.setFocus();
        } else {
            QSlider* slider = panel.findChild<QSlider*>();
            QVERIFY(slider != nullptr);
            slider->setFocus();
        }
        const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(window->windowHandle(), k, modifiers);
        };
        const auto deflections = [&] {
            return zv::test::deflectionsOf(zv::CanvasPeer::setupPendulum(canvas));
        };
        // One value for each of the four nodes of the default chain, all but the first away from
        // zero, so that a straightened chain is easy to tell from this one.
        const std::vector<float> shape{0.0f, 0.5f, 1.0f, 30.0f};
        canvas.setSetupDeflections(shape);
        key(Qt::Key_Home);
        QCOMPARE(deflections(), std::vector<float>(4, 0.0f));

        key(Qt::Key_Plus, Qt::ControlModifier);
        key(Qt::Key_Plus, Qt::ControlModifier);
        key(Qt::Key_Plus, Qt::ControlModifier);
        // Relies on the magnification being 1 at the start. Each row ends with Ctrl+0 having set
        // it back to 1, so the next row can count its steps from there.
        QCOMPARE(canvas.magnification(), 10);
        key(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(canvas.magnification(), 5);

        // Home has just zeroed the chain, so the shape is set anew; otherwise the check during the
        // run could not tell an ignored Home from one that worked.
        canvas.setSetupDeflections(shape);
        start->click();
        key(Qt::Key_Home);
        QCOMPARE(deflections(), shape);
        key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(canvas.magnification(), 1);
        stop->click();
        // The set-up chain is separate from the moving one, so after Stop it still has the shape
        // it had before Start, and Home acts on it again.
        QCOMPARE(deflections(), shape);
        key(Qt::Key_Home);
        QCOMPARE(deflections(), std::vector<float>(4, 0.0f));
    }
};

}  // namespace

// The application under test is the program's own, built before the test runs.
int main(int argc, char** argv) {
    auto clock = std::make_unique<zv::test::SwitchedClock>();
    runClock = clock.get();
    zv::RunDriver::Options options;
    options.clock = std::move(clock);
    zv::Application app(argc, argv, std::move(options));
    ApplicationTest test;
    const int status = QTest::qExec(&test, argc, argv);
    zv::test::keepGlDriverLoaded();
    return status;
}

#include "application_test.moc"
