#pragma once
// The priority of the analysis's background threads (measurements, the convergence table, a
// run's reference integration). Linux gives every thread a niceness of its own; 19 is the
// lowest priority a normal thread can take without privileges, so such a thread takes a core
// only when nothing of the program's (or of the rest of the desktop) wants it.

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zv {

// Lowers the calling thread's own priority to the lowest; elsewhere than on Linux, nothing.
inline void lowerThisThreadsPriority() {
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}

}  // namespace zv
