#pragma once
// The program's one main window: the central widget (set-up model, run, canvas and panel) and,
// docked at its right (or left) edge, the analysis view, wired to them.
//
// The dock starts hidden, so that the window is what it would be without it. Showing it widens
// the window by the room it takes, and hiding it narrows the window again, so that the canvas
// keeps its size; a maximised window or a floating dock keeps the window as it is. While docked,
// the window's minimum width includes the dock's least room, so the canvas is never narrower
// than without it. The window never grows past the screen's available area: there the canvas
// gives up the width the dock needs, down to its minimum. On a screen narrower than the central
// widget's minimum and the dock's least room, the dock opens floating, and dropped on the window
// it floats again, so that it never covers the panel or the canvas. The dock learns whether a run
// is active from the run itself. Everything here runs on the GUI thread.

#include <QMainWindow>

#include "analysis_view/analysis_dock.h"
#include "app/central_widget.h"

namespace zv {

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The run is built with `options` (see RunDriver::Options).
    explicit MainWindow(RunDriver::Options options = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

private:
    // Connects the analysis view to the run, the panel and the window.
    void wireAnalysis();
    // After the dock came or went: the window's width becomes the central widget's former
    // width and the dock's room, within the window's minimum and the screen's available area;
    // the dock is given that room.
    void keepCentralWidth(int centralWidthBefore);
    // The central widget's minimum, and the docked view's least room beside it, within the
    // screen's available width.
    void fitMinimumWidth();
    // The width the docked view takes from the window with its separator; 0 while hidden or
    // floating.
    int dockRoom(bool least) const;
    // The docked view's least room with its separator, whether it is docked or not.
    int leastDockRoom() const;
    int separatorWidth() const;
    // Whether the screen's available width holds the central widget's minimum and the docked
    // view's least room side by side.
    bool roomToDock() const;
    // Floats the view as a window of its own beside this one, within the screen's available
    // area: where the screen has no room for both, docked it would cover the panel. Where it
    // has no room beside the window either, the view lies over the canvas's left part.
    void floatBesideWindow();
    // The screen's available area less the window's frame.
    QRect availableArea() const;

    // Destroyed after the dock, so it has left the window's children when the window goes.
    CentralWidget centralWidget;
    // Destroyed first: it leaves the window and unregisters from the run while both exist.
    AnalysisDock analysisDock;
};

}  // namespace zv
