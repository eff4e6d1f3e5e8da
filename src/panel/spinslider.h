#pragma once
// A horizontal slider and a two-decimal spin box that follow each other and report one value.
//
// It is a layout, not a widget: the owner adds it to the layout of a widget, which makes both
// controls that widget's Qt children. The controls are held by value, so a SpinSlider must be
// destroyed before the widget that hosts them.
//
// The slider keeps its default range 0..99: position p stands for the fraction p / 99 of the
// spin box's range, whatever that range is.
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
