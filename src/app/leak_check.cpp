// Linked into the AddressSanitizer build's program alone, so that its leak check at exit reports
// only leaks of ours, whether the program runs in a test or by hand with no sanitizer options.
//
// The suppressions for system libraries' process-lifetime allocations are compiled in, and the
// count of what they held back is not printed: a clean exit prints nothing.
//
// Mesa unloads its OpenGL driver when the X connection closes, before LeakSanitizer reports.
// The driver's blocks, no longer reached from its globals, are then reported as allocated in no
// known module (or, with its address range reused, in a wrong one), which no suppression can
// name. Kept loaded to the end, the driver still reaches them, and its suppression names the
// rest; the unloading of anything else is left as it is.

#include <dlfcn.h>
#include <link.h>

#include <string_view>

#include "zv/lsan_suppressions.h"

namespace {

bool isGlDriver(void* handle) {
    link_map* map = nullptr;
    return dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr &&
           std::string_view(map->l_name).ends_with("_dri.so");
}

}  // namespace

extern "C" {

const char* __lsan_default_suppressions() {
    return zvLsanSuppressions;
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Takes the place of the C library's (and the sanitizer's) dlclose for the whole process.
int dlclose(void* handle) {
    static const auto next = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    if (isGlDriver(handle)) {
        return 0;
    }
    return next(handle);
}
}
