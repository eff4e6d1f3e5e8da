#include "run/setup_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace zv {

namespace {

// The fields in the order they are written, named as the panel labels its inputs.
enum Field {
    SEGMENT_COUNT,
    SEGMENT_LENGTH,
    NODE_MASS,
    NODE_RADIUS,
    ANG_FREQUENCY,
    AMPLITUDE,
    VISCOSITY,
    DENSITY,
    INTEGRATOR,
    PRECISION,
    STEP,
    DEFLECTIONS,
    FIELD_COUNT
};

constexpr std::array<const char*, FIELD_COUNT> NAMES{
    "Segment count",     "Segment length", "Node mass", "Node radius",
    "Angular frequency", "Amplitude",      "Viscosity", "Density",
    "Integrator",        "Precision",      "Step",      "Deflections"};

const QString HEADER_START = QStringLiteral("Chain Pendulum set-up, version ");
const QString VISCOSITY_UNIT = QStringLiteral("Pa\u00b7s");
const QString DENSITY_UNIT = QStringLiteral("kg/m\u00b3");

// A value as the messages quote it: long pastes are cut.
QString quoted(const QString& value) {
    constexpr qsizetype LONGEST = 40;
    return value.size() <= LONGEST ? value : value.left(LONGEST) + QStringLiteral("\u2026");
}

// The shortest C-locale text that reads back to the same float.
QString number(float value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

QString fieldName(Field f) {
    return QString::fromLatin1(NAMES[static_cast<std::size_t>(f)]);
}

// Where parsing stands: the first error ends it.
class Parser {
public:
    std::array<QString, FIELD_COUNT> values;
    std::array<int, FIELD_COUNT> lines{};  // 0: not given
    QString error;

    bool failed() const { return !error.isEmpty(); }

    void fail(const QString& message) {
        if (error.isEmpty()) {
            error = message;
        }
    }

    // A number, optionally followed by its unit: the number's text, or empty after a failure.
    QString numberText(Field f, const QString& value, const QString& unit) {
        const qsizetype space = value.indexOf(QLatin1Char(' '));
        const QString digits = space < 0 ? value : value.left(space);
        const QString given = space < 0 ? QString() : value.mid(space + 1).simplified();
        if (digits.isEmpty()) {
            //: %1 is a field name of the set-up text, which stays English: the text holds it so.
            fail(QCoreApplication::translate("zv::SetupText", "\u201c%1\u201d has no value.")
                     .arg(fieldName(f)));
            return {};
        }
        if (!given.isEmpty() && given != unit) {
            if (unit.isEmpty()) {
                //: %1 is a field name of the set-up text, which stays English; %2 what the text
                //: gives after the number.
                fail(QCoreApplication::translate(
                         "zv::SetupText",
                         "\u201c%1\u201d takes no unit; the text gives \u201c%2\u201d.")
                         .arg(fieldName(f), quoted(given)));
            } else {
                //: %1 is a field name of the set-up text, which stays English; %2 its unit
                //: symbol (m, kg, rad/s, Pa·s, kg/m³, s); %3 what the text gives after the number.
                fail(QCoreApplication::translate(
                         "zv::SetupText", "\u201c%1\u201d is in %2; the text gives \u201c%3\u201d.")
                         .arg(fieldName(f), unit, quoted(given)));
            }
            return {};
        }
        return digits;
    }

    // A float in range[min, max], or nothing after a failure.
    std::optional<float> real(Field f, const QString& value, const QString& unit,
                              InputRange<float> range) {
        const QString digits = numberText(f, value, unit);
        if (digits.isEmpty()) {
            return std::nullopt;
        }
        const std::optional<float> v = parseReal(digits);
        QString rangeText;
        if (unit.isEmpty()) {
            //: %1 is a field name of the set-up text, which stays English; %2 to %4 are numbers.
            rangeText =
                QCoreApplication::translate(
                    "zv::SetupText", "\u201c%1\u201d must be from %2 to %3; the text gives %4.")
                    .arg(fieldName(f), number(range.min), number(range.max), quoted(digits));
        } else {
            //: %1 is a field name of the set-up text, which stays English; %2, %3 and %5 are
            //: numbers, %4 the unit symbol (m, kg, rad/s, Pa·s, kg/m³).
            rangeText =
                QCoreApplication::translate(
                    "zv::SetupText", "\u201c%1\u201d must be from %2 to %3 %4; the text gives %5.")
                    .arg(fieldName(f), number(range.min), number(range.max), unit, quoted(digits));
        }
        if (!v) {
            fail(outOfFloat(digits) ? rangeText : notANumber(f, digits));
            return std::nullopt;
        }
        if (!std::isfinite(*v)) {
            //: %1 is a field name of the set-up text, which stays English.
            fail(QCoreApplication::translate(
                     "zv::SetupText",
                     "\u201c%1\u201d must be a finite number; the text gives \u201c%2\u201d.")
                     .arg(fieldName(f), quoted(digits)));
            return std::nullopt;
        }
        if (!range.contains(*v)) {
            fail(rangeText);
            return std::nullopt;
        }
        return v;
    }

    std::optional<int> segmentCount(const QString& value) {
        const QString digits = numberText(SEGMENT_COUNT, value, {});
        if (digits.isEmpty()) {
            return std::nullopt;
        }
        const InputRange<int> range = setup_ranges::SEGMENT_COUNT;
        const std::optional<int> v = parseInt(digits);
        if (!v || !range.contains(*v)) {
            //: %1 is a field name of the set-up text, which stays English.
            fail(QCoreApplication::translate(
                     "zv::SetupText",
                     "\u201c%1\u201d must be a whole number from %2 to %3; the text gives "
                     "\u201c%4\u201d.")
                     .arg(fieldName(SEGMENT_COUNT))
                     .arg(range.min)
                     .arg(range.max)
                     .arg(quoted(digits)));
            return std::nullopt;
        }
        return v;
    }

    // "2^-k" with k in the step's range, its unit s optional.
    std::optional<int> stepExp(const QString& value) {
        const QString text = numberText(STEP, value, QStringLiteral("s"));
        if (text.isEmpty()) {
            return std::nullopt;
        }
        const InputRange<int> range = setup_ranges::STEP_EXP;
        const QString prefix = QStringLiteral("2^-");
        const std::optional<int> k =
            text.startsWith(prefix) ? parseInt(text.mid(prefix.size())) : std::nullopt;
        if (!k || !range.contains(*k)) {
            //: %1 is a field name of the set-up text, which stays English; "2^-k s" is how the
            //: text writes a step, k a whole number, s seconds.
            fail(QCoreApplication::translate(
                     "zv::SetupText",
                     "\u201c%1\u201d must be 2^-k s with k a whole number from %2 to %3; the text "
                     "gives \u201c%4\u201d.")
                     .arg(fieldName(STEP))
                     .arg(range.min)
                     .arg(range.max)
                     .arg(quoted(text)));
            return std::nullopt;
        }
        return k;
    }

    // One of two choices, in any case: 0 for the first, 1 for the second.
    std::optional<int> choice(Field f, const QString& value, const char* first,
                              const char* second) {
        if (value.compare(QLatin1String(first), Qt::CaseInsensitive) == 0) {
            return 0;
        }
        if (value.compare(QLatin1String(second), Qt::CaseInsensitive) == 0) {
            return 1;
        }
        //: %1 is a field name of the set-up text, %2 and %3 the two values it accepts (Euler or
        //: RK4, Float or Double): all stay English, as the text holds them.
        fail(QCoreApplication::translate(
                 "zv::SetupText", "\u201c%1\u201d must be %2 or %3; the text gives \u201c%4\u201d.")
                 .arg(fieldName(f), QLatin1String(first), QLatin1String(second), quoted(value)));
        return std::nullopt;
    }

    // n deflections, anchor excluded, each within the bound; the anchor's 0 put first.
    std::optional<std::vector<float>> deflections(const QString& value, int n) {
        const QStringList items = value.split(QLatin1Char(','));
        if (items.size() != n) {
            //: %1 is a field name of the set-up text, which stays English.
            fail(QCoreApplication::translate(
                     "zv::SetupText",
                     "\u201c%1\u201d must give as many values as there are segments, %2, from "
                     "the top node down (the anchor's is always 0); the text gives %3.")
                     .arg(fieldName(DEFLECTIONS))
                     .arg(n)
                     .arg(items.size()));
            return std::nullopt;
        }
        const float bound = SetupText::deflectionBound(n);
        std::vector<float> out(static_cast<std::size_t>(n) + 1, 0.0f);
        for (int i = 1; i <= n; ++i) {
            const QString item = items[i - 1].simplified();
            const qsizetype space = item.indexOf(QLatin1Char(' '));
            const QString digits = space < 0 ? item : item.left(space);
            const QString given = space < 0 ? QString() : item.mid(space + 1);
            if (!given.isEmpty() && given != QLatin1String("m")) {
                //: m is the unit symbol metre, as the text writes it.
                fail(QCoreApplication::translate(
                         "zv::SetupText",
                         "Deflections are in m; the text gives \u201c%1\u201d for node %2.")
                         .arg(quoted(given), QString::number(i)));
                return std::nullopt;
            }
            const std::optional<float> v = parseReal(digits);
            if (v && !std::isfinite(*v)) {
                fail(QCoreApplication::translate(
                         "zv::SetupText",
                         "The deflection of node %1 must be a finite number; the text gives "
                         "\u201c%2\u201d.")
                         .arg(i)
                         .arg(quoted(digits)));
                return std::nullopt;
            }
            if (!v && !outOfFloat(digits)) {
                fail(QCoreApplication::translate(
                         "zv::SetupText",
                         "The deflection of node %1 must be a number; the text gives "
                         "\u201c%2\u201d.")
                         .arg(i)
                         .arg(quoted(digits)));
                return std::nullopt;
            }
            if (!v || !(std::fabs(*v) <= bound)) {
                fail(QCoreApplication::translate(
                         "zv::SetupText",
                         "The deflection of node %1 must be from %2 to %3 m (the segment count "
                         "times the longest segment length to either side); the text gives %4.")
                         .arg(i)
                         .arg(number(-bound), number(bound), quoted(digits)));
                return std::nullopt;
            }
            out[static_cast<std::size_t>(i)] = *v;
        }
        return out;
    }

private:
    static QString notANumber(Field f, const QString& digits) {
        //: %1 is a field name of the set-up text, which stays English.
        return QCoreApplication::translate(
                   "zv::SetupText",
                   "\u201c%1\u201d must be a number; the text gives \u201c%2\u201d.")
            .arg(fieldName(f), quoted(digits));
    }

    // The whole text as one float; nothing unless it all reads as one and fits in a float.
    static std::optional<float> parseReal(const QString& digits) {
        const QByteArray bytes = digits.toLatin1();
        if (bytes.isEmpty() || bytes.size() != digits.size()) {
            return std::nullopt;
        }
        float v = 0;
        const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constEnd(), v);
        if (ec != std::errc() || end != bytes.constEnd()) {
            return std::nullopt;
        }
        return v;
    }

    // A well-formed number beyond float's range, too large or too small.
    static bool outOfFloat(const QString& digits) {
        const QByteArray bytes = digits.toLatin1();
        float v = 0;
        const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constEnd(), v);
        return ec == std::errc::result_out_of_range && end == bytes.constEnd();
    }

