/*
 * Keeps a slider and a spin box in step and sends their changes out as one signal. A change to
 * either control enters its slot, which moves the other control under the shared updating flag and
 * then emits valueChanged once. setValue and setRange go through the spin box, so they take the
 * same path.
 */
#include "panel/spinslider.h"

namespace zv {

SpinSlider::SpinSlider() : slider(Qt::Horizontal), spinBox(), updating(false) {
    slider.setTickPosition(QSlider::TicksBelow);
    slider.setFocusPolicy(Qt::ClickFocus);
    updateSpinBoxStep();
    addWidget(&slider);
    addWidget(&spinBox);
    connect(&slider, &QSlider::valueChanged, this, &SpinSlider::sliderChanged);
    connect(&spinBox, &QDoubleSpinBox::valueChanged, this, &SpinSlider::spinBoxChanged);
}

void SpinSlider::setRange(double minimum, double maximum) {
    // A clamped value already ran spinBoxChanged through the spin box's own signal.
    spinBox.setRange(minimum, maximum);
    // The slider position depends on the range even when the value stays.
    spinBoxChanged(spinBox.value());
    // Has to follow setRange, since the step is computed from the new limits.
    updateSpinBoxStep();
}

void SpinSlider::setValue(double value) {
    spinBox.setValue(value);
}

void SpinSlider::setEnabled(bool enabled) {
    slider.setEnabled(enabled);
    spinBox.setEnabled(enabled);
}

void SpinSlider::setToolTip(const QString& text) {
    slider.setToolTip(text);
    spinBox.setToolTip(text);
}

void SpinSlider::setAccessibleName(const QString& name) {
    slider.setAccessibleName(name);
    spinBox.setAccessibleName(name);
}

void SpinSlider::setAccessibleDescription(const QString& description) {
    slider.setAccessibleDescription(description);
    spinBox.setAccessibleDescription(description);
}

void SpinSlider::sliderChanged(int value) {
    if (updating) {
        return;
    }
    const double t = static_cast<double>(value) / 99.0;
    // Exactly the minimum at t = 0 and exactly the maximum at t = 1.
    const double v = spinBox.maximum() * t + spinBox.minimum() * (1.0 - t);
    updating = true;
    // The spin box signals from inside this call; with updating set, spinBoxChanged returns at
    // once, so listeners get v and not a second, rounded value.
    spinBox.setValue(v);
    updating = false;
    emit valueChanged(v);
}

void SpinSlider::spinBoxChanged(double value) {
    if (updating) {
        return;
    }
    const double t = (value - spinBox.minimum()) / (spinBox.maximum() - spinBox.minimum());
    updating = true;
    const double position = slider.maximum() * t + slider.minimum() * (1.0 - t);
    // The cast drops the fraction: 5 in a range of 0 to 10 gives 49.5 and so position 49. The
    // guard keeps the spin box at 5 instead of pulling it back to 4.95.
    slider.setValue(static_cast<int>(position));
    updating = false;
    emit valueChanged(value);
}

void SpinSlider::updateSpinBoxStep() {
    // For a range of 0 to 9.9 and slider steps of 1 over 0 to 99, this gives 0.1.
    spinBox.setSingleStep((spinBox.maximum() - spinBox.minimum()) * slider.singleStep() /
                          (slider.maximum() - slider.minimum()));
}

}  // namespace zv
