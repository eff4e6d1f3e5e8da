#include "panel/interface.h"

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

#include "panel/spinslider.h"

namespace {

// Floats are written with nine significant digits, enough to tell any two floats apart, so the
// logs compare bit for bit.
QString entry(const char* signal, float value) {
    return QString("%1 %2").arg(signal, QString::number(value, 'g', 9));
}
QString entry(const char* signal, int value) {
    return QString("%1 %2").arg(signal).arg(value);
}
QString entry(const char* signal, const QString& value) {
    return QString("%1 %2").arg(signal, value);
}
QString entry(const char* signal) {
    return signal;
}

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
    QWidget host;
    zv::Interface panel{&host};
    QStringList log;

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
        panel.setGeometry(0, 0, 300, 770);
        panel.buttonWidget.setGeometry(300, 0, 300, 50);
        host.resize(600, 770);
        host.show();
    }

    QPushButton* button(const QString& text) const {
        for (auto* b : panel.buttonWidget.findChildren<QPushButton*>()) {
            if (b->text() == text) {
                return b;
            }
        }
        return nullptr;
    }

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
        for (auto* g : groups()) {
            for (int i = 0; i < g->layout()->count(); ++i) {
                QLayout* row = g->layout()->itemAt(i)->layout();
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
            for (int i = 0; i + 1 < column->count(); ++i) {
                QLayoutItem* item = column->itemAt(i);
                if (labelText(item) == label || (item->layout() && item->layout()->count() > 0 &&
                                                 labelText(item->layout()->itemAt(0)) == label)) {
                    return qobject_cast<zv::SpinSlider*>(column->itemAt(i + 1)->layout());
                }
            }
        }
        return nullptr;
    }

    static QString labelText(QLayoutItem* item) {
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    }

    QSpinBox* segmentCount() const { return beside<QSpinBox>("Segment count"); }
    QComboBox* presets() const { return beside<QComboBox>("Angluar frequency"); }
    zv::SpinSlider* frequency() const { return below("Angluar frequency"); }
};

QSlider* sliderOf(zv::SpinSlider* pair) {
    return qobject_cast<QSlider*>(pair->itemAt(0)->widget());
}
QDoubleSpinBox* spinBoxOf(zv::SpinSlider* pair) {
    return qobject_cast<QDoubleSpinBox*>(pair->itemAt(1)->widget());
}