    static std::optional<int> parseInt(const QString& digits) {
        const QByteArray bytes = digits.toLatin1();
        if (bytes.isEmpty() || bytes.size() != digits.size()) {
            return std::nullopt;
        }
        int v = 0;
        const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constEnd(), v);
        if (ec != std::errc() || end != bytes.constEnd()) {
            return std::nullopt;
        }
        return v;
    }
};

SetupText::Reading failure(const QString& message) {
    SetupText::Reading r;
    r.error = message;
    return r;
}

QString tooLong() {
    return QCoreApplication::translate(
               "zv::SetupText", "The text is longer than any set-up can be (at most %1 bytes).")
        .arg(SetupText::MAX_BYTES);
}

// Why the decoded text cannot be a set-up's, or empty: a NUL or another control character.
QString notText(const QString& text) {
    int line = 1;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            ++line;
        } else if (c == QLatin1Char('\t') || c == QLatin1Char('\r')) {
            continue;
        } else if (c.unicode() == 0) {
            return QCoreApplication::translate(
                       "zv::SetupText",
                       "The text holds a NUL character on line %1: it is binary data, not a "
                       "set-up.")
                .arg(line);
        } else if (c.category() == QChar::Other_Control) {
            //: %1 is the character's code in hexadecimal, %2 a line number.
            return QCoreApplication::translate(
                       "zv::SetupText",
                       "The text holds the control character U+%1 on line %2, which no set-up "
                       "holds.")
                .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                .arg(line);
        }
    }
    return {};
}

