#include "panel/interface.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QObject>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

#include "numerics/chain_resonances.h"
#include "panel/input_descriptions.h"

namespace zv {

namespace {

// A label that assistive tools read out as the name of control (its "labelled by" relation).
QLabel* labelFor(const QString& text, QWidget* control) {
    auto* label = new QLabel(text);
    label->setBuddy(control);
    return label;
}

// A horizontal box of a label and the control it names.
QHBoxLayout* labelled(const QString& text, QWidget* control) {
    auto* row = new QHBoxLayout;
    row->addWidget(labelFor(text, control));
    row->addWidget(control);
    return row;
}

// Leaves Space to the window's Start / Pause shortcut while a watched widget has the keyboard
// focus: Qt asks the focus widget first with a shortcut override, and a spin box or a button
// would take the key for itself (a space typed, a button pressed). A watched button presses
// itself on Enter or Return instead, so that the keyboard still reaches it.
class SpaceToWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride && key->key() == Qt::Key_Space &&
            key->modifiers() == Qt::NoModifier) {
            key->setAccepted(false);
            return true;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (event->type() == QEvent::KeyPress && button != nullptr && enter &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat()) {
                button->click();
            }
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Tooltip, accessible name and description of one input or button.
template <typename Control>
void describe(Control& control, const QString& name, const QString& text) {
    control.setToolTip(text);
    control.setAccessibleName(name);
    control.setAccessibleDescription(text);
}

// The bar's window-wide keys.
constexpr Qt::Key START_OR_PAUSE_KEY = Qt::Key_Space;
constexpr Qt::Key STOP_KEY = Qt::Key_Escape;
constexpr Qt::Key ANALYSIS_KEY = Qt::Key_F2;

QString keyName(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText);
}

// The step h = 2^-k s, written out in ms; exact, since 1000 / 2^k has at most k decimals.
QString stepText(int k) {
    const double ms = std::ldexp(1000.0, -k);
    //: The step's tooltip: %1 the exponent k, %2 the step in milliseconds.
    return QCoreApplication::translate("zv::Interface", "Integration step 2^-%1 s = %2 ms")
        .arg(k)
        .arg(QString::number(ms, 'f', QLocale::FloatingPointShortest));
}

}  // namespace

Interface::Interface(QWidget* parent)
    : QWidget(parent),
      buttonWidget(parent),
      //: The button that starts a run, or resumes a paused one.
      startButton(tr("Start")),
      //: The button that ends the run.
      stopButton(tr("Stop")),
      //: The button that holds the run.
      pauseButton(tr("Pause")),
      //: The button that shows and hides the analysis view.
      analysisButton(tr("Analysis")),
      pendulumGroupBox(tr("Pendulum properties")),
      driverGroupBox(tr("Driver properties.")),
      fluidGroupBox(tr("Fluid properties")),
      integratorGroupBox(tr("Integrator properties")) {
    connectControls();
    // Entry 0 must exist before the first segment count appends the presets after it.
    //: The first entry of the angular frequency's presets: a frequency of the user's own.
    angFrequencyComboBox.addItem(tr("Custom"));

    buildButtonBar();
    buildPendulumGroup();
    buildDriverGroup();
    buildFluidGroup();
    buildIntegratorGroup();
    auto* panelLayout = new QVBoxLayout;
    panelLayout->addWidget(&pendulumGroupBox);
    panelLayout->addWidget(&driverGroupBox);
    panelLayout->addWidget(&fluidGroupBox);
    panelLayout->addWidget(&integratorGroupBox);
    setLayout(panelLayout);

    describeControls();
    addKeys();
    chainTabStops();
    setDefault();
}

