#pragma once
// The texts a window shows cut short for want of room: a label narrower or lower than its text,
// a button, check box or radio button whose text overflows the part the style draws it in, a
// group box title, a tab or a combo box's current text beyond its room, a spin box's text beyond
// its field, a docked view's title beyond its title bar, a chart's text elided by Qt Charts.
// Each cut text is reported with its widget's object name and class, so that a failure says
// where to look. Only what is visible counts: a hidden page shows nothing.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <algorithm>

namespace zv::test {

// The texts a chart shows: its axes' labels and titles, its legend's names.
inline QStringList chartTexts(const QChartView& view) {
    QStringList texts;
    for (QGraphicsItem* item : view.scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            text != nullptr && text->isVisible()) {
            texts << text->toPlainText();
        }
    }
    return texts;
}

// Cut short by Qt Charts (or a tab bar) for want of room.
inline bool elidedText(const QString& text) {
    return text.endsWith("...") || text.endsWith(QChar(0x2026));
}

namespace cut_detail {

inline QString where(const QWidget& w) {
    return QStringLiteral("%1 \"%2\"").arg(w.metaObject()->className(), w.objectName());
}

// A text as drawn: the mnemonic's ampersand is not shown, "&&" shows one.
inline QString drawn(QString text) {
    text.replace("&&", QChar(0xE000));
    text.remove('&');
    text.replace(QChar(0xE000), '&');
    return text;
}

// One line's width in the widget's font; a text of several lines, its widest.
inline int textWidth(const QWidget& w, const QString& text) {
    int widest = 0;
    for (const QString& line : drawn(text).split('\n')) {
        widest = std::max(widest, w.fontMetrics().horizontalAdvance(line));
    }
    return widest;
}

inline void checkLabel(const QLabel& label, QStringList& cut) {
    if (label.text().isEmpty() || !label.pixmap().isNull()) {
        return;
    }
    const QSize size = label.size();
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(size.width());
        if (needed > size.height()) {
            cut << QStringLiteral("%1: \"%2\" needs %3 px of height at %4 px, has %5")
                       .arg(where(label), label.text())
                       .arg(needed)
                       .arg(size.width())
                       .arg(size.height());
        }
        return;
    }
    const QSize needed = label.sizeHint();
    if (needed.width() > size.width() || needed.height() > size.height()) {
        cut << QStringLiteral("%1: \"%2\" needs %3x%4 px, has %5x%6")
                   .arg(where(label), label.text())
                   .arg(needed.width())
                   .arg(needed.height())
                   .arg(size.width())
                   .arg(size.height());
    }
}

inline void checkButton(const QAbstractButton& button, QStringList& cut) {
    if (button.text().isEmpty()) {
        return;
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QPushButton*>(&button) == nullptr) {
        // A tool button or another kind: its own hint is the room its text needs.
        if (button.width() < button.sizeHint().width()) {
            cut << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                       .arg(where(button), button.text())
                       .arg(button.sizeHint().width())
                       .arg(button.width());
        }
        return;
    }
    const int room = button.style()->subElementRect(contents, &option, &button).width();
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    const int needed = textWidth(button, button.text()) + icon;
    if (needed > room) {
        cut << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                   .arg(where(button), button.text())
                   .arg(needed)
                   .arg(room);
    }
}

inline void checkGroupBox(const QGroupBox& box, QStringList& cut) {
    if (box.title().isEmpty()) {
        return;
    }
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    }
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const int needed = textWidth(box, box.title());
    if (label.right() > box.rect().right() || label.left() < 0 || needed > box.width()) {
        cut << QStringLiteral("%1: title \"%2\" needs %3 px from x = %4, the box has %5")
                   .arg(where(box), box.title())
                   .arg(needed)
                   .arg(label.left())
                   .arg(box.width());
    }
}

inline void checkTabBar(const QTabBar& bar, QStringList& cut) {
    const int padding = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int i = 0; i < bar.count(); ++i) {
        const QString text = bar.tabText(i);
        if (text.isEmpty() || !bar.isTabVisible(i)) {
            continue;
        }
        const QRect tab = bar.tabRect(i);
        const int icon = bar.tabIcon(i).isNull() ? 0 : bar.iconSize().width() + 4;
        const int needed = textWidth(bar, text) + icon + padding;
        if (needed > tab.width() || !bar.rect().contains(tab)) {
            cut << QStringLiteral("%1: tab \"%2\" needs %3 px, has %4 at x = %5 of %6")
                       .arg(where(bar), text)
                       .arg(needed)
                       .arg(tab.width())
                       .arg(tab.left())
                       .arg(bar.width());
        }
    }
}

