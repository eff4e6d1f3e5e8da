#include "view/canvas_updater.h"

#include <exception>
#include <utility>

#include "view/canvas.h"
#include "view/rethrow_on_gui_thread.h"

namespace zv {

CanvasUpdater::CanvasUpdater(Canvas* canvas) : QObject(nullptr), canvas(canvas) {}

void CanvasUpdater::update() {
    std::exception_ptr failure;
    try {
        canvas->update();
    } catch (...) {
        // The tick has ended the run already.
        failure = std::current_exception();
    }
    // The application object, not the canvas, carries it, so that it is delivered even if the
    // canvas goes first.
    if (failure) {
        rethrowOnGuiThread(std::move(failure));
    }
}

}  // namespace zv
