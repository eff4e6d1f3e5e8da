#pragma once
// The keys of the analysis view's controls against the window's own keys. The window presses
// Start or Pause on Space wherever the focus is, and Qt's shortcut map asks the focused widget
// first only through a shortcut override, which a button does not claim. So a focused button or
// check box of the view claims Space here and takes it as everywhere in Qt, and a push button
// presses itself on Enter or Return too (Qt does that in dialogs only). A spin box, which has no
// use for a space, leaves it to the window. GUI thread only.

#include <QObject>

class QWidget;

namespace zv {

class ControlKeys : public QObject {
public:
    // One filter, a heap child of `root`, on every button and spin box under `root`.
    static void install(QWidget& root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace zv