inline void checkComboBox(const QComboBox& box, QStringList& cut) {
    const QString text = box.currentText();
    if (text.isEmpty()) {
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.currentText = text;
    option.currentIcon = box.itemIcon(box.currentIndex());
    option.subControls = QStyle::SC_All;
    const int room =
        box.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
            .width();
    const int icon = option.currentIcon.isNull() ? 0 : box.iconSize().width() + 4;
    const int needed = textWidth(box, text) + icon;
    if (needed > room) {
        cut << QStringLiteral("%1: current text \"%2\" needs %3 px, has %4")
                   .arg(where(box), text)
                   .arg(needed)
                   .arg(room);
    }
}

inline void checkSpinBox(const QAbstractSpinBox& box, QStringList& cut) {
    const QLineEdit* edit = box.findChild<QLineEdit*>();
    if (edit == nullptr || edit->text().isEmpty()) {
        return;
    }
    // The line edit keeps 2 px free on either side of its text.
    const QMargins margins = edit->textMargins();
    const int room = edit->width() - 4 - margins.left() - margins.right();
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
    if (needed > room) {
        cut << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                   .arg(where(box), edit->text())
                   .arg(needed)
                   .arg(room);
    }
}

// A docked view draws its title bar itself, the title elided where the bar is too short.
inline void checkDockTitle(const QDockWidget& dock, QStringList& cut) {
    if (dock.isFloating() || dock.titleBarWidget() != nullptr || dock.windowTitle().isEmpty()) {
        return;
    }
    QStyleOptionDockWidget option;
    option.initFrom(&dock);
    const int height =
        dock.fontMetrics().height() +
        2 * dock.style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, &dock);
    option.rect = QRect(0, 0, dock.width(), height);
    option.title = dock.windowTitle();
    option.closable = dock.features().testFlag(QDockWidget::DockWidgetClosable);
    option.movable = dock.features().testFlag(QDockWidget::DockWidgetMovable);
    option.floatable = dock.features().testFlag(QDockWidget::DockWidgetFloatable);
    const int room =
        dock.style()->subElementRect(QStyle::SE_DockWidgetTitleBarText, &option, &dock).width();
    const int needed = textWidth(dock, dock.windowTitle());
    if (needed > room) {
        cut << QStringLiteral("%1: title \"%2\" needs %3 px, has %4")
                   .arg(where(dock), dock.windowTitle())
                   .arg(needed)
                   .arg(room);
    }
}

inline void checkChart(const QChartView& view, QStringList& cut) {
    for (const QString& text : chartTexts(view)) {
        if (elidedText(text)) {
            cut << QStringLiteral("%1: \"%2\" elided at %3 px")
                       .arg(where(view), text)
                       .arg(view.width());
        }
    }
}

// Whether a widget of text lies wholly within each of its ancestors up to its window: a widget
// laid out past its parent's edge is cut there, however much room it has of its own. The
// viewport of a scroll area is exempt, since the user scrolls to what lies beyond it.
inline void checkInside(const QWidget& w, QStringList& cut) {
    QRect rect(QPoint(0, 0), w.size());
    for (const QWidget* child = &w; !child->isWindow(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        rect.translate(child->pos());
        if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) != nullptr &&
            static_cast<const QAbstractScrollArea*>(parent->parentWidget())->viewport() == parent) {
            return;
        }
        if (!QRect(QPoint(0, 0), parent->size()).contains(rect)) {
            cut << QStringLiteral("%1 lies at %2,%3 %4x%5 in %6 of %7x%8 px")
                       .arg(where(w))
                       .arg(rect.x())
                       .arg(rect.y())
                       .arg(rect.width())
                       .arg(rect.height())
                       .arg(where(*parent))
                       .arg(parent->width())
                       .arg(parent->height());
            return;
        }
    }
}

inline bool showsText(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        return !label->text().isEmpty() && label->pixmap().isNull();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        return !button->text().isEmpty();
    }
    return qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QTabBar*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QChartView*>(&w);
}

inline void checkOne(const QWidget& w, QStringList& cut) {
    if (showsText(w)) {
        checkInside(w, cut);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        checkLabel(*label, cut);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        checkButton(*button, cut);
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&w)) {
        checkGroupBox(*box, cut);
    } else if (const auto* bar = qobject_cast<const QTabBar*>(&w)) {
        checkTabBar(*bar, cut);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        checkComboBox(*combo, cut);
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&w)) {
        checkSpinBox(*spin, cut);
    } else if (const auto* chart = qobject_cast<const QChartView*>(&w)) {
        checkChart(*chart, cut);
    }
    if (const auto* dock = qobject_cast<const QDockWidget*>(&w)) {
        checkDockTitle(*dock, cut);
    }
}

}  // namespace cut_detail

// Every text cut short in `root` and its visible children, one line each; empty if none is.
inline QStringList cutTexts(const QWidget& root) {
    QStringList cut;
    if (!root.isVisible()) {
        return cut;
    }
    cut_detail::checkOne(root, cut);
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (w->isVisible()) {
            cut_detail::checkOne(*w, cut);
        }
    }
    return cut;
}

}  // namespace zv::test
