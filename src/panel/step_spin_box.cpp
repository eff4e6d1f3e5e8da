#include "panel/step_spin_box.h"

#include <QLocale>
#include <algorithm>

namespace zv {

namespace {

bool allDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Digits in the locale's own digits, as the box shows them (Arabic ones in Egypt), or in 0 to
// 9; -1 if neither.
int numberOf(const QString& digits, const QLocale& locale) {
    bool ok = false;
    int k = locale.toInt(digits, &ok);
    if (!ok) {
        k = digits.toInt(&ok);
    }
    return ok ? k : -1;
}

}  // namespace

StepSpinBox::StepSpinBox(QWidget* parent) : QSpinBox(parent) {
    setPrefix("2^-");
}

QValidator::State StepSpinBox::validate(QString& text, int& /*pos*/) const {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        return QValidator::Intermediate;
    }
    QString digits;
    if (digitsOf(typed, digits)) {
        const QValidator::State state = stateOf(digits);
        // "2" may be the start of "2^-": not yet a k out of range.
        if (state == QValidator::Invalid && prefix().startsWith(typed)) {
            return QValidator::Intermediate;
        }
        return state;
    }
    return prefix().startsWith(typed) ? QValidator::Intermediate : QValidator::Invalid;
}

int StepSpinBox::valueFromText(const QString& text) const {
    QString digits;
    return digitsOf(text.trimmed(), digits) ? numberOf(digits, locale()) : value();
}

bool StepSpinBox::digitsOf(const QString& text, QString& digits) const {
    if (text.startsWith(prefix())) {
        digits = text.mid(prefix().size());
    } else if (text.startsWith('-')) {
        digits = text.mid(1);
    } else {
        digits = text;
    }
    return allDigits(digits);
}

QValidator::State StepSpinBox::stateOf(const QString& digits) const {
    if (digits.isEmpty()) {
        return QValidator::Intermediate;
    }
    if (digits.size() > 2) {
        return QValidator::Invalid;
    }
    const int k = numberOf(digits, locale());
    if (k >= minimum() && k <= maximum()) {
        return QValidator::Acceptable;
    }
    // Too small as yet, but one more digit may bring it into range, as "1" becomes "12".
    return k > 0 && k < minimum() && k * 10 <= maximum() ? QValidator::Intermediate
                                                         : QValidator::Invalid;
}

}  // namespace zv
