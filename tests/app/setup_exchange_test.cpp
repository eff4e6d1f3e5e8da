#include <mutex>
#include <optional>
#include <vector>

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSpinBox>
#include <QVariant>
#include <QtTest>

#include "../view/canvas_peer.h"
#include "../view/gl_driver_pin.h"
#include "app/application.h"
#include "app/central_widget.h"
#include "panel/interface.h"
#include "run/run_listener.h"
#include "run/setup.h"
#include "run/setup_text.h"
#include "view/canvas.h"
#include "view/canvas_menu.h"

// The set-up as text through the real window: Ctrl+Alt+C on the canvas copies it, Ctrl+V pastes
// one into every input of the panel and the set-up chain, and a text that is not a valid set-up
// or a paste during a run changes nothing and says why.

namespace {

constexpr int EVENT_TIMEOUT_MS = 30000;

// A set-up unlike the defaults in every input, each value one the panel shows exactly.
zv::Setup otherSetup() {
    zv::Setup s;
    s.segmentCount = 5;
    s.segmentLength = 3.5f;
    s.nodeMass = 2.25f;
    s.nodeRadius = 0.15f;
    s.angFrequency = 7.5f;
    s.amplitude = 0.05f;
    s.viscosity = 1.25f;
    s.density = 80.0f;
    s.method = zv::Method::RK4;
    s.precision = zv::Precision::Double;
    s.stepExp = 12;
    s.deflections = {0.0f, 0.1f, -0.2f, 0.3f, 0.25f, -0.5f};
    return s;
}

// The run's set-up as the canvas hands it to a fresh start.
class StartWatch : public zv::RunListener {
public:
    void runStarted(const zv::RunSetup& setup) override {
        std::lock_guard lock(mutex);
        started = setup;
    }
    void stateShown(double, const std::vector<double>&) override {}
    std::optional<zv::RunSetup> last() {
        std::lock_guard lock(mutex);
        return started;
    }

private:
    std::mutex mutex;
    std::optional<zv::RunSetup> started;
};

// Every input the panel shows (values, the preset box's entries and choice) and the set-up
// chain: what a paste may change.
struct Shown {
    QVariantList inputs;
    std::vector<float> deflections;
    bool operator==(const Shown&) const = default;
};

class SetupExchangeTest : public QObject {
    Q_OBJECT

private:
    QMainWindow* window = nullptr;
    zv::Canvas* canvas = nullptr;
    zv::Interface* panel = nullptr;
    zv::RunDriver* run = nullptr;

    // The count the panel's input shows.
    int shownSegmentCount() const {
        for (QSpinBox* box : panel->findChildren<QSpinBox*>()) {
            if (box->accessibleName() == "Segment count") {
                return box->value();
            }
        }
        return -1;
    }

    Shown shown() const {
        Shown s;
        for (QAbstractSpinBox* box : panel->findChildren<QAbstractSpinBox*>()) {
            if (auto* i = qobject_cast<QSpinBox*>(box)) {
                s.inputs << i->value();
            } else if (auto* d = qobject_cast<QDoubleSpinBox*>(box)) {
                s.inputs << d->value();
            }
        }
        for (QComboBox* box : panel->findChildren<QComboBox*>()) {
            s.inputs << box->currentIndex() << box->count();
        }
        s.deflections = zv::test::deflectionsOf(zv::CanvasPeer::setupPendulum(*canvas));
        return s;
    }

    QDoubleSpinBox* doubleInput(const QString& name) const {
        for (QDoubleSpinBox* box : panel->findChildren<QDoubleSpinBox*>()) {
            if (box->accessibleName() == name) {
                return box;
            }
        }
        return nullptr;
    }

    QMessageBox* message() const { return window->findChild<QMessageBox*>(); }

