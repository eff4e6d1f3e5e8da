#pragma once
// Halving a history that must stay within a bound: the run's energies and its error are
// recorded every stride-th state, and where the history reaches its limit it keeps the even
// entries and the stride doubles, so that the spacing stays uniform however long the run.

#include <cstddef>
#include <vector>

namespace zv {

// Keeps entries 0, 2, 4, … of `history`, in order.
template <typename T>
void keepEveryOther(std::vector<T>& history) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < history.size(); i += 2) {
        history[kept++] = history[i];
    }
    history.resize(kept);
}

}  // namespace zv
