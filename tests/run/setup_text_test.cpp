/*
 * Checks that a set-up written as text reads back to the same bits, and that a text which is no
 * valid set-up is refused with a message saying why. Set-ups from extremeSetups and Fuzzer go
 * through SetupText::write and SetupText::read, and sameBits compares the two ends. Refusals are
 * provoked by foreign texts and by the default set-up's text spoiled through withLine, withValue
 * or direct edits of its bytes. The fuzzing test joins both halves: it feeds mutated valid texts
 * to the reader and holds whatever is accepted to the round trip again.
 */
#include "run/setup_text.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "../numerics/checks.h"

namespace {

using zv::Method;
using zv::Precision;

using zv::SetupText;
namespace ranges = zv::setup_ranges;

// Equal down to the bit of every float: -0 is not 0 here, unlike Setup's ==.
::testing::AssertionResult sameBits(const zv::Setup& a, const zv::Setup& b) {
    // The bit pattern is compared because float == calls 0 and -0 equal, and would call a NaN
    // unequal to itself.
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    const auto differs = [&](const char* what, float x, float y) {
        return ::testing::AssertionFailure() << what << ": " << x << " against " << y;
    };
    // Counts, enums and the step exponent have no second representation of a value, so plain != is
    // enough for them.
    if (a.segmentCount != b.segmentCount || a.method != b.method || a.precision != b.precision ||
        a.stepExp != b.stepExp) {
        return ::testing::AssertionFailure() << "count, method, precision or step differ";
    }
    const std::vector<std::pair<float, float>> pairs{{a.segmentLength, b.segmentLength},
                                                     {a.nodeMass, b.nodeMass},
                                                     {a.nodeRadius, b.nodeRadius},
                                                     {a.angFrequency, b.angFrequency},
                                                     {a.amplitude, b.amplitude},
                                                     {a.viscosity, b.viscosity},
                                                     {a.density, b.density}};
    for (const auto& [x, y] : pairs) {
        if (bits(x) != bits(y)) {
            return differs("input", x, y);
        }
    }
    // The sizes must agree before the loop below, which indexes both vectors with one counter.
    if (a.deflections.size() != b.deflections.size()) {
        return ::testing::AssertionFailure() << "deflection counts differ";
    }
    for (std::size_t i = 0; i < a.deflections.size(); ++i) {
        if (bits(a.deflections[i]) != bits(b.deflections[i])) {
            return differs("deflection", a.deflections[i], b.deflections[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

// A straight chain of n segments with only its bottom node moved aside. There is one deflection
// more than there are segments, the anchor first, so n = 7 gives eight values of which the last is
// `bottom`. n must be at least 1, or the last value would be the anchor's own.
zv::Setup shaped(int n, float bottom) {
    zv::Setup s;
    s.segmentCount = n;
    s.deflections.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    s.deflections.back() = bottom;
    return s;
}

// Every input at an end of its range, or at a value that decimal text rounds badly.
std::vector<zv::Setup> extremeSetups() {
    std::vector<zv::Setup> out;
    // The bottom deflection and the amplitude are -0, whose sign a writer that treats it as plain
    // zero would lose. Only a comparison of bits, as in sameBits, notices that.
    zv::Setup low = shaped(ranges::SEGMENT_COUNT.min, -0.0f);
    low.segmentLength = ranges::SEGMENT_LENGTH.min;
    low.nodeMass = ranges::NODE_MASS.min;
    low.nodeRadius = ranges::NODE_RADIUS.min;
    low.angFrequency = ranges::ANG_FREQUENCY.min;
    low.amplitude = -0.0f;
    low.viscosity = ranges::VISCOSITY.min;
    low.density = ranges::DENSITY.min;
    low.stepExp = ranges::STEP_EXP.min;
    out.push_back(low);

    zv::Setup high = shaped(ranges::SEGMENT_COUNT.max, 0.0f);
    high.segmentLength = ranges::SEGMENT_LENGTH.max;
    high.nodeMass = ranges::NODE_MASS.max;
    high.nodeRadius = ranges::NODE_RADIUS.max;
    high.angFrequency = ranges::ANG_FREQUENCY.max;
    high.amplitude = ranges::AMPLITUDE.max;
    high.viscosity = ranges::VISCOSITY.max;
    high.density = ranges::DENSITY.max;
    high.method = Method::RK4;
    high.precision = Precision::Double;
    high.stepExp = ranges::STEP_EXP.max;
    // The bound depends on the segment count alone, so it is taken after the count is set. For
    // three segments it is 24 m, as the messages in badTexts expect.
    const float bound = SetupText::deflectionBound(high.segmentCount);
    // Starts at 1 because the anchor's deflection must stay 0; isValid requires the same.
    for (std::size_t i = 1; i < high.deflections.size(); ++i) {
        // Both bounds, the smallest subnormal, and values with 9 significant digits.
        const float values[] = {bound,
                                -bound,
                                std::numeric_limits<float>::denorm_min(),
                                0.1f,
                                std::nextafter(0.3f, 1.0f),
                                -1.0f / 3.0f};
        // Six values are cycled and every seventh node keeps its value unscaled. As 6 and 7 share
        // no factor, each value turns up at full size within 42 nodes: +bound at node 42, -bound
        // at node 7, the subnormal at node 14. Elsewhere the factor 1e-3 gives further awkward
        // digits, though it rounds the subnormal to zero.
        high.deflections[i] = values[i % std::size(values)] * (i % 7 == 0 ? 1.0f : 1e-3f);
    }
    out.push_back(high);

    // Neighbours of round numbers show up a writer with too few digits. The float just below 8 is
    // about 7.9999995, which six significant digits would turn into 8 and so into another float.
    zv::Setup odd = shaped(7, std::nextafter(2.0f, 0.0f));
    odd.segmentLength = std::nextafter(ranges::SEGMENT_LENGTH.max, 0.0f);
    odd.nodeMass = 0.1f + 1e-7f;
    odd.nodeRadius = std::nextafter(0.25f, 1.0f);
    odd.angFrequency = std::sqrt(9.81f / 2.0f);
    // The smallest normal float, about 1.1754944e-38, makes the writer use an exponent.
    odd.amplitude = std::numeric_limits<float>::min();
    odd.viscosity = std::nextafter(ranges::VISCOSITY.max, 0.0f);
    odd.density = 1.2f;
    odd.method = Method::RK4;
    out.push_back(odd);
    return out;
}

// The reading of a text, which must succeed.
zv::Setup readOk(const QString& text) {
    // Failures here are reported with EXPECT and not ASSERT, since ASSERT returns without a value
    // and cannot stand in a function that returns a set-up. After a failed reading the caller gets
    // the default set-up and goes on.
    const SetupText::Reading r = SetupText::read(text);
    EXPECT_TRUE(r.ok()) << r.error.toStdString() << "\n" << text.toStdString();
    // A refusal must carry a message, or the failure above would print nothing of use.
    EXPECT_TRUE(r.ok() || !r.error.isEmpty());
    return r.setup.value_or(zv::Setup{});
}

TEST(SetupTextTest, EverySetupReadsBackBitForBit) {
    std::vector<zv::Setup> setups = extremeSetups();
    // The default set-up joins the extreme ones, as it is the base of the texts that badTexts
    // spoils.
    setups.insert(setups.begin(), zv::Setup{});
    for (const zv::Setup& s : setups) {
        const QString text = SetupText::write(s);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Chain Pendulum set-up, version 1\n")));
        EXPECT_TRUE(sameBits(readOk(text), s)) << text.toStdString();
        // As UTF-8 bytes from the clipboard too.
        const SetupText::Reading bytes = SetupText::read(text.toUtf8());
        // ASSERT, because the next line dereferences the optional, which is empty after a refusal.
        ASSERT_TRUE(bytes.ok()) << bytes.error.toStdString();
        EXPECT_TRUE(sameBits(*bytes.setup, s));
    }
}

// The text is the program's, never the locale's: a German locale, with its decimal comma, writes
// and reads the same text as C.
TEST(SetupTextTest, NumbersIgnoreTheLocale) {
    // The third extreme set-up is the one with the neighbouring floats. The literal texts expected
    // at the end of this test belong to its node radius and amplitude, so the order in
    // extremeSetups matters here.
    zv::Setup s = extremeSetups()[2];
    const QString inC = SetupText::write(s);
    // A default-constructed QLocale takes on the current default, which makes it the value to
    // restore.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // With a null pointer setlocale only asks for the current locale. The answer is copied into a
    // string because a later setlocale call may overwrite the buffer it points to.
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const QString inGerman = SetupText::write(s);
    // Read while the German locale is still in force, from the text written before it was set. A
    // reader that followed the locale would stumble over the decimal points here.
    const zv::Setup back = readOk(inC);
    std::setlocale(LC_ALL, cBefore.c_str());
    QLocale::setDefault(before);
    EXPECT_EQ(inGerman, inC);
    EXPECT_TRUE(sameBits(back, s));
    // The float after 0.25 is 2^-25 higher, about 0.2500000298, and eight significant digits are
    // enough to tell it from its neighbours.
    EXPECT_TRUE(inC.contains(QStringLiteral("Node radius = 0.25000003 m"))) << inC.toStdString();
    EXPECT_TRUE(inC.contains(QStringLiteral("Amplitude = 1.1754944e-38 m"))) << inC.toStdString();
}

// What a hand-edited text may look like: any order, any case, units left out, spaces, blank and
// comment lines, Windows line ends.
TEST(SetupTextTest, ReadsHandWrittenText) {
    const QString text = QStringLiteral(
        "\r\n"
        "# for Tuesday's lab\r\n"
        "  CHAIN PENDULUM SET-UP,   version 1\r\n"
        "deflections=0.5,  -0.25 m\r\n"
        "segment count = 2\r\n"
        "\tSegment length = 1.5\r\n"
        "Node   mass = 2 kg\r\n"
        "Node radius = 0.1 m\r\n"
        "# the second resonance\r\n"
        "Angular frequency = 4.2 rad/s\r\n"
        "Amplitude = 0.05\r\n"
        "Viscosity = 0.5 Pa\u00b7s\r\n"
        "Density = 1000 kg/m\u00b3\r\n"
        "integrator = rk4\r\n"
        "Precision = DOUBLE\r\n"
        "Step = 2^-12\r\n");
    zv::Setup expected;
    expected.segmentCount = 2;
    // The text lists only the nodes below the anchor, so "0.5, -0.25" becomes 0, 0.5, -0.25. Its
    // deflections stand before the segment count, so the reader cannot judge their number until it
    // has seen later lines.
    expected.deflections = {0.0f, 0.5f, -0.25f};
    expected.segmentLength = 1.5f;
    expected.nodeMass = 2.0f;
    expected.nodeRadius = 0.1f;
    expected.angFrequency = 4.2f;
    expected.amplitude = 0.05f;
    expected.viscosity = 0.5f;
    expected.density = 1000.0f;
    expected.method = Method::RK4;
    expected.precision = Precision::Double;
    expected.stepExp = 12;
    // Density 1000 is out of range: the text is rejected, naming it; in range it is read.
    const SetupText::Reading r = SetupText::read(text);
    // Everything but the density is acceptable, as the second reading below proves, so the refusal
    // can come from that one line only.
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains(QStringLiteral("\u201cDensity\u201d must be from 0 to 200")))
        << r.error.toStdString();
    QString fixed = text;
    // The pattern includes the unit so that it matches the density line and nothing else in the
    // text.
    fixed.replace(QStringLiteral("1000 kg"), QStringLiteral("100 kg"));
    expected.density = 100.0f;
    EXPECT_TRUE(sameBits(readOk(fixed), expected));
}

// Replaces the value of one line of the default set-up's text (the whole line from "name =").
QString withLine(const QString& name, const QString& replacement) {
    // The text ends in a line end, so the split gives an empty last piece, and joining the pieces
    // again restores that line end.
    QStringList lines = SetupText::write(zv::Setup{}).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // The " =" makes the whole name match, not just a beginning of it. A name that matches no
        // line leaves the text unchanged and therefore valid, and the test that expects a refusal
        // then fails.
        if (line.startsWith(name + QStringLiteral(" ="))) {
            // The line is replaced and not removed, so the lines after it keep their numbers. An
            // empty replacement leaves a blank line, which the reader skips, and the input counts
            // as missing.
            line = replacement;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString withValue(const QString& name, const QString& value) {
    return withLine(name, name + QStringLiteral(" = ") + value);
}

struct BadText {
    const char* what;
    // Bytes and not a QString, because a sequence that is invalid UTF-8 could not survive being
    // decoded first.
    QByteArray text;
    std::vector<QString> keys;  // each in the message
};

std::vector<BadText> badTexts() {
    const QString good = SetupText::write(zv::Setup{});
    QByteArray huge = good.toUtf8();
    // The padding is comment lines, which are legal, so that size is the only thing wrong with
    // this text.
    while (huge.size() <= SetupText::MAX_BYTES) {
        huge += "# padding padding padding padding padding padding padding padding\n";
    }
    QByteArray nul = good.toUtf8();
    // The first line takes 33 bytes with its line end, so offset 40 falls inside the second line,
    // which is the line the message must name.
    nul.insert(40, '\0');
    QByteArray badUtf8 = good.toUtf8();
    // 0xC3 opens a two-byte UTF-8 sequence and needs a byte from 0x80 to 0xBF after it; 0x28 is an
    // ordinary "(".
    badUtf8.insert(40, "\xc3\x28");
    QByteArray bell = good.toUtf8();
    // The index is found in the QString but used on the bytes. The two agree because the first
    // line is plain ASCII.
    bell.insert(good.indexOf(QLatin1Char('\n')) + 1, '\a');
    QString twice = good + QStringLiteral("Node mass = 2 kg\n");
    const auto u = [](const QString& s) { return s.toUtf8(); };
    const auto q = [](const char* s) { return QString::fromUtf8(s); };
    return {
        {"empty", "", {q("not a Chain Pendulum set-up"), q("version 1")}},
        {"prose", "Dear students,\nplease bring a pendulum.\n", {q("not a Chain Pendulum set-up")}},
        {"csv", "t (s),x0 (m),x1 (m)\n0,0,0.3\n", {q("not a Chain Pendulum set-up")}},
        {"other version",
         u(QString(good).replace(q("version 1"), q("version 2"))),
         {q("version \u201c2\u201d"), q("reads version 1")}},
        // What the text gives is quoted as it is, even where it looks like a placeholder.
        {"version like a placeholder",
         u(QString(good).replace(q("version 1"), q("version %2"))),
         {q("version \u201c%2\u201d"), q("reads version 1")}},
        {"count too high",
         u(withValue(q("Segment count"), q("300"))),
         {q("\u201cSegment count\u201d"), q("from 1 to 128"), q("300")}},
        {"count not whole",
         u(withValue(q("Segment count"), q("2.5"))),
         {q("\u201cSegment count\u201d"), q("whole number"), q("2.5")}},
        {"count beyond int",
         u(withValue(q("Segment count"), q("99999999999999999999"))),
         {q("\u201cSegment count\u201d"), q("from 1 to 128")}},
        {"length too long",
         u(withValue(q("Segment length"), q("9 m"))),
         {q("\u201cSegment length\u201d must be from 1 to 8 m"), q("gives 9.")}},
        {"mass zero",
         u(withValue(q("Node mass"), q("0 kg"))),
         {q("\u201cNode mass\u201d must be from 0.1 to 5 kg"), q("gives 0.")}},
        {"radius nan",
         u(withValue(q("Node radius"), q("nan m"))),
         {q("\u201cNode radius\u201d"), q("finite"), q("nan")}},
        {"amplitude infinite",
         u(withValue(q("Amplitude"), q("inf"))),
         {q("\u201cAmplitude\u201d"), q("finite")}},
        {"viscosity negative",
         u(withValue(q("Viscosity"), q("-1"))),
         {q("\u201cViscosity\u201d must be from 0 to 5 Pa\u00b7s"), q("-1")}},
        {"density beyond float",
         u(withValue(q("Density"), q("1e39"))),
         {q("\u201cDensity\u201d must be from 0 to 200"), q("1e39")}},
        {"frequency not a number",
         u(withValue(q("Angular frequency"), q("fast rad/s"))),
         {q("\u201cAngular frequency\u201d must be a number"), q("fast")}},
        {"decimal comma",
         u(withValue(q("Node radius"), q("0,25 m"))),
         {q("\u201cNode radius\u201d must be a number"), q("0,25")}},
        {"wrong unit",
         u(withValue(q("Segment length"), q("200 cm"))),
         {q("\u201cSegment length\u201d is in m"), q("cm")}},
        {"unit on a count",
         u(withValue(q("Segment count"), q("3 m"))),
         {q("\u201cSegment count\u201d takes no unit")}},
        {"no value",
         u(withValue(q("Node mass"), q(""))),
         {q("\u201cNode mass\u201d has no value")}},
        {"integrator",
         u(withValue(q("Integrator"), q("Verlet"))),
         {q("\u201cIntegrator\u201d must be Euler or RK4"), q("Verlet")}},
        {"precision",
         u(withValue(q("Precision"), q("Half"))),
         {q("\u201cPrecision\u201d must be Float or Double"), q("Half")}},
        {"step too fine",
         u(withValue(q("Step"), q("2^-20 s"))),
         {q("\u201cStep\u201d"), q("from 6 to 16"), q("2^-20")}},
        {"step as k", u(withValue(q("Step"), q("9"))), {q("\u201cStep\u201d must be 2^-k s")}},
        {"missing", u(withLine(q("Node mass"), q(""))), {q("no \u201cNode mass\u201d line")}},
        {"unknown",
         u(withLine(q("Node mass"), q("Colour = red"))),
         {q("Line 4"), q("names no input"), q("Colour")}},
        {"twice", u(twice), {q("Line 14"), q("\u201cNode mass\u201d a second time"), q("line 4")}},
        {"no equals",
         u(withLine(q("Node mass"), q("Node mass 1 kg"))),
         {q("Line 4"), q("not of the form"), q("name = value")}},
        {"too few deflections",
         u(withValue(q("Deflections"), q("0.1, 0.2 m"))),
         {q("\u201cDeflections\u201d must give as many values as there are segments, 3"),
          q("anchor"), q("gives 2.")}},
        {"anchor included",
         u(withValue(q("Deflections"), q("0, 0.1, 0.2, 0.3 m"))),
         {q("segments, 3"), q("gives 4.")}},
        {"deflection out of reach",
         u(withValue(q("Deflections"), q("0, 24.5, 0 m"))),
         {q("deflection of node 2"), q("from -24 to 24 m"), q("24.5")}},
        {"deflection infinite",
         u(withValue(q("Deflections"), q("0, -inf, 0"))),
         {q("deflection of node 2"), q("finite")}},
        {"deflection empty",
         u(withValue(q("Deflections"), q("0,, 0"))),
         {q("deflection of node 2"), q("must be a number")}},
        {"deflection in cm",
         u(withValue(q("Deflections"), q("0, 1 cm, 0"))),
         {q("Deflections are in m"), q("cm"), q("node 2")}},
        {"deflection unit like a placeholder",
         u(withValue(q("Deflections"), q("0, 1 %1, 0"))),
         {q("\u201c%1\u201d for node 2")}},
        {"huge", huge, {q("longer than any set-up"), q("65536 bytes")}},
        {"nul", nul, {q("NUL"), q("line 2")}},
        {"invalid UTF-8", badUtf8, {q("not valid UTF-8")}},
        {"control character", bell, {q("control character U+0007"), q("line 2")}},
    };
}

TEST(SetupTextTest, RejectsBadTextsSayingWhatIsWrong) {
    for (const BadText& bad : badTexts()) {
        SCOPED_TRACE(bad.what);
        const SetupText::Reading r = SetupText::read(bad.text);
        EXPECT_FALSE(r.ok());
        // No half-read set-up may come back along with an error.
        EXPECT_FALSE(r.setup.has_value());
        for (const QString& key : bad.keys) {
            EXPECT_TRUE(r.error.contains(key))
                << "\"" << key.toStdString() << "\" not in: " << r.error.toStdString();
        }
        // One sentence.
        EXPECT_TRUE(r.error.endsWith(QLatin1Char('.'))) << r.error.toStdString();
    }
}

TEST(SetupTextTest, DecodedTextIsCheckedAsBytesAre) {
    const QString huge(SetupText::MAX_BYTES + 1, QLatin1Char('x'));
    EXPECT_TRUE(SetupText::read(huge).error.contains(QStringLiteral("longer than any set-up")));
    // Within the limit as UTF-16 but over it as UTF-8.
    QString wide = SetupText::write(zv::Setup{});
    // Each added line is 11 UTF-16 units but 19 bytes, since a middle dot takes two bytes in
    // UTF-8. The text thus passes 65536 bytes at roughly 38,000 units.
    while (wide.toUtf8().size() <= SetupText::MAX_BYTES) {
        wide += QStringLiteral("# \u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\n");
    }
    // Confirms the premise: a reader that measured the length in UTF-16 units would let this text
    // through.
    ASSERT_LE(wide.size(), SetupText::MAX_BYTES);
    EXPECT_FALSE(SetupText::read(wide).ok());
    const QString nul = SetupText::write(zv::Setup{}) + QChar(0);
    EXPECT_TRUE(SetupText::read(nul).error.contains(QStringLiteral("NUL")));
}

// Random and mutated texts, from a fixed seed: the reader never crashes or hangs, rejects with a
// message, and whatever it accepts is a valid set-up that writes and reads back to itself.
class Fuzzer {
public:
    // The seed fixes the engine's numbers. How the distributions turn them into values is left to
    // the standard library, so another library may produce other texts from the same seed.
    explicit Fuzzer(std::uint32_t seed) : random(seed) {}

    zv::Setup randomSetup() {
        zv::Setup s;
        // One set-up in twelve has the longest chain; the others have 1 to 9 segments, which keeps
        // their texts short and lets edits hit the other lines more often.
        s.segmentCount = pick(1, 12) == 1 ? 128 : pick(1, 9);
        const auto within = [&](zv::InputRange<float> r) {
            return std::uniform_real_distribution<float>(r.min, r.max)(random);
        };
        s.segmentLength = within(ranges::SEGMENT_LENGTH);
        s.nodeMass = within(ranges::NODE_MASS);
        s.nodeRadius = within(ranges::NODE_RADIUS);
        s.angFrequency = within(ranges::ANG_FREQUENCY);
        s.amplitude = within(ranges::AMPLITUDE);
        s.viscosity = within(ranges::VISCOSITY);
        s.density = within(ranges::DENSITY);
        s.method = pick(0, 1) ? Method::RK4 : Method::Euler;
        s.precision = pick(0, 1) ? Precision::Double : Precision::Float;
        s.stepExp = pick(ranges::STEP_EXP.min, ranges::STEP_EXP.max);
        s.deflections.assign(static_cast<std::size_t>(s.segmentCount) + 1, 0.0f);
        // The anchor, element 0, keeps its zero, as a valid set-up requires.
        for (std::size_t i = 1; i < s.deflections.size(); ++i) {
            s.deflections[i] = std::uniform_real_distribution<float>(-2.0f, 2.0f)(random);
        }
        return s;
    }

    QByteArray randomBytes() {
        // The length may be 0, so the empty text is tried as well.
        QByteArray b(pick(0, 300), '\0');
        for (char& c : b) {
            c = static_cast<char>(pick(0, 255));
        }
        return b;
    }

    // One edit of a valid text, of its bytes, lines or numbers, or now and then two to four.
    QByteArray mutate(QByteArray text) {
        // One text in four gets two to four edits and the others get one. Few edits keep many
        // texts near enough to valid to be accepted, which the test's closing counts rely on.
        for (int edits = pick(0, 3) == 0 ? pick(2, 4) : 1; edits > 0; --edits) {
            // `at` may equal the size, one past the last byte. Inserting, removing and truncating
            // allow that; flipping a bit does not, hence the check in case 0.
            const int at = pick(0, static_cast<int>(text.size()));
            // Split afresh for each edit, since the one before may have changed the text. Even an
            // empty text splits into one empty piece, so there is a line to pick.
            QList<QByteArray> lines = text.split('\n');
            const int line = pick(0, static_cast<int>(lines.size()) - 1);
            const int other = pick(0, static_cast<int>(lines.size()) - 1);
            switch (pick(0, 9)) {
                case 0:
                    if (at < text.size()) {
                        text[at] = static_cast<char>(text[at] ^ (1 << pick(0, 7)));
                    }
                    break;
                case 1:
                    text.insert(at, static_cast<char>(pick(0, 255)));
                    break;
                case 2:
                    text.remove(at, pick(1, 8));
                    break;
                case 3:
                    // Order does not matter to the reader, so swapping two input lines leaves the
                    // text valid, while moving the heading need not. Both picks may also be the
                    // same line, which changes nothing.
                    std::swap(lines[line], lines[other]);
                    text = lines.join('\n');
                    break;
                case 4:
                    lines.removeAt(line);
                    text = lines.join('\n');
                    break;
                case 5:
                    // A copied input line is a name given twice; a copied blank or comment line is
                    // harmless.
                    lines.insert(other, lines[line]);
                    text = lines.join('\n');
                    break;
                case 6:
                    text.truncate(at);
                    break;
                case 7:
                    if (pick(0, 20) == 0) {
                        text =
                            text.repeated(static_cast<int>(SetupText::MAX_BYTES / text.size()) + 1);
                    } else {
                        text = text.toUpper();
                    }
                    break;
                default:
                    // Cases 8 and 9 both end here, so numbers are replaced twice as often as any
                    // other edit is made.
                    text = replaceNumber(text);
                    break;
            }
        }
        return text;
    }

    // Both ends are included, and `from` must not exceed `to`. Callers that pick an index
    // therefore pass the size minus 1.
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

private:
    // A number of the text, or a place after an "=", becomes another number.
    QByteArray replaceNumber(const QByteArray& text) {
        // Chosen around the limits of the inputs and of the number types: 128 and 129 for the
        // segment count, 2^-16 and 2^-17 for the step, 1e39 beyond float, 1e400 beyond double, and
        // 1e-50, which is too small for a float. The rest are spellings a number parser may treat
        // differently, such as "+1", "0x10" or a lone "-".
        static const std::vector<QByteArray> oddities{
            "nan",         "inf",   "-inf", "1e39", "-1e39", "1e-50", "1e400",
            "99999999999", "-0",    "0",    "128",  "129",   "1",     "2^-6",
            "2^-16",       "2^-17", "0x10", "+1",   "1e",    ".",     "-"};
        QByteArray value;
        switch (pick(0, 3)) {
            case 0:
                value = oddities[static_cast<std::size_t>(pick(0, int(oddities.size()) - 1))];
                break;
            case 1:
                // Any 32 bits taken as a float give subnormals, huge values, infinities and NaN as
                // well as ordinary numbers. Nine significant digits are enough to identify each
                // finite float.
                value = QByteArray::number(
                    static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(random()))),
                    'g', 9);
                break;
            case 2:
                value = QByteArray::number(pick(-200, 200));
                break;
            default:
                // From 1 to 17 significant digits, so the reader also meets more digits than a
                // float can hold.
                value = QByteArray::number(
                    std::uniform_real_distribution<double>(-30.0, 30.0)(random), 'g', pick(1, 17));
                break;
        }
        std::vector<qsizetype> starts;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const bool digit = (c >= '0' && c <= '9') || c == '-';
            // A number starts at the beginning of the text or after a space or comma. In "2^-9 s"
            // only the 2 qualifies, as the minus follows "^", so the step is replaced as a whole.
            if (digit && (i == 0 || text[i - 1] == ' ' || text[i - 1] == ',')) {
                starts.push_back(i);
            }
        }
        if (starts.empty()) {
            return text;
        }
        const qsizetype start = starts[static_cast<std::size_t>(pick(0, int(starts.size()) - 1))];
        qsizetype end = start;
        // Stops before a comma, so replacing one deflection leaves the list with as many values as
        // before.
        while (end < text.size() && text[end] != ' ' && text[end] != ',' && text[end] != '\n') {
            ++end;
        }
        QByteArray out = text;
        out.replace(start, end - start, value);
        return out;
    }

    std::mt19937 random;
};

::testing::AssertionResult isValid(const zv::Setup& s) {
    // Generic, because the count and the step have integer ranges and the others float ranges.
    const auto in = [](auto range, auto v) { return range.contains(v) && std::isfinite(float(v)); };
    // The deflection count is checked before element 0 is read, and && stops at the first failure,
    // so an empty vector is never indexed.
    const bool ok = in(ranges::SEGMENT_COUNT, s.segmentCount) &&
                    in(ranges::SEGMENT_LENGTH, s.segmentLength) &&
                    in(ranges::NODE_MASS, s.nodeMass) && in(ranges::NODE_RADIUS, s.nodeRadius) &&
                    in(ranges::ANG_FREQUENCY, s.angFrequency) &&
                    in(ranges::AMPLITUDE, s.amplitude) && in(ranges::VISCOSITY, s.viscosity) &&
                    in(ranges::DENSITY, s.density) && in(ranges::STEP_EXP, s.stepExp) &&
                    s.deflections.size() == static_cast<std::size_t>(s.segmentCount) + 1 &&
                    s.deflections[0] == 0.0f;
    if (!ok) {
        return ::testing::AssertionFailure() << "an input out of range";
    }
    for (const float d : s.deflections) {
        // Written as a negated <= so that NaN fails too: each comparison with NaN is false, and
        // `>` would let it pass.
        if (!(std::fabs(d) <= SetupText::deflectionBound(s.segmentCount))) {
            return ::testing::AssertionFailure() << "deflection " << d;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(SetupTextTest, FuzzedTextsNeverCrashAndWhatIsReadReadsBack) {
    // About 1.5 s under AddressSanitizer, a quarter of a second in release.
    constexpr int ITERATIONS = 20000;
    Fuzzer fuzzer(20261231u);
    // The starting texts are valid ones, 3 extreme and 16 random. A single edit then reaches deep
    // into the reader, where random bytes would mostly fail at the heading.
    std::vector<QByteArray> valid;
    for (const zv::Setup& s : extremeSetups()) {
        valid.push_back(SetupText::write(s).toUtf8());
    }
    for (int k = 0; k < 16; ++k) {
        valid.push_back(SetupText::write(fuzzer.randomSetup()).toUtf8());
    }
    int accepted = 0;
    int rejected = 0;
    zv::test::runsInTime([&] {
        // Stops at the first failure, so that one fault does not print thousands of messages.
        for (int k = 0; k < ITERATIONS && !::testing::Test::HasFailure(); ++k) {
            // One text in ten is pure random bytes, the others a mutation of one of the valid
            // texts.
            const QByteArray text = fuzzer.pick(0, 9) == 0
                                        ? fuzzer.randomBytes()
                                        : fuzzer.mutate(valid[static_cast<std::size_t>(
                                              fuzzer.pick(0, static_cast<int>(valid.size()) - 1))]);
            const SetupText::Reading r = SetupText::read(text);
            if (!r.ok()) {
                ++rejected;
                EXPECT_FALSE(r.error.isEmpty()) << text.toStdString();
                continue;
            }
            ++accepted;
            EXPECT_TRUE(r.error.isEmpty());
            EXPECT_TRUE(isValid(*r.setup)) << text.toStdString();
            const QString written = SetupText::write(*r.setup);
            const SetupText::Reading again = SetupText::read(written);
            // Inside the lambda ASSERT returns from the lambda only, which ends the loop; the
            // counts after it are still checked.
            ASSERT_TRUE(again.ok()) << again.error.toStdString() << "\n" << text.toStdString();
            EXPECT_TRUE(sameBits(*again.setup, *r.setup)) << text.toStdString();
            // The written form must be stable. The mutated text itself may differ from it, for
            // example in line order or spacing, so the comparison is with the first writing and
            // not with `text`.
            EXPECT_EQ(SetupText::write(*again.setup), written);
        }
    });
    // Both ways are taken often, or the fuzzing would prove little.
    EXPECT_GT(accepted, ITERATIONS / 10);
    // Of 20,000 texts more than 10,000 must be refused and more than 2,000 accepted. A change to
    // the mutations or to their odds can upset this balance.
    EXPECT_GT(rejected, ITERATIONS / 2);
}

}  // namespace
