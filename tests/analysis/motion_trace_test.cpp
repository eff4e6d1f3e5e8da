#include "analysis/motion_trace.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

using zv::MotionTrace;

constexpr double TICK = 1.0 / 30;

zv::RunSetup setupOf(int segments) {
    zv::RunSetup setup;
    setup.chain.segmentCount = segments;
    setup.initialState.assign(2 * (static_cast<std::size_t>(segments) + 1), 0.0);
    return setup;
}

// A state whose node i deflects by i + t, anchor included.
std::vector<double> stateAt(int segments, double t) {
    std::vector<double> state(2 * (static_cast<std::size_t>(segments) + 1), 0.0);
    for (int i = 0; i <= segments; ++i) {
        state[i] = i + t;
    }
    return state;
}

// The last WINDOW seconds of run time, the anchor's and the picked node's own values; a node
// picked later shows its history too.
TEST(MotionTraceTest, KeepsTheLastWindowOfTheAnchorAndThePickedNode) {
    MotionTrace trace;
    trace.setNode(2);
    trace.runStarted(setupOf(3));
    const int ticks = 25 * 30;
    for (int k = 1; k <= ticks; ++k) {
        trace.stateShown(k * TICK, stateAt(3, k * TICK));
    }
    MotionTrace::Snapshot s;
    ASSERT_TRUE(trace.snapshot(s));
    EXPECT_FALSE(trace.snapshot(s)) << "nothing changed since";
    ASSERT_FALSE(s.time.empty());
    EXPECT_DOUBLE_EQ(s.time.back(), ticks * TICK);
    EXPECT_GE(s.time.front(), s.time.back() - MotionTrace::WINDOW);
    EXPECT_LT(s.time.front(), s.time.back() - MotionTrace::WINDOW + 2 * TICK);
    EXPECT_EQ(s.node, 2);
    for (std::size_t k = 0; k < s.time.size(); ++k) {
        EXPECT_DOUBLE_EQ(s.anchor[k], s.time[k]);
        EXPECT_DOUBLE_EQ(s.deflection[k], 2 + s.time[k]);
    }

    trace.setNode(3);
    ASSERT_TRUE(trace.snapshot(s));
    EXPECT_EQ(s.node, 3);
    EXPECT_DOUBLE_EQ(s.deflection.front(), 3 + s.time.front());
    // Beyond the run's chain: its bottom node.
    trace.setNode(7);
    ASSERT_TRUE(trace.snapshot(s));
    EXPECT_EQ(s.node, 3);
}

// A fresh start forgets the last run and starts from its initial state at run time 0; a state
// of another chain is ignored, as is one before any start.
TEST(MotionTraceTest, AFreshStartBeginsAnew) {
    MotionTrace trace;
    trace.stateShown(1, stateAt(3, 1));
    MotionTrace::Snapshot s;
    trace.snapshot(s);
    EXPECT_TRUE(s.time.empty());

    trace.runStarted(setupOf(3));
    trace.stateShown(1, stateAt(3, 1));
    trace.runStarted(setupOf(5));
    trace.stateShown(1, stateAt(3, 1));  // another chain
    ASSERT_TRUE(trace.snapshot(s));
    ASSERT_EQ(s.time.size(), 1u);
    EXPECT_EQ(s.time[0], 0.0);
    EXPECT_EQ(s.deflection[0], 0.0);
}

// Ticks far denser than the frame rate fill the ring; the newest states stay.
TEST(MotionTraceTest, TheRingKeepsTheNewestStates) {
    MotionTrace trace;
    trace.runStarted(setupOf(1));
    const int ticks = static_cast<int>(MotionTrace::CAPACITY) + 1000;
    for (int k = 1; k <= ticks; ++k) {
        trace.stateShown(k * 1e-3, stateAt(1, k * 1e-3));
    }
    MotionTrace::Snapshot s;
    trace.snapshot(s);
    EXPECT_EQ(s.time.size(), MotionTrace::CAPACITY);
    EXPECT_DOUBLE_EQ(s.time.back(), ticks * 1e-3);
    EXPECT_DOUBLE_EQ(s.time.front(), (ticks - MotionTrace::CAPACITY + 1) * 1e-3);
}

// The updater's ticks and a viewer's snapshots on two threads: every snapshot is whole, its
// times ascending and each node's value its own time's.
TEST(MotionTraceTest, SnapshotsDuringTicksAreWhole) {
    MotionTrace trace;
    zv::RunSetup setup = setupOf(4);
    setup.initialState = stateAt(4, 0);
    trace.runStarted(setup);
    trace.setNode(4);
    std::atomic<bool> done = false;
    std::thread ticker([&] {
        for (int k = 1; k <= 3000; ++k) {
            trace.stateShown(k * TICK, stateAt(4, k * TICK));
        }
        done = true;
    });
    MotionTrace::Snapshot s;
    bool whole = true;
    while (!done && whole) {
        if (trace.snapshot(s)) {
            for (std::size_t k = 0; k < s.time.size(); ++k) {
                whole = whole && s.deflection[k] == 4 + s.time[k] && s.anchor[k] == s.time[k] &&
                        (k == 0 || s.time[k] > s.time[k - 1]);
            }
        }
    }
    ticker.join();
    EXPECT_TRUE(whole);
}

}  // namespace