    void focusCanvas() {
        QTRY_VERIFY_WITH_TIMEOUT((window->activateWindow(), window->isActiveWindow()),
                                 EVENT_TIMEOUT_MS);
        canvas->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(canvas->hasFocus(), EVENT_TIMEOUT_MS);
    }

    void pasteKey() { QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier); }

    // The paste was refused with `why`, and the box closed again.
    void expectRefusal(const QString& why) {
        QMessageBox* box = message();
        QVERIFY(box != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), EVENT_TIMEOUT_MS);
        QCOMPARE(box->informativeText(), why);
        box->done(QMessageBox::Ok);
        QVERIFY(!box->isVisible());
    }

private slots:
    void initTestCase() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<QMainWindow*>(w)) {
                window = main;
            }
        }
        QVERIFY(window != nullptr);
        canvas = window->findChild<zv::Canvas*>();
        panel = window->findChild<zv::Interface*>();
        auto* central = window->findChild<zv::CentralWidget*>();
        QVERIFY(canvas != nullptr && panel != nullptr && central != nullptr);
        run = &central->run();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanupTestCase() { zv::test::keepGlDriverLoaded(); }

    // Inputs typed in and a shape set: the copy names each of them.
    void copyHoldsTheSetup() {
        focusCanvas();
        doubleInput("Segment length")->setValue(4.5);
        doubleInput("Amplitude")->setValue(0.2);
        canvas->setSetupDeflections({0.0f, 0.5f, -0.75f, 1.0f});
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY(text.startsWith("Chain Pendulum set-up, version 1\n"));
        const zv::SetupText::Reading read = zv::SetupText::read(text);
        QVERIFY2(read.ok(), qPrintable(read.error));
        zv::Setup expected;
        expected.segmentLength = 4.5f;
        expected.amplitude = 0.2f;
        expected.deflections = {0.0f, 0.5f, -0.75f, 1.0f};
        QCOMPARE(*read.setup, expected);
    }

    // Another set-up's text pasted sets every input and the shape, reaches the next run, and
    // copies out again as the same text.
    void pasteSetsEveryInputAndTheShape() {
        focusCanvas();
        const zv::Setup other = otherSetup();
        const QString text = zv::SetupText::write(other);
        QGuiApplication::clipboard()->setText(text);
        pasteKey();
        QVERIFY(!message()->isVisible());
        QCOMPARE(zv::test::deflectionsOf(zv::CanvasPeer::setupPendulum(*canvas)),
                 other.deflections);
        QCOMPARE(shownSegmentCount(), 5);

        StartWatch watch;
        run->addRunListener(&watch);
        canvas->start();
        canvas->stop();
        run->removeRunListener(&watch);
        const std::optional<zv::RunSetup> started = watch.last();
        QVERIFY(started.has_value());
        QCOMPARE(started->chain.segmentCount, 5);
        QCOMPARE(started->chain.segmentLength, 3.5);
        QCOMPARE(started->chain.nodeMass, 2.25);
        QCOMPARE(started->chain.nodeRadius, double(0.15f));
        QCOMPARE(started->chain.angFrequency, 7.5);
        QCOMPARE(started->chain.amplitude, double(0.05f));
        QCOMPARE(started->chain.viscosity, 1.25);
        QCOMPARE(started->chain.density, 80.0);
        QVERIFY(started->method == zv::Method::RK4);
        QVERIFY(started->precision == zv::Precision::Double);
        QCOMPARE(started->step, std::ldexp(1.0, -12));
        for (std::size_t i = 0; i < other.deflections.size(); ++i) {
            QCOMPARE(started->initialState[i], double(other.deflections[i]));
        }

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void badPasteChangesNothing_data() {
        QTest::addColumn<QByteArray>("pasted");
        QTest::addColumn<QString>("named");  // what the message must name
        const QByteArray good = zv::SetupText::write(otherSetup()).toUtf8();
        QByteArray outOfRange = good;
        outOfRange.replace("Segment length = 3.5 m", "Segment length = 9 m");
        QByteArray missing = good;
        missing.replace("Node mass = 2.25 kg\n", "");
        QByteArray unknown = good + "Colour = blue\n";
        QByteArray fewer = good;
        fewer.replace("Segment count = 5", "Segment count = 4");
        QByteArray binary = good;
        binary.insert(10, QByteArray("\0\x01\x02", 3));
        QByteArray notUtf8 = good;
        notUtf8.insert(10, QByteArray("\xff\xfe"));
        QTest::newRow("not a set-up") << QByteArray("hello\n") << "Chain Pendulum set-up";
        QTest::newRow("out of range") << outOfRange << "Segment length";
        QTest::newRow("missing field") << missing << "Node mass";
        QTest::newRow("unknown field") << unknown << "Colour";
        QTest::newRow("deflection count") << fewer << "Deflections";
        QTest::newRow("binary") << binary << "binary";
        QTest::newRow("not UTF-8") << notUtf8 << "UTF-8";
        QTest::newRow("huge") << QByteArray(zv::SetupText::MAX_BYTES + 1, 'a')
                              << QString::number(zv::SetupText::MAX_BYTES);
    }

    void badPasteChangesNothing() {
        QFETCH(QByteArray, pasted);
        QFETCH(QString, named);
        focusCanvas();
        // A set-up of its own first, so that a paste of the defaults' values would show.
        canvas->setSetupDeflections(std::vector<float>(canvas->setupDeflections().size(), 0.125f));
        const Shown before = shown();
        auto* data = new QMimeData;
        data->setData("text/plain", pasted);
        QGuiApplication::clipboard()->setMimeData(data);
        pasteKey();
        const QString why = zv::SetupText::read(pasted).error;
        QVERIFY2(why.contains(named), qPrintable(why));
        expectRefusal(why);
        QCOMPARE(shown(), before);
    }

    // The context menu offers both; during a run, paste is greyed out and its key refused.
    void pasteRefusedDuringRun() {
        focusCanvas();
        // The menu's entries and whether each is enabled; `chosen`, if given, is triggered.
        const auto menuEntries = [this](const QString& chosen = QString()) {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                    canvas->mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(canvas, &event);
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QMap<QString, bool> entries;
            if (menu != nullptr) {
                for (QAction* a : menu->actions()) {
                    entries[a->text()] = a->isEnabled();
                }
                menu->close();
                for (QAction* a : menu->actions()) {
                    if (a->text() == chosen) {
                        a->trigger();
                    }
                }
            }
            return entries;
        };
        const QString copyEntry = zv::CanvasMenu::copySetupText();
        const QString pasteEntry = zv::CanvasMenu::pasteSetupText();
        QMap<QString, bool> entries = menuEntries();
        QVERIFY(entries.value(copyEntry) && entries.value(pasteEntry));

        zv::Setup fresh;
        QGuiApplication::clipboard()->setText(zv::SetupText::write(fresh));
        canvas->start();
        QVERIFY(run->running());
        entries = menuEntries();
        QVERIFY(entries.value(copyEntry));
        QVERIFY(entries.contains(pasteEntry) && !entries.value(pasteEntry));
        const Shown before = shown();
        pasteKey();
        expectRefusal(QCoreApplication::translate("zv::SetupExchange",
                                                  "A set-up can be pasted only while "
                                                  "no run is active: stop the run "
                                                  "first."));
        canvas->stop();
        QCOMPARE(shown(), before);

        // Stopped, the same text goes in, from the menu too.
        menuEntries(pasteEntry);
        QVERIFY(!message()->isVisible());
        QCOMPARE(canvas->setupDeflections(), fresh.deflections);
        QCOMPARE(shownSegmentCount(), fresh.segmentCount);
    }
};

}  // namespace

int main(int argc, char** argv) {
    zv::Application app(argc, argv);
    SetupExchangeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "setup_exchange_test.moc"
