#pragma once

#include <functional>

#include "run/run_driver.h"

namespace zv {

class Application;

// The program: builds the application, runs its event loop until the window closes and returns
// the loop's result. A standard exception that escapes is reported on standard error with its
// message, any other as unknown; the status is then 1. `startUp`, if given, runs once the
// application is built and before the loop starts; test probes use it, and the run's `options`
// (see RunDriver::Options), to plant faults.
int runEntry(int& argc, char** argv, const std::function<void(Application&)>& startUp = {},
             RunDriver::Options options = {});

}  // namespace zv
