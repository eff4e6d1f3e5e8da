/*
 * Checks that the help text mentions what the program offers, by looking for pieces of text in the
 * generated HTML. Where it can, a test takes the expected wording from the code that owns it, such
 * as the input table, the canvas menu and the run notices, so a change there that the help does
 * not follow fails here. Expected parts are HTML-escaped before most searches, because the page
 * holds them in that form.
 */
#include "app/help_text.h"

#include <QKeySequence>
#include <QtTest>

#include "panel/input_descriptions.h"
#include "run/run_notices.h"
#include "view/canvas_menu.h"
#include "view/status_readout.h"
#include "zv/version.h"

namespace {

using zv::HelpText;

QString html() {
    return HelpText::html();
}

// A string_view need not end in a null character, so its length is passed along.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class HelpTextTest : public QObject {
    Q_OBJECT

private slots:
    // The about part: name and version from the build, the licence with the notice the GPL asks
    // for, the Qt the program runs on.
    void aboutGivesVersionLicenceAndQt() {
        // The version is an argument here, so the expected "Qt 6.99.1" does not depend on the Qt
        // installed.
        const QString about = HelpText::about(QStringLiteral("6.99.1"));
        for (const QString& part :
             {QStringLiteral("%1 %2").arg(fromView(zv::PROGRAM_NAME), fromView(zv::VERSION)),
              QStringLiteral("Copyright"), QStringLiteral("GPL-3.0-or-later"),
              QStringLiteral("either version 3 of the License, or (at your option) any later "
                             "version"),
              QStringLiteral("WITHOUT ANY WARRANTY"),
              QStringLiteral("https://www.gnu.org/licenses/"), QStringLiteral("Qt 6.99.1"),
              QStringLiteral("teaching")}) {
            // The parts are searched for unescaped, and each must appear unbroken: a tag or line
            // break inside the licence sentence would fail the check.
            QVERIFY2(about.contains(part), qPrintable(part));
        }
        // The full page, unlike the call above, must name the Qt loaded at run time, which
        // qVersion() returns.
        QVERIFY(html().contains(QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()))));
    }

    // Every input of the panel with the text of its tooltip, its unit first.
    void listsEveryInputWithItsUnit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Rows come from the panel's own table, so a new input is tested without a change here.
        for (const zv::InputDescription& input : zv::inputDescriptions()) {
            // The name goes through "%s" because addRow() takes a printf format, and a percent
            // sign in the name would otherwise be read as a conversion.
            QTest::addRow("%s", qPrintable(input.name)) << input.name << input.text;
        }
    }
    void listsEveryInputWithItsUnit() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QVERIFY(html().contains(name.toHtmlEscaped()));
        // Escaping turns characters such as & and < into entities; searching for the raw text
        // would miss a description that contains one.
        QVERIFY(html().contains(text.toHtmlEscaped()));
    }

    void unitsOfTheInputs_data() {
        QTest::addColumn<QString>("unit");
        // These units are spelled out rather than read from the input table, so a unit lost from
        // the table and the help together still fails.
        for (const char* unit : {"Segment length in m", "Node mass in kg", "Node radius in m",
                                 "Angular frequency in rad/s", "Amplitude in m",
                                 "Viscosity in Pa·s", "Density in kg/m³", "2^-k s"}) {
            // The literals hold characters outside ASCII, such as the dot in Pa·s and the ³ in
            // kg/m³, so they are decoded as UTF-8.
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
        // The shortcuts are read from the menu, and an action may have several: each key sequence
        // becomes a row of its own.
        for (const auto& keys : {zv::CanvasMenu::straightenKeys(), zv::CanvasMenu::magnifyKeys(),
                                 zv::CanvasMenu::reduceKeys(), zv::CanvasMenu::trueSizeKeys()}) {
            for (const QKeySequence& key : keys) {
                // NativeText spells a shortcut the platform's way, so the help has to use the same
                // format to match.
                parts << key.toString(QKeySequence::NativeText);
            }
        }
        parts << zv::CanvasMenu::straightenText() << zv::CanvasMenu::magnifyText()
              << zv::CanvasMenu::reduceText() << zv::CanvasMenu::trueSizeText()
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
        // The notices are built by the functions in RunNotices with sample values, for example
        // 0.47 for slow motion. The help must quote the same samples, as the search covers the
        // whole notice, numbers included.
        for (const QString& part :
             {QStringLiteral("Stopped"), QStringLiteral("Running"), QStringLiteral("Paused"),
              QStringLiteral("Frozen"), QStringLiteral("12.34 s"),
              QStringLiteral("1.00\u00d7 real time"), QStringLiteral("deflections \u00d710"),
              QStringLiteral("F1: help"), QStringLiteral("2\u00d7 speed"),
              QStringLiteral("1/8\u00d7 speed to 8\u00d7 speed"), zv::RunNotices::slowMotion(0.47f),
              zv::RunNotices::timeLimit(256.0, false),
              zv::RunNotices::diverged(103.0, false),
              zv::RunNotices::outOfRange(29.0, 1000.0, false)}) {
            // Only the row's name is cut to 40 characters to keep the log readable; the full text
            // is still what is searched for.
            QTest::addRow("%s", qPrintable(part.left(40))) << part;
        }
    }
    void explainsTheReadoutAndTheNotices() {
        QFETCH(QString, part);
        QVERIFY(html().contains(part.toHtmlEscaped()));
    }

    // What the picture shows and is not obvious.
    void explainsTheTimeBarAndTheCrosses() {
        for (const char* part :
             {"Striped bar", "one stripe a second", "Red cross",
              "the gap between its two nodes has reached about a segment length",
              "can no longer keep the segment's length", "small-deflection model"}) {
            // The part is passed as the failure message, since one loop checks them all and the
            // row name cannot tell which is absent.
            QVERIFY2(html().contains(QString::fromUtf8(part).toHtmlEscaped()), part);
        }
    }
};

}  // namespace

// Runs with a QCoreApplication only, so building the help and reading the menu's texts and keys
// must not need a GUI application.
QTEST_GUILESS_MAIN(HelpTextTest)
#include "help_text_test.moc"
