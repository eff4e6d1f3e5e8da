#pragma once
// The main window's only content: the canvas, and beside it the control panel with its button
// bar. No layout manager: resizeEvent places the children itself.

#include <QWidget>

#include "view/canvas.h"

class QResizeEvent;

namespace zv {

class CentralWidget : public QWidget {
public:
    explicit CentralWidget(QWidget* parent = nullptr);
    ~CentralWidget() override;

protected:
    // The canvas fills the window below a 50-pixel strip and left of a 300-pixel column.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Members, not Qt-owned heap children: destroyed here, before QWidget deletes its children.
    Canvas canvas;
    // The control panel follows the canvas, so that it is destroyed first.
};

}  // namespace zv
