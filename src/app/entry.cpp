/*
 * Runs the whole program inside one try block, so that an exception thrown while building,
 * starting up or looping ends in exit status 1.
 */
#include "app/entry.h"

#include <exception>
#include <iostream>

#include "app/application.h"

namespace zv {

int runEntry(int& argc, char** argv, const std::function<void(Application&)>& startUp,
             RunDriver::Options options) {
    try {
        Application application(argc, argv, std::move(options));
        if (startUp) {
            startUp(application);
        }
        return application.run();
    } catch (const std::exception& e) {
        // Unwinding has already destroyed the application by the time this prints.
        std::cerr << "Exception caught:" << '\n' << '\t' << e.what() << std::endl;
    } catch (...) {
        std::cerr << "Unknown exception caught." << std::endl;
    }
    return 1;
}

}  // namespace zv