void Interface::connectControls() {
    // The step's description follows k; connected ahead of the forwarding slot, so that a
    // receiver of stepChanged already finds it current.
    connect(&stepSpinBox, &QSpinBox::valueChanged, this, [this](int k) {
        stepSpinBox.setToolTip(stepText(k));
        stepSpinBox.setAccessibleDescription(stepText(k));
    });

    // Connected before any range or default is applied, so the slots below see those changes.
    connect(&startButton, &QPushButton::clicked, this, &Interface::startButtonClicked);
    connect(&stopButton, &QPushButton::clicked, this, &Interface::stopButtonClicked);
    connect(&pauseButton, &QPushButton::clicked, this, &Interface::pauseButtonClicked);
    connect(&analysisButton, &QPushButton::toggled, this, &Interface::analysisToggled);
    connect(&segmentCountSpinBox, &QSpinBox::valueChanged, this,
            &Interface::segmentCountSpinBoxValueChanged);
    connect(&segmentLengthSpinSlider, &SpinSlider::valueChanged, this,
            &Interface::segmentLengthSpinSliderValueChanged);
    connect(&nodeMassSpinSlider, &SpinSlider::valueChanged, this,
            &Interface::nodeMassSpinSliderValueChanged);
    connect(&nodeRadiusSpinSlider, &SpinSlider::valueChanged, this,
            &Interface::nodeRadiusSpinSliderValueChanged);
    connect(&angFrequencySpinSlider, &SpinSlider::valueChanged, this,
            &Interface::angFrequencySpinSliderValueChanged);
    connect(&amplitudeSpinSlider, &SpinSlider::valueChanged, this,
            &Interface::amplitudeSpinSliderValueChanged);
    connect(&viscositySpinSlider, &SpinSlider::valueChanged, this,
            &Interface::viscositySpinSliderValueChanged);
    connect(&densitySpinSlider, &SpinSlider::valueChanged, this,
            &Interface::densitySpinSliderValueChanged);
    connect(&angFrequencyComboBox, &QComboBox::currentIndexChanged, this,
            &Interface::angFrequencyComboBoxCurrentIndexChanged);
    connect(&integratorComboBox, &QComboBox::currentIndexChanged, this,
            &Interface::integratorComboBoxCurrentIndexChanged);
    connect(&precisionComboBox, &QComboBox::currentIndexChanged, this,
            &Interface::precisionComboBoxCurrentIndexChanged);
    connect(&stepSpinBox, &QSpinBox::valueChanged, this, &Interface::stepSpinBoxValueChanged);
}

void Interface::buildButtonBar() {
    stopButton.setEnabled(false);
    pauseButton.setEnabled(false);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(&startButton);
    buttonRow->addWidget(&stopButton);
    buttonRow->addWidget(&pauseButton);
    analysisButton.setCheckable(true);
    buttonRow->addWidget(&analysisButton);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addLayout(buttonRow);
    buttonWidget.setLayout(buttonColumn);
}

void Interface::buildPendulumGroup() {
    auto* pendulumLayout = new QVBoxLayout;
    pendulumLayout->addLayout(labelled(inputLabel("Segment count"), &segmentCountSpinBox));
    segmentCountSpinBox.setRange(MIN_SEGMENT_COUNT, MAX_SEGMENT_COUNT);
    segmentCountSpinBox.setSingleStep(1);
    pendulumLayout->addWidget(
        labelFor(inputLabel("Segment length"), segmentLengthSpinSlider.tabStop()));
    pendulumLayout->addLayout(&segmentLengthSpinSlider);
    segmentLengthSpinSlider.setRange(MIN_SEGMENT_LENGTH, MAX_SEGMENT_LENGTH);
    pendulumLayout->addWidget(labelFor(inputLabel("Node mass"), nodeMassSpinSlider.tabStop()));
    pendulumLayout->addLayout(&nodeMassSpinSlider);
    nodeMassSpinSlider.setRange(MIN_NODE_MASS, MAX_NODE_MASS);
    pendulumLayout->addWidget(labelFor(inputLabel("Node radius"), nodeRadiusSpinSlider.tabStop()));
    pendulumLayout->addLayout(&nodeRadiusSpinSlider);
    nodeRadiusSpinSlider.setRange(MIN_NODE_RADIUS, MAX_NODE_RADIUS);
    pendulumGroupBox.setLayout(pendulumLayout);
}