void typeInto(QAbstractSpinBox* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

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

class InterfaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void stateAfterConstruction() {
        Panel p;
        QVERIFY(p.log.isEmpty());
        QCOMPARE(p.panel.buttonWidget.parentWidget(), &p.host);
        QCOMPARE(p.panel.parentWidget(), &p.host);

        QStringList buttons;
        for (auto* b : p.panel.buttonWidget.findChildren<QPushButton*>()) {
            buttons << b->text();
        }
        QCOMPARE(buttons, (QStringList{"Start", "Stop", "Pause"}));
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
            QVERIFY2(p.below(label), qPrintable(label));
            QCOMPARE(spinBoxOf(p.below(label))->text(), text);
        }
        QVERIFY(p.presets()->isEnabled());
        QCOMPARE(entries(p.presets()),
                 (QStringList{"Custom", "Resonance 1", "Resonance 2", "Resonance 3"}));
        QCOMPARE(p.presets()->currentIndex(), 0);
        QVERIFY(spinBoxOf(p.frequency())->isEnabled());
        QVERIFY(sliderOf(p.frequency())->isEnabled());

        QCOMPARE(entries(p.beside<QComboBox>("Integrator")), (QStringList{"Euler", "RK4"}));
        QCOMPARE(p.beside<QComboBox>("Integrator")->currentText(), "Euler");
        QCOMPARE(entries(p.beside<QComboBox>("Precision")), (QStringList{"Float", "Double"}));
        QCOMPARE(p.beside<QComboBox>("Precision")->currentText(), "Float");
        QCOMPARE(p.beside<QSpinBox>("Step")->text(), "2^-9");
        QCOMPARE(p.beside<QSpinBox>("Step")->minimum(), 6);
        QCOMPARE(p.beside<QSpinBox>("Step")->maximum(), 16);
    }

    // The central widget connects these by signature text, in this order.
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
            const QMetaMethod method = meta.method(meta.methodOffset() + i);
            QCOMPARE(method.methodType(), QMetaMethod::Signal);
            QCOMPARE(method.methodSignature(), expected[i]);
        }
    }

    void broadcastSendsCurrentValuesInOrder_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("defaults") << false << defaultsBroadcast;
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
            QSlider* length = sliderOf(p.below("Segment length"));
            QTest::keyClick(length, Qt::Key_Home);
            QTest::keyClick(length, Qt::Key_PageUp);
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(length, Qt::Key_Right);
            }
            QTest::keyClick(p.beside<QComboBox>("Precision"), Qt::Key_Down);
            QTest::keyClick(p.beside<QSpinBox>("Step"), Qt::Key_Up);
        }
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
        QTest::addRow("density one page, unrounded")
            << "Density" << true << int(Qt::Key_PageUp)
            << entry("density", static_cast<float>(2000.0 / 99));
        QTest::addRow("integrator down")
            << "Integrator" << false << int(Qt::Key_Down) << entry("integrator", "RK4");
        QTest::addRow("precision down")
            << "Precision" << false << int(Qt::Key_Down) << entry("precision", "Double");
        QTest::addRow("step up") << "Step" << false << int(Qt::Key_Up) << entry("step", 10);
        QTest::addRow("step down") << "Step" << false << int(Qt::Key_Down) << entry("step", 8);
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
        QCOMPARE(p.log, QStringList{expected});
    }

    void presetSetsFrequency_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("sent");
        // sqrt(x_k * 9.81 / L) rounded to two decimals, x_k from the table of Laguerre zeros.
        QTest::addRow("3 x 2, Resonance 1") << "3"
                                            << "2" << 1 << "1.43" << 1.43f;
        QTest::addRow("3 x 2, Resonance 2") << "3"
                                            << "2" << 2 << "3.35" << 3.35f;
        QTest::addRow("3 x 2, Resonance 3") << "3"
                                            << "2" << 3 << "5.55" << 5.55f;
        QTest::addRow("1 x 2, Resonance 1") << "1"
                                            << "2" << 1 << "2.21" << 2.21f;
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
        typeInto(p.segmentCount(), count);
        typeInto(spinBoxOf(p.below("Segment length")), length);
        QCOMPARE(p.presets()->count(), count.toInt() + 1);
        p.log.clear();

        p.presets()->setCurrentIndex(preset);
        QCOMPARE(p.log, QStringList{entry("angFrequency", sent)});
        QCOMPARE(spinBoxOf(p.frequency())->text(), shown);
        QVERIFY(!spinBoxOf(p.frequency())->isEnabled());
        QVERIFY(!sliderOf(p.frequency())->isEnabled());

        // The user takes the frequency back by hand; the value stays until changed.
        p.log.clear();
        p.presets()->setCurrentIndex(0);
        QVERIFY(p.log.isEmpty());
        QCOMPARE(spinBoxOf(p.frequency())->text(), shown);
        QVERIFY(spinBoxOf(p.frequency())->isEnabled());
        QVERIFY(sliderOf(p.frequency())->isEnabled());
        QTest::keyClick(sliderOf(p.frequency()), Qt::Key_End);
        QCOMPARE(p.log, QStringList{entry("angFrequency", 50.0f)});
    }

    // The shortest chain gives the highest presets; none may be clamped by the range.
    void everyPresetLiesInsideTheFrequencyRange() {
        Panel p;
        typeInto(spinBoxOf(p.below("Segment length")), "1");
        for (int n = 1; n <= zv::Interface::MAX_RESONANCE_SUPPORT; ++n) {
            typeInto(p.segmentCount(), QString::number(n));
            double previous = 0;
            for (int k = 1; k <= n; ++k) {
                p.presets()->setCurrentIndex(k);
                const double omega = p.frequency()->value();
                QVERIFY2(omega > previous && omega < zv::Interface::MAX_ANG_FREQUENCY,
                         qPrintable(QString("n %1, k %2: %3").arg(n).arg(k).arg(omega)));
                previous = omega;
            }
        }
        QVERIFY(p.frequency()->value() > 16);
    }

    // Above MAX_RESONANCE_SUPPORT the box has no row to look up: it locks on "Custom".
    void countAboveNineLocksPresets_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QStringList>("kept");
        QStringList upToNine{"Custom"};
        for (int k = 1; k <= 9; ++k) {
            upToNine << QString("Resonance %1").arg(k);
        }
        QTest::addRow("from 9 on Custom") << "9" << 0 << upToNine;
        QTest::addRow("from 9 on Resonance 4") << "9" << 4 << upToNine;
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
        const QString frequency = spinBoxOf(p.frequency())->text();
        if (count == "2") {
            p.segmentCount()->setValue(10);  // typed digits would pass through 1 on the way
        } else {
            QTest::keyClick(p.segmentCount(), Qt::Key_Up);
        }
        QCOMPARE(p.segmentCount()->value(), 10);
        QVERIFY(!p.presets()->isEnabled());
        QCOMPARE(p.presets()->currentText(), "Custom");
        QCOMPARE(entries(p.presets()), kept);
        QVERIFY(spinBoxOf(p.frequency())->isEnabled());
        QCOMPARE(spinBoxOf(p.frequency())->text(), frequency);

        QTest::keyClick(p.segmentCount(), Qt::Key_Up);
        QVERIFY(!p.presets()->isEnabled());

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
        QTest::addRow("length 3") << false << 2 << false
                                  << QStringList{entry("segmentLength", 3.0f)};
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
        QCOMPARE(spinBoxOf(p.frequency())->text(), "3.35");
        QCOMPARE(spinBoxOf(p.frequency())->isEnabled(), frequencyEnabled);
    }

    // Each click sets the states first and emits last; states are checked at the emission.
    void runButtons_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("buttons");  // enabled ones after the last click
        QTest::addColumn<bool>("unlocked");
        QTest::addRow("start") << QStringList{"Start"} << QStringList{"start"} << "Stop Pause"
                               << false;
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
        for (auto signal : {&zv::Interface::start, &zv::Interface::stop, &zv::Interface::pause}) {
            QObject::connect(&p.panel, signal, [&] { atEmission << state(); });
        }
        for (const QString& text : clicks) {
            QTest::mouseClick(p.button(text), Qt::LeftButton);
            if (p.log.size() == atEmission.size() && !atEmission.isEmpty()) {
                QCOMPARE(atEmission.last(), state());
            }
        }
        QCOMPARE(p.log, sent);
        QCOMPARE(atEmission.size(), sent.size());
        const QString groups =
            unlocked ? "unlocked unlocked unlocked unlocked" : "locked locked locked locked";
        QCOMPARE(state(), buttons + ' ' + groups);
        QCOMPARE(p.panel.buttonWidget.isEnabled(), true);
    }

    // Locking for a run and unlocking afterwards must not undo the preset box's own locks.
    void stopKeepsPresetLocks_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("presetsEnabled");
        QTest::addColumn<bool>("frequencyEnabled");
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
        QVERIFY(!p.presets()->isEnabled());
        QVERIFY(!spinBoxOf(p.frequency())->isEnabled());
        QTest::mouseClick(p.button("Stop"), Qt::LeftButton);
        QCOMPARE(p.presets()->isEnabled(), presetsEnabled);
        QCOMPARE(spinBoxOf(p.frequency())->isEnabled(), frequencyEnabled);
        QCOMPARE(sliderOf(p.frequency())->isEnabled(), frequencyEnabled);
        QVERIFY(p.segmentCount()->isEnabled());
    }

    void lockedInputsRefuseTheUser() {
        Panel p;
        QTest::mouseClick(p.button("Start"), Qt::LeftButton);
        p.log.clear();
        QTest::keyClick(p.segmentCount(), Qt::Key_Up);
        QTest::keyClick(sliderOf(p.below("Segment length")), Qt::Key_End);
        QTest::keyClick(p.beside<QComboBox>("Integrator"), Qt::Key_Down);
        QTest::keyClick(p.beside<QSpinBox>("Step"), Qt::Key_Up);
        QVERIFY(p.log.isEmpty());
    }

    void draggingLengthSendsTheUnroundedValue() {
        Panel p;
        QSlider* slider = sliderOf(p.below("Segment length"));
        QCOMPARE(slider->value(), 14);  // 2 in 1..8
        slider->setSliderDown(true);
        slider->setSliderPosition(20);
        p.log.clear();
        slider->setSliderPosition(14);
        slider->setSliderDown(false);
        QCOMPARE(p.log, QStringList{entry("segmentLength", static_cast<float>(197.0 / 99))});
        QCOMPARE(spinBoxOf(p.below("Segment length"))->text(), "1.99");
    }
};

QTEST_MAIN(InterfaceTest)
#include "interface_test.moc"
