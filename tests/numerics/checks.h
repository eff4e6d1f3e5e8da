#pragma once
// Checks shared by the numerics suites: an exception of a given type with its exact message,
// and waits bounded so that a hang ends the run instead of blocking it forever.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

namespace zv::test {

// Bound on anything that could hang; far above what any wait of these suites needs on a loaded
// machine, and never a pass criterion.
constexpr auto HANG_BOUND = std::chrono::seconds(30);

template <typename E, typename F>
void expectThrowWithMessage(F&& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.what(), message);
    }
}

// Polls until the condition holds; false if it still does not after HANG_BOUND.
inline bool waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + HANG_BOUND;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs f on another thread; a hang aborts the run.
inline void runsInTime(const std::function<void()>& f) {
    auto done = std::async(std::launch::async, f);
    if (done.wait_for(HANG_BOUND) != std::future_status::ready) {
        std::fprintf(stderr, "hung for %lld s\n", static_cast<long long>(HANG_BOUND.count()));
        std::abort();
    }
    done.get();
}

// Runs f on another thread and returns its result; a hang aborts the run.
template <typename F>
auto returnsInTime(F&& f) {
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>) {
        runsInTime(f);
    } else {
        std::optional<R> result;
        runsInTime([&] { result.emplace(f()); });
        return std::move(*result);
    }
}

}  // namespace zv::test
