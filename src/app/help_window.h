#pragma once
// The help: a window of its own beside the main window, not modal, that shows HelpText. F1 in
// the main window opens it; while it is open F1 brings it to the front. There is one at a time,
// a Qt child of the main window (which deletes it); closing it only hides it. Each time it
// opens it goes beside the main window, on the side with room for it, and wholly within the
// screen's available area, smaller if the area is.

#include <QRect>
#include <QSize>
#include <QTextBrowser>
#include <QWidget>

namespace zv {

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // F1 anywhere in `window` shows its help (showFor). The shortcut is a heap child of `window`.
    static void installKey(QWidget& window);
    // The help of `window`, created at the first call, shown, raised and activated.
    static HelpWindow& showFor(QWidget& window);

    // The help is a window of its own, on top of `owner`.
    explicit HelpWindow(QWidget* owner);

    // Where a window of `size` goes beside `owner` (both frames, in screen coordinates): right
    // of it if there is room, else left of it, narrower if that is all the room there is but
    // still readable; else over it at the edge with more room. Its top level with the owner's,
    // wholly within `area`, smaller if need be.
    static QRect placeBeside(const QRect& owner, QSize size, const QRect& area);

    const QTextBrowser& browser() const { return text; }

private:
    QTextBrowser text;
};

}  // namespace zv
