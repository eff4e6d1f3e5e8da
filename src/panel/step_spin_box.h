#pragma once
// The step's exponent k, shown as "2^-k". Typed text is read as a whole: over a selection that
// took the "2^-" along, "2^-12", "-12" and "12" all set k = 12, rather than the prefix being kept
// and the typed one read as digits. The digits may be the box's locale's own, as it shows them,
// or 0 to 9. GUI thread only.

#include <QSpinBox>

namespace zv {

class StepSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit StepSpinBox(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;

private:
    // The digits of k in text, with or without the prefix or a minus sign typed before them;
    // false if text is no such form.
    bool digitsOf(const QString& text, QString& digits) const;
    // Whether digits, all digits, make a k in range or could become one with more digits.
    QValidator::State stateOf(const QString& digits) const;
};

}  // namespace zv
