#pragma once
// The Qt application with the program's one main window.
//
// Qt does not let exceptions travel through its event loop. notify() therefore catches whatever
// an event handler, slot or timer throws, keeps the first such exception and ends the event loop;
// run() throws it again once the loop has returned, so that it reaches the entry like one thrown
// outside the loop. An exception caught on another thread is posted to the GUI thread and thrown
// again there.
//
// Beside the central widget, the analysis view docks at the window's right (or left) edge,
// hidden at start so that the window is what it would be without it. Showing it widens the
// window by the room it takes, and hiding it narrows the window again, so that the canvas keeps
// its size; a maximised window or a floating dock keeps the window as it is. While docked, the
// window's minimum width includes the dock's least room, so the canvas is never narrower than
// without it. The window never grows past the screen's available area: there the canvas gives
// up the width the dock needs.

#include <exception>

#include <QApplication>
#include <QMainWindow>

#include "analysis_view/analysis_dock.h"
#include "app/central_widget.h"

namespace zv {

class Application : public QApplication {
    Q_OBJECT

public:
    // QApplication keeps a reference to argc: it must outlive the application object.
    Application(int& argc, char** argv);
    ~Application() override;

    // Runs the event loop and returns its result; throws the exception that ended it, if any.
    int run();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void rethrowCaught();
    // Connects the analysis view to the panel and the window.
    void wireAnalysis();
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

    // First exception caught by notify() on the GUI thread; read and written on that thread
    // only. Declared first: notify() runs while the window and its widgets are being built.
    std::exception_ptr caught;
    QMainWindow mainWindow;
    // Destroyed before mainWindow, so it has left the window's children when the window goes.
    CentralWidget centralWidget;
    // Destroyed first: it leaves the window and unregisters from the canvas while both exist.
    AnalysisDock analysisDock;
};

}  // namespace zv
