/*
 * Builds the help page as one string and keeps no state, so a call of html() assembles everything
 * anew. Plain text taken from elsewhere passes through escaped() once, on its way into a template;
 * table() and the part functions deal in finished HTML, which must not be escaped again. html()
 * joins the parts in the order of its link line, and those links work only while they match the
 * anchor names in the parts' headings.
 */
#include "app/help_text.h"

#include <QKeySequence>
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include "panel/input_descriptions.h"
#include "run/run_driver.h"
#include "run/run_notices.h"
#include "view/canvas_menu.h"
#include "view/deflection_scale.h"
#include "view/node_pick.h"
#include "view/status_readout.h"
#include "zv/version.h"

namespace zv {

namespace {

// The year of this version's copyright line.
constexpr int COPYRIGHT_YEAR = 2026;

// The length goes along with the pointer because a string_view need not end in a null character;
// the cast turns its unsigned size into Qt's signed length type.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// For plain text only, and once: a second pass would escape the ampersands of the entities made by
// the first, and the page would show the entities' letters.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The keys of a canvas command as the menu shows them, "Ctrl++ or Ctrl+=".
QString keyNames(const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys) {
        // NativeText is the platform's own form, with symbols for the modifier keys on macOS, so
        // the names differ between systems. The result is plain text and still needs escaping.
        names << key.toString(QKeySequence::NativeText);
    }
    return names.join(QStringLiteral(" or "));
}

// A two-column table; the cells are HTML already.
QString table(const QList<std::pair<QString, QString>>& rows) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    for (const auto& [left, right] : rows) {
        // One arg call with both cells replaces %1 and %2 in a single pass, so a %2 that happens
        // to stand in the left cell stays as it is; with two chained calls the right cell would
        // land there. The % of the width is no marker, since no digit follows it.
        html +=
            QStringLiteral("<tr><td width=\"30%\" valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                .arg(left, right);
    }
    return html + QStringLiteral("</table>");
}

QString magnificationSteps() {
    QStringList steps;
    for (const int step : DeflectionScale::STEPS) {
        // A step of 5 gives the multiplication sign and 5. Nothing in the list can be read as
        // markup, so callers insert it unescaped.
        steps << QStringLiteral("\u00d7%1").arg(step);
    }
    return steps.join(QStringLiteral(", "));
}

// Key names and menu texts that come from CanvasMenu follow a change made there. The keys written
// as literals, such as F1, Space and the brackets, and the speed range beside the brackets have to
// be changed here by hand.
QString keysPart() {
    // Escaped because table() takes its cells as HTML: a shortcut with an ampersand or an angle
    // bracket in its name would otherwise be read as markup.
    const QString magnify = escaped(keyNames(CanvasMenu::magnifyKeys()));
    const QString reduce = escaped(keyNames(CanvasMenu::reduceKeys()));
    const QString trueSize = escaped(keyNames(CanvasMenu::trueSizeKeys()));
    const QString straighten = escaped(keyNames(CanvasMenu::straightenKeys()));
    // As a double the reach prints with up to six significant digits and no trailing zeros: 12
    // gives 12, and 7.5 gives 7.5.
    const QString reach = QString::number(static_cast<double>(NodePick::MIN_REACH_PIXELS));
    return QStringLiteral("<h2><a name=\"keys\"></a>Keys and mouse</h2>") +
           QStringLiteral(
               "<p>The keys work wherever the keyboard focus is in the main window, "
               "except where a row names the canvas.</p>") +
           table({
               {QStringLiteral("F1"),
                QStringLiteral("Opens this help, or brings it to the front.")},
               {QStringLiteral("Space"),
                QStringLiteral("Presses Start or Pause, whichever is offered.")},
               {QStringLiteral("Escape"),
                QStringLiteral("Presses Stop: the run ends and the chain returns to the one you "
                               "set up.")},
               {QStringLiteral("F2"), QStringLiteral("Shows or hides the analysis view, as the "
                                                     "&quot;Analysis&quot; button does.")},
               {QStringLiteral("[ and ]"),
                QStringLiteral("Halve and double the run's speed, 1/8\u00d7 to 8\u00d7, shown in "
                               "the readout.")},
               {straighten,
                QStringLiteral("%1: every deflection of the set-up chain back to zero, the chain "
                               "hanging straight. Only while stopped; it reaches nodes dragged "
                               "off the canvas too. In a number field Home moves the cursor "
                               "instead.")
                    .arg(escaped(CanvasMenu::straightenText()))},
               {magnify, QStringLiteral("Draws the deflections one step larger: %1. Only the "
                                        "sideways deflections grow, the heights stay true.")
                             .arg(magnificationSteps())},
               {reduce, QStringLiteral("Draws the deflections one step smaller.")},
               {trueSize, QStringLiteral("Draws the deflections at their true size (\u00d71).")},
               {QStringLiteral("Enter or Return"),
                QStringLiteral("On a button of the bar: presses that button.")},
               {QStringLiteral("Tab, Shift+Tab"),
                QStringLiteral("Move the keyboard focus: the buttons, the inputs top to bottom, "
                               "then the canvas. A frame along the canvas's edges shows that it "
                               "has the focus.")},
               {QStringLiteral("Ctrl+C on the canvas"),
                QStringLiteral("Copies the picture to the clipboard as an image.")},
               {QStringLiteral("Ctrl+Shift+C on the canvas"),
                QStringLiteral("Copies the last run as CSV text: the run time and every node's "
                               "deflection in m (the anchor's first) at each display update, up "
                               "to the last ten minutes of run time.")},
               {QStringLiteral("Pointer over a node"),
                QStringLiteral("The node turns white: a press grabs it. A node is grabbed within "
                               "%1 pixels of its centre however small it is drawn, the nearest "
                               "one if several are that close; the anchor is never grabbed.")
                    .arg(reach)},
               {QStringLiteral("Drag a node (left button, while stopped)"),
                QStringLiteral("Sets the chain's starting shape: the node, red while held, swings "
                               "around the node above it and the nodes below move sideways with "
                               "it. Under a magnification the drag moves the true chain by the "
                               "pointer's movement over the magnification, so the drawn node "
                               "follows the pointer.")},
               {QStringLiteral("Right button on the canvas"),
                QStringLiteral("The context menu: %1 (while stopped), %2, %3 and %4.")
                    .arg(escaped(CanvasMenu::straightenText()), escaped(CanvasMenu::magnifyText()),
                         escaped(CanvasMenu::reduceText()), escaped(CanvasMenu::trueSizeText()))},
           });
}

// Builds both tables first, then sets the prose around them. The speed row and the notices call
// RunNotices with sample values, so a new wording there shows up here; the state names, the run
// time and the real-time ratio are literals to be kept in step by hand.
QString readoutPart() {
    const QString rows = table({
        {QStringLiteral("Stopped, Running, Paused, Frozen"),
         QStringLiteral("What the run does. Frozen: the run has reached its time limit or "
                        "diverged; nothing in it can move any more, and the panel offers Stop "
                        "alone.")},
        {QStringLiteral("12.34 s"),
         QStringLiteral("The run time: simulated seconds since Start, 0.00 s while stopped.")},
        {QStringLiteral("1.00\u00d7 real time"),
         QStringLiteral("While running: simulated seconds per wall-clock second over the last "
                        "second. Below 1 the computer cannot keep up and the run goes in slow "
                        "motion.")},
        {escaped(RunNotices::speed(2.0)),
         QStringLiteral("The speed chosen with [ and ] or with Slower and Faster on the analysis "
                        "view's Response page, from %1 to %2: run seconds per wall-clock second. "
                        "Shown, while stopped too, whenever the speed is not real time.")
             .arg(escaped(RunNotices::speed(RunDriver::SLOWEST)),
                  escaped(RunNotices::speed(RunDriver::FASTEST)))},
        {QStringLiteral("deflections \u00d710"),
         QStringLiteral("The deflections are drawn ten (or 2, 5, 20) times their true size; "
                        "shown whenever they are not drawn at true size.")},
        {QStringLiteral("F1: help"), QStringLiteral("While stopped: where this help is.")},
    });
    // The notices' own words, for a chain of Euler in single precision.
    const QString notices = table({
        {QStringLiteral("Slow motion"), escaped(RunNotices::slowMotion(0.47f))},
        {QStringLiteral("Time limit"), escaped(RunNotices::timeLimit(256.0, false))},
        {QStringLiteral("Overflow"), escaped(RunNotices::diverged(103.0, false))},
        {QStringLiteral("Out of range"),
         escaped(RunNotices::outOfRange(29.0, 1000.0, false))},
    });
    // An example for the time limit in the closing paragraph: with the step 2^-16 s, k is 16 and
    // the limit is 2^(24 - 16) = 256 s. From 256 on, neighbouring single-precision values lie
    // 2^-15 apart; adding 2^-16, half that gap, is a tie that rounds to the even neighbour, which
    // is 256 itself.
    return QStringLiteral(
               "<h2><a name=\"readout\"></a>The readout and the notices</h2>"
               "<p>The box in the canvas's top-left corner, one line each:</p>") +
           rows +
           QStringLiteral(
               "<p>A notice in the bottom-left corner says in plain words what happened and what "
               "to do, for example:</p>") +
           notices +
           QStringLiteral(
               "<p>The time limit: time advances by adding the step, and from some time on (in "
               "single precision 2^(24 &minus; k) s for the step 2^-k s) adding it no longer "
               "changes the time. A run diverges when its numbers overflow or the chain swings "
               "out to a thousand times its length, far beyond the small swings its equations "
               "describe.</p>");
}

// The rows keep the order in which inputDescriptions() returns them, and the sentence that
// promises the panel's order from top to bottom rests on that.
QString inputsPart() {
    QList<std::pair<QString, QString>> rows;
    for (const InputDescription& input : inputDescriptions()) {
        // Name and text are both escaped here, so a description can use characters such as <
        // without breaking the table.
        rows.append({escaped(input.name), escaped(input.text)});
    }
    return QStringLiteral(
               "<h2><a name=\"inputs\"></a>Inputs and their units</h2>"
               "<p>The panel's inputs from top to bottom; each input's tooltip says "
               "the same. They are locked during a run.</p>") +
           table(rows);
}

// Only the magnifications in the last row are computed. The rest is prose about what the canvas
// draws, such as one stripe a second or the red cross, so a change to the drawing must be repeated
// here.
QString picturePart() {
    return QStringLiteral("<h2><a name=\"picture\"></a>What the picture shows</h2>") +
           table({
               {QStringLiteral("Black disc at the top"),
                QStringLiteral("The anchor, which the driver moves sideways.")},
               {QStringLiteral("Blue discs, grey line"),
                QStringLiteral("The nodes, drawn with their radius, and the segments between "
                               "them. The chain's whole length fills the canvas's height.")},
               {QStringLiteral("Striped bar along the top edge"),
                QStringLiteral("The run time: the bar scrolls to the left with the simulated "
                               "seconds, one stripe a second, alternately black and white. It "
                               "stands still while the run is stopped, paused or frozen, and "
                               "slows down with the run in slow motion.")},
               {QStringLiteral("Red cross on a segment"),
                QStringLiteral("The segment lies nearly flat: the gap between its two nodes has "
                               "reached about a segment length, so the drawing can no longer "
                               "keep the segment's length, and the small-deflection model is "
                               "far outside its range.")},
               {QStringLiteral("Magnified deflections"),
                QStringLiteral("At true size the nodes of a long chain are a pixel or two across "
                               "and small swings move them by less than a pixel. Magnified "
                               "(%1), the deflections are drawn that many times wider, the "
                               "heights true; the readout then says so.")
                    .arg(magnificationSteps())},
           });
}

}  // namespace

