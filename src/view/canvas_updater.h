#pragma once
// Runs the canvas's update tick on the updater thread, where it lives.

#include <QObject>

namespace zv {

class Canvas;

class CanvasUpdater : public QObject {
    Q_OBJECT

public:
    // The canvas is borrowed; it outlives the updater thread.
    explicit CanvasUpdater(Canvas* canvas);

public slots:
    // One tick. An exception from it would end the process on this thread, which has nothing
    // to catch it: it is thrown again on the GUI thread, whose event loop reports it.
    void update();

private:
    Canvas* canvas;  // not owned
};

}  // namespace zv
