#pragma once
// The main window's only content: the canvas, and beside it the control panel with its button
// bar. No layout manager: resizeEvent places the children itself. The panel's signals drive the
// canvas's slots one to one; the canvas tells the panel when a run freezes. The set-up as text
// goes between both and the clipboard through SetupExchange.

#include <QWidget>

#include "app/setup_exchange.h"
#include "panel/interface.h"
#include "view/canvas.h"

class QResizeEvent;

namespace zv {

class CentralWidget : public QWidget {
public:
    // The window's minimum without docks, and so the central widget's own: the canvas at least
    // 600 by 720 beside the 300-pixel column and below the 50-pixel strip. The main window's
    // layout keeps it when a dock comes or is widened; the dock takes its room from elsewhere.
    static constexpr int MINIMUM_WIDTH = 900;
    static constexpr int MINIMUM_HEIGHT = 770;

    explicit CentralWidget(QWidget* parent = nullptr);
    ~CentralWidget() override;

    // The children, for the views that the application places around them.
    Canvas& view() { return canvas; }
    Interface& controls() { return panel; }

protected:
    // The canvas fills the window below a 50-pixel strip and left of a 300-pixel column.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Members, not Qt-owned heap children: destroyed here, before QWidget deletes its children.
    Canvas canvas;
    // Declared after the canvas, so that it is destroyed first. Its button bar is a sibling of
    // both, placed here too.
    Interface panel;
    // The canvas's set-up copy and paste; borrows both, so it is destroyed before them.
    SetupExchange setupExchange{canvas, panel, this};
};

}  // namespace zv
