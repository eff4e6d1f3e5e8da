/*
 * Turns error figures into short display strings. A number is printed once in scientific form,
 * then cut at its "e" into mantissa and exponent, and the exponent is rewritten in raised digits.
 * The one-line summary picks its sentence by the kind of truth and whether a sample exists, and
 * formats its figures the same way.
 */
#include "analysis_view/accuracy_text.h"

#include <QCoreApplication>
#include <cmath>

namespace zv {

namespace {

QString superscript(int exponent) {
    static const char16_t DIGITS[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = exponent < 0 ? QString(QChar(u'⁻')) : QString();
    // The sign is already written, so only digits 0 to 9 index the table; exponent 0 gives "⁰".
    const QString digits = QString::number(std::abs(exponent));
    for (const QChar digit : digits) {
        text += QChar(DIGITS[digit.unicode() - u'0']);
    }
    return text;
}

}  // namespace

QString AccuracyText::power(double value) {
    // NaN, infinities and zero must leave before the split: "inf" and "nan" hold no "e" to cut at,
    // and zero would read "0.0·10⁰".
    if (std::isnan(value)) {
        return QStringLiteral("–");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    // The mantissa as printed decides the exponent: 9.96e-8 reads 1.0·10⁻⁷, not 10·10⁻⁸.
    const QString scientific = QString::number(value, 'e', 1);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    // toInt drops the plus sign and padding zeros: 3.24e-7 prints as "3.2e-07", splits into "3.2"
    // and "-07", and gives "3.2·10⁻⁷".
    return scientific.left(e) + QStringLiteral("·10") + superscript(scientific.mid(e + 1).toInt());
}

QString AccuracyText::metres(double value) {
    return QCoreApplication::translate("zv::AccuracyText", "%1 m").arg(power(value));
}

QString AccuracyText::glance(const RunAccuracy::Snapshot& s) {
    switch (s.truth) {
        case RunAccuracy::Truth::None:
            return s.runs == 0
                       ? QCoreApplication::translate("zv::AccuracyText", "Error: no run yet")
                       : QCoreApplication::translate("zv::AccuracyText",
                                                     "Error: no exact motion for this chain");
        case RunAccuracy::Truth::Exact:
            if (!s.hasSample) {
                return QCoreApplication::translate("zv::AccuracyText",
                                                   "Error: waiting for the run");
            }
            // The second figure is a ratio, so it carries no unit.
            return QCoreApplication::translate("zv::AccuracyText",
                                               "Error %1 m, %2 of the largest deflection")
                .arg(power(s.latest.error), power(s.latest.relative));
        case RunAccuracy::Truth::Reference:
            if (!s.hasSample) {
                return QCoreApplication::translate("zv::AccuracyText",
                                                   "Error: the reference is on its way");
            }
            return QCoreApplication::translate(
                       "zv::AccuracyText",
                       "Error against the reference %1 m, %2 of the largest deflection")
                .arg(power(s.latest.error), power(s.latest.relative));
    }
    return {};
}

}  // namespace zv