void Interface::buildDriverGroup() {
    auto* driverLayout = new QVBoxLayout;
    driverLayout->addLayout(
        labelled(inputLabel("Angular frequency preset"), &angFrequencyComboBox));
    driverLayout->addLayout(&angFrequencySpinSlider);
    angFrequencySpinSlider.setRange(MIN_ANG_FREQUENCY, MAX_ANG_FREQUENCY);
    driverLayout->addWidget(labelFor(inputLabel("Amplitude"), amplitudeSpinSlider.tabStop()));
    driverLayout->addLayout(&amplitudeSpinSlider);
    amplitudeSpinSlider.setRange(MIN_AMPLITUDE, MAX_AMPLITUDE);
    driverGroupBox.setLayout(driverLayout);
}

void Interface::buildFluidGroup() {
    auto* fluidLayout = new QVBoxLayout;
    fluidLayout->addWidget(labelFor(inputLabel("Viscosity"), viscositySpinSlider.tabStop()));
    fluidLayout->addLayout(&viscositySpinSlider);
    viscositySpinSlider.setRange(MIN_VISCOSITY, MAX_VISCOSITY);
    fluidLayout->addWidget(labelFor(inputLabel("Density"), densitySpinSlider.tabStop()));
    fluidLayout->addLayout(&densitySpinSlider);
    densitySpinSlider.setRange(MIN_DENSITY, MAX_DENSITY);
    fluidGroupBox.setLayout(fluidLayout);
}

void Interface::buildIntegratorGroup() {
    auto* integratorLayout = new QVBoxLayout;
    integratorLayout->addLayout(labelled(inputLabel("Integrator"), &integratorComboBox));
    // Each entry carries its method's or precision's English key, which the signals send
    // whatever the entry shows.
    //: The explicit Euler method, by its name; usually kept as it is.
    integratorComboBox.addItem(tr("Euler"), QStringLiteral("Euler"));
    //: The classical fourth-order Runge-Kutta method, by its usual short name.
    integratorComboBox.addItem(tr("RK4"), QStringLiteral("RK4"));
    integratorLayout->addLayout(labelled(inputLabel("Precision"), &precisionComboBox));
    //: The floating-point precision: single precision (32 bits), as C's float.
    precisionComboBox.addItem(tr("Float"), QStringLiteral("Float"));
    //: The floating-point precision: double precision (64 bits), as C's double.
    precisionComboBox.addItem(tr("Double"), QStringLiteral("Double"));
    integratorLayout->addLayout(labelled(inputLabel("Integration step"), &stepSpinBox));
    stepSpinBox.setRange(MIN_STEP_EXP, MAX_STEP_EXP);
    stepSpinBox.setSingleStep(1);
    integratorGroupBox.setLayout(integratorLayout);
}

