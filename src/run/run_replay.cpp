/*
 * Keeps one chosen time, `at`, which seek() and the frame steps move; shownIndex() turns it into a
 * row by binary search, and the shown time and deflections are read from that row.
 */
#include "run/run_replay.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zv {

RunReplay::RunReplay(std::deque<std::vector<double>> recorded) : rows(std::move(recorded)) {
    // Reads the member `rows`, as `recorded` has been moved from by now.
    at = lastTime();
}

double RunReplay::firstTime() const {
    return rows.empty() ? 0.0 : rows.front().front();
}

double RunReplay::lastTime() const {
    return rows.empty() ? 0.0 : rows.back().front();
}

void RunReplay::seek(double t) {
    at = std::clamp(t, firstTime(), lastTime());
}

std::size_t RunReplay::shownIndex() const {
    // Rows are in increasing time: the first one after the time chosen, then one back. The time
    // chosen is never before the first row.
    const auto after =
        std::upper_bound(rows.begin(), rows.end(), at,
                         [](double t, const std::vector<double>& row) { return t < row.front(); });
    // With rows at 0, 0.5 and 1 s and `at` 0.7, the search stops at index 2 and this gives 1.
    // Without rows the subtraction would wrap, so callers check for that first.
    return static_cast<std::size_t>(std::distance(rows.begin(), after)) - 1;
}

void RunReplay::frameBack() {
    if (!rows.empty()) {
        const std::size_t shown = shownIndex();
        // From 0.7 in that example this goes to 0, not 0.5; on the first row it stays there.
        at = rows[shown == 0 ? 0 : shown - 1].front();
    }
}

void RunReplay::frameForward() {
    if (!rows.empty()) {
        at = rows[std::min(shownIndex() + 1, rows.size() - 1)].front();
    }
}

double RunReplay::shownTime() const {
    return rows.empty() ? 0.0 : rows[shownIndex()].front();
}

std::vector<float> RunReplay::deflections() const {
    if (rows.empty()) {
        return {};
    }
    const std::vector<double>& row = rows[shownIndex()];
    std::vector<float> out;
    out.reserve(row.size() - 1);
    std::transform(std::next(row.begin()), row.end(), std::back_inserter(out),
                   [](double x) { return static_cast<float>(x); });
    return out;
}

}  // namespace zv
