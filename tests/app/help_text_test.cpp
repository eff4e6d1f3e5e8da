/*
 * Checks the program's help by searching its HTML for texts that must stand in it word for word.
 * Expected texts come either from literals here or from the code that shows them in the program
 * (the panel's input descriptions, the canvas menu, the run notices, the status readout, the
 * energy chart), so a change there that the help does not follow fails a test. Most tests are
 * pairs: a `_data` slot fills a table and its partner runs once per row. Two tests put a
 * translator in place before the help is made, to see which of its texts pass through translation.
 */
#include "app/help_text.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <optional>

#include "analysis_view/energy_chart.h"
#include "panel/input_descriptions.h"
#include "run/run_driver.h"
#include "run/run_notices.h"
#include "support/bracketing_translator.h"
#include "view/canvas_menu.h"
#include "view/status_readout.h"
#include "zv/version.h"

namespace {

using zv::HelpText;
using zv::test::BracketingTranslator;

// Nothing is kept between calls: the translation tests call this after building their translator
// and count on text made at that moment.
QString html() {
    return HelpText::html();
}

// The help's table rows whose first cell is `name`, joined; empty if there is none.
QString rowsNamed(const QString& name) {
    const QString text = html();
    // The closing tags belong to the search text, so the bold cell must end where the name ends:
    // "Step" does not find a cell that reads "Step one frame".
    const QString start = QStringLiteral("<b>%1</b></td>").arg(name.toHtmlEscaped());
    QString rows;
    // A name may head rows in more than one table. Searching on from `at + 1` collects them all,
    // and a caller's check passes if one of them holds its text.
    for (qsizetype at = text.indexOf(start); at >= 0; at = text.indexOf(start, at + 1)) {
        // The piece starts at the `<b>` of the first cell, not at `<tr>`, and stops before the
        // row's end, so text of the following row cannot satisfy a check.
        rows += text.mid(at, text.indexOf(QStringLiteral("</tr>"), at) - at);
    }
    return rows;
}

// The matches of `pattern`'s first group in `text`.
QStringList matches(const QString& pattern, const QString& text) {
    QStringList found;
    // The option lets a dot match line breaks too, so a paragraph or cell written over several
    // lines is still found. Patterns need the lazy `(.*?)`: on `<p>a</p><p>b</p>` it gives "a" and
    // "b", where a greedy group would give one match running to the last closing tag.
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : expression.globalMatch(text)) {
        found << match.captured(1);
    }
    return found;
}

