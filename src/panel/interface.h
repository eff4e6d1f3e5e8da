#pragma once
// The control panel: the parameter inputs in four groups, the resonance presets of the driver's
// frequency, and the Start / Stop / Pause bar. Each change goes out as a typed signal. Nothing
// of the simulation lives here: which buttons are enabled depends on the buttons pressed, plus
// runFrozen() from the view, after which only Stop is left.
//
// The owner places the button bar, a sibling of the panel under the same parent. The other
// member widgets end up Qt children of their group boxes; each group box is declared before its
// controls, so the controls are destroyed first. Labels and layouts live on the heap, owned by
// what they sit in.
//
// Keyboard: anywhere in the window Space presses whichever of Start and Pause is enabled and
// Escape presses Stop, as clicks, so that keys and buttons can never disagree. Space keeps that
// meaning with the focus on a bar button too (each button has a key of its own: Escape for
// Stop, F2 for Analysis), and Enter or Return presses the focused button; the inputs leave
// Space to the window as well (a space means nothing in a number, and a combo box has its arrow
// keys). When a click disables the control holding the focus, the focus moves to the button the
// next Space presses. The shortcuts and the key filter are heap children, like the labels.
//
// At the right end of the bar a checkable "Analysis" button, and F2 anywhere in the window, show
// and hide the analysis view; the owner keeps the button in step with the view.

#include <QComboBox>
#include <QGroupBox>
#include <QList>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QWidget>
#include <initializer_list>

#include "numerics/chain_resonances.h"
#include "panel/spinslider.h"
#include "panel/step_spin_box.h"
#include "run/setup.h"
#include "run/setup_ranges.h"

namespace zv {

class Interface : public QWidget {
    Q_OBJECT

public:
    // The inputs' ranges and defaults, those of the set-up (run/setup_ranges.h).
    static constexpr int MIN_SEGMENT_COUNT = setup_ranges::SEGMENT_COUNT.min;
    static constexpr int MAX_SEGMENT_COUNT = setup_ranges::SEGMENT_COUNT.max;
    static constexpr int DEFAULT_SEGMENT_COUNT = setup_ranges::SEGMENT_COUNT.defaultValue;
    static constexpr float MIN_SEGMENT_LENGTH = setup_ranges::SEGMENT_LENGTH.min;
    static constexpr float MAX_SEGMENT_LENGTH = setup_ranges::SEGMENT_LENGTH.max;
    static constexpr float DEFAULT_SEGMENT_LENGTH = setup_ranges::SEGMENT_LENGTH.defaultValue;
    static constexpr float MIN_NODE_MASS = setup_ranges::NODE_MASS.min;
    static constexpr float MAX_NODE_MASS = setup_ranges::NODE_MASS.max;
    static constexpr float DEFAULT_NODE_MASS = setup_ranges::NODE_MASS.defaultValue;
    static constexpr float MIN_NODE_RADIUS = setup_ranges::NODE_RADIUS.min;
    static constexpr float MAX_NODE_RADIUS = setup_ranges::NODE_RADIUS.max;
    static constexpr float DEFAULT_NODE_RADIUS = setup_ranges::NODE_RADIUS.defaultValue;
    static constexpr int MAX_RESONANCE_SUPPORT = chain_resonances::MAX_SEGMENT_COUNT;
    static constexpr float MIN_ANG_FREQUENCY = setup_ranges::ANG_FREQUENCY.min;
    static constexpr float MAX_ANG_FREQUENCY = setup_ranges::ANG_FREQUENCY.max;
    static constexpr float DEFAULT_ANG_FREQUENCY = setup_ranges::ANG_FREQUENCY.defaultValue;
    static constexpr float MIN_AMPLITUDE = setup_ranges::AMPLITUDE.min;
    static constexpr float MAX_AMPLITUDE = setup_ranges::AMPLITUDE.max;
    static constexpr float DEFAULT_AMPLITUDE = setup_ranges::AMPLITUDE.defaultValue;
    static constexpr float MIN_VISCOSITY = setup_ranges::VISCOSITY.min;
    static constexpr float MAX_VISCOSITY = setup_ranges::VISCOSITY.max;
    static constexpr float DEFAULT_VISCOSITY = setup_ranges::VISCOSITY.defaultValue;
    static constexpr float MIN_DENSITY = setup_ranges::DENSITY.min;
    static constexpr float MAX_DENSITY = setup_ranges::DENSITY.max;
    static constexpr float DEFAULT_DENSITY = setup_ranges::DENSITY.defaultValue;
    static constexpr int MIN_STEP_EXP = setup_ranges::STEP_EXP.min;
    static constexpr int MAX_STEP_EXP = setup_ranges::STEP_EXP.max;
    static constexpr int DEFAULT_STEP_EXP = setup_ranges::STEP_EXP.defaultValue;

