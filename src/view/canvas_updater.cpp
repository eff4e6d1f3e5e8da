#include "view/canvas_updater.h"

#include <exception>

#include <QCoreApplication>

#include "view/canvas.h"

namespace zv {

CanvasUpdater::CanvasUpdater(Canvas* canvas) : QObject(nullptr), canvas(canvas) {}

void CanvasUpdater::update() {
    try {
        canvas->update();
    } catch (...) {
        // The tick has ended the run already. The application object, not the canvas, carries
        // the call, so that it is delivered even if the canvas goes first.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [e = std::current_exception()] { std::rethrow_exception(e); }, Qt::QueuedConnection);
    }
}

}  // namespace zv