// The size is passed along because a string_view need not end in a null character.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The tests share no state. Translators are locals of the tests that use them, so each is gone
// before the next test or data row starts.
class HelpTextTest : public QObject {
    Q_OBJECT

private slots:
    // The about part: name and version from the build, the licence with the notice the GPL asks
    // for, the Qt the program runs on.
    void aboutGivesVersionLicenceAndQt() {
        // The Qt version is passed in, and a made-up one shows that the text uses the argument.
        // The version Qt reports at run time is checked separately on the full help below.
        const QString about = HelpText::about(QStringLiteral("6.99.1"));
        for (const QString& part :
             {QStringLiteral("%1 %2").arg(fromView(zv::PROGRAM_NAME), fromView(zv::VERSION)),
              QStringLiteral("Copyright"), QStringLiteral("GPL-3.0-or-later"),
              QStringLiteral("either version 3 of the License, or (at your option) any later "
                             "version"),
              QStringLiteral("WITHOUT ANY WARRANTY"),
              QStringLiteral("https://www.gnu.org/licenses/"), QStringLiteral("Qt 6.99.1"),
              QStringLiteral("teaching")}) {
            QVERIFY2(about.contains(part), qPrintable(part));
        }
        QVERIFY(html().contains(QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()))));
    }

    // Every input of the panel with the text of its tooltip, its unit first.
    void listsEveryInputWithItsUnit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // One row per description, so a new input is covered without a change here.
        for (const zv::InputDescription& input : zv::inputDescriptions()) {
            QTest::addRow("%s", qPrintable(input.name)) << input.name << input.text;
        }
    }
    void listsEveryInputWithItsUnit() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QVERIFY(html().contains(name.toHtmlEscaped()));
        // The help is HTML, so the plain tooltip is escaped before the search: a "<" in it stands
        // as "&lt;" in the help.
        QVERIFY(html().contains(text.toHtmlEscaped()));
    }

    // The units are written out here instead of being read from the descriptions. A unit dropped
    // there would vanish from the help and from the expected text of the test above alike, and
    // only this list would notice.
    void unitsOfTheInputs_data() {
        QTest::addColumn<QString>("unit");
        for (const char* unit : {"Segment length in m", "Node mass in kg", "Node radius in m",
                                 "Angular frequency in rad/s", "Amplitude in m",
                                 "Viscosity in Pa·s", "Density in kg/m³", "2^-k s"}) {
            QTest::addRow("%s", unit) << QString::fromUtf8(unit);
        }
    }
    void unitsOfTheInputs() {
        QFETCH(QString, unit);
        QVERIFY(html().contains(unit.toHtmlEscaped()));
    }

    // The keys of the window and the canvas, its context menu's entries and the mouse.
    void namesEveryKeyAndMouseAction_data() {
        QTest::addColumn<QString>("part");
        QStringList parts{"F1",
                          "Space",
                          "Escape",
                          "F2",
                          "[ and ]",
                          "1/8\u00d7 to 8\u00d7",
                          "Enter or Return",
                          "Ctrl+C on the canvas",
                          "Ctrl+Shift+C on the canvas",
                          "Drag a node",
                          "Right button",
                          "6 pixels"};
        // Keys come from the menu itself, so a changed shortcut must show up in the help. Every
        // alternative key of an action is required, in the platform's native spelling.
        for (const auto& keys :
             {zv::CanvasMenu::straightenKeys(), zv::CanvasMenu::magnifyKeys(),
              zv::CanvasMenu::reduceKeys(), zv::CanvasMenu::trueSizeKeys(),
              zv::CanvasMenu::copySetupKeys(), zv::CanvasMenu::pasteSetupKeys()}) {
            for (const QKeySequence& key : keys) {
                parts << key.toString(QKeySequence::NativeText);
            }
        }
        parts << zv::CanvasMenu::straightenText() << zv::CanvasMenu::magnifyText()
              << zv::CanvasMenu::reduceText() << zv::CanvasMenu::trueSizeText()
              << zv::CanvasMenu::copySetupText() << zv::CanvasMenu::pasteSetupText()
              << QStringLiteral("\u00d71, \u00d72, \u00d75, \u00d710, \u00d720");
        for (const QString& part : parts) {
            QTest::addRow("%s", qPrintable(part)) << part;
        }
    }
    void namesEveryKeyAndMouseAction() {
        QFETCH(QString, part);
        QVERIFY(html().contains(part.toHtmlEscaped()));
    }

    // Each line the readout can show, and the notices in their own words.
    void explainsTheReadoutAndTheNotices_data() {
        QTest::addColumn<QString>("part");
        // The notices are built with sample values, and the help must quote them with the same
        // ones: a help example with a factor other than 0.47 would not be found.
        for (const QString& part :
             {QStringLiteral("Stopped"), QStringLiteral("Running"), QStringLiteral("Paused"),
              QStringLiteral("Frozen"), QStringLiteral("12.34 s"),
              QStringLiteral("1.00\u00d7 real time"), QStringLiteral("deflections \u00d710"),
              QStringLiteral("F1: help"), QStringLiteral("2\u00d7 speed"),
              QStringLiteral("1/8\u00d7 speed to 8\u00d7 speed"), zv::RunNotices::slowMotion(0.47f),
              zv::RunNotices::timeLimit(256.0, false), zv::RunNotices::diverged(103.0, false),
              zv::RunNotices::outOfRange(29.0, 1000.0, false), zv::RunNotices::stillChain()}) {
            // Notices can be long, so only their first 40 characters name the row. The whole part
            // is still what is searched for.
            QTest::addRow("%s", qPrintable(part.left(40))) << part;
        }
    }
    void explainsTheReadoutAndTheNotices() {
        QFETCH(QString, part);
        QVERIFY(html().contains(part.toHtmlEscaped()));
    }

    // Each input by the label the panel shows above it, in the same row as its range and first
    // value, both from the panel's limits.
    void namesInputsByTheirPanelLabelsWithRanges_data() {
        // The ranges are literals, so changing a limit or a first value in the panel means
        // changing its row here as well.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("range");
        QTest::addRow("segment count") << "Segment count"
                                       << "1 to 128, at first 3";
        QTest::addRow("segment length") << "Segment length"
                                        << "1 to 8 m, at first 2";
        QTest::addRow("node mass") << "Node mass"
                                   << "0.1 to 5 kg, at first 1";
        QTest::addRow("node radius") << "Node radius"
                                     << "0.05 to 0.5 m, at first 0.25";
        QTest::addRow("frequency") << "Angluar frequency"
                                   << "0 to 50 rad/s, at first 20";
        QTest::addRow("amplitude") << "Amplitude"
                                   << "0 to 0.5 m, at first 0";
        QTest::addRow("viscosity") << "Viscosity" << QString::fromUtf8("0 to 5 Pa·s, at first 0");
        QTest::addRow("density") << "Density" << QString::fromUtf8("0 to 200 kg/m³, at first 0");
        QTest::addRow("step") << "Step"
                              << "k from 6 to 16, at first 9";
        QTest::addRow("integrator") << "Integrator"
                                    << "";
        QTest::addRow("precision") << "Precision"
                                   << "";
    }
    void namesInputsByTheirPanelLabelsWithRanges() {
        QFETCH(QString, label);
        QFETCH(QString, range);
        const QString row = rowsNamed(label);
        // Checked first, so that a missing row is reported by its label and not as a wrong range.
        QVERIFY2(!row.isEmpty(), qPrintable(label));
        QVERIFY2(row.contains(range.toHtmlEscaped()), qPrintable(row));
    }

    // The rate line as the readout shows it at the slowest speed, where nothing is wrong: the
    // help must not call it slow motion. (It once said that below 1 the computer cannot keep
    // up, beside a readout of 0.12x real time at 1/8x speed.)
    // Translated too: the help takes the line from the readout, not by its English words.
    void rateLineAgreesWithTheReadout_data() {
        QTest::addColumn<bool>("translated");
        QTest::addRow("English") << false;
        QTest::addRow("translated") << true;
    }
    void rateLineAgreesWithTheReadout() {
        QFETCH(bool, translated);
        // Optional so that the translator exists only in the translated case. It has to be built
        // before the readout's lines and the help, and to live until the last check, or the two
        // would be in different languages.
        std::optional<BracketingTranslator> everything;
        if (translated) {
            everything.emplace();
        }
        zv::RunStatus status;
        status.state = zv::RunStatus::State::Running;
        // The measured rate equals the chosen speed, both the slowest, which is a run that keeps
        // up although its factor is below 1.
        status.timeScale = zv::RunDriver::SLOWEST;
        status.realTimeFactor = static_cast<float>(zv::RunDriver::SLOWEST);
        const QStringList lines = zv::StatusReadout(status).lines();
        QVERIFY(lines.size() >= 4);
        zv::RunStatus realTime;
        realTime.state = zv::RunStatus::State::Running;
        realTime.realTimeFactor = 1.0f;
        const QStringList realTimeLines = zv::StatusReadout(realTime).lines();
        QVERIFY(realTimeLines.size() >= 3);
        // Pins the position of the rate line. If the readout's order changed, the test would stop
        // here instead of looking up the help row by some other line.
        QVERIFY(realTimeLines[2].contains(QStringLiteral("1.00")));
        // The help's row is headed by the rate line at factor 1, and its explanation must quote
        // both lines of the slowest run.
        const QString row = rowsNamed(realTimeLines[2]);
        QVERIFY2(row.contains(lines[2].toHtmlEscaped()), qPrintable(row));
        QVERIFY2(row.contains(lines[3].toHtmlEscaped()), qPrintable(row));
        // The English words are looked for in the translated case too, so this relies on the
        // translator keeping the source text within what it returns.
        QVERIFY2(row.contains(QStringLiteral("below 95 % of the speed chosen")), qPrintable(row));
        QVERIFY(!html().contains(QStringLiteral("Below 1")));
    }

    // Under a translator every heading, paragraph and table cell of the help is the help's
    // translated text, except the ones it takes from elsewhere: the program's name and version,
    // the keys by their own names, the readout's lines, the notices' and the panel's words.
    void translatesEveryPartOfTheHelp() {
        // Never read again, but its lifetime matters: it must exist before the help is made on the
        // next statement.
        const BracketingTranslator help{{"HelpText"}};
        const QString text = html();
        for (const QString& heading : matches(QStringLiteral("<h[23]>(.*?)</h[23]>"), text)) {
            QVERIFY2(BracketingTranslator::anyTranslated(heading), qPrintable(heading));
        }
        const QString versionLine = QStringLiteral("<b>%1 %2</b>")
                                        .arg(fromView(zv::PROGRAM_NAME).toHtmlEscaped(),
                                             fromView(zv::VERSION).toHtmlEscaped());
        const QStringList paragraphs = matches(QStringLiteral("<p>(.*?)</p>"), text);
        // Without a lower bound, a pattern that no longer matched the help's markup would leave
        // the loop nothing to check, and the test would pass.
        QVERIFY(paragraphs.size() > 10);
        for (const QString& paragraph : paragraphs) {
            QVERIFY2(paragraph == versionLine || BracketingTranslator::anyTranslated(paragraph),
                     qPrintable(paragraph));
        }
        // Left cells that are a key's or the readout's own words.
        QStringList ownWords{QStringLiteral("F1"),
                             QStringLiteral("F2"),
                             QStringLiteral("."),
                             QStringLiteral("12.34 s"),
                             zv::StatusReadout::rateLine(1.0f).toHtmlEscaped(),
                             zv::RunNotices::speed(2.0).toHtmlEscaped()};
        for (const auto& keys :
             {zv::CanvasMenu::straightenKeys(), zv::CanvasMenu::magnifyKeys(),
              zv::CanvasMenu::reduceKeys(), zv::CanvasMenu::trueSizeKeys(),
              zv::CanvasMenu::copySetupKeys(), zv::CanvasMenu::pasteSetupKeys()}) {
            // Only the first key of each action is accepted as a left cell, so none of the lists
            // may be empty. It is escaped because it is compared with HTML.
            ownWords << keys.first().toString(QKeySequence::NativeText).toHtmlEscaped();
        }
        // The tables in the help's order; the notices' and the inputs' right cells are theirs.
        const QStringList tables = matches(QStringLiteral("<table[^>]*>(.*?)</table>"), text);
        // The two positions below hold only for this number and order of tables. Adding or moving
        // one means revisiting all three numbers.
        QCOMPARE(tables.size(), 9);
        // Counted from 0: the notices are the third table, the inputs the fifth.
        constexpr qsizetype NOTICES = 2;
        constexpr qsizetype INPUTS = 4;
        for (qsizetype t = 0; t < tables.size(); ++t) {
            for (const QString& row : matches(QStringLiteral("<tr>(.*?)</tr>"), tables[t])) {
                const QStringList cells = matches(QStringLiteral("<td[^>]*>(.*?)</td>"), row);
                // Both cells are indexed below, and a row of another shape would not fit the left
                // and right rules.
                QCOMPARE(cells.size(), 2);
                // The bold tags go because `ownWords` holds bare text: `<b>F1</b>` has to compare
                // equal to "F1".
                const QString left =
                    QString(cells[0]).remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
                const bool leftOwn = t == INPUTS || ownWords.contains(left);
                QVERIFY2(leftOwn || BracketingTranslator::anyTranslated(left), qPrintable(row));
                // The notices' right cells are exempt altogether. Those of the inputs are exempt
                // only without an `<i>`; a cell with italics must contain translated text as well.
                const bool rightOwn =
                    t == NOTICES || (t == INPUTS && !cells[1].contains(QStringLiteral("<i>")));
                QVERIFY2(rightOwn || BracketingTranslator::anyTranslated(cells[1]),
                         qPrintable(row));
            }
        }
    }

    // Every part of the analysis view, the energy lines by the chart's own names.
    void coversTheAnalysisView_data() {
        QTest::addColumn<QString>("part");
        QStringList parts{"The analysis view",
                          "Normal modes",
                          "Excite mode k",
                          "largest deflection 0.15 of the segment length",
                          "This run, Last run",
                          "The balance, total &minus; driver work + losses",
                          "Energy per mode",
                          "Measured relative to the anchor",
                          "a mode can hold more than the total",
                          "Response",
                          "Node, Phase",
                          "Frequency response",
                          "Measure, Cancel",
                          "did not settle or diverged",
                          "after how many it was cancelled",
                          "300 s of simulated time",
                          "last 10 s of run time",
                          "Slower, Faster",
                          "Accuracy",
                          "exact motion",
                          "reference integration",
                          "Convergence chart",
                          "guide of slope 4",
                          "Float stops improving",
                          "Compute, Cancel",
                          "Error in the title",
                          "Step one frame",
                          "replay the last run a recorded frame back",
                          "one frame of run time on",
                          "The button bar"};
        // Taken from the chart, so renaming a line there without the help following fails here.
        for (const char* name : zv::EnergyChart::SERIES_NAMES) {
            parts << QString::fromUtf8(name);
        }
        for (const QString& part : parts) {
            QTest::addRow("%s", qPrintable(part)) << part;
        }
    }
    void coversTheAnalysisView() {
        QFETCH(QString, part);
        // Searched without escaping, unlike the other lists, because these parts are already HTML:
        // escaping would turn "&minus;" into "&amp;minus;", which the help does not contain.
        QVERIFY(html().contains(part));
    }

    // What the picture shows and is not obvious.
    void explainsTheTimeBarAndTheCrosses() {
        for (const char* part :
             {"Striped bar", "one stripe a second", "Red cross",
              "the gap between its two nodes has reached about a segment length",
              "can no longer keep the segment's length", "small-deflection model"}) {
            // Escaping leaves the apostrophe in "segment's" as it is; it replaces only <, >, & and
            // the double quote.
            QVERIFY2(html().contains(QString::fromUtf8(part).toHtmlEscaped()), part);
        }
    }
};

}  // namespace

// Runs with a core application only, so the suite needs no display. Widgets cannot be created
// under it, so a test that needs one belongs in a suite with a full application.
QTEST_GUILESS_MAIN(HelpTextTest)
#include "help_text_test.moc"
