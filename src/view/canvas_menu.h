#pragma once
// The canvas's commands beyond the mouse: straightening the set-up chain and magnifying the
// deflections as drawn. Each has keys that the whole window answers to and an entry in the
// canvas's context menu; both call the same slot of the canvas, so key and menu never disagree.
// The menu is built afresh each time it opens and offers only what can be done then:
// "Straighten the chain" while no run is active, each magnification step while there is one
// to go to. Copying and pasting the set-up as text answer only while the canvas has the
// keyboard focus, as its other copy keys do; the canvas passes them on (copySetupAsked,
// pasteSetupAsked), and pasting is offered while no run is active.
//
// Ownership: the shortcuts are heap children of the canvas; the menu and its entries are held
// here, and this object by the canvas.

#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QPoint>

namespace zv {

class Canvas;

class CanvasMenu {
public:
    // Installs the keys on the canvas, for its whole window.
    explicit CanvasMenu(Canvas& canvas);

    // The context menu, opened at `globalPos` without waiting for the choice.
    void popUp(QPoint globalPos);

    // The keys of each command, first the one the menu shows.
    static QList<QKeySequence> straightenKeys();
    static QList<QKeySequence> magnifyKeys();
    static QList<QKeySequence> reduceKeys();
    static QList<QKeySequence> trueSizeKeys();
    static QList<QKeySequence> copySetupKeys();
    static QList<QKeySequence> pasteSetupKeys();

    // The entries' texts.
    static QString straightenText();
    static QString magnifyText();
    static QString reduceText();
    static QString trueSizeText();
    static QString copySetupText();
    static QString pasteSetupText();

    // Stepping a paused run, an entry of its own after the others.
    static QList<QKeySequence> stepKeys();
    static QString stepText();

private:
    Canvas& canvas;
    QMenu menu;
};

}  // namespace zv