    // Builds both under parent and applies the defaults. Whatever that emits is lost: nobody
    // has connected yet.
    explicit Interface(QWidget* parent);

    void setDefault();
    // Sends every current value once, through the eleven value signals in declaration order.
    void broadcast();

    // Shows every value of `setup` in its input, as if typed in, so that each change goes out
    // through its value signal: the segment count first, the preset box on "Custom". Its
    // deflections are not the panel's. Ignored while the inputs are locked by a run.
    void showSetup(const Setup& setup);

    QWidget buttonWidget;  // parented to the panel's parent; the owner sets its geometry

    // The panel's last tab stop, after which the owner chains widgets of its own.
    QWidget* lastTabStop();

signals:
    void start();
    void stop();
    void pause();
    void segmentCountChanged(int);
    void segmentLengthChanged(float);
    void nodeMassChanged(float);
    void nodeRadiusChanged(float);
    void angFrequencyChanged(float);
    void amplitudeChanged(float);
    void viscosityChanged(float);
    void densityChanged(float);
    // Receivers compare the text, the English key whatever the combo box shows: "Euler" or
    // "RK4", "Float" or "Double".
    void integratorChanged(QString const&);
    void precisionChanged(QString const&);
    void stepChanged(int);
    // The "Analysis" button was checked or unchecked, by a click or F2.
    void analysisToggled(bool shown);

public slots:
    // Checks or unchecks the "Analysis" button, as when the view was shown or closed elsewhere;
    // emits analysisToggled only if that changes the button.
    void setAnalysisChecked(bool shown);
    // The active run has frozen and nothing in it can move any more: Start and Pause are
    // disabled, Stop alone stays, and the keyboard focus on either moves to Stop. Does nothing
    // while no run is active.
    void runFrozen();
    // Sets the driver's angular frequency as if typed in, the preset box on "Custom"; ignored
    // while the inputs are locked by a run.
    void setAngFrequency(double omega);

private slots:
    void startButtonClicked();
    void stopButtonClicked();
    void pauseButtonClicked();
    void segmentCountSpinBoxValueChanged(int value);
    void segmentLengthSpinSliderValueChanged(double value);
    void nodeMassSpinSliderValueChanged(double value);
    void nodeRadiusSpinSliderValueChanged(double value);
    void angFrequencyComboBoxCurrentIndexChanged(int value);
    void angFrequencySpinSliderValueChanged(double value);
    void amplitudeSpinSliderValueChanged(double value);
    void viscositySpinSliderValueChanged(double value);
    void densitySpinSliderValueChanged(double value);
    void integratorComboBoxCurrentIndexChanged(int index);
    void precisionComboBoxCurrentIndexChanged(int index);
    void stepSpinBoxValueChanged(int value);

private:
    // The constructor's steps, in its order. The inputs are connected before any range or
    // default is applied, so that their slots see those changes.
    void connectControls();
    void buildButtonBar();
    void buildPendulumGroup();
    void buildDriverGroup();
    void buildFluidGroup();
    void buildIntegratorGroup();
    // Tooltips, accessible names and descriptions.
    void describeControls();
    // The window-wide keys and the filter that leaves Space to them.
    void addKeys();
    void chainTabStops();

    void setParametersEnabled(bool enabled);
    // Space: one click on Start or Pause, whichever is enabled.
    void pressStartOrPause();
    // If keyboard focus is in one of the widgets about to be disabled, hands it to heir, the
    // button the next Space presses, instead of letting it drift along the chain or vanish.
    void keepFocusOnBar(std::initializer_list<const QWidget*> locked, QPushButton& heir);

    QPushButton startButton;
    QPushButton stopButton;
    QPushButton pauseButton;
    QPushButton analysisButton;  // checkable, at the right end of the bar
    QGroupBox pendulumGroupBox;
    QSpinBox segmentCountSpinBox;
    SpinSlider segmentLengthSpinSlider;
    SpinSlider nodeMassSpinSlider;
    SpinSlider nodeRadiusSpinSlider;
    QGroupBox driverGroupBox;
    QComboBox angFrequencyComboBox;  // "Custom", then Resonance k at index k
    SpinSlider angFrequencySpinSlider;
    SpinSlider amplitudeSpinSlider;
    QGroupBox fluidGroupBox;
    SpinSlider viscositySpinSlider;
    SpinSlider densitySpinSlider;
    QGroupBox integratorGroupBox;
    QComboBox integratorComboBox;
    QComboBox precisionComboBox;
    StepSpinBox stepSpinBox;  // exponent k of the step 2^-k
};

}  // namespace zv
