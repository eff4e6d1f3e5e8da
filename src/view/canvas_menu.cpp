#include "view/canvas_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QShortcut>
#include <utility>

#include "view/canvas.h"
#include "view/deflection_scale.h"

namespace zv {

namespace {

template <typename Slot>
void addShortcut(Canvas& canvas, const QList<QKeySequence>& keys, Slot slot) {
    // Window-wide, as Space and Escape of the panel are.
    auto* shortcut = new QShortcut(&canvas);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &canvas, slot);
}

}  // namespace

CanvasMenu::CanvasMenu(Canvas& canvas) : canvas(canvas) {
    addShortcut(canvas, straightenKeys(), &Canvas::straighten);
    addShortcut(canvas, magnifyKeys(), &Canvas::magnify);
    addShortcut(canvas, reduceKeys(), &Canvas::reduceMagnification);
    addShortcut(canvas, trueSizeKeys(), &Canvas::resetMagnification);
    // The set-up as text: on the canvas alone, so that Ctrl+V still pastes into a focused input.
    for (const auto& [keys, signal] : {std::pair{copySetupKeys(), &Canvas::copySetupAsked},
                                       std::pair{pasteSetupKeys(), &Canvas::pasteSetupAsked}}) {
        auto* shortcut = new QShortcut(&canvas);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &canvas, signal);
    }
    addShortcut(canvas, stepKeys(), &Canvas::stepRun);
}

void CanvasMenu::popUp(QPoint globalPos) {
    menu.clear();
    const auto add = [this](const QString& text, const QList<QKeySequence>& keys, bool enabled,
                            void (Canvas::*slot)()) {
        QAction* action = menu.addAction(text);
        // Shown beside the entry; the window's own shortcuts do the work.
        action->setShortcut(keys.first());
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, &canvas, slot);
    };
    const int factor = canvas.magnification();
    add(straightenText(), straightenKeys(), canvas.setupEditable(), &Canvas::straighten);
    menu.addSeparator();
    add(magnifyText(), magnifyKeys(), factor < DeflectionScale::STEPS.back(), &Canvas::magnify);
    add(reduceText(), reduceKeys(), factor > DeflectionScale::STEPS.front(),
        &Canvas::reduceMagnification);
    add(trueSizeText(), trueSizeKeys(), factor != 1, &Canvas::resetMagnification);
    // The set-up as text.
    menu.addSeparator();
    add(copySetupText(), copySetupKeys(), true, &Canvas::copySetupAsked);
    add(pasteSetupText(), pasteSetupKeys(), canvas.setupEditable(), &Canvas::pasteSetupAsked);
    // The run's time.
    menu.addSeparator();
    add(stepText(), stepKeys(), canvas.canStep(), &Canvas::stepRun);
    menu.popup(globalPos);
}

QList<QKeySequence> CanvasMenu::straightenKeys() {
    return {QKeySequence(Qt::Key_Home)};
}

QList<QKeySequence> CanvasMenu::magnifyKeys() {
    // Ctrl+= too: on many keyboards + is = with Shift.
    return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
}

QList<QKeySequence> CanvasMenu::reduceKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Minus)};
}

QList<QKeySequence> CanvasMenu::trueSizeKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_0)};
}

QList<QKeySequence> CanvasMenu::copySetupKeys() {
    // Beside Ctrl+C (the picture) and Ctrl+Shift+C (the run).
    return {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C)};
}

QList<QKeySequence> CanvasMenu::pasteSetupKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_V)};
}

QString CanvasMenu::straightenText() {
    //: Every node's deflection back to zero, the chain hanging straight.
    return QCoreApplication::translate("zv::CanvasMenu", "Straighten the chain");
}

QString CanvasMenu::magnifyText() {
    //: Draw the nodes' sideways deflections larger than they are.
    return QCoreApplication::translate("zv::CanvasMenu", "Magnify the deflections");
}

QString CanvasMenu::reduceText() {
    return QCoreApplication::translate("zv::CanvasMenu", "Reduce the magnification");
}

QString CanvasMenu::trueSizeText() {
    return QCoreApplication::translate("zv::CanvasMenu", "Deflections at true size");
}

QString CanvasMenu::copySetupText() {
    return QCoreApplication::translate("zv::CanvasMenu", "Copy the set-up as text");
}

QString CanvasMenu::pasteSetupText() {
    return QCoreApplication::translate("zv::CanvasMenu", "Paste a set-up");
}

QList<QKeySequence> CanvasMenu::stepKeys() {
    return {QKeySequence(Qt::Key_Period)};
}

QString CanvasMenu::stepText() {
    //: Move a paused run on by one frame of run time.
    return QCoreApplication::translate("zv::CanvasMenu", "Step one frame");
}

}  // namespace zv