void Interface::describeControls() {
    const QKeySequence space(START_OR_PAUSE_KEY);
    const QKeySequence escape(STOP_KEY);
    const QKeySequence f2(ANALYSIS_KEY);
    // The buttons' accessible names are their texts.
    describe(startButton, tr("Start"),
             //: %1: the key that does the same, e.g. Space.
             tr("Start the simulation, or resume it after Pause (%1)").arg(keyName(space)));
    describe(stopButton, tr("Stop"),
             //: %1: the key that does the same, e.g. Esc.
             tr("Stop the simulation and return the chain to its set-up configuration (%1)")
                 .arg(keyName(escape)));
    describe(pauseButton, tr("Pause"),
             //: %1: the key that does the same, e.g. Space.
             tr("Pause the simulation; Start resumes it (%1)").arg(keyName(space)));
    describe(analysisButton, tr("Analysis"),
             //: %1: the key that does the same, e.g. F2.
             tr("Show or hide the analysis: the chain's normal modes, where its energy "
                "goes and its response to the driver (%1)")
                 .arg(keyName(f2)));
    // The inputs' texts come from the list that the help shows too; `key` is the English key.
    const auto describeInput = [](auto& control, const QString& key) {
        describe(control, inputAccessibleName(key), inputDescription(key));
    };
    describeInput(segmentCountSpinBox, "Segment count");
    describeInput(segmentLengthSpinSlider, "Segment length");
    describeInput(nodeMassSpinSlider, "Node mass");
    describeInput(nodeRadiusSpinSlider, "Node radius");
    describeInput(angFrequencyComboBox, "Angular frequency preset");
    describeInput(angFrequencySpinSlider, "Angular frequency");
    describeInput(amplitudeSpinSlider, "Amplitude");
    describeInput(viscositySpinSlider, "Viscosity");
    describeInput(densitySpinSlider, "Density");
    describeInput(integratorComboBox, "Integrator");
    describeInput(precisionComboBox, "Precision");
    // Its tooltip and description follow k.
    stepSpinBox.setAccessibleName(inputAccessibleName("Integration step"));
}

void Interface::addKeys() {
    // Window-wide keys that click the buttons, so panel and receivers see exactly a click.
    // No auto-repeat: holding Space must not toggle the run to and fro. A held Escape is
    // harmless, since Stop is disabled by its first click.
    auto* spaceKey = new QShortcut(QKeySequence(START_OR_PAUSE_KEY), &buttonWidget);
    spaceKey->setAutoRepeat(false);
    connect(spaceKey, &QShortcut::activated, this, &Interface::pressStartOrPause);
    auto* escapeKey = new QShortcut(QKeySequence(STOP_KEY), &buttonWidget);
    connect(escapeKey, &QShortcut::activated, &stopButton, &QPushButton::click);
    auto* analysisKey = new QShortcut(QKeySequence(ANALYSIS_KEY), &buttonWidget);
    analysisKey->setAutoRepeat(false);
    connect(analysisKey, &QShortcut::activated, &analysisButton, &QPushButton::click);
    // Space presses Start or Pause wherever the focus is, on a bar button too (each has its own
    // key besides); Enter or Return presses the focused button. The spin boxes would swallow a
    // space they cannot use; combo boxes leave it to the window already.
    auto* spaceToWindow = new SpaceToWindow(this);
    for (QPushButton* button : {&startButton, &stopButton, &pauseButton, &analysisButton}) {
        button->installEventFilter(spaceToWindow);
    }
    for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>()) {
        box->installEventFilter(spaceToWindow);
    }
}

void Interface::chainTabStops() {
    // The bar first, then the inputs top to bottom, one stop each.
    const QList<QWidget*> tabChain{&startButton,
                                   &stopButton,
                                   &pauseButton,
                                   &analysisButton,
                                   &segmentCountSpinBox,
                                   segmentLengthSpinSlider.tabStop(),
                                   nodeMassSpinSlider.tabStop(),
                                   nodeRadiusSpinSlider.tabStop(),
                                   &angFrequencyComboBox,
                                   angFrequencySpinSlider.tabStop(),
                                   amplitudeSpinSlider.tabStop(),
                                   viscositySpinSlider.tabStop(),
                                   densitySpinSlider.tabStop(),
                                   &integratorComboBox,
                                   &precisionComboBox,
                                   &stepSpinBox};
    for (qsizetype i = 1; i < tabChain.size(); ++i) {
        setTabOrder(tabChain[i - 1], tabChain[i]);
    }
}

QWidget* Interface::lastTabStop() {
    return &stepSpinBox;
}