SetupText::Reading parse(const QString& text) {
    const QString header = HEADER_START + QString::number(SetupText::VERSION);
    const QStringList lines = text.split(QLatin1Char('\n'));
    Parser p;
    bool headerSeen = false;
    for (qsizetype k = 0; k < lines.size() && !p.failed(); ++k) {
        const QString line = lines[k].trimmed();
        const int number = static_cast<int>(k) + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (!headerSeen) {
            static const QRegularExpression versioned(
                QStringLiteral("^chain pendulum set-up, version (\\S+)$"),
                QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch m = versioned.match(line.simplified());
            if (!m.hasMatch()) {
                //: %1 is the first line of every set-up text, "Chain Pendulum set-up, version 1",
                //: which stays English: the program reads it.
                return failure(QCoreApplication::translate(
                                   "zv::SetupText",
                                   "This text is not a Chain Pendulum set-up: its first line "
                                   "should read \u201c%1\u201d.")
                                   .arg(header));
            }
            if (m.captured(1) != QString::number(SetupText::VERSION)) {
                //: %1 is the version the text's first line gives, %2 the one this program reads.
                return failure(
                    QCoreApplication::translate(
                        "zv::SetupText",
                        "This set-up is of format version \u201c%1\u201d, which this "
                        "program cannot read; it reads version %2.")
                        .arg(quoted(m.captured(1)), QString::number(SetupText::VERSION)));
            }
            headerSeen = true;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            //: %1 is a line number, %2 the line. "name = value" shows the form of a set-up line.
            p.fail(QCoreApplication::translate(
                       "zv::SetupText",
                       "Line %1 is not of the form \u201cname = value\u201d: \u201c%2\u201d.")
                       .arg(number)
                       .arg(quoted(line)));
            break;
        }
        const QString name = line.left(equals).simplified();
        int field = 0;
        while (field < FIELD_COUNT &&
               name.compare(QLatin1String(NAMES[static_cast<std::size_t>(field)]),
                            Qt::CaseInsensitive) != 0) {
            ++field;
        }
        if (field == FIELD_COUNT) {
            //: %1 is a line number, %2 the name the line gives.
            p.fail(QCoreApplication::translate(
                       "zv::SetupText", "Line %1 names no input of a set-up: \u201c%2\u201d.")
                       .arg(number)
                       .arg(quoted(name)));
        } else if (p.lines[static_cast<std::size_t>(field)] != 0) {
            //: %1 and %3 are line numbers, %2 a field name of the set-up text, which stays English.
            p.fail(QCoreApplication::translate(
                       "zv::SetupText",
                       "Line %1 gives \u201c%2\u201d a second time; it was given on line %3.")
                       .arg(number)
                       .arg(fieldName(static_cast<Field>(field)))
                       .arg(p.lines[static_cast<std::size_t>(field)]));
        } else {
            p.lines[static_cast<std::size_t>(field)] = number;
            p.values[static_cast<std::size_t>(field)] = line.mid(equals + 1).simplified();
        }
    }
    if (p.failed()) {
        return failure(p.error);
    }
    if (!headerSeen) {
        //: %1 is the first line of every set-up text, "Chain Pendulum set-up, version 1", which
        //: stays English: the program reads it.
        return failure(QCoreApplication::translate(
                           "zv::SetupText",
                           "This text is not a Chain Pendulum set-up: its first line should read "
                           "\u201c%1\u201d.")
                           .arg(header));
    }
    for (int f = 0; f < FIELD_COUNT; ++f) {
        if (p.lines[static_cast<std::size_t>(f)] == 0) {
            //: %1 is a field name of the set-up text, which stays English.
            return failure(QCoreApplication::translate("zv::SetupText",
                                                       "The set-up has no \u201c%1\u201d line.")
                               .arg(fieldName(static_cast<Field>(f))));
        }
    }

    const auto& v = p.values;
    Setup s;
    const std::optional<int> n = p.segmentCount(v[SEGMENT_COUNT]);
    const auto length = p.real(SEGMENT_LENGTH, v[SEGMENT_LENGTH], QStringLiteral("m"),
                               setup_ranges::SEGMENT_LENGTH);
    const auto mass =
        p.real(NODE_MASS, v[NODE_MASS], QStringLiteral("kg"), setup_ranges::NODE_MASS);
    const auto radius =
        p.real(NODE_RADIUS, v[NODE_RADIUS], QStringLiteral("m"), setup_ranges::NODE_RADIUS);
    const auto omega = p.real(ANG_FREQUENCY, v[ANG_FREQUENCY], QStringLiteral("rad/s"),
                              setup_ranges::ANG_FREQUENCY);
    const auto amplitude =
        p.real(AMPLITUDE, v[AMPLITUDE], QStringLiteral("m"), setup_ranges::AMPLITUDE);
    const auto viscosity = p.real(VISCOSITY, v[VISCOSITY], VISCOSITY_UNIT, setup_ranges::VISCOSITY);
    const auto density = p.real(DENSITY, v[DENSITY], DENSITY_UNIT, setup_ranges::DENSITY);
    const auto method = p.choice(INTEGRATOR, v[INTEGRATOR], "Euler", "RK4");
    const auto precision = p.choice(PRECISION, v[PRECISION], "Float", "Double");
    const auto k = p.stepExp(v[STEP]);
    if (p.failed()) {
        return failure(p.error);
    }
    const auto shape = p.deflections(v[DEFLECTIONS], *n);
    if (p.failed()) {
        return failure(p.error);
    }
    s.segmentCount = *n;
    s.segmentLength = *length;
    s.nodeMass = *mass;
    s.nodeRadius = *radius;
    s.angFrequency = *omega;
    s.amplitude = *amplitude;
    s.viscosity = *viscosity;
    s.density = *density;
    s.method = *method == 0 ? Method::Euler : Method::RK4;
    s.precision = *precision == 0 ? Precision::Float : Precision::Double;
    s.stepExp = *k;
    s.deflections = *shape;
    SetupText::Reading r;
    r.setup = s;
    return r;
}

}  // namespace

