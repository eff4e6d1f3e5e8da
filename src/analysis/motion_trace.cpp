/*
 * Keeps a ring of recent chain states and copies two series out of it on request. A run start
 * sizes and empties the ring, each shown state is then appended, and a snapshot unrolls the ring
 * from its oldest slot. The version counter links the two sides: changes raise it, and a snapshot
 * copies only when the caller's number differs.
 */
#include "analysis/motion_trace.h"

#include <algorithm>

namespace zv {

void MotionTrace::setNode(int node) {
    std::lock_guard lock(mutex);
    if (node != picked) {
        picked = node;
        ++version;
    }
}

int MotionTrace::node() const {
    std::lock_guard lock(mutex);
    return picked;
}

bool MotionTrace::snapshot(Snapshot& out) const {
    std::lock_guard lock(mutex);
    if (out.version == version) {
        return false;
    }
    out.version = version;
    // The stored pick stays unclamped, so a later, longer chain can still honour it: with width 4,
    // pick 9 reads node 3. Width 0 or 1 would give std::clamp crossed bounds.
    out.node = width > 1 ? std::clamp(picked, 1, static_cast<int>(width) - 1) : 0;
    out.time.resize(count);
    out.anchor.resize(count);
    out.deflection.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t slot = (first + k) % CAPACITY;
        out.time[k] = times[slot];
        out.anchor[k] = values[slot * width];
        out.deflection[k] = values[slot * width + static_cast<std::size_t>(out.node)];
    }
    return true;
}

void MotionTrace::runStarted(const RunSetup& setup) {
    std::lock_guard lock(mutex);
    width = static_cast<std::size_t>(setup.chain.segmentCount) + 1;
    times.assign(CAPACITY, 0.0);
    values.assign(CAPACITY * width, 0.0);
    first = 0;
    count = 0;
    ++version;
    if (setup.initialState.size() == 2 * width) {
        appendLocked(0.0, setup.initialState.data());
    }
}

void MotionTrace::stateShown(double t, const std::vector<double>& state) {
    std::lock_guard lock(mutex);
    // No start seen, or a state of another chain.
    if (width == 0 || state.size() != 2 * width) {
        return;
    }
    appendLocked(t, state.data());
    ++version;
}

void MotionTrace::appendLocked(double t, const double* deflections) {
    if (count == CAPACITY) {
        first = (first + 1) % CAPACITY;
        --count;
    }
    const std::size_t slot = (first + count) % CAPACITY;
    times[slot] = t;
    std::copy(deflections, deflections + width, values.begin() + slot * width);
    ++count;
    // Pruning stops at the newest state, so one always remains. At t = 12.5, times below 2.5 go.
    while (count > 1 && times[first] < t - WINDOW) {
        first = (first + 1) % CAPACITY;
        --count;
    }
}

}  // namespace zv