void Interface::showSetup(const Setup& setup) {
    if (!pendulumGroupBox.isEnabled()) {
        return;
    }
    // The count first: it resets the preset box and resizes the chain the others apply to.
    segmentCountSpinBox.setValue(setup.segmentCount);
    segmentLengthSpinSlider.setValue(setup.segmentLength);
    nodeMassSpinSlider.setValue(setup.nodeMass);
    nodeRadiusSpinSlider.setValue(setup.nodeRadius);
    angFrequencyComboBox.setCurrentIndex(0);
    angFrequencySpinSlider.setValue(setup.angFrequency);
    amplitudeSpinSlider.setValue(setup.amplitude);
    viscositySpinSlider.setValue(setup.viscosity);
    densitySpinSlider.setValue(setup.density);
    integratorComboBox.setCurrentIndex(setup.method == Method::RK4 ? 1 : 0);
    precisionComboBox.setCurrentIndex(setup.precision == Precision::Double ? 1 : 0);
    stepSpinBox.setValue(setup.stepExp);
}

void Interface::setAngFrequency(double omega) {
    if (!driverGroupBox.isEnabled()) {
        return;
    }
    angFrequencyComboBox.setCurrentIndex(0);
    angFrequencySpinSlider.setValue(omega);
}

void Interface::setAnalysisChecked(bool shown) {
    analysisButton.setChecked(shown);
}

void Interface::setDefault() {
    // The segment count resets the preset box to "Custom" on its own.
    segmentCountSpinBox.setValue(DEFAULT_SEGMENT_COUNT);
    segmentLengthSpinSlider.setValue(DEFAULT_SEGMENT_LENGTH);
    nodeMassSpinSlider.setValue(DEFAULT_NODE_MASS);
    nodeRadiusSpinSlider.setValue(DEFAULT_NODE_RADIUS);
    angFrequencySpinSlider.setValue(DEFAULT_ANG_FREQUENCY);
    amplitudeSpinSlider.setValue(DEFAULT_AMPLITUDE);
    viscositySpinSlider.setValue(DEFAULT_VISCOSITY);
    densitySpinSlider.setValue(DEFAULT_DENSITY);
    integratorComboBox.setCurrentIndex(0);
    precisionComboBox.setCurrentIndex(0);
    stepSpinBox.setValue(DEFAULT_STEP_EXP);
}

void Interface::broadcast() {
    emit segmentCountChanged(segmentCountSpinBox.value());
    emit segmentLengthChanged(static_cast<float>(segmentLengthSpinSlider.value()));
    emit nodeMassChanged(static_cast<float>(nodeMassSpinSlider.value()));
    emit nodeRadiusChanged(static_cast<float>(nodeRadiusSpinSlider.value()));
    emit angFrequencyChanged(static_cast<float>(angFrequencySpinSlider.value()));
    emit amplitudeChanged(static_cast<float>(amplitudeSpinSlider.value()));
    emit viscosityChanged(static_cast<float>(viscositySpinSlider.value()));
    emit densityChanged(static_cast<float>(densitySpinSlider.value()));
    emit integratorChanged(integratorComboBox.currentData().toString());
    emit precisionChanged(precisionComboBox.currentData().toString());
    emit stepChanged(stepSpinBox.value());
}

void Interface::setParametersEnabled(bool enabled) {
    pendulumGroupBox.setEnabled(enabled);
    driverGroupBox.setEnabled(enabled);
    fluidGroupBox.setEnabled(enabled);
    integratorGroupBox.setEnabled(enabled);
}

void Interface::pressStartOrPause() {
    // Never both enabled; a click on a disabled button would do nothing anyway.
    if (startButton.isEnabled()) {
        startButton.click();
    } else if (pauseButton.isEnabled()) {
        pauseButton.click();
    }
}

void Interface::keepFocusOnBar(std::initializer_list<const QWidget*> locked, QPushButton& heir) {
    const QWidget* focus = QApplication::focusWidget();
    for (const QWidget* widget : locked) {
        if (widget->isAncestorOf(focus)) {
            heir.setFocus();
            return;
        }
    }
}

