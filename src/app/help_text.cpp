/*
 * Builds the program's help as one HTML page, and its About text and licence notice, from strings
 * translated at each call. The page opens with links to its seven parts and then appends the parts
 * in the same order; each part joins a heading, paragraphs and two-column tables through the small
 * helpers at the top. Ranges, speeds and key names are largely read from the classes that own
 * them, so the text follows those values. Sentences written here are HTML already, while text
 * fetched from other classes is escaped once on its way in. Nothing is cached, so a page built
 * after a change of language comes out in the new one.
 */
#include "app/help_text.h"

#include <cmath>

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include "analysis/convergence_study.h"
#include "analysis/motion_trace.h"
#include "analysis/normal_modes.h"
#include "analysis/response_measurement.h"
#include "analysis/run_accuracy.h"
#include "analysis_view/energy_chart.h"
#include "analysis_view/response_page.h"
#include "panel/input_descriptions.h"
#include "panel/interface.h"
#include "run/run_driver.h"
#include "run/run_notices.h"
#include "run/run_pace.h"
#include "view/canvas_menu.h"
#include "view/deflection_scale.h"
#include "view/node_pick.h"
#include "view/status_readout.h"
#include "zv/version.h"

namespace zv {

namespace {

// The year of this version's copyright line.
constexpr int COPYRIGHT_YEAR = 2026;

// A string view need not end in a zero byte, so the length goes along with the pointer; reading up
// to a terminator could run past the view's end. The bytes are decoded as UTF-8, and an empty view
// gives an empty string.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// For plain text that goes into the page: &, <, > and the double quote become entities. Apply it
// exactly once, since a second pass would turn &amp; into &amp;amp; and show the entity itself.
// The help's own sentences must not pass through it, because they hold entities and tags on
// purpose.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The keys of a canvas command as the menu shows them, "Ctrl++ or Ctrl+=".
QString keyNames(const QList<QKeySequence>& keys) {
    // Grows from left to right: the first key stands alone, and each later one is joined to
    // everything gathered so far. Three keys A, B and C give "A or B", then "A or B or C". An
    // empty list leaves the string empty, and the help row would then have a blank key cell.
    QString names;
    for (const QKeySequence& key : keys) {
        // NativeText writes the key the way the platform does, for instance with the Command
        // symbol in place of "Ctrl+" on macOS, so the result is for display and not for parsing
        // back.
        const QString name = key.toString(QKeySequence::NativeText);
        // Both names go into a single arg call, which fills the two markers in one pass. With
        // chained calls a key name that held a percent sign and a digit could be taken for a
        // marker itself. The joining word is translated as a whole pattern because other languages
        // may order or space it differently.
        names = names.isEmpty()
                    ? name
                    //: Two keys that do the same, e.g. "Ctrl++ or Ctrl+=".
                    : QCoreApplication::translate("HelpText", "%1 or %2").arg(names, name);
    }
    return names;
}

// A two-column table; the cells are HTML already.
QString table(const QList<std::pair<QString, QString>>& rows) {
    // The cells are inserted as they are, so a caller escapes whatever is plain text before it
    // builds the rows. Rows keep the order of the list, and an empty list gives a table without
    // rows.
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    for (const auto& [left, right] : rows) {
        // The percent sign of the 30% width is followed by a quote and not by a digit, so arg
        // doesn't take it for a marker. Left and right are filled in one pass, which keeps a
        // percent sign inside a cell's text from being replaced by the other cell.
        html +=
            QStringLiteral("<tr><td width=\"30%\" valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                .arg(left, right);
    }
    return html + QStringLiteral("</table>");
}

// A heading of the help, with the anchor that the list of parts links to.
QString heading(const char* level, const char* anchor, const QString& title) {
    // The level fills both the opening and the closing tag, as its marker stands twice in the
    // pattern: "h2", "keys" and a title give an h2 element with the anchor "keys" before the
    // title. The title goes in unescaped. The anchor has to equal the one that html() links to, or
    // the link leads nowhere.
    return QStringLiteral("<%1><a name=\"%2\"></a>%3</%1>")
        .arg(QLatin1String(level), QLatin1String(anchor), title);
}

// Takes finished HTML. Markers in a translated sentence are filled by the caller before the text
// comes here; this arg fills only the pattern's own marker.
QString paragraph(const QString& text) {
    return QStringLiteral("<p>%1</p>").arg(text);
}

// The parts' titles, in their headings and in the list of parts.
QString keysTitle() {
    // The titles are functions and not constants so that they are translated when the page is
    // built. A constant at file scope would be set before main, when no translator can be
    // installed yet. Context and text stay literals in each translate call because lupdate
    // collects them from the source; changing an English text also detaches it from its existing
    // translations.
    return QCoreApplication::translate("HelpText", "Keys and mouse");
}
QString readoutTitle() {
    return QCoreApplication::translate("HelpText", "The readout and the notices");
}
QString barTitle() {
    return QCoreApplication::translate("HelpText", "The button bar");
}
QString inputsTitle() {
    return QCoreApplication::translate("HelpText", "Inputs and their units");
}
QString pictureTitle() {
    return QCoreApplication::translate("HelpText", "What the picture shows");
}
QString analysisTitle() {
    return QCoreApplication::translate("HelpText", "The analysis view");
}
QString aboutTitle() {
    return QCoreApplication::translate("HelpText", "About");
}

// Lists the steps in the order of DeflectionScale::STEPS, so a step added there shows up in the
// key table and in the picture's description without an edit here. Steps of 1, 2 and 5 would read
// "×1, ×2, ×5".
QString magnificationSteps() {
    QStringList steps;
    for (const int step : DeflectionScale::STEPS) {
        // The multiplication sign is written as an escape and the result holds no markup, so the
        // callers can put it into their HTML sentences without escaping.
        steps << QStringLiteral("\u00d7%1").arg(step);
    }
    return steps.join(QStringLiteral(", "));
}

// Writes the table of keys and mouse actions. The menu's commands give their keys and their
// wording through CanvasMenu, so those rows change with the menu; the other keys, such as F1, F2,
// Space and the brackets, are plain text here and have to be edited by hand when a shortcut
// changes.
QString keysPart() {
    // Key names are escaped before they enter the rows because table() inserts its cells as HTML.
    // A shortcut with & or < in it would otherwise break the cell.
    const QString magnify = escaped(keyNames(CanvasMenu::magnifyKeys()));
    const QString reduce = escaped(keyNames(CanvasMenu::reduceKeys()));
    const QString trueSize = escaped(keyNames(CanvasMenu::trueSizeKeys()));
    const QString straighten = escaped(keyNames(CanvasMenu::straightenKeys()));
    const QString copySetup = escaped(keyNames(CanvasMenu::copySetupKeys()));
    const QString pasteSetup = escaped(keyNames(CanvasMenu::pasteSetupKeys()));
    // The two copy commands for the picture and the run are spelled out as key codes here and not
    // taken from CanvasMenu. Whoever gives the canvas other keys for them must change these two as
    // well.
    const QString copyPicture =
        escaped(QKeySequence(Qt::CTRL | Qt::Key_C).toString(QKeySequence::NativeText));
    const QString copyRun =
        escaped(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText));
    // The default number format drops trailing zeros, so a reach of 12.0 pixels reads "12" in the
    // sentence about grabbing a node.
    const QString reach = QString::number(static_cast<double>(NodePick::MIN_REACH_PIXELS));
    // The rows run roughly from the most used keys to the mouse. Lines that begin with //: are
    // notes which lupdate hands to translators along with the next translate call, so they must
    // stay directly before it when rows are moved. The speeds 1/8× to 8×, the 1/30 s frame and the
    // ten minutes of recorded run are part of the sentences; they don't follow a change of the
    // constants elsewhere. Where a translated sentence has several markers, one arg call fills
    // them, so a translation may put them in another order.
    return heading("h2", "keys", keysTitle()) +
           paragraph(QCoreApplication::translate(
               "HelpText",
               "The keys work wherever the keyboard focus is in the main window, "
               "except where a row names the canvas.")) +
           table({
               {QStringLiteral("F1"),
                QCoreApplication::translate("HelpText",
                                            "Opens this help, or brings it to the front.")},
               //: The space bar.
               {QCoreApplication::translate("HelpText", "Space"),
                QCoreApplication::translate(
                    "HelpText",
                    "Presses Start or Pause, whichever is offered, but on a button or the "
                    "&quot;Phase&quot; box of the analysis view: there Space presses the button "
                    "or ticks the box.")},
               //: The key, as the keyboard labels it.
               {QCoreApplication::translate("HelpText", "Escape"),
                QCoreApplication::translate(
                    "HelpText",
                    "Presses Stop: the run ends and the chain returns to the one you set up.")},
               {QStringLiteral("F2"),
                QCoreApplication::translate("HelpText",
                                            "Shows or hides the analysis view, as the "
                                            "&quot;Analysis&quot; button does.")},
               //: The bracket keys.
               {QCoreApplication::translate("HelpText", "[ and ]"),
                QCoreApplication::translate(
                    "HelpText",
                    "Halve and double the run's speed, 1/8× to 8×, shown in the "
                    "readout.")},
               {QStringLiteral("."),
                QCoreApplication::translate(
                    "HelpText",
                    "Steps a paused run by one frame of run time, 1/30 s at the speed chosen: "
                    "the chain, the time bar, the readout, the analysis view and the copied run "
                    "follow. Never past a freeze or the time limit; not in a number field. "
                    "The canvas's context menu has it as %1, the analysis view as "
                    "&quot;Step&quot;.")
                    .arg(escaped(CanvasMenu::stepText()))},
               //: The comma and full-stop keys.
               {QCoreApplication::translate("HelpText", ", and ."),
                QCoreApplication::translate(
                    "HelpText",
                    "After Stop or while paused: replay the last run a recorded frame back and "
                    "on (the first , shows the frame before the last). The slider along the "
                    "canvas's bottom edge scrubs through it too; the readout then says "
                    "&quot;Replay&quot; with the time, and a red line marks the same instant on "
                    "the energy chart and the motion plot. Start leaves the replay; the set-up "
                    "stays as it was.")},
               {straighten,
                QCoreApplication::translate(
                    "HelpText",
                    "%1: every deflection of the set-up chain back to zero, the chain hanging "
                    "straight. Only while stopped; it reaches nodes dragged off the canvas too. "
                    "In a number field Home moves the cursor instead.")
                    .arg(escaped(CanvasMenu::straightenText()))},
               {magnify, QCoreApplication::translate(
                             "HelpText",
                             "Draws the deflections one step larger: %1. Only the sideways "
                             "deflections grow, the heights stay true.")
                             .arg(magnificationSteps())},
               {reduce,
                QCoreApplication::translate("HelpText", "Draws the deflections one step smaller.")},
               {trueSize, QCoreApplication::translate(
                              "HelpText", "Draws the deflections at their true size (×1).")},
               //: The keys Enter and Return, as keyboards label them.
               {QCoreApplication::translate("HelpText", "Enter or Return"),
                QCoreApplication::translate(
                    "HelpText",
                    "On a button of the bar or of the analysis view: presses that button.")},
               //: The keys, as keyboards label them.
               {QCoreApplication::translate("HelpText", "Tab, Shift+Tab"),
                QCoreApplication::translate(
                    "HelpText",
                    "Move the keyboard focus: the bar's buttons, the inputs top to bottom, the "
                    "canvas, then, while it is shown, the analysis view: its page's tab (Left "
                    "and Right change the page) and that page's controls. A frame along the "
                    "canvas's edges shows that it has the focus. Up and Down choose a mode in "
                    "the list or a node in the node box.")},
               //: %1 is a key or keys, e.g. "Ctrl+C".
               {QCoreApplication::translate("HelpText", "%1 on the canvas").arg(copyPicture),
                QCoreApplication::translate("HelpText",
                                            "Copies the picture to the clipboard as an image.")},
               //: %1 is a key or keys, e.g. "Ctrl+C".
               {QCoreApplication::translate("HelpText", "%1 on the canvas").arg(copyRun),
                QCoreApplication::translate(
                    "HelpText",
                    "Copies the last run as CSV text: the run time and every node's deflection "
                    "in m (the anchor's first) at each display update, up to the last ten "
                    "minutes of run time.")},
               //: %1 is a key or keys, e.g. "Ctrl+C".
               {QCoreApplication::translate("HelpText", "%1 on the canvas").arg(copySetup),
                QCoreApplication::translate(
                    "HelpText",
                    "%1: copies the set-up as text, every input of the panel and the chain's "
                    "starting shape, one &quot;name = value&quot; line each.")
                    .arg(escaped(CanvasMenu::copySetupText()))},
               //: %1 is a key or keys, e.g. "Ctrl+C".
               {QCoreApplication::translate("HelpText", "%1 on the canvas").arg(pasteSetup),
                QCoreApplication::translate(
                    "HelpText",
                    "%1: sets the panel and the chain's starting shape from such a text. Only "
                    "while stopped; a text that is not a whole, valid set-up changes nothing and "
                    "a message says which line or value is wrong and its range.")
                    .arg(escaped(CanvasMenu::pasteSetupText()))},
               {QCoreApplication::translate("HelpText", "Pointer over a node"),
                QCoreApplication::translate(
                    "HelpText",
                    "The node turns white: a press grabs it. A node is grabbed within %1 pixels "
                    "of its centre however small it is drawn, the nearest one if several are "
                    "that close; the anchor is never grabbed.")
                    .arg(reach)},
               {QCoreApplication::translate("HelpText", "Drag a node (left button, while stopped)"),
                QCoreApplication::translate(
                    "HelpText",
                    "Sets the chain's starting shape: the node, red while held, swings around "
                    "the node above it and the nodes below move sideways with it. Under a "
                    "magnification the drag moves the true chain by the pointer's movement over "
                    "the magnification, so the drawn node follows the pointer.")},
               {QCoreApplication::translate("HelpText", "Right button on the canvas"),
                //: The canvas's context menu; %1 to %6 are its entries.
                QCoreApplication::translate(
                    "HelpText",
                    "The context menu: %1 (while stopped), %2, %3 and %4. Also %5, and %6 "
                    "while stopped.")
                    .arg(escaped(CanvasMenu::straightenText()), escaped(CanvasMenu::magnifyText()),
                         escaped(CanvasMenu::reduceText()), escaped(CanvasMenu::trueSizeText()),
                         escaped(CanvasMenu::copySetupText()),
                         escaped(CanvasMenu::pasteSetupText()))},
           });
}

// Explains the readout's lines and quotes sample notices. The samples come from StatusReadout and
// RunNotices themselves, so a change of their wording reaches the help. Their numbers are made up
// for the example: a measured rate of 1.2 at a chosen speed of 2 is 60 % of what was asked, and so
// counts as slow motion although it is faster than real time.
QString readoutPart() {
    // Escaped once here and then used in two rows, for the rate line at a slow speed and for the
    // range of speeds.
    const QString slowest = escaped(RunNotices::speed(RunDriver::SLOWEST));
    // The readout's own rate line at that speed, running as fast as chosen.
    const QString slowestRate =
        escaped(StatusReadout::rateLine(static_cast<float>(RunDriver::SLOWEST)));
    // The rate is judged against the speed chosen, not against real time: at a speed of 0.125 a
    // measured 0.125 is 100 %. The threshold is turned into a percentage with lround because the
    // product may land just under a whole number; 100 times 0.29 is 28.999..., which cutting off
    // would turn into 28. The bare percent sign after the third marker has a space behind it, so
    // arg leaves it alone.
    const QString rows = table({
        //: The readout's run states, as the readout writes them.
        {QCoreApplication::translate("HelpText", "Stopped, Running, Paused, Frozen"),
         QCoreApplication::translate(
             "HelpText",
             "What the run does. Frozen: the run has reached its time limit or diverged; "
             "nothing in it can move any more, and the panel offers Stop alone.")},
        {QStringLiteral("12.34 s"),
         QCoreApplication::translate(
             "HelpText", "The run time: simulated seconds since Start, 0.00 s while stopped.")},
        {escaped(StatusReadout::rateLine(1.0f)),
         QCoreApplication::translate(
             "HelpText",
             "While running: simulated seconds per wall-clock second over the last second, as "
             "measured. It follows the speed chosen: at %1 the readout shows &quot;%2&quot; and "
             "all is well. Only where it falls below %3 % of the speed chosen can the computer "
             "not keep up; the slow-motion notice then says so.")
             .arg(slowest, slowestRate,
                  QString::number(std::lround(100.0 * RunPace::SLOW_MOTION_BELOW)))},
        {escaped(RunNotices::speed(2.0)),
         QCoreApplication::translate(
             "HelpText",
             "The speed chosen with [ and ] or with Slower and Faster on the analysis view's "
             "Response page, from %1 to %2: run seconds per wall-clock second. Shown, while "
             "stopped too, whenever the speed is not real time.")
             .arg(slowest, escaped(RunNotices::speed(RunDriver::FASTEST)))},
        //: The button that steps a paused run by one frame, as the analysis view labels it.
        {QCoreApplication::translate("HelpText", "Step"),
         QCoreApplication::translate("HelpText",
                                     "While the run is paused: one frame of run time on, as . "
                                     "does.")},
        //: The readout's line, as the readout writes it.
        {QCoreApplication::translate("HelpText", "deflections ×10"),
         QCoreApplication::translate(
             "HelpText",
             "The deflections are drawn ten (or 2, 5, 20) times their true size; shown "
             "whenever they are not drawn at true size.")},
        //: The readout's line, as the readout writes it.
        {QCoreApplication::translate("HelpText", "F1: help"),
         QCoreApplication::translate("HelpText", "While stopped: where this help is.")},
    });
    // The notices' own words, for a chain of Euler in single precision.
    const QString notices = table({
        {QCoreApplication::translate("HelpText", "Nothing can move"),
         escaped(RunNotices::stillChain())},
        {QCoreApplication::translate("HelpText", "Slow motion"),
         escaped(RunNotices::slowMotion(0.47f))},
        {QCoreApplication::translate("HelpText", "Slow motion at a speed chosen"),
         escaped(RunNotices::slowMotion(1.2f, 2.0))},
        {QCoreApplication::translate("HelpText", "Inaccurate numbers"),
         escaped(RunNotices::inaccurate(8.5, RunDriver::INACCURATE_SHARE, false, false))},
        {QCoreApplication::translate("HelpText", "Time limit"),
         escaped(RunNotices::timeLimit(256.0, false))},
        {QCoreApplication::translate("HelpText", "Overflow"),
         escaped(RunNotices::diverged(103.0, false))},
        {QCoreApplication::translate("HelpText", "Out of range"),
         escaped(RunNotices::outOfRange(29.0, 1000.0, false))},
    });
    // The formula for the time limit comes from the 24 significant bits of a float. At 2^(24 - k)
    // s neighbouring values lie 2^(1 - k) s apart, so a step of 2^-k s is half that gap and rounds
    // back to the same time. With k = 16 this is 2^8 = 256 s, the time used in the sample notice.
    // The formula and the factor of a thousand are written into the sentence, so they need an edit
    // if the run's rules change.
    return heading("h2", "readout", readoutTitle()) +
           paragraph(QCoreApplication::translate(
               "HelpText", "The box in the canvas's top-left corner, one line each:")) +
           rows +
           paragraph(QCoreApplication::translate(
               "HelpText",
               "A notice in the bottom-left corner says in plain words what happened and what "
               "to do, for example:")) +
           notices +
           paragraph(QCoreApplication::translate(
               "HelpText",
               "The time limit: time advances by adding the step, and from some time on (in "
               "single precision 2^(24 &minus; k) s for the step 2^-k s) adding it no longer "
               "changes the time. A run diverges when its numbers overflow or the chain swings "
               "out to a thousand times its length, far beyond the small swings its equations "
               "describe."));
}

QString number(double value) {
    return QString::number(value);
}

// The range and default of the input named `name`, from the panel's own limits; empty for a
// choice of texts.
QString rangeOf(const QString& name) {
    // Shared by the inputs that have a unit. The parameters come as least, most, initial and unit,
    // while the sentence puts the unit before the initial value: 0.1, 10, 1 and "m" give "0.1 to
    // 10 m, at first 1".
    const auto span = [](double least, double most, double initial, const QString& unit) {
        // All four strings are passed in one call, so a translation can reorder them, and nothing
        // inserted is searched for markers again.
        const QString text = QCoreApplication::translate("HelpText", "%1 to %2 %3, at first %4")
                                 .arg(number(least), number(most), unit, number(initial));
        return text;
    };
    using I = Interface;
    // The names are compared whole and in their untranslated form. An input renamed in the
    // descriptions but not here matches no branch and silently loses its range line. The count has
    // no unit, so it has a sentence of its own and takes integers directly.
    if (name == QLatin1String("Segment count")) {
        return QCoreApplication::translate("HelpText", "%1 to %2, at first %3")
            .arg(I::MIN_SEGMENT_COUNT)
            .arg(I::MAX_SEGMENT_COUNT)
            .arg(I::DEFAULT_SEGMENT_COUNT);
    }
    // From here on each branch hands the panel's own limits to span, so the help can't disagree
    // with what the input accepts. A new numeric input needs its branch here, with the unit that
    // the panel uses.
    if (name == QLatin1String("Segment length")) {
        return span(I::MIN_SEGMENT_LENGTH, I::MAX_SEGMENT_LENGTH, I::DEFAULT_SEGMENT_LENGTH,
                    QStringLiteral("m"));
    }
    if (name == QLatin1String("Node mass")) {
        return span(I::MIN_NODE_MASS, I::MAX_NODE_MASS, I::DEFAULT_NODE_MASS, QStringLiteral("kg"));
    }
    if (name == QLatin1String("Node radius")) {
        return span(I::MIN_NODE_RADIUS, I::MAX_NODE_RADIUS, I::DEFAULT_NODE_RADIUS,
                    QStringLiteral("m"));
    }
    // The name "Angular frequency preset" is a different string and doesn't match, so the box of
    // presets gets no range. The same two limits are quoted again as the axis of the frequency
    // response in analysisPart().
    if (name == QLatin1String("Angular frequency")) {
        return span(I::MIN_ANG_FREQUENCY, I::MAX_ANG_FREQUENCY, I::DEFAULT_ANG_FREQUENCY,
                    QStringLiteral("rad/s"));
    }
    if (name == QLatin1String("Amplitude")) {
        return span(I::MIN_AMPLITUDE, I::MAX_AMPLITUDE, I::DEFAULT_AMPLITUDE, QStringLiteral("m"));
    }
    // The dot in the unit is a character and not an HTML entity because inputsPart() escapes the
    // whole range. An entity would show up as its source text; the same goes for the superscript
    // three of the density.
    if (name == QLatin1String("Viscosity")) {
        return span(I::MIN_VISCOSITY, I::MAX_VISCOSITY, I::DEFAULT_VISCOSITY,
                    QStringLiteral("Pa\u00b7s"));
    }
    if (name == QLatin1String("Density")) {
        return span(I::MIN_DENSITY, I::MAX_DENSITY, I::DEFAULT_DENSITY,
                    QStringLiteral("kg/m\u00b3"));
    }
    // The range is that of the exponent k, not of the step in seconds: the step is 2^-k s, so the
    // largest k is the finest step. With k = 10 it is 1/1024 s, a little under a millisecond.
    if (name == QLatin1String("Integration step")) {
        return QCoreApplication::translate("HelpText", "k from %1 to %2, at first %3")
            .arg(I::MIN_STEP_EXP)
            .arg(I::MAX_STEP_EXP)
            .arg(I::DEFAULT_STEP_EXP);
    }
    // An empty string, which inputsPart() takes as the sign to leave out the second line.
    return {};
}

// Makes one row for each entry of inputDescriptions(), in that order, which is what lets the
// introduction promise the inputs from top to bottom. The description comes from there and the
// limits from rangeOf(), so neither is repeated in this function.
QString inputsPart() {
    QList<std::pair<QString, QString>> rows;
    for (const InputDescription& input : inputDescriptions()) {
        // The input's untranslated name picks its range; the label and the text are shown.
        const QString range = rangeOf(input.name);
        // Label, text and range are all plain text and escaped one by one; only the line break and
        // the italics of the pattern are markup. Without a range the cell is the text alone, which
        // avoids an empty italic line under it.
        rows.append(
            {escaped(input.label),
             range.isEmpty()
                 ? escaped(input.text)
                 : QStringLiteral("%1<br><i>%2</i>").arg(escaped(input.text), escaped(range))});
    }
    // The preset's label is looked up by its untranslated name, so the sentence quotes the label
    // in the language that the panel shows. The arg call belongs to the translated sentence and
    // must come before paragraph() wraps it.
    return heading("h2", "inputs", inputsTitle()) +
           paragraph(QCoreApplication::translate(
                         "HelpText",
                         "The panel's inputs from top to bottom, by the labels the panel shows; "
                         "under &quot;%1&quot; the box of presets comes first, the value below "
                         "it. Each input's tooltip says the same. They are locked during a run.")
                         .arg(escaped(inputLabel(QStringLiteral("Angular frequency preset"))))) +
           table(rows);
}

// The button names are strings of this table and aren't read from the bar. A button renamed in the
// panel has to be renamed here too, and its translation should match the one on the button, as the
// notes to translators ask.
QString barPart() {
    return heading("h2", "bar", barTitle()) +
           table({
               //: The button of the bar, as the bar labels it.
               {QCoreApplication::translate("HelpText", "Start"),
                QCoreApplication::translate(
                    "HelpText",
                    "Starts a run from the chain you set up, or resumes a paused one.")},
               //: The button of the bar, as the bar labels it.
               {QCoreApplication::translate("HelpText", "Stop"),
                QCoreApplication::translate(
                    "HelpText", "Ends the run; the chain returns to the one you set up.")},
               //: The button of the bar, as the bar labels it.
               {QCoreApplication::translate("HelpText", "Pause"),
                QCoreApplication::translate("HelpText",
                                            "Holds the run; Start resumes it where it stood.")},
               //: The button of the bar, as the bar labels it; it shows the analysis view.
               {QCoreApplication::translate("HelpText", "Analysis"),
                QCoreApplication::translate(
                    "HelpText", "Shows or hides the analysis view beside the canvas (F2).")},
           });
}

// Builds one table for each of the three pages of the analysis view and joins them under their own
// subheadings at the end. The tables are made first so that the final expression shows the order
// of the pages at a glance.
QString analysisPart() {
    QStringList lines;
    // Goes by index because the series are numbered from 0 to SERIES_COUNT - 1. A series added to
    // the chart appears in the sentence about the energies by itself, in the chart's order.
    for (int i = 0; i < EnergyChart::SERIES_COUNT; ++i) {
        // Escaped one at a time, before the join, since the sentence that takes the list is HTML
        // already and holds entities that must survive.
        lines << escaped(EnergyChart::seriesName(i));
    }
    // The balance described here can be checked with numbers: a chain set up with 2 J, given 5 J
    // by the driver and robbed of 3 J by the drags, holds 4 J, and 4 - 5 + 3 is the 2 J it began
    // with. The excitation is a fraction of the segment length, so a fraction of 0.1 on segments
    // of 0.5 m would mean a largest deflection of 0.05 m.
    const QString modes = table({
        //: The list of the analysis view's Modes and energy page, as the page labels it.
        {QCoreApplication::translate("HelpText", "Normal modes"),
         QCoreApplication::translate(
             "HelpText",
             "The set-up chain's normal modes, lowest first, with their angular frequencies in "
             "rad/s: the frequencies at which the chain swings in one shape without a driver, "
             "the same numbers as the panel's resonance presets. Choose one with the mouse or "
             "Up and Down.")},
        //: The button of the Modes and energy page, as the page labels it.
        {QCoreApplication::translate("HelpText", "Excite mode k"),
         QCoreApplication::translate(
             "HelpText",
             "While stopped: sets the chain to the chosen mode's shape, its largest deflection "
             "%1 of the segment length. Start then shows that mode swinging on its own.")
             .arg(number(NormalModes::EXCITATION_FRACTION))},
        //: The choices of the Modes and energy page, as the page labels them.
        {QCoreApplication::translate("HelpText", "This run, Last run"),
         QCoreApplication::translate(
             "HelpText",
             "Whose energies are shown: the run going, or once stopped the last one, with the "
             "run time of its latest state.")},
        //: The energy chart of the Modes and energy page.
        {QCoreApplication::translate("HelpText", "Energy"),
         QCoreApplication::translate(
             "HelpText",
             "Lines against run time, with their current values in J: %1. The driver's work is "
             "the energy the driver has put in, the losses what the drags have taken. The "
             "balance, total &minus; driver work + losses, stays at the set-up chain's energy up "
             "to the integration error: a balance that drifts says the integration is "
             "inaccurate (choose RK4 or a smaller step).")
             .arg(lines.join(QStringLiteral(", ")))},
        //: The bar chart of the Modes and energy page.
        {QCoreApplication::translate("HelpText", "Energy per mode"),
         QCoreApplication::translate(
             "HelpText",
             "Bars of each mode's energy, lowest mode left, the largest written above them "
             "(&quot;Largest: &hellip; J&quot;). Measured relative to the anchor: the modes are "
             "the chain's swings about the anchor, so their energies count the nodes' motion "
             "against the anchor, while the total counts it against the still fluid. While the "
             "driver shakes the anchor the two differ, and a mode can hold more than the total: "
             "driven well above its resonance a chain's nodes nearly stand still while the "
             "anchor swings under them, so the total is small but the motion against the anchor "
             "is large.")},
    });
    // The counts, the time cap, the plot's window and the limits of frequency and speed are read
    // from the classes that use them. The chained arg calls of the Measure row are harmless
    // because numbers can't contain a marker; each call fills the lowest marker left. For the
    // Motion row, a period of 2 s gives 2π / 2 = 3.14 rad/s, and a lag of 0.5 s is a quarter of
    // it, or -90 degrees.
    const QString response = table({
        //: The node box and the Phase box of the Response page, as the page labels them.
        {QCoreApplication::translate("HelpText", "Node, Phase"),
         QCoreApplication::translate(
             "HelpText",
             "The node, counted from the top, whose response and motion are drawn beside the "
             "bottom node's; Phase adds its phase against the driver in degrees on the right "
             "axis: 0 in phase, &minus;90 a quarter period behind.")},
        //: The plot of the Response page.
        {QCoreApplication::translate("HelpText", "Frequency response"),
         QCoreApplication::translate(
             "HelpText",
             "The steady-state amplitude against the driver's angular frequency, %1 to %2 "
             "rad/s, on a logarithmic axis: exact for the linear model, the viscosity included, "
             "the density left out. Dashed lines mark the normal modes, a red line the driver's "
             "frequency. Click or drag on it while stopped to set the driver's frequency. Its "
             "notes say when the driver stands still or the peaks are cut off.")
             .arg(number(Interface::MIN_ANG_FREQUENCY), number(Interface::MAX_ANG_FREQUENCY))},
        //: The buttons of the Response page, as the page labels them.
        {QCoreApplication::translate("HelpText", "Measure, Cancel"),
         QCoreApplication::translate(
             "HelpText",
             "Measure integrates the chain's own equations, both drags included, with the "
             "panel's integrator, precision and step, at %1 evenly spaced frequencies and more "
             "around the modes, each from rest until it settles (or %2 s of simulated time), "
             "and adds each measured amplitude to the plot; a bar counts them. Cancel stops at "
             "once. The line below says what happened: that the driver stands still or that "
             "without viscosity or density no steady state is reached (nothing is measured "
             "then), how many frequencies are being measured, how many were, how many did not "
             "settle or diverged, or after how many it was cancelled. A change of the set-up "
             "drops the measured points.")
             .arg(ResponsePage::MEASURED_EVEN)
             .arg(number(ResponseMeasurement::DEFAULT_TIME_CAP))},
        //: The motion plot of the Response page.
        {QCoreApplication::translate("HelpText", "Motion"),
         QCoreApplication::translate(
             "HelpText",
             "The driver's (the anchor's) deflection and the chosen node's over the last %1 s "
             "of run time: in phase below a resonance, a quarter period behind at it, opposite "
             "above it. The line under it measures the node's and the driver's last whole "
             "periods: the period, the angular frequency 2π / T it gives, the amplitude and the "
             "phase against the driver, beside the exact linear response at the driver's "
             "frequency, so that ω at a resonance or the quarter-period lag can be read off the "
             "run; after Stop they stay, the last run's.")
             .arg(number(MotionTrace::WINDOW))},
        //: The buttons of the Response page, as the page labels them.
        {QCoreApplication::translate("HelpText", "Slower, Faster"),
         QCoreApplication::translate(
             "HelpText",
             "Halve and double the run's speed, as [ and ] do, from %1 to %2; the label beside "
             "them shows the speed chosen.")
             .arg(escaped(RunNotices::speed(RunDriver::SLOWEST)),
                  escaped(RunNotices::speed(RunDriver::FASTEST)))},
    });
    // The slopes come from the order of each method: halving the step halves Euler's error but
    // divides RK4's by 2^4 = 16. The seven digits of a float are its 24 bits in decimal, 24 times
    // 0.301 or about 7.2. The divisor of the reference step is followed by a fixed "th" in the
    // English text, so it reads well for 4, 8 or 16 but not for 2 or 3.
    const QString accuracy = table({
        //: The upper chart of the Accuracy page.
        {QCoreApplication::translate("HelpText", "Error chart"),
         QCoreApplication::translate(
             "HelpText",
             "Live during a run, the largest node error of the states shown against run time, "
             "in m, and relative to the chain's largest deflection so far. Without density the "
             "chain is linear and the run is compared with its exact motion; with density there "
             "is no closed form, and the run is compared with a reference integration of the "
             "same run, RK4 in double at 2<sup>&minus;%1</sup> s or a %2th of the run's step if "
             "finer, on a low-priority thread that may fall behind a large chain and catches up "
             "when the run pauses or ends. The line above the chart says which.")
             .arg(RunAccuracy::REFERENCE_EXPONENT)
             .arg(RunAccuracy::REFERENCE_DIVISOR)},
        //: The lower chart of the Accuracy page.
        {QCoreApplication::translate("HelpText", "Convergence chart"),
         QCoreApplication::translate(
             "HelpText",
             "Each method's and precision's error at the end of the chosen run time (%1 s "
             "unless changed) against the step, on log-log axes, for the set-up chain. An error "
             "that falls as the step to the power p is a line of slope p: Euler follows the "
             "guide of slope 1, RK4 the guide of slope 4. Float stops improving where its "
             "rounding takes over: every step rounds the state to about 7 digits, and more, "
             "smaller steps add up more of it, so its error levels off and then grows while "
             "Double's goes on falling. Grey diamonds mark steps at which Euler diverges; a red "
             "ring the panel's method, precision and step.")
             .arg(number(ConvergenceStudy::DEFAULT_RUN_TIME))},
        //: The buttons of the Accuracy page, as the page labels them.
        {QCoreApplication::translate("HelpText", "Compute, Cancel"),
         QCoreApplication::translate(
             "HelpText",
             "Compute integrates the set-up chain at every method, precision and step on every "
             "core at the lowest priority, adding each point as it arrives; a bar counts them "
             "and Cancel stops at once. A change of the chain or its starting shape clears the "
             "chart.")},
        //: The analysis view's title bar.
        {QCoreApplication::translate("HelpText", "Error in the title"),
         QCoreApplication::translate(
             "HelpText",
             "The dock's title shows the run's latest error, &quot;Analysis &mdash; error "
             "&hellip; m&quot;, whichever page is open.")},
    });
    // Only the part's main heading carries an anchor, so the list at the top of the help leads to
    // this part and not to its single pages. The page names are translated here on their own and
    // have to match the tabs. The tables are HTML by now and are appended without escaping.
    return heading("h2", "analysis", analysisTitle()) +
           paragraph(QCoreApplication::translate(
               "HelpText",
               "F2 or the &quot;Analysis&quot; button shows it beside the canvas; it can be "
               "dragged to the other side or float on its own. Three pages:")) +
           //: A page of the analysis view, as its tab names it.
           QStringLiteral("<h3>%1</h3>")
               .arg(QCoreApplication::translate("HelpText", "Modes and energy")) +
           modes +
           //: A page of the analysis view, as its tab names it.
           QStringLiteral("<h3>%1</h3>").arg(QCoreApplication::translate("HelpText", "Response")) +
           response +
           //: A page of the analysis view, as its tab names it.
           QStringLiteral("<h3>%1</h3>").arg(QCoreApplication::translate("HelpText", "Accuracy")) +
           accuracy;
}

// Explains the drawing from top to bottom, and last the magnification, whose steps come from
// magnificationSteps() as in the table of keys. The rest is fixed text, so a change of the
// canvas's colours or marks must be carried over by hand.
QString picturePart() {
    // Two rows rest on simple arithmetic. The striped bar follows run time, so at half speed a
    // stripe takes two seconds of wall-clock time to pass. A segment of length L whose nodes are d
    // apart sideways spans a height of the square root of L² - d²: 0.8 L for d = 0.6 L, and
    // nothing once d reaches L, which is where the red cross comes in.
    return heading("h2", "picture", pictureTitle()) +
           table({
               {QCoreApplication::translate("HelpText", "Black disc at the top"),
                QCoreApplication::translate("HelpText",
                                            "The anchor, which the driver moves sideways.")},
               {QCoreApplication::translate("HelpText", "Blue discs, grey line"),
                QCoreApplication::translate(
                    "HelpText",
                    "The nodes, drawn with their radius, and the segments between them. The "
                    "chain's whole length fills the canvas's height.")},
               {QCoreApplication::translate("HelpText", "Striped bar along the top edge"),
                QCoreApplication::translate(
                    "HelpText",
                    "The run time: the bar scrolls to the left with the simulated seconds, one "
                    "stripe a second, alternately black and white. It stands still while the "
                    "run is stopped, paused or frozen, and slows down with the run in slow "
                    "motion.")},
               {QCoreApplication::translate("HelpText", "Red cross on a segment"),
                QCoreApplication::translate(
                    "HelpText",
                    "The segment lies nearly flat: the gap between its two nodes has reached "
                    "about a segment length, so the drawing can no longer keep the segment's "
                    "length, and the small-deflection model is far outside its range.")},
               {QCoreApplication::translate("HelpText", "Magnified deflections"),
                QCoreApplication::translate(
                    "HelpText",
                    "At true size the nodes of a long chain are a pixel or two across and small "
                    "swings move them by less than a pixel. Magnified (%1), the deflections are "
                    "drawn that many times wider, the heights true; the readout then says so.")
                    .arg(magnificationSteps())},
           });
}

// The licence notice's paragraphs; the last one's %1 stands for the licences' address.
QStringList licenceParagraphs() {
    // Plain text without markup, as both callers need it differently: licenceNotice() uses it as
    // it is, about() escapes it first. The callers fill the marker in the last paragraph only, so
    // the paragraph with the address must stay last, and the others must not gain a marker of
    // their own.
    return {
        //: The GNU GPL's notice. Where the Free Software Foundation lists an unofficial
        //: translation of it, follow its wording; the English text is the one that applies.
        QCoreApplication::translate(
            "HelpText",
            "This program is free software: you can redistribute it and/or modify it under the "
            "terms of the GNU General Public License as published by the Free Software "
            "Foundation, either version 3 of the License, or (at your option) any later "
            "version."),
        //: The GNU GPL's notice, continued.
        QCoreApplication::translate(
            "HelpText",
            "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
            "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
            "PARTICULAR PURPOSE. See the GNU General Public License for more details."),
        //: The GNU GPL's notice, ended; %1 is the licences' web address.
        QCoreApplication::translate(
            "HelpText",
            "You should have received a copy of the GNU General Public License along with this "
            "program. If not, see %1."),
    };
}

// Kept out of the translated sentences so that no translation can alter it, and shared by the
// plain and the HTML form of the notice.
const QLatin1String LICENCES_ADDRESS("https://www.gnu.org/licenses/");

}  // namespace

// The notice for places that show plain text: the angle brackets around the address are real
// characters here, and a blank line separates the paragraphs. Putting this result into HTML
// unescaped would make the bracketed address look like a tag.
QString HelpText::licenceNotice() {
    QStringList paragraphs = licenceParagraphs();
    // Taking the last element requires a list that isn't empty, which holds because
    // licenceParagraphs() returns a fixed set of three.
    paragraphs.last() = paragraphs.last().arg(QStringLiteral("<%1>").arg(LICENCES_ADDRESS));
    return paragraphs.join(QStringLiteral("\n\n"));
}

// Returns a fragment without html or body tags, so it can be shown alone or serve as the last part
// of html(). The Qt version is a parameter, which leaves it to the caller which version is named;
// it is treated as plain text and escaped below.
QString HelpText::about(const QString& qtVersion) {
    const QString name = escaped(fromView(PROGRAM_NAME));
    QStringList paragraphs = licenceParagraphs();
    // The loop variable is a reference because the paragraphs are changed in place; with a copy
    // the list would keep its unescaped text.
    for (QString& paragraph : paragraphs) {
        // Escaping has to come before the address is filled in. The other way round, the tags of
        // the link would be escaped as well and appear as text. The marker itself comes through
        // unchanged, since escaping doesn't touch percent signs, and the brackets around the link
        // are therefore written as entities by hand.
        paragraph = escaped(paragraph);
    }
    // The address as a link.
    paragraphs.last() = paragraphs.last().arg(
        QStringLiteral("&lt;<a href=\"%1\">%1</a>&gt;").arg(LICENCES_ADDRESS));
    // Each paragraph gets its own element here, where licenceNotice() uses blank lines, because
    // HTML would fold those into a single space.
    QString notice;
    for (const QString& paragraph : paragraphs) {
        notice += QStringLiteral("<p>%1</p>").arg(paragraph);
    }
    // The anchor "about" is the target of the last link in html(). The year is turned into a
    // string first because the form of arg that fills several markers at once accepts strings
    // only. That year is a constant of this file and doesn't follow the clock.
    return heading("h2", "about", aboutTitle()) +
           QStringLiteral("<p><b>%1 %2</b></p>").arg(name, escaped(fromView(VERSION))) +
           paragraph(QCoreApplication::translate(
               "HelpText",
               "A real-time simulator of a driven chain pendulum, for learning and teaching "
               "oscillations, normal modes, resonance and numerical integration.")) +
           //: %1 is the year, %2 the program's name.
           paragraph(QCoreApplication::translate(
                         "HelpText", "Copyright © %1 %2 developers. Licence: GPL-3.0-or-later.")
                         .arg(QString::number(COPYRIGHT_YEAR), name)) +
           notice +
           paragraph(
               QCoreApplication::translate("HelpText", "Runs on Qt %1.").arg(escaped(qtVersion)));
}

// Puts the whole page together, and the only function here that writes the html and body tags.
// Each call translates and builds everything anew, so a caller that shows the page often may want
// to keep the result.
QString HelpText::html() {
    const QString name = escaped(fromView(PROGRAM_NAME));
    // A middle dot with a space on either side, which also gives the line of links places to wrap
    // in a narrow window.
    const QString between = QStringLiteral(" \u00b7 ");
    QStringList parts;
    // Pairs each anchor with its title. The anchors must be spelled as in the heading() calls of
    // the parts, and the order should follow the sum below, so a new part needs an entry here, a
    // call there and the same anchor in its heading. The titles come from the functions that the
    // headings use, so link and heading always read alike.
    for (const auto& [anchor, title] :
         QList<std::pair<const char*, QString>>{{"keys", keysTitle()},
                                                {"readout", readoutTitle()},
                                                {"bar", barTitle()},
                                                {"inputs", inputsTitle()},
                                                {"picture", pictureTitle()},
                                                {"analysis", analysisTitle()},
                                                {"about", aboutTitle()}}) {
        // The # makes the link lead to an anchor within the same page: "keys" becomes a link to
        // "#keys", which the heading of keysPart() defines.
        parts << QStringLiteral("<a href=\"#%1\">%2</a>").arg(QLatin1String(anchor), title);
    }
    // The version handed to about() is that of qVersion(), the Qt library loaded at run time,
    // which can be newer than the one the program was built with. The parts are appended as
    // finished HTML, in the order of the links above.
    return QStringLiteral("<html><body><h1>%1 %2</h1>").arg(name, escaped(fromView(VERSION))) +
           paragraph(parts.join(between)) + keysPart() + readoutPart() + barPart() + inputsPart() +
           picturePart() + analysisPart() + about(QString::fromLatin1(qVersion())) +
           QStringLiteral("</body></html>");
}

}  // namespace zv
