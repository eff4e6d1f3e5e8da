#include "analysis_view/control_keys.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace zv {

void ControlKeys::install(QWidget& root) {
    auto* filter = new ControlKeys(&root);
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        button->installEventFilter(filter);
    }
    for (QAbstractSpinBox* box : root.findChildren<QAbstractSpinBox*>()) {
        box->installEventFilter(filter);
    }
}

bool ControlKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (event->type() == QEvent::ShortcutOverride && key->key() == Qt::Key_Space && plain) {
        // Accepted, the override keeps the key from the window's shortcut and hands it to the
        // button as a key press; refused, it goes to the window's shortcut.
        key->setAccepted(qobject_cast<QAbstractButton*>(watched) != nullptr);
        return true;
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (event->type() == QEvent::KeyPress && button != nullptr && enter && plain) {
        if (!key->isAutoRepeat()) {
            button->click();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zv
