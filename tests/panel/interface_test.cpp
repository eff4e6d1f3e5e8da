/*
 * Drives the simulation's control panel mostly through synthesized keys and clicks, and compares
 * what it emits, shows and enables. Each test builds a fresh Panel, which puts the Interface and
 * its button bar under one host widget and appends the signals to a log as text made by entry().
 * Controls are found by their visible labels and their place in the layouts, so both are part of
 * what is tested. Tests clear the log after setting up and compare the whole list, so a missing,
 * extra or misplaced signal fails. A slot ending in _data fills the rows that the slot of the same
 * name fetches.
 */
#include "panel/interface.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <array>

#include "panel/spinslider.h"

namespace {

// Floats are written with nine significant digits, enough to tell any two floats apart, so the
// logs compare bit for bit.
QString entry(const char* signal, float value) {
    // For example 2.0f is written as 2, but 0.1f as 0.100000001, so a value that went through
    // another rounding gives a different text.
    return QString("%1 %2").arg(signal, QString::number(value, 'g', 9));
}
// A double argument would be ambiguous between this overload and the float one, so expected real
// values carry an f suffix or a cast.
QString entry(const char* signal, int value) {
    return QString("%1 %2").arg(signal).arg(value);
}
QString entry(const char* signal, const QString& value) {
    // The two-argument arg() replaces both markers in one pass, so a percent sign inside value is
    // not taken for a marker.
    return QString("%1 %2").arg(signal, value);
}
QString entry(const char* signal) {
    return signal;
}

// Reads the items in list order, whether or not the box is enabled.
QStringList entries(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts.append(box->itemText(i));
    }
    return texts;
}

// The panel as its owner builds it: under a host widget, the button bar beside it, every signal
// recorded in one list in emission order.
struct Panel {
    // Must stay declared before panel. The panel takes it as parent, and members are destroyed in
    // reverse order, so the panel leaves the host's child list before the host deletes the
    // children it still has.
    QWidget host;
    zv::Interface panel{&host};
    QStringList log;

    // The connections are made after the panel is constructed, so the log starts with whatever is
    // emitted from here on, including during show().
    Panel() {
        using zv::Interface;
        auto* p = &panel;
        QObject::connect(p, &Interface::start, [this] { log << entry("start"); });
        QObject::connect(p, &Interface::stop, [this] { log << entry("stop"); });
        QObject::connect(p, &Interface::pause, [this] { log << entry("pause"); });
        QObject::connect(p, &Interface::segmentCountChanged,
                         [this](int v) { log << entry("segmentCount", v); });
        QObject::connect(p, &Interface::segmentLengthChanged,
                         [this](float v) { log << entry("segmentLength", v); });
        QObject::connect(p, &Interface::nodeMassChanged,
                         [this](float v) { log << entry("nodeMass", v); });
        QObject::connect(p, &Interface::nodeRadiusChanged,
                         [this](float v) { log << entry("nodeRadius", v); });
        QObject::connect(p, &Interface::angFrequencyChanged,
                         [this](float v) { log << entry("angFrequency", v); });
        QObject::connect(p, &Interface::amplitudeChanged,
                         [this](float v) { log << entry("amplitude", v); });
        QObject::connect(p, &Interface::viscosityChanged,
                         [this](float v) { log << entry("viscosity", v); });
        QObject::connect(p, &Interface::densityChanged,
                         [this](float v) { log << entry("density", v); });
        QObject::connect(p, &Interface::integratorChanged,
                         [this](const QString& v) { log << entry("integrator", v); });
        QObject::connect(p, &Interface::precisionChanged,
                         [this](const QString& v) { log << entry("precision", v); });
        QObject::connect(p, &Interface::stepChanged, [this](int v) { log << entry("step", v); });
        // The flag is logged as a word, so the expected lists read "analysis shown" and "analysis
        // hidden".
        QObject::connect(p, &Interface::analysisToggled,
                         [this](bool v) { log << entry("analysis", v ? "shown" : "hidden"); });
        // Panel and bar lie side by side: the panel fills x from 0 to 300, the bar 300 to 600,
        // which is the host's width. They must not overlap, and the host must be shown, for clicks
        // and focus to work as they do for a user.
        panel.setGeometry(0, 0, 300, 770);
        panel.buttonWidget.setGeometry(300, 0, 300, 50);
        host.resize(600, 770);
        host.show();
    }

    // Searches the bar alone, since the bar is a child of the host and not of the panel. Gives the
    // first button with exactly this text, or null.
    QPushButton* button(const QString& text) const {
        for (auto* b : panel.buttonWidget.findChildren<QPushButton*>()) {
            if (b->text() == text) {
                return b;
            }
        }
        return nullptr;
    }

    // Comes in the order of the child list, which stateAfterConstruction() compares title by
    // title.
    QList<QGroupBox*> groups() const { return panel.findChildren<QGroupBox*>(); }

    QGroupBox* group(const QString& title) const {
        for (auto* g : groups()) {
            if (g->title() == title) {
                return g;
            }
        }
        return nullptr;
    }

    // The control to the right of a label in the same row.
    template <typename Control>
    Control* beside(const QString& label) const {
        // Looks through each group's column for an item that is itself a layout and starts with
        // the wanted label, then takes that row's second item. The first matching row decides: if
        // its control is not of type Control, the cast gives null and the search ends.
        for (auto* g : groups()) {
            for (int i = 0; i < g->layout()->count(); ++i) {
                QLayout* row = g->layout()->itemAt(i)->layout();
                // Plain widgets in the column have no layout and are skipped. A spin-slider is a
                // layout too, but it begins with a slider, for which labelText() gives an empty
                // text.
                if (row && labelText(row->itemAt(0)) == label) {
                    return qobject_cast<Control*>(row->itemAt(1)->widget());
                }
            }
        }
        return nullptr;
    }

    // The spin-slider right below a label, or below the row holding it.
    zv::SpinSlider* below(const QString& label) const {
        for (auto* g : groups()) {
            QLayout* column = g->layout();
            // Stops one short of the end because the match is followed by a look at the next item.
            for (int i = 0; i + 1 < column->count(); ++i) {
                QLayoutItem* item = column->itemAt(i);
                // The label may stand alone in the column or begin a row. "Angluar frequency" is
                // the second case: its row also holds the preset box, and the spin-slider comes
                // after that row.
                if (labelText(item) == label || (item->layout() && item->layout()->count() > 0 &&
                                                 labelText(item->layout()->itemAt(0)) == label)) {
                    return qobject_cast<zv::SpinSlider*>(column->itemAt(i + 1)->layout());
                }
            }
        }
        return nullptr;
    }

    // Accepts null and items that are not labels, answering with an empty text, so callers can
    // pass whatever itemAt() returns.
    static QString labelText(QLayoutItem* item) {
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    }

    QSpinBox* segmentCount() const { return beside<QSpinBox>("Segment count"); }
    // Lookups compare whole texts, so these strings must match the panel's labels letter for
    // letter. This label leads to two controls: the box beside it and the spin-slider below it.
    QComboBox* presets() const { return beside<QComboBox>("Angluar frequency"); }
    zv::SpinSlider* frequency() const { return below("Angluar frequency"); }

    // A control as the user finds it: a button by its text, "<label> slider" or
    // "<label> spin box" for the pair below a label, otherwise the control beside the label.
    QWidget* control(const QString& which) const;

    // Window-wide keys need the window to be the active one, as it is under the user's hands.
    bool activate() {
        host.activateWindow();
        // Activation is asynchronous. Without the wait, keys could arrive before the window has a
        // focus widget or reacts to shortcuts; the result is false if it does not become active in
        // time.
        return QTest::qWaitForWindowActive(&host);
    }

