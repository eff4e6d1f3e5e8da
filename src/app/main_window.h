#pragma once
// The program's one main window: the central widget (canvas and panel) and, docked at its right
// (or left) edge, the analysis view, wired to both.
//
// The dock starts hidden, so that the window is what it would be without it. Showing it widens
// the window by the room it takes, and hiding it narrows the window again, so that the canvas
// keeps its size; a maximised window or a floating dock keeps the window as it is. While docked,
// the window's minimum width includes the dock's least room, so the canvas is never narrower
// than without it. The window never grows past the screen's available area: there the canvas
// gives up the width the dock needs. The dock learns whether a run is active from the run itself.
// Everything here runs on the GUI thread.

#include <QMainWindow>

#include "analysis_view/analysis_dock.h"
#include "app/central_widget.h"

namespace zv {

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

private:
    // Connects the analysis view to the panel, the canvas and the window.
    void wireAnalysis();
    // The accuracy page's set-up, from the panel's inputs and the canvas's starting shape: the one
    // place that hands it over.
    void followSetupOnAccuracy();
    // After the dock came or went: the window's width becomes the central widget's former
    // width and the dock's room, within the window's minimum and the screen's available area.
    void keepCentralWidth(int centralWidthBefore);
    // The central widget's minimum, and the docked view's least room beside it, within the
    // screen's available width.
    void fitMinimumWidth();
    // The width the docked view takes from the window with its separator; 0 while hidden or
    // floating.
    int dockRoom(bool least) const;
    // The screen's available area less the window's frame.
    QRect availableArea() const;

    // Destroyed after the dock, so it has left the window's children when the window goes.
    CentralWidget centralWidget;
    // Destroyed first: it leaves the window and unregisters from the canvas while both exist.
    AnalysisDock analysisDock;
};

}  // namespace zv
