#pragma once
// Mesa unloads its OpenGL driver when the X display closes, which happens before LeakSanitizer
// reports at exit. The driver's process-lifetime allocations then come from an unknown module,
// which no suppression can name. Keeping the driver loaded lets the suppressions apply.

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace zv::test {

// Call while an OpenGL context exists (the driver is loaded); harmless if none is.
inline void keepGlDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            const std::string_view name = info->dlpi_name;
            if (name.ends_with("_dri.so")) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            }
            return 0;
        },
        &drivers);
    // Outside the iteration, which holds the loader's lock.
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace zv::test