    // A key as the keyboard sends it: to the window, which hands it to its focus widget after
    // the shortcuts have had their say.
    void press(Qt::Key key) { QTest::keyClick(host.windowHandle(), key); }
};

// A spin-slider keeps its slider as item 0 and its spin box as item 1; this function and the next
// rely on that order.
QSlider* sliderOf(zv::SpinSlider* pair) {
    return qobject_cast<QSlider*>(pair->itemAt(0)->widget());
}
QDoubleSpinBox* spinBoxOf(zv::SpinSlider* pair) {
    return qobject_cast<QDoubleSpinBox*>(pair->itemAt(1)->widget());
}

// Ctrl+A selects the old number, so the first typed character replaces it. Each character is a
// separate edit: typing 12 passes through 1, which can emit a signal of its own, so callers that
// compare signals clear the log afterwards or account for this.
void typeInto(QAbstractSpinBox* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// Tries the button texts first, then the two suffixes, then the control beside the label. So
// "Angluar frequency" alone means the preset box, while "Angluar frequency slider" means the
// slider below it. Defined outside the struct because it needs sliderOf() and spinBoxOf(), which
// are declared after it.
QWidget* Panel::control(const QString& which) const {
    if (QPushButton* b = button(which)) {
        return b;
    }
    for (const char* suffix : {" slider", " spin box"}) {
        if (which.endsWith(suffix)) {
            // Cuts the suffix off again: "Density slider" loses seven characters and "Density" is
            // looked up.
            zv::SpinSlider* pair = below(which.chopped(qstrlen(suffix)));
            if (!pair) {
                return nullptr;
            }
            // The cast gives both branches a common type; a slider pointer and a spin box pointer
            // do not convert to each other.
            return suffix == QLatin1String(" slider") ? static_cast<QWidget*>(sliderOf(pair))
                                                      : spinBoxOf(pair);
        }
    }
    return beside<QWidget>(which);
}

// What the accessibility layer reports, which is what a screen reader reads out.
QString accessibleText(QWidget* widget, QAccessible::Text kind) {
    // A widget without an accessible interface gives an empty text, which the tests then report as
    // a mismatch.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

// The keyboard focus as the user sees it: nothing, or the control it is on.
QString focusName(const Panel& p, const QStringList& candidates) {
    // If the focus is on something outside the candidates, the class name is returned, so the
    // failed comparison shows where the focus went.
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        return "nothing";
    }
    for (const QString& which : candidates) {
        if (p.control(which) == focus) {
            return which;
        }
    }
    return focus->metaObject()->className();
}

// Every control of the bar and the panel, in the order a user meets them top to bottom.
const QStringList everyControl{"Start",
                               "Stop",
                               "Pause",
                               "Analysis",
                               "Segment count",
                               "Segment length slider",
                               "Segment length spin box",
                               "Node mass slider",
                               "Node mass spin box",
                               "Node radius slider",
                               "Node radius spin box",
                               "Angluar frequency",
                               "Angluar frequency slider",
                               "Angluar frequency spin box",
                               "Amplitude slider",
                               "Amplitude spin box",
                               "Viscosity slider",
                               "Viscosity spin box",
                               "Density slider",
                               "Density spin box",
                               "Integrator",
                               "Precision",
                               "Step"};

// The panel's start values in the order broadcast() emits them.
// broadcastSendsCurrentValuesInOrder_data() replaces entries by index (0, 1, 9 and 10), so
// inserting a line here shifts what it edits.
const QStringList defaultsBroadcast{entry("segmentCount", 3),
                                    entry("segmentLength", 2.0f),
                                    entry("nodeMass", 1.0f),
                                    entry("nodeRadius", 0.25f),
                                    entry("angFrequency", 20.0f),
                                    entry("amplitude", 0.0f),
                                    entry("viscosity", 0.0f),
                                    entry("density", 0.0f),
                                    entry("integrator", "Euler"),
                                    entry("precision", "Float"),
                                    entry("step", 9)};

}  // namespace

// Qt Test runs the private slots in the order of declaration, initTestCase() once before the
// others, and calls a _data slot before the test that it feeds. Each test makes its own Panel, so
// no state of the panel carries over between rows.
class InterfaceTest : public QObject {
    Q_OBJECT

private slots:
    // Spin boxes format and parse by the default locale. The C locale gives a decimal point on any
    // machine, which expected texts such as "2.00" need.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void stateAfterConstruction() {
        Panel p;
        // Showing the panel must emit nothing; the start values are sent through broadcast() when
        // that is called.
        QVERIFY(p.log.isEmpty());
        // The bar is a sibling of the panel, not its child, so searches below the panel do not
        // find the buttons.
        QCOMPARE(p.panel.buttonWidget.parentWidget(), &p.host);
        QCOMPARE(p.panel.parentWidget(), &p.host);

        QStringList buttons;
        for (auto* b : p.panel.buttonWidget.findChildren<QPushButton*>()) {
            buttons << b->text();
        }
        // The child list is compared in order, so swapping two buttons fails as well as renaming
        // one.
        QCOMPARE(buttons, (QStringList{"Start", "Stop", "Pause", "Analysis"}));
        QVERIFY(p.button("Start")->isEnabled());
        QVERIFY(!p.button("Stop")->isEnabled());
        QVERIFY(!p.button("Pause")->isEnabled());

        QStringList titles;
        for (auto* g : p.groups()) {
            titles << g->title();
            QVERIFY(g->isEnabled());
        }
        QCOMPARE(titles, (QStringList{"Pendulum properties", "Driver properties.",
                                      "Fluid properties", "Integrator properties"}));
        QStringList labels;
        for (auto* l : p.panel.findChildren<QLabel*>()) {
            labels << l->text();
        }
        QCOMPARE(labels, (QStringList{"Segment count", "Segment length", "Node mass", "Node radius",
                                      "Angluar frequency", "Amplitude", "Viscosity", "Density",
                                      "Integrator", "Precision", "Step"}));

        QCOMPARE(p.segmentCount()->text(), "3");
        QCOMPARE(p.segmentCount()->minimum(), 1);
        QCOMPARE(p.segmentCount()->maximum(), 128);
        const QList<std::pair<QString, QString>> shown{
            {"Segment length", "2.00"}, {"Node mass", "1.00"},
            {"Node radius", "0.25"},    {"Angluar frequency", "20.00"},
            {"Amplitude", "0.00"},      {"Viscosity", "0.00"},
            {"Density", "0.00"}};
        for (const auto& [label, text] : shown) {
            // Names the label whose spin-slider is missing, before the next line dereferences it.
            QVERIFY2(p.below(label), qPrintable(label));
            QCOMPARE(spinBoxOf(p.below(label))->text(), text);
        }
        QVERIFY(p.presets()->isEnabled());
        // "Custom" plus one resonance for each of the three segments.
        QCOMPARE(entries(p.presets()),
                 (QStringList{"Custom", "Resonance 1", "Resonance 2", "Resonance 3"}));
        QCOMPARE(p.presets()->currentIndex(), 0);
        QVERIFY(spinBoxOf(p.frequency())->isEnabled());
        QVERIFY(sliderOf(p.frequency())->isEnabled());