// Each button sets the states first and emits last, so a receiver sees the panel already locked.
// The buttons that stay enabled are enabled first, so that focus can move to one of them.
void Interface::startButtonClicked() {
    stopButton.setEnabled(true);
    pauseButton.setEnabled(true);
    keepFocusOnBar({&startButton, this}, pauseButton);
    startButton.setEnabled(false);
    setParametersEnabled(false);
    emit start();
}

void Interface::stopButtonClicked() {
    startButton.setEnabled(true);
    keepFocusOnBar({&stopButton, &pauseButton}, startButton);
    stopButton.setEnabled(false);
    pauseButton.setEnabled(false);
    setParametersEnabled(true);
    emit stop();
}

void Interface::runFrozen() {
    if (!stopButton.isEnabled()) {
        return;
    }
    keepFocusOnBar({&startButton, &pauseButton}, stopButton);
    startButton.setEnabled(false);
    pauseButton.setEnabled(false);
}

void Interface::pauseButtonClicked() {
    // The inputs stay locked: a paused run resumes with the parameters it started with.
    startButton.setEnabled(true);
    stopButton.setEnabled(true);
    keepFocusOnBar({&pauseButton}, startButton);
    pauseButton.setEnabled(false);
    emit pause();
}

void Interface::segmentCountSpinBoxValueChanged(int value) {
    emit segmentCountChanged(value);
    // A preset belongs to the old count; the frequency itself is kept.
    angFrequencyComboBox.setCurrentIndex(0);
    angFrequencySpinSlider.setEnabled(true);
    if (value > MAX_RESONANCE_SUPPORT) {
        // No table row for this count: the box stays on "Custom" and keeps its entries.
        angFrequencyComboBox.setEnabled(false);
        return;
    }
    angFrequencyComboBox.setEnabled(true);
    while (angFrequencyComboBox.count() > value + 1) {
        angFrequencyComboBox.removeItem(angFrequencyComboBox.count() - 1);
    }
    while (angFrequencyComboBox.count() <= value) {
        //: Entry k of the angular frequency's presets: the chain's k-th resonance.
        angFrequencyComboBox.addItem(tr("Resonance %1").arg(angFrequencyComboBox.count()));
    }
}

void Interface::segmentLengthSpinSliderValueChanged(double value) {
    emit segmentLengthChanged(static_cast<float>(value));
}

void Interface::nodeMassSpinSliderValueChanged(double value) {
    emit nodeMassChanged(static_cast<float>(value));
}

void Interface::nodeRadiusSpinSliderValueChanged(double value) {
    emit nodeRadiusChanged(static_cast<float>(value));
}

void Interface::angFrequencyComboBoxCurrentIndexChanged(int value) {
    if (value < 1) {
        angFrequencySpinSlider.setEnabled(true);
        return;
    }
    angFrequencySpinSlider.setEnabled(false);
    // Entry k exists only while k <= count <= MAX_RESONANCE_SUPPORT, so the row and column exist.
    angFrequencySpinSlider.setValue(chain_resonances::angFrequency(
        segmentCountSpinBox.value(), value, segmentLengthSpinSlider.value()));
}

void Interface::angFrequencySpinSliderValueChanged(double value) {
    emit angFrequencyChanged(static_cast<float>(value));
}

void Interface::amplitudeSpinSliderValueChanged(double value) {
    emit amplitudeChanged(static_cast<float>(value));
}

void Interface::viscositySpinSliderValueChanged(double value) {
    emit viscosityChanged(static_cast<float>(value));
}

void Interface::densitySpinSliderValueChanged(double value) {
    emit densityChanged(static_cast<float>(value));
}

void Interface::integratorComboBoxCurrentIndexChanged(int index) {
    emit integratorChanged(integratorComboBox.itemData(index).toString());
}

void Interface::precisionComboBoxCurrentIndexChanged(int index) {
    emit precisionChanged(precisionComboBox.itemData(index).toString());
}

void Interface::stepSpinBoxValueChanged(int value) {
    emit stepChanged(value);
}

}  // namespace zv
