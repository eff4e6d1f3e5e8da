#pragma once
// The set-up as text between the window and the clipboard: what the canvas's copy and paste
// commands do. The set-up is the panel's inputs and the canvas's set-up chain; copying writes it
// as SetupText, pasting reads such a text and shows it in the panel (whose value signals carry it
// to the canvas and the analysis view), then gives the set-up chain its deflections. A text that
// is rejected, or a paste while a run is active, changes nothing and says why in a message box
// over the window.
//
// GUI thread only. Borrows the canvas and the panel, which must outlive it; the message box is
// held here.

#include <QMessageBox>
#include <QObject>

#include "run/setup.h"

class QWidget;

namespace zv {

class Canvas;
class Interface;

class SetupExchange : public QObject {
    Q_OBJECT

public:
    // Answers the canvas's copySetupAsked and pasteSetupAsked; the message box opens over
    // `window`.
    SetupExchange(Canvas& canvas, Interface& panel, QWidget* window);

    // The set-up as the panel and the canvas hold it.
    Setup current() const;
    // Sets the panel's inputs and then the set-up chain's deflections. Not during a run.
    void apply(const Setup& setup);

    void copy();
    void paste();

private:
    void refuse(const QString& why);

    Canvas& canvas;
    Interface& panel;
    QMessageBox message;
};

}  // namespace zv
