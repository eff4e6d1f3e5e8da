#pragma once
// The Qt application with the program's one main window.
//
// Qt does not let exceptions travel through its event loop. notify() therefore catches whatever
// an event handler, slot or timer throws, keeps the first such exception and ends the event loop;
// run() throws it again once the loop has returned, so that it reaches the entry like one thrown
// outside the loop. An exception caught on another thread is posted to the GUI thread and thrown
// again there.
//
// Beside the central widget, the analysis view docks at the window's right edge, hidden at
// start so that the window is what it would be without it. Showing it widens the window by the
// room it takes, and hiding it narrows the window again, so that the canvas keeps its size; a
// maximised window or a floating dock keeps the window as it is.

#include <exception>

#include <QApplication>
#include <QMainWindow>

#include "app/central_widget.h"
#include "panel/analysis_dock.h"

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
    // Resizes the window by the width the central widget lost or gained as the dock came or went.
    void keepCentralWidth(int centralWidthBefore);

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