// Plain text, with a blank line between paragraphs and the address in angle brackets. about()
// relies on both: it splits at the blank lines and searches for the bracketed address. If the
// address changes here alone, that search finds nothing and the address stays unlinked.
QString HelpText::licenceNotice() {
    return QStringLiteral(
        "This program is free software: you can redistribute it and/or modify it under the terms "
        "of the GNU General Public License as published by the Free Software Foundation, either "
        "version 3 of the License, or (at your option) any later version.\n\n"
        "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
        "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
        "PARTICULAR PURPOSE. See the GNU General Public License for more details.\n\n"
        "You should have received a copy of the GNU General Public License along with this "
        "program. If not, see <https://www.gnu.org/licenses/>.");
}

QString HelpText::about(const QString& qtVersion) {
    const QString name = escaped(fromView(PROGRAM_NAME));
    QString notice;
    // The blank lines split the notice into three paragraphs; left in one piece, HTML would fold
    // the line breaks into spaces.
    for (const QString& paragraph : licenceNotice().split(QStringLiteral("\n\n"))) {
        // Escaping has to come before the link is put in: it gives the brackets around the address
        // the form that the replace below searches for, and done afterwards it would show the
        // link's tags as text.
        notice += QStringLiteral("<p>%1</p>").arg(escaped(paragraph));
    }
    // The address as a link.
    notice.replace(
        QStringLiteral("&lt;https://www.gnu.org/licenses/&gt;"),
        QStringLiteral(
            "&lt;<a href=\"https://www.gnu.org/licenses/\">https://www.gnu.org/licenses/</a>&gt;"));
    return QStringLiteral(
               "<h2><a name=\"about\"></a>About</h2>"
               "<p><b>%1 %2</b></p>"
               "<p>A real-time simulator of a driven chain pendulum, for learning and "
               "teaching oscillations, normal modes, resonance and numerical "
               "integration.</p>"
               "<p>Copyright \u00a9 %3 %1 developers. Licence: GPL-3.0-or-later.</p>")
               .arg(name, escaped(fromView(VERSION)), QString::number(COPYRIGHT_YEAR)) +
           notice + QStringLiteral("<p>Runs on Qt %1.</p>").arg(escaped(qtVersion));
}

// qVersion() names the Qt library loaded at run time, which can differ from the one the program
// was built with.
QString HelpText::html() {
    const QString name = escaped(fromView(PROGRAM_NAME));
    // The word after each # is the anchor name in one part's heading. A new part needs a link
    // here, an anchor of the same name and a place in the sum below, in the order of the links.
    return QStringLiteral(
               "<html><body><h1>%1 %2</h1>"
               "<p><a href=\"#keys\">Keys and mouse</a> \u00b7 "
               "<a href=\"#readout\">The readout and the notices</a> \u00b7 "
               "<a href=\"#inputs\">Inputs and their units</a> \u00b7 "
               "<a href=\"#picture\">What the picture shows</a> \u00b7 "
               "<a href=\"#about\">About</a></p>")
               .arg(name, escaped(fromView(VERSION))) +
           keysPart() + readoutPart() + inputsPart() + picturePart() +
           about(QString::fromLatin1(qVersion())) + QStringLiteral("</body></html>");
}

}  // namespace zv