        QCOMPARE(entries(p.beside<QComboBox>("Integrator")), (QStringList{"Euler", "RK4"}));
        QCOMPARE(p.beside<QComboBox>("Integrator")->currentText(), "Euler");
        QCOMPARE(entries(p.beside<QComboBox>("Precision")), (QStringList{"Float", "Double"}));
        QCOMPARE(p.beside<QComboBox>("Precision")->currentText(), "Float");
        // The box holds the exponent k of a step of 2^-k seconds: its value is 9, the rest is a
        // prefix. A larger value therefore means a smaller step.
        QCOMPARE(p.beside<QSpinBox>("Step")->text(), "2^-9");
        QCOMPARE(p.beside<QSpinBox>("Step")->minimum(), 6);
        QCOMPARE(p.beside<QSpinBox>("Step")->maximum(), 16);
    }

    // The panel's signals, declared in this order with these argument types: the receivers'
    // slots take exactly these, and broadcast() emits in this order.
    void signalSignatures() {
        const QList<QByteArray> expected{"start()",
                                         "stop()",
                                         "pause()",
                                         "segmentCountChanged(int)",
                                         "segmentLengthChanged(float)",
                                         "nodeMassChanged(float)",
                                         "nodeRadiusChanged(float)",
                                         "angFrequencyChanged(float)",
                                         "amplitudeChanged(float)",
                                         "viscosityChanged(float)",
                                         "densityChanged(float)",
                                         "integratorChanged(QString)",
                                         "precisionChanged(QString)",
                                         "stepChanged(int)"};
        const QMetaObject& meta = zv::Interface::staticMetaObject;
        QCOMPARE(meta.className(), "zv::Interface");
        for (int i = 0; i < expected.size(); ++i) {
            // methodOffset() skips inherited methods, and moc lists a class's signals first, in
            // declaration order, so index i is the i-th signal. Only these fourteen leading places
            // are checked; a signal declared after them does not disturb the test, while one
            // inserted among them does.
            const QMetaMethod method = meta.method(meta.methodOffset() + i);
            QCOMPARE(method.methodType(), QMetaMethod::Signal);
            QCOMPARE(method.methodSignature(), expected[i]);
        }
    }

    void broadcastSendsCurrentValuesInOrder_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("defaults") << false << defaultsBroadcast;
        // Starts from the defaults, so the row also shows that the inputs left alone still send
        // their old values.
        QStringList edited = defaultsBroadcast;
        edited[0] = entry("segmentCount", 4);
        edited[1] = entry("segmentLength", 1.99f);  // the spin box's value, not 197/99
        edited[9] = entry("precision", "Double");
        edited[10] = entry("step", 10);
        QTest::addRow("after editing") << true << edited;
    }
    void broadcastSendsCurrentValuesInOrder() {
        QFETCH(bool, edit);
        QFETCH(QStringList, expected);
        Panel p;
        if (edit) {
            QTest::keyClick(p.segmentCount(), Qt::Key_Up);
            // Home puts the slider at 0, Page Up adds 10 and four steps right make 14. In a range
            // of 1 to 8 over 99 steps that is 1 + 7 * 14 / 99 = 197/99 = 1.9899, which the spin
            // box rounds to 1.99.
            QSlider* length = sliderOf(p.below("Segment length"));
            QTest::keyClick(length, Qt::Key_Home);
            QTest::keyClick(length, Qt::Key_PageUp);
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(length, Qt::Key_Right);
            }
            QTest::keyClick(p.beside<QComboBox>("Precision"), Qt::Key_Down);
            QTest::keyClick(p.beside<QSpinBox>("Step"), Qt::Key_Up);
        }
        // The edits above have logged their own signals, which are not part of the broadcast.
        p.log.clear();
        p.panel.broadcast();
        QCOMPARE(p.log, expected);
        p.log.clear();
        p.panel.broadcast();  // changes nothing, so it says the same again
        QCOMPARE(p.log, expected);
    }

    // One user action on one input: exactly one signal, the input's own, with its value.
    void inputsForwardTheirOwnSignal_data() {
        QTest::addColumn<QString>("label");
        // Tells which control the label stands for: the slider of the pair below it, or the
        // control beside it. "Angluar frequency" occurs with both values.
        QTest::addColumn<bool>("spinSliderBelow");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        QTest::addRow("segment count up")
            << "Segment count" << false << int(Qt::Key_Up) << entry("segmentCount", 4);
        QTest::addRow("segment length to its end")
            << "Segment length" << true << int(Qt::Key_End) << entry("segmentLength", 8.0f);
        QTest::addRow("node mass to its start")
            << "Node mass" << true << int(Qt::Key_Home) << entry("nodeMass", 0.1f);
        QTest::addRow("node mass to its end")
            << "Node mass" << true << int(Qt::Key_End) << entry("nodeMass", 5.0f);
        QTest::addRow("node radius to its start")
            << "Node radius" << true << int(Qt::Key_Home) << entry("nodeRadius", 0.05f);
        QTest::addRow("node radius to its end")
            << "Node radius" << true << int(Qt::Key_End) << entry("nodeRadius", 0.5f);
        QTest::addRow("frequency to its end")
            << "Angluar frequency" << true << int(Qt::Key_End) << entry("angFrequency", 50.0f);
        QTest::addRow("frequency to its start")
            << "Angluar frequency" << true << int(Qt::Key_Home) << entry("angFrequency", 0.0f);
        QTest::addRow("amplitude to its end")
            << "Amplitude" << true << int(Qt::Key_End) << entry("amplitude", 0.5f);
        QTest::addRow("viscosity to its end")
            << "Viscosity" << true << int(Qt::Key_End) << entry("viscosity", 5.0f);
        QTest::addRow("density to its end")
            << "Density" << true << int(Qt::Key_End) << entry("density", 200.0f);
        // Page Up moves ten of the 99 slider steps, so the density is 200 * 10 / 99 = 20.2020...,
        // which is sent as it is although the spin box shows two decimals.
        QTest::addRow("density one page, unrounded")
            << "Density" << true << int(Qt::Key_PageUp)
            << entry("density", static_cast<float>(2000.0 / 99));
        QTest::addRow("integrator down")
            << "Integrator" << false << int(Qt::Key_Down) << entry("integrator", "RK4");
        QTest::addRow("precision down")
            << "Precision" << false << int(Qt::Key_Down) << entry("precision", "Double");
        QTest::addRow("step up") << "Step" << false << int(Qt::Key_Up) << entry("step", 10);
        // Down lowers the exponent from 9 to 8, which makes the integration step larger.
        QTest::addRow("step down") << "Step" << false << int(Qt::Key_Down) << entry("step", 8);
        // From "Custom" the Down key selects "Resonance 1", and the one signal sent is the new
        // frequency; choosing a preset has no signal of its own.
        QTest::addRow("first preset")
            << "Angluar frequency" << false << int(Qt::Key_Down) << entry("angFrequency", 1.43f);
    }
    void inputsForwardTheirOwnSignal() {
        QFETCH(QString, label);
        QFETCH(bool, spinSliderBelow);
        QFETCH(int, key);
        QFETCH(QString, expected);
        Panel p;
        QWidget* target = spinSliderBelow ? sliderOf(p.below(label)) : p.beside<QWidget>(label);
        QVERIFY(target);
        QTest::keyClick(target, static_cast<Qt::Key>(key));
        // Comparing with a list of one entry also rules out a second signal, for instance from the
        // slider and the spin box of a pair updating each other.
        QCOMPARE(p.log, QStringList{expected});
    }

    void presetSetsFrequency_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("shown");
        // The float expected in the signal is the rounded one, so a preset sends the value that
        // the spin box shows.
        QTest::addColumn<float>("sent");
        // sqrt(x_k * 9.81 / L) rounded to two decimals, x_k from the table of Laguerre zeros.
        QTest::addRow("3 x 2, Resonance 1") << "3"
                                            << "2" << 1 << "1.43" << 1.43f;
        QTest::addRow("3 x 2, Resonance 2") << "3"
                                            << "2" << 2 << "3.35" << 3.35f;
        QTest::addRow("3 x 2, Resonance 3") << "3"
                                            << "2" << 3 << "5.55" << 5.55f;
        // A single segment has the one zero x = 1, so the result is sqrt(9.81 / 2) = 2.2147, or
        // 2.21.
        QTest::addRow("1 x 2, Resonance 1") << "1"
                                            << "2" << 1 << "2.21" << 2.21f;
        // The zeros for two segments are 2 - sqrt(2) and 2 + sqrt(2). The second gives sqrt(3.4142
        // * 9.81 / 3) = 3.341, or 3.34.
        QTest::addRow("2 x 3, Resonance 2") << "2"
                                            << "3" << 2 << "3.34" << 3.34f;
        QTest::addRow("9 x 1, Resonance 9") << "9"
                                            << "1" << 9 << "16.09" << 16.09f;
    }
    void presetSetsFrequency() {
        QFETCH(QString, count);
        QFETCH(QString, length);
        QFETCH(int, preset);
        QFETCH(QString, shown);
        QFETCH(float, sent);
        Panel p;
        // The count must be typed before the preset is chosen: it rebuilds the preset list and
        // puts the selection back to "Custom".
        typeInto(p.segmentCount(), count);
        typeInto(spinBoxOf(p.below("Segment length")), length);
        QCOMPARE(p.presets()->count(), count.toInt() + 1);
        p.log.clear();

        // A selected preset owns the frequency, so both halves of the spin-slider are disabled
        // with it.
        p.presets()->setCurrentIndex(preset);
        QCOMPARE(p.log, QStringList{entry("angFrequency", sent)});
        QCOMPARE(spinBoxOf(p.frequency())->text(), shown);
        QVERIFY(!spinBoxOf(p.frequency())->isEnabled());
        QVERIFY(!sliderOf(p.frequency())->isEnabled());

        // The user takes the frequency back by hand; the value stays until changed.
        p.log.clear();
        // Going back to "Custom" changes who may edit the frequency, not the frequency itself, so
        // there is no signal.
        p.presets()->setCurrentIndex(0);
        QVERIFY(p.log.isEmpty());
        QCOMPARE(spinBoxOf(p.frequency())->text(), shown);
        QVERIFY(spinBoxOf(p.frequency())->isEnabled());
        QVERIFY(sliderOf(p.frequency())->isEnabled());
        // Moving the slider shows that it is not just enabled but connected again.
        QTest::keyClick(sliderOf(p.frequency()), Qt::Key_End);
        QCOMPARE(p.log, QStringList{entry("angFrequency", 50.0f)});
    }

    // The shortest chain gives the highest presets; none may be clamped by the range.
    void everyPresetLiesInsideTheFrequencyRange() {
        Panel p;
        // 1 is the lower end of the length range, and the frequency grows with 1 / sqrt(length),
        // so this length gives the highest value for each preset.
        typeInto(spinBoxOf(p.below("Segment length")), "1");
        for (int n = 1; n <= zv::Interface::MAX_RESONANCE_SUPPORT; ++n) {
            // A new count also puts the box back to "Custom", so selecting preset 1 below is a
            // change each time.
            typeInto(p.segmentCount(), QString::number(n));
            double previous = 0;
            for (int k = 1; k <= n; ++k) {
                p.presets()->setCurrentIndex(k);
                const double omega = p.frequency()->value();
                // The frequencies must rise strictly with k and stay below the maximum. Clamping
                // would show as a value equal to the limit.
                QVERIFY2(omega > previous && omega < zv::Interface::MAX_ANG_FREQUENCY,
                         qPrintable(QString("n %1, k %2: %3").arg(n).arg(k).arg(omega)));
                previous = omega;
            }
        }
        // The loops end on the highest preset of the largest supported count, about 16.09 for nine
        // segments, so this shows that they reached it.
        QVERIFY(p.frequency()->value() > 16);
    }

    // Above MAX_RESONANCE_SUPPORT the box has no row to look up: it locks on "Custom".
    void countAboveNineLocksPresets_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QStringList>("kept");
        // The list as it stands for nine segments: "Custom" and nine resonances.
        QStringList upToNine{"Custom"};
        for (int k = 1; k <= 9; ++k) {
            upToNine << QString("Resonance %1").arg(k);
        }
        QTest::addRow("from 9 on Custom") << "9" << 0 << upToNine;
        QTest::addRow("from 9 on Resonance 4") << "9" << 4 << upToNine;
        // Jumping from 2 to 10 keeps the three entries made for 2, so locking leaves the list as
        // the last supported count made it.
        QTest::addRow("from 2 on Resonance 2")
            << "2" << 2 << QStringList{"Custom", "Resonance 1", "Resonance 2"};
    }
    void countAboveNineLocksPresets() {
        QFETCH(QString, count);
        QFETCH(int, preset);
        QFETCH(QStringList, kept);
        Panel p;
        typeInto(p.segmentCount(), count);
        p.presets()->setCurrentIndex(preset);
        // Remembered because dropping the preset must not change the frequency it had set.
        const QString frequency = spinBoxOf(p.frequency())->text();
        if (count == "2") {
            p.segmentCount()->setValue(10);  // typed digits would pass through 1 on the way
        } else {
            QTest::keyClick(p.segmentCount(), Qt::Key_Up);
        }
        QCOMPARE(p.segmentCount()->value(), 10);
        QVERIFY(!p.presets()->isEnabled());
        QCOMPARE(p.presets()->currentText(), "Custom");
        // The box is locked but not emptied.
        QCOMPARE(entries(p.presets()), kept);
        QVERIFY(spinBoxOf(p.frequency())->isEnabled());
        QCOMPARE(spinBoxOf(p.frequency())->text(), frequency);

        // From 10 to 11: the box must stay locked when one unsupported count follows another.
        QTest::keyClick(p.segmentCount(), Qt::Key_Up);
        QVERIFY(!p.presets()->isEnabled());

        // Back in the supported range the list is rebuilt for the new count and starts on
        // "Custom", also in the row that had chosen "Resonance 4" before.
        typeInto(p.segmentCount(), "4");
        QVERIFY(p.presets()->isEnabled());
        QCOMPARE(p.presets()->currentIndex(), 0);
        QCOMPARE(entries(p.presets()), (QStringList{"Custom", "Resonance 1", "Resonance 2",
                                                    "Resonance 3", "Resonance 4"}));
    }

    // A preset is applied once: a new length keeps it, a new count drops it, and neither
    // touches the frequency.
    void presetSurvivesLengthButNotCount_data() {
        QTest::addColumn<bool>("changeCount");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("frequencyEnabled");
        QTest::addColumn<QStringList>("sent");
        // The preset stays selected and keeps the frequency locked.
        QTest::addRow("length 3") << false << 2 << false
                                  << QStringList{entry("segmentLength", 3.0f)};
        // A preset belongs to the count it was listed for, so the selection returns to "Custom"
        // and the frequency is unlocked.
        QTest::addRow("count 4") << true << 0 << true << QStringList{entry("segmentCount", 4)};
    }
    void presetSurvivesLengthButNotCount() {
        QFETCH(bool, changeCount);
        QFETCH(int, index);
        QFETCH(bool, frequencyEnabled);
        QFETCH(QStringList, sent);
        Panel p;
        p.presets()->setCurrentIndex(2);
        QCOMPARE(spinBoxOf(p.frequency())->text(), "3.35");
        p.log.clear();
        if (changeCount) {
            QTest::keyClick(p.segmentCount(), Qt::Key_Up);
        } else {
            typeInto(spinBoxOf(p.below("Segment length")), "3");
        }
        QCOMPARE(p.log, sent);
        QCOMPARE(p.presets()->currentIndex(), index);
        // Recomputed for length 3 the second preset would be sqrt(2.2943 * 9.81 / 3) = 2.74, so
        // 3.35 shows that the old value was kept.
        QCOMPARE(spinBoxOf(p.frequency())->text(), "3.35");
        QCOMPARE(spinBoxOf(p.frequency())->isEnabled(), frequencyEnabled);
    }

    // Each click sets the states first and emits last; states are checked at the emission.
    void runButtons_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("buttons");  // enabled ones after the last click
        QTest::addColumn<bool>("unlocked");
        // Enabled buttons are written in the fixed order Start, Stop, Pause, the order in which
        // state() asks for them.
        QTest::addRow("start") << QStringList{"Start"} << QStringList{"start"} << "Stop Pause"
                               << false;
        // Pausing offers Start again for resuming, and the inputs stay locked until Stop.
        QTest::addRow("start, pause") << QStringList{"Start", "Pause"}
                                      << QStringList{"start", "pause"} << "Start Stop" << false;
        QTest::addRow("start, pause, start")
            << QStringList{"Start", "Pause", "Start"} << QStringList{"start", "pause", "start"}
            << "Stop Pause" << false;
        QTest::addRow("start, pause, start, stop")
            << QStringList{"Start", "Pause", "Start", "Stop"}
            << QStringList{"start", "pause", "start", "stop"} << "Start" << true;
        QTest::addRow("start, pause, stop")
            << QStringList{"Start", "Pause", "Stop"} << QStringList{"start", "pause", "stop"}
            << "Start" << true;
        // A disabled button swallows the click: nothing is sent and the panel stays at rest.
        QTest::addRow("disabled stop and pause")
            << QStringList{"Stop", "Pause"} << QStringList{} << "Start" << true;
        QTest::addRow("disabled start while going")
            << QStringList{"Start", "Start"} << QStringList{"start"} << "Stop Pause" << false;
    }
    void runButtons() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, sent);
        QFETCH(QString, buttons);
        QFETCH(bool, unlocked);
        Panel p;
        // Puts the whole run state into one text, for example "Stop Pause locked locked locked
        // locked" while going, so one comparison covers the three buttons and the four groups.
        auto state = [&p] {
            QStringList enabled;
            for (const char* text : {"Start", "Stop", "Pause"}) {
                if (p.button(text)->isEnabled()) {
                    enabled << text;
                }
            }
            for (auto* g : p.groups()) {
                enabled << (g->isEnabled() ? "unlocked" : "locked");
            }
            return enabled.join(' ');
        };
        QStringList atEmission;
        // These connections come after the ones that write the log, so for each signal the log
        // entry is added first and the state is taken right after it, still inside the click.
        for (auto signal : {&zv::Interface::start, &zv::Interface::stop, &zv::Interface::pause}) {
            QObject::connect(&p.panel, signal, [&] { atEmission << state(); });
        }
        for (const QString& text : clicks) {
            QTest::mouseClick(p.button(text), Qt::LeftButton);
            // Skips the check while nothing has been emitted yet. After a click that was refused,
            // the last recorded state is compared again and must still hold.
            if (p.log.size() == atEmission.size() && !atEmission.isEmpty()) {
                // Equal states mean that nothing was changed after the signal went out, so a
                // receiver already sees the final state.
                QCOMPARE(atEmission.last(), state());
            }
        }
        QCOMPARE(p.log, sent);
        // Makes up for the condition in the loop: had a signal been missed there, the comparison
        // would have been skipped without a word.
        QCOMPARE(atEmission.size(), sent.size());
        const QString groups =
            unlocked ? "unlocked unlocked unlocked unlocked" : "locked locked locked locked";
        QCOMPARE(state(), buttons + ' ' + groups);
        // A run locks the four groups of inputs but not the bar, which would take the Stop button
        // with it.
        QCOMPARE(p.panel.buttonWidget.isEnabled(), true);
    }

    void frozenRunOffersOnlyStop_data() {
        QTest::addColumn<QStringList>("clicks");  // before the run freezes
        QTest::addColumn<QString>("focus");       // the control holding the focus then
        QTest::addColumn<QString>("buttons");     // enabled ones after the freeze
        QTest::addColumn<QString>("focusAfter");
        QTest::addRow("going, focus on Pause") << QStringList{"Start"} << "Pause"
                                               << "Stop"
                                               << "Stop";
        // Analysis stays enabled in a frozen run, so the focus has no reason to leave it.
        QTest::addRow("going, focus elsewhere on the bar") << QStringList{"Start"} << "Analysis"
                                                           << "Stop"
                                                           << "Analysis";
        // The run froze on its last tick as Pause was clicked.
        QTest::addRow("paused, focus on Start") << QStringList{"Start", "Pause"} << "Start"
                                                << "Stop"
                                                << "Stop";
        // Without a run under way the call must change nothing: Start stays enabled and keeps the
        // focus.
        QTest::addRow("stopped: nothing to freeze") << QStringList{"Start", "Stop"} << "Start"
                                                    << "Start"
                                                    << "Start";
        QTest::addRow("never started") << QStringList{} << "Start"
                                       << "Start"
                                       << "Start";
    }

    // A frozen run can only be stopped: Start and Pause go, Stop stays, the focus moves from a
    // button that goes to Stop, and the window's Space presses neither; Stop then unlocks as
    // ever.
    void frozenRunOffersOnlyStop() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, focus);
        QFETCH(QString, buttons);
        QFETCH(QString, focusAfter);
        Panel p;
        QVERIFY(p.activate());
        for (const QString& text : clicks) {
            // click() triggers the button directly, without the window's focus or a mouse position
            // being involved.
            p.button(text)->click();
        }
        // Set after the clicks, because a click can itself move the focus when it disables the
        // focused button.
        p.control(focus)->setFocus();
        p.log.clear();
        p.panel.runFrozen();
        QStringList enabled;
        for (const char* text : {"Start", "Stop", "Pause"}) {
            if (p.button(text)->isEnabled()) {
                enabled << text;
            }
        }
        QCOMPARE(enabled.join(' '), buttons);
        QCOMPARE(focusName(p, everyControl), focusAfter);
        // Freezing is something the panel is told, so it sends no signal of its own.
        QVERIFY(p.log.isEmpty());
        // The rows with no run in progress end here; the rest concerns the locked inputs and the
        // way out through Stop.
        if (buttons != "Stop") {
            return;
        }
        for (auto* g : p.groups()) {
            QVERIFY(!g->isEnabled());
        }
        // With no button focused to take it, Space goes to the window's shortcut.
        QApplication::focusWidget()->clearFocus();
        // Space stands for Start or Pause, and both are disabled now.
        p.press(Qt::Key_Space);
        QVERIFY2(p.log.isEmpty(), qPrintable(p.log.join(", ")));
        // Escape stands for Stop, the one button of the three still enabled, and it must restore
        // the state at rest.
        p.press(Qt::Key_Escape);
        QCOMPARE(p.log, QStringList{"stop"});
        QVERIFY(p.button("Start")->isEnabled());
        QVERIFY(!p.button("Pause")->isEnabled());
        for (auto* g : p.groups()) {
            QVERIFY(g->isEnabled());
        }
    }

    // Locking for a run and unlocking afterwards must not undo the preset box's own locks.
    void stopKeepsPresetLocks_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("presetsEnabled");
        QTest::addColumn<bool>("frequencyEnabled");
        // The box is free but its preset locks the frequency; in the next row it is the other way
        // round.
        QTest::addRow("Resonance 1 selected") << "3" << 1 << true << false;
        QTest::addRow("count above nine") << "12" << 0 << false << true;
    }
    void stopKeepsPresetLocks() {
        QFETCH(QString, count);
        QFETCH(int, preset);
        QFETCH(bool, presetsEnabled);
        QFETCH(bool, frequencyEnabled);
        Panel p;
        typeInto(p.segmentCount(), count);
        p.presets()->setCurrentIndex(preset);
        QTest::mouseClick(p.button("Start"), Qt::LeftButton);
        // A child of a disabled group box reports itself as disabled, whatever its own setting is.
        QVERIFY(!p.presets()->isEnabled());
        QVERIFY(!spinBoxOf(p.frequency())->isEnabled());
        QTest::mouseClick(p.button("Stop"), Qt::LeftButton);
        // Enabling the group again gives each child back its own setting. If Stop enabled the
        // controls one by one instead, the preset's lock on the frequency would be lost.
        QCOMPARE(p.presets()->isEnabled(), presetsEnabled);
        QCOMPARE(spinBoxOf(p.frequency())->isEnabled(), frequencyEnabled);
        QCOMPARE(sliderOf(p.frequency())->isEnabled(), frequencyEnabled);
        QVERIFY(p.segmentCount()->isEnabled());
    }

    void lockedInputsRefuseTheUser() {
        Panel p;
        QTest::mouseClick(p.button("Start"), Qt::LeftButton);
        p.log.clear();
        // The keys go straight to the widgets, past the focus handling, so it is the widgets
        // themselves that must refuse. An integer box, a slider, a combo box and the step box are
        // tried.
        QTest::keyClick(p.segmentCount(), Qt::Key_Up);
        QTest::keyClick(sliderOf(p.below("Segment length")), Qt::Key_End);
        QTest::keyClick(p.beside<QComboBox>("Integrator"), Qt::Key_Down);
        QTest::keyClick(p.beside<QSpinBox>("Step"), Qt::Key_Up);
        QVERIFY(p.log.isEmpty());
    }

    void draggingLengthSendsTheUnroundedValue() {
        Panel p;
        QSlider* slider = sliderOf(p.below("Segment length"));
        // The exact place would be 99 / 7 = 14.14, so the slider sits at 14 while the spin box
        // still shows 2.00.
        QCOMPARE(slider->value(), 14);  // 2 in 1..8
        // Holds the slider as the mouse does during a drag. The move to 20 and back to 14 makes
        // the slider set the value again from its own position.
        slider->setSliderDown(true);
        slider->setSliderPosition(20);
        // Drops what the move to 20 has sent, so that only the way back and the release are
        // compared.
        p.log.clear();
        slider->setSliderPosition(14);
        slider->setSliderDown(false);
        // The drag sends the exact 197/99 while the spin box shows 1.99. This differs from
        // broadcast(), which sends the spin box's value. The release must not add a second signal.
        QCOMPARE(p.log, QStringList{entry("segmentLength", static_cast<float>(197.0 / 99))});
        QCOMPARE(spinBoxOf(p.below("Segment length"))->text(), "1.99");
    }

    // Space and Escape are clicks on the buttons: the same signals, the same states, and
    // nothing at all from a key whose button is disabled.
    void keysPressTheButtons_data() {
        QTest::addColumn<bool>("unfocused");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("buttons");  // enabled ones after the last key
        QTest::addColumn<bool>("unlocked");
        const int space = Qt::Key_Space;
        const int escape = Qt::Key_Escape;
        // Held in a table so that each case can be added twice, with the first control focused and
        // with no focus; seven cases make fourteen rows.
        const struct {
            const char* name;
            QList<int> keys;
            QStringList sent;
            QString buttons;
            bool unlocked;
        } rows[]{
            {"space starts", {space}, {"start"}, "Stop Pause", false},
            {"space again pauses", {space, space}, {"start", "pause"}, "Start Stop", false},
            {"space a third time resumes",
             {space, space, space},
             {"start", "pause", "start"},
             "Stop Pause",
             false},
            {"escape stops a run", {space, escape}, {"start", "stop"}, "Start", true},
            {"escape stops a paused run",
             {space, space, escape},
             {"start", "pause", "stop"},
             "Start",
             true},
            {"escape at rest does nothing", {escape}, {}, "Start", true},
            {"escape twice stops once", {space, escape, escape}, {"start", "stop"}, "Start", true},
        };
        // As the window opens (focus on the first control, Start) and with no focus at all.
        for (bool unfocused : {false, true}) {
            for (const auto& row : rows) {
                QTest::addRow("%s%s", row.name, unfocused ? ", nothing focused" : "")
                    << unfocused << row.keys << row.sent << row.buttons << row.unlocked;
            }
        }
    }
    void keysPressTheButtons() {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, sent);
        QFETCH(QString, buttons);
        QFETCH(bool, unlocked);
        QFETCH(bool, unfocused);
        Panel p;
        QVERIFY(p.activate());
        // With no focus widget there is nothing to clear, and the call would go through a null
        // pointer.
        if (unfocused && QApplication::focusWidget()) {
            QApplication::focusWidget()->clearFocus();
        }
        for (int key : keys) {
            // Sent to the window rather than to a button, so that the panel's own shortcut
            // handling is what gets tested.
            p.press(static_cast<Qt::Key>(key));
        }
        QCOMPARE(p.log, sent);
        QStringList enabled;
        for (const char* text : {"Start", "Stop", "Pause"}) {
            if (p.button(text)->isEnabled()) {
                enabled << text;
            }
        }
        QCOMPARE(enabled.join(' '), buttons);
        // The inputs are locked from the first start until a stop, also while the run is paused.
        for (auto* g : p.groups()) {
            QCOMPARE(g->isEnabled(), unlocked);
        }
    }

    // One Space press clicks exactly one button, Start or Pause, wherever the focus is, on a bar
    // button too. The focus then moves to the button the next Space presses, so a keyboard user
    // is not dropped when a click locks the control.
    void spaceWhereverTheFocusIs_data() {
        QTest::addColumn<bool>("going");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("focusAfter");
        // Starting locks the input that had the focus and disables Start, so the focus goes to
        // Pause, the button that the next Space would press.
        QTest::addRow("segment count")
            << false << "Segment count" << QStringList{"start"} << "Pause";
        QTest::addRow("a real-valued spin box")
            << false << "Segment length spin box" << QStringList{"start"} << "Pause";
        QTest::addRow("a slider, clicked before")
            << false << "Density slider" << QStringList{"start"} << "Pause";
        QTest::addRow("step") << false << "Step" << QStringList{"start"} << "Pause";
        QTest::addRow("integrator") << false << "Integrator" << QStringList{"start"} << "Pause";
        QTest::addRow("presets") << false << "Angluar frequency" << QStringList{"start"} << "Pause";
        QTest::addRow("Start") << false << "Start" << QStringList{"start"} << "Pause";
        // Pause disables itself when clicked, and the focus follows the Space key to Start.
        QTest::addRow("Pause, going") << true << "Pause" << QStringList{"pause"} << "Start";
        // Stop stays enabled while paused, so the focus can stay where the user put it.
        QTest::addRow("Stop, going: Pause, not Stop")
            << true << "Stop" << QStringList{"pause"} << "Stop";
        // Space would normally press the focused button. Here it must start the run and leave
        // Analysis unchecked, which the log shows by having no "analysis" entry.
        QTest::addRow("Analysis: Start, not Analysis")
            << false << "Analysis" << QStringList{"start"} << "Analysis";
        QTest::addRow("Analysis, going: Pause")
            << true << "Analysis" << QStringList{"pause"} << "Analysis";
    }
    void spaceWhereverTheFocusIs() {
        QFETCH(bool, going);
        QFETCH(QString, focus);
        QFETCH(QStringList, sent);
        QFETCH(QString, focusAfter);
        Panel p;
        QVERIFY(p.activate());
        if (going) {
            p.button("Start")->click();
        }
        p.control(focus)->setFocus();
        // Makes sure that the focus was accepted; a control that refused it would make the rest of
        // the test meaningless.
        QCOMPARE(focusName(p, everyControl), focus);
        p.log.clear();
        p.press(Qt::Key_Space);
        QCOMPARE(p.log, sent);
        QCOMPARE(focusName(p, everyControl), focusAfter);
        // A focused combo box opens its list on Space unless the key is taken from it first.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);  // no list opened either
        // The inputs kept their values: no space was typed into them.
        p.button("Stop")->click();
        p.log.clear();
        // Broadcasting is the simplest way to read the inputs at once: the values must be the ones
        // the panel started with.
        p.panel.broadcast();
        QCOMPARE(p.log, defaultsBroadcast);
    }

    // F2, a click and Return on the focused button toggle "Analysis", at rest or going; the
    // owner setting the button reports a change only.
    void analysisButtonToggles_data() {
        QTest::addColumn<bool>("going");
        QTest::addRow("at rest") << false;
        QTest::addRow("going") << true;
    }
    void analysisButtonToggles() {
        QFETCH(bool, going);
        Panel p;
        QVERIFY(p.activate());
        if (going) {
            p.button("Start")->click();
        }
        QPushButton* analysis = p.button("Analysis");
        // The button must be usable during a run as well, unlike the inputs.
        QVERIFY(analysis->isCheckable() && !analysis->isChecked() && analysis->isEnabled());
        p.log.clear();
        p.press(Qt::Key_F2);
        QVERIFY(analysis->isChecked());
        // The mouse click switches off what F2 switched on, so both ways act on the same state.
        QTest::mouseClick(analysis, Qt::LeftButton);
        QVERIFY(!analysis->isChecked());
        analysis->setFocus();
        p.press(Qt::Key_Return);
        QVERIFY(analysis->isChecked());
        // The button is already checked, so this call is silent and only the next one reports.
        // Five actions and calls thus give four entries.
        p.panel.setAnalysisChecked(true);
        p.panel.setAnalysisChecked(false);
        QCOMPARE(p.log, (QStringList{entry("analysis", "shown"), entry("analysis", "hidden"),
                                     entry("analysis", "shown"), entry("analysis", "hidden")}));
    }

    // Enter or Return presses the focused bar button, and only that one: the keyboard reaches
    // every button, though Space belongs to Start and Pause.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<bool>("going");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("sent");
        QTest::addRow("Return on Start")
            << false << "Start" << int(Qt::Key_Return) << QStringList{"start"};
        QTest::addRow("Enter on Stop, going")
            << true << "Stop" << int(Qt::Key_Enter) << QStringList{"stop"};
        QTest::addRow("Return on Pause, going")
            << true << "Pause" << int(Qt::Key_Return) << QStringList{"pause"};
        // Pressing the checkable button by key toggles it like a click, so the signal carries the
        // new state.
        QTest::addRow("Return on Analysis") << false << "Analysis" << int(Qt::Key_Return)
                                            << QStringList{entry("analysis", "shown")};
        // Return on an input must not fall through to a button of the bar.
        QTest::addRow("Return on an input: no button")
            << false << "Integrator" << int(Qt::Key_Return) << QStringList{};
    }
    void enterPressesTheFocusedButton() {
        QFETCH(bool, going);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QStringList, sent);
        Panel p;
        QVERIFY(p.activate());
        if (going) {
            p.button("Start")->click();
        }
        p.control(focus)->setFocus();
        QCOMPARE(focusName(p, everyControl), focus);
        p.log.clear();
        p.press(static_cast<Qt::Key>(key));
        QCOMPARE(p.log, sent);
    }

    // Holding Space down sends auto-repeated presses; the run must not flicker to and fro.
    void heldSpaceClicksOnce_data() {
        // An empty text stands for a window with no focused control.
        QTest::addColumn<QString>("focus");
        QTest::addRow("nothing focused") << QString();
        QTest::addRow("Start focused") << "Start";
        QTest::addRow("an input focused") << "Node mass spin box";
    }
    void heldSpaceClicksOnce() {
        QFETCH(QString, focus);
        Panel p;
        QVERIFY(p.activate());
        if (!focus.isEmpty()) {
            p.control(focus)->setFocus();
        } else if (QApplication::focusWidget()) {
            QApplication::focusWidget()->clearFocus();
        }
        // QtTest's own entry for a key event with the auto-repeat flag, which keyClick never sets.
        QWindow* window = p.host.windowHandle();
        // The first event is an ordinary press and must start the run.
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the press as auto-repeated. If these were obeyed, the log
            // would go on with pause, start and pause.
            qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        }
        qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
        QCOMPARE(p.log, QStringList{"start"});
    }

    // Tab walks the bar, then the inputs top to bottom with one stop per quantity, and comes
    // round again; disabled controls are passed over.
    void tabWalksTopToBottom_data() {
        QTest::addColumn<bool>("going");
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("stops");
        // Stop and Pause are missing because they are disabled at rest. Of each spin-slider only
        // the spin box is listed, since the slider is not a stop of its own.
        const QStringList atRest{"Start",
                                 "Analysis",
                                 "Segment count",
                                 "Segment length spin box",
                                 "Node mass spin box",
                                 "Node radius spin box",
                                 "Angluar frequency",
                                 "Angluar frequency spin box",
                                 "Amplitude spin box",
                                 "Viscosity spin box",
                                 "Density spin box",
                                 "Integrator",
                                 "Precision",
                                 "Step"};
        QTest::addRow("at rest") << false << 0 << false << atRest;
        QStringList withPreset = atRest;
        // The preset locks the frequency pair, but the preset box itself stays reachable.
        withPreset.removeOne("Angluar frequency spin box");
        QTest::addRow("a preset locks the frequency") << false << 1 << false << withPreset;
        QStringList reversed{"Start"};
        // Start already leads the list, so the loop runs from the last stop down to index 1,
        // giving Start, Step, Precision and so on to Analysis.
        for (qsizetype i = atRest.size() - 1; i > 0; --i) {
            reversed << atRest[i];
        }
        QTest::addRow("backwards") << false << 0 << true << reversed;
        // The locked groups drop out, which leaves the three enabled buttons of the bar.
        QTest::addRow("going: the inputs are locked")
            << true << 0 << false << QStringList{"Stop", "Pause", "Analysis"};
    }
    void tabWalksTopToBottom() {
        QFETCH(bool, going);
        QFETCH(int, preset);
        QFETCH(bool, backwards);
        QFETCH(QStringList, stops);
        Panel p;
        QVERIFY(p.activate());
        p.presets()->setCurrentIndex(preset);
        if (going) {
            p.button("Start")->click();
        }
        // The walk begins on the first expected stop, which is Stop while going because Start is
        // disabled then.
        p.control(stops.first())->setFocus();
        QStringList walked{focusName(p, everyControl)};
        // One Tab for each stop makes a full round, so the last step must arrive where the walk
        // began.
        for (qsizetype i = 0; i < stops.size(); ++i) {
            if (backwards) {
                QTest::keyClick(p.host.windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
            } else {
                p.press(Qt::Key_Tab);
            }
            walked << focusName(p, everyControl);
        }
        // The first stop is appended to the expected list for the closing step, so walked is one
        // entry longer than stops.
        QCOMPARE(walked, stops + QStringList{stops.first()});
    }

    // Every control tells a screen reader what it is and a pointer's tooltip what it sets, in
    // which unit; the labels beside them keep their texts (see stateAfterConstruction).
    void controlsSayWhatAndInWhichUnit_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("says");  // a part of the tooltip
        QTest::addRow("Start") << "Start"
                               << "Start"
                               << "(Space)";
        QTest::addRow("Stop") << "Stop"
                              << "Stop"
                              << "(Esc)";
        QTest::addRow("Pause") << "Pause"
                               << "Pause"
                               << "(Space)";
        QTest::addRow("segment count") << "Segment count"
                                       << "Segment count"
                                       << "number of segments";
        // Each entry holds the label to search for, the name a screen reader gets and a part of
        // the tooltip. Label and name are separate because they need not agree, as the frequency
        // shows.
        const QList<std::array<QString, 3>> pairs{
            {"Segment length", "Segment length", "Segment length in m:"},
            {"Node mass", "Node mass", "Node mass in kg:"},
            {"Node radius", "Node radius", "Node radius in m:"},
            {"Angluar frequency", "Angular frequency", "Angular frequency in rad/s:"},
            {"Amplitude", "Amplitude", "Amplitude in m:"},
            {"Viscosity", "Viscosity", "Viscosity in Pa·s:"},
            {"Density", "Density", "Density in kg/m³:"}};
        for (const auto& [label, name, says] : pairs) {
            // Both halves of a pair set the same quantity, so they must carry the same name and
            // the same tooltip; seven pairs give fourteen rows.
            for (const char* part : {" slider", " spin box"}) {
                QTest::addRow("%s", qPrintable(label + part)) << label + part << name << says;
            }
        }
        QTest::addRow("presets") << "Angluar frequency"
                                 << "Angular frequency preset"
                                 << "resonance";
        QTest::addRow("integrator") << "Integrator"
                                    << "Integrator"
                                    << "Euler (first order) or RK4";
        QTest::addRow("precision") << "Precision"
                                   << "Precision"
                                   << "Float (single) or Double";
        // 2^-9 s is 1/512 s, which is exactly 1.953125 ms.
        QTest::addRow("step") << "Step"
                              << "Integration step"
                              << "Integration step 2^-9 s = 1.953125 ms";
    }
    void controlsSayWhatAndInWhichUnit() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, says);
        Panel p;
        QWidget* widget = p.control(control);
        QVERIFY(widget);
        // Only the given part is required, so the wording around it can change; the full tooltip
        // is printed on failure.
        QVERIFY2(widget->toolTip().contains(says), qPrintable(widget->toolTip()));
        QCOMPARE(widget->accessibleName(), name);
        // On X11 a combo box reports its current entry as its name and is named through its
        // label instead (labelsNameTheirControls).
        if (!qobject_cast<QComboBox*>(widget)) {
            QCOMPARE(accessibleText(widget, QAccessible::Name), name);
        }
        // The description must be the whole tooltip, so a screen reader's user is told as much as
        // a pointer's user.
        QCOMPARE(accessibleText(widget, QAccessible::Description), widget->toolTip());
    }

    // Each label is the "labelled by" relation of the control it stands for, so a screen reader
    // reads the label with the control; a spin-slider is reached through its spin box.
    void labelsNameTheirControls_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("control");
        for (const char* beside :
             {"Segment count", "Angluar frequency", "Integrator", "Precision", "Step"}) {
            // Label and control have the same text here. The frequency label belongs to the preset
            // box beside it, not to the spin-slider below.
            QTest::addRow("%s", beside) << beside << beside;
        }
        for (const char* above :
             {"Segment length", "Node mass", "Node radius", "Amplitude", "Viscosity", "Density"}) {
            QTest::addRow("%s", above) << above << QString(above) + " spin box";
        }
    }
    void labelsNameTheirControls() {
        QFETCH(QString, label);
        QFETCH(QString, control);
        Panel p;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(p.control(control));
        QVERIFY(face);
        QStringList labelledBy;
        // Collects the names of the objects that label this control.
        for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
            labelledBy << other->text(QAccessible::Name);
        }
        // The group box around it labels it too.
        QVERIFY2(labelledBy.contains(label), qPrintable(labelledBy.join(", ")));
        // Exactly the label and the group box. A third entry would mean that another label claims
        // the same control.
        QCOMPARE(labelledBy.size(), 2);
    }

    // No control left out: whatever a user can operate has a name, a description and a tooltip.
    void noControlWithoutNameOrDescription() {
        Panel p;
        // Two searches are needed because the bar is not below the panel in the widget tree.
        QList<QWidget*> controls = p.panel.buttonWidget.findChildren<QWidget*>();
        controls += p.panel.findChildren<QWidget*>();
        int operable = 0;
        for (QWidget* w : controls) {
            if (w->focusPolicy() == Qt::NoFocus || w->focusProxy()) {
                continue;  // labels, group boxes and the spin boxes' inner line edits
            }
            ++operable;
            const QByteArray what = w->metaObject()->className();
            QVERIFY2(!accessibleText(w, QAccessible::Name).isEmpty(), what);
            QVERIFY2(!accessibleText(w, QAccessible::Description).isEmpty(), what);
            QVERIFY2(!w->toolTip().isEmpty(), what);
        }
        // Ties the search to everyControl, so a control added to the panel must be added to that
        // list too. The count also catches a filter above that skips too much.
        QCOMPARE(operable, everyControl.size());
    }

    // The step's tooltip reads the step for the current k as the user changes it.
    void stepTooltipFollowsK_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        QTest::addRow("largest step") << "6"
                                      << "Integration step 2^-6 s = 15.625 ms";
        // 2^-10 s is 1/1024 s, or 0.9765625 ms.
        QTest::addRow("ten") << "10"
                             << "Integration step 2^-10 s = 0.9765625 ms";
        // The upper end of the box's range is the smallest step, and its digits must appear in
        // full, without rounding or an exponent.
        QTest::addRow("smallest step") << "16"
                                       << "Integration step 2^-16 s = 0.0152587890625 ms";
    }
    void stepTooltipFollowsK() {
        QFETCH(QString, typed);
        QFETCH(QString, says);
        Panel p;
        QAbstractSpinBox* step = p.beside<QSpinBox>("Step");
        typeInto(step, typed);  // the prefix stays; only the digits are selected and replaced
        QCOMPARE(step->text(), "2^-" + typed);
        // One signal even for two digits: on the way to 10 or 16 the box holds 1, which is below
        // its minimum of 6 and so does not become a value.
        QCOMPARE(p.log, QStringList{entry("step", typed.toInt())});
        QCOMPARE(step->toolTip(), says);
        // The description must follow the tooltip on each change, not keep the text for the start
        // value.
        QCOMPARE(accessibleText(step, QAccessible::Description), says);
    }
};

// Supplies main(), which creates the application object and runs the slots of InterfaceTest. The
// moc output is included after it because a Q_OBJECT class defined in a source file needs its
// meta-object code in the same translation unit.
QTEST_MAIN(InterfaceTest)
#include "interface_test.moc"
