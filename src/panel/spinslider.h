#pragma once
// A horizontal slider and a two-decimal spin box that follow each other and report one value.
//
// A layout, not a widget: added to a widget's layout, its two controls become that widget's Qt
// children. It holds them by value, so it goes before the widget that hosts them.
//
// The slider stays on 0..99 whatever the value's range: position p is p / 99 of the way from
// the spin box's minimum to its maximum.
//
// The keyboard reaches the pair through its spin box, whose arrows step as far as the slider does:
// the slider takes focus only when clicked, so a tab chain stops once per pair.

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QSlider>
#include <QString>

namespace zv {

class SpinSlider : public QHBoxLayout {
    Q_OBJECT

public:
    SpinSlider();

    // Emits the current value once, or twice (the clamped value) if the new range clamps it.
    void setRange(double minimum, double maximum);
    // The spin box rounds to two decimals and clamps; emits only if that changes the value.
    void setValue(double value);
    double value() const { return spinBox.value(); }
    // Acts on the two controls only; deliberately hides QLayout::setEnabled.
    void setEnabled(bool enabled);
    // Both controls carry the same name and description, those of the quantity they set.
    void setToolTip(const QString& text);
    void setAccessibleName(const QString& name);
    void setAccessibleDescription(const QString& description);
    // The pair's one stop in a tab chain.
    QWidget* tabStop() { return &spinBox; }

signals:
    // A slider move carries the interpolated value, unrounded; anything else the spin box's value.
    void valueChanged(double value);

private slots:
    void sliderChanged(int value);
    void spinBoxChanged(double value);

private:
    // One arrow press on the spin box moves as far as one slider step.
    void updateSpinBoxStep();

    QSlider slider;
    QDoubleSpinBox spinBox;
    bool updating;  // set while one control is moved to match the other, to swallow its echo
};

}  // namespace zv
