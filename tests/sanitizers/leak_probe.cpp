// The program's real entry, linked as the AddressSanitizer program is, with one allocation of
// ours that nothing frees: the leak check at exit must still report it, and nothing else.
// leak_check_test.sh starts it, closes its window and reads the report.

#include <cstdlib>
#include <thread>

#include "app/entry.h"

namespace {

// The size the report must name.
constexpr std::size_t LEAKED_BYTES = 1234;

// On a thread of its own, whose stack is gone by the check, so that no stale copy of the pointer
// left on a stack keeps the block reachable.
[[gnu::noinline]] void leakOnPurpose() {
    void* volatile block = std::malloc(LEAKED_BYTES);
    static_cast<void>(block);
}

}  // namespace

int main(int argc, char** argv) {
    return zv::runEntry(argc, argv, [](zv::Application&) { std::thread(leakOnPurpose).join(); });
}
