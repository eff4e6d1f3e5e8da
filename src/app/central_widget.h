#pragma once
// The main window's only content: the canvas, and beside it the control panel with its button
// bar. It owns what they share: the set-up model, which the canvas's slots write, and the run,
// which the canvas draws. No layout manager: resizeEvent places the children itself. The panel's
// signals drive the canvas's slots one to one; the run tells the panel when it freezes.
//
// Ownership: the model, the run, the canvas and the panel are members, built in that order and
// destroyed in the reverse one, before QWidget deletes its children: the panel and the canvas go
// before the run they drive and draw, the run (joining its updater thread) before the model.
// The set-up as text goes between the model, the panel and the clipboard through SetupExchange.
// Everything here runs on the GUI thread.

#include <QWidget>

#include "app/setup_exchange.h"
#include "panel/interface.h"
#include "run/frame_rate.h"
#include "run/run_driver.h"
#include "run/setup_model.h"
#include "view/canvas.h"

class QResizeEvent;

namespace zv {

class CentralWidget : public QWidget {
    Q_OBJECT

public:
    // The window's minimum without docks, and so the central widget's own: the canvas at least
    // 600 by 720 beside the 300-pixel column and below the 50-pixel strip. The main window's
    // layout keeps it when a dock comes or is widened; the dock takes its room from elsewhere.
    static constexpr int MINIMUM_WIDTH = 900;
    static constexpr int MINIMUM_HEIGHT = 770;

    // The run is built with `options` (see RunDriver::Options).
    explicit CentralWidget(RunDriver::Options options = {}, QWidget* parent = nullptr);
    ~CentralWidget() override;

    // The panel's eleven value signals to the canvas's slots of the same names, one to one.
    static void connectInputs(Interface& panel, Canvas& canvas);

    // What the views that the application places around the children follow and drive.
    SetupModel& setupModel() { return model; }
    RunDriver& run() { return driver; }
    Canvas& view() { return canvas; }
    Interface& controls() { return panel; }

protected:
    // The canvas fills the window below a 50-pixel strip and left of a 300-pixel column.
    void resizeEvent(QResizeEvent* event) override;

private:
    SetupModel model;
    RunDriver driver;
    Canvas canvas;
    // Its button bar is a sibling of the panel and the canvas, placed here too.
    Interface panel;
    // The canvas's set-up copy and paste; borrows what is declared above, so it is destroyed
    // before them.
    SetupExchange setupExchange{canvas, panel, model, driver, this};
};

}  // namespace zv
