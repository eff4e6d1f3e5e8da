#include "run/run_updater.h"

#include <exception>
#include <utility>

#include "run/rethrow_on_gui_thread.h"
#include "run/run_driver.h"

namespace zv {

RunUpdater::RunUpdater(RunDriver* driver) : QObject(nullptr), driver(driver) {}

void RunUpdater::update() {
    std::exception_ptr failure;
    try {
        driver->tick();
    } catch (...) {
        // The tick has ended the run already.
        failure = std::current_exception();
    }
    // The application object, not the driver, carries it, so that it is delivered even if the
    // driver goes first.
    if (failure) {
        rethrowOnGuiThread(std::move(failure));
    }
}

}  // namespace zv
