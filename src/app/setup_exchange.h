#pragma once
// The set-up as text between the window and the clipboard: what the canvas's copy and paste
// commands do. Copying writes the set-up model's set-up as SetupText; pasting reads such a text
// and shows it in the panel (whose value signals carry it to the model through the canvas's
// slots), then gives the model its deflections. A text that
// is rejected, or a paste while a run is active, changes nothing and says why in a message box
// over the window.
//
// GUI thread only. Borrows the canvas, the panel, the model and the run, which must outlive it;
// the message box is held here.

#include <QMessageBox>
#include <QObject>

#include "run/setup.h"

class QWidget;

namespace zv {

class Canvas;
class Interface;
class RunDriver;
class SetupModel;

class SetupExchange : public QObject {
    Q_OBJECT

public:
    // Answers the canvas's copySetupAsked and pasteSetupAsked; the message box opens over
    // `window`.
    SetupExchange(Canvas& canvas, Interface& panel, SetupModel& model, const RunDriver& run,
                  QWidget* window);

    // The set-up as the model holds it.
    const Setup& current() const;
    // Sets the panel's inputs and then the set-up chain's deflections. Not during a run.
    void apply(const Setup& setup);

    void copy();
    void paste();

private:
    void refuse(const QString& why);

    Interface& panel;
    SetupModel& model;
    const RunDriver& run;
    QMessageBox message;
};

}  // namespace zv