float SetupText::deflectionBound(int segmentCount) {
    return static_cast<float>(segmentCount) * setup_ranges::SEGMENT_LENGTH.max;
}

QString SetupText::write(const Setup& s) {
    const auto line = [](Field f, const QString& value) {
        return fieldName(f) + QStringLiteral(" = ") + value + QLatin1Char('\n');
    };
    const auto real = [&](Field f, float value, const QString& unit) {
        return line(f, number(value) + QLatin1Char(' ') + unit);
    };
    QStringList shape;
    for (std::size_t i = 1; i < s.deflections.size(); ++i) {
        shape << number(s.deflections[i]);
    }
    return HEADER_START + QString::number(VERSION) + QLatin1Char('\n') +
           line(SEGMENT_COUNT, QString::number(s.segmentCount)) +
           real(SEGMENT_LENGTH, s.segmentLength, QStringLiteral("m")) +
           real(NODE_MASS, s.nodeMass, QStringLiteral("kg")) +
           real(NODE_RADIUS, s.nodeRadius, QStringLiteral("m")) +
           real(ANG_FREQUENCY, s.angFrequency, QStringLiteral("rad/s")) +
           real(AMPLITUDE, s.amplitude, QStringLiteral("m")) +
           real(VISCOSITY, s.viscosity, VISCOSITY_UNIT) + real(DENSITY, s.density, DENSITY_UNIT) +
           line(INTEGRATOR,
                s.method == Method::RK4 ? QStringLiteral("RK4") : QStringLiteral("Euler")) +
           line(PRECISION, s.precision == Precision::Double ? QStringLiteral("Double")
                                                            : QStringLiteral("Float")) +
           line(STEP, QStringLiteral("2^-%1 s").arg(s.stepExp)) +
           line(DEFLECTIONS, shape.join(QStringLiteral(", ")) + QStringLiteral(" m"));
}

SetupText::Reading SetupText::read(const QByteArray& utf8) {
    if (utf8.size() > MAX_BYTES) {
        return failure(tooLong());
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        return failure(QCoreApplication::translate(
            "zv::SetupText", "The text is not valid UTF-8, so it is not a set-up."));
    }
    const QString why = notText(text);
    if (!why.isEmpty()) {
        return failure(why);
    }
    return parse(text);
}

SetupText::Reading SetupText::read(const QString& text) {
    // A UTF-16 unit is at least one byte in UTF-8: a longer text is too long in bytes too.
    if (text.size() > MAX_BYTES) {
        return failure(tooLong());
    }
    return read(text.toUtf8());
}

}  // namespace zv
