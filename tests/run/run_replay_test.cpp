#include "run/run_replay.h"

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/run_record.h"

namespace {

using zv::RunRecord;
using zv::RunReplay;

constexpr int FPS = 30;

// The rows a record keeps of a one-segment run shown every frame from frame `from` to frame `to`:
// at frame k the time k/30 s, the anchor at k mm and the bottom node at -k mm, velocities after
// them.
std::deque<std::vector<double>> recordOf(int from, int to) {
    RunRecord record;
    zv::RunSetup setup;
    setup.chain.segmentCount = 1;
    setup.precision = zv::Precision::Double;
    record.runStarted(setup);
    for (int k = from; k <= to; ++k) {
        const double t = k / static_cast<double>(FPS);
        record.stateShown(t, {k * 1e-3, -k * 1e-3, 0.0, 0.0});
    }
    return record.rowsCopy();
}

struct Case {
    std::string name;
    std::vector<std::string> moves;  // "back", "forward" or a time to seek, s
    int frame;                       // the frame shown after them
};

// Frames back and forth and seeks land on the recorded frame shown by then, and never leave the
// record: frames 30 to 90 (1 s to 3 s), each frame back or on exactly one recorded row.
TEST(RunReplayTest, movesByFramesAndSeeksWithinTheRecord) {
    const std::vector<Case> cases{
        {"starts at the last state", {}, 90},
        {"a frame back", {"back"}, 89},
        {"three back, one on", {"back", "back", "back", "forward"}, 88},
        {"no further than the last", {"forward", "forward"}, 90},
        {"a seek between frames shows the earlier", {"2.01"}, 60},
        {"a seek onto a frame shows it", {"2"}, 60},
        {"a seek before the record stops at its start", {"0.2"}, 30},
        {"and no frame back from there", {"0.2", "back"}, 30},
        {"a seek past the end stops at the last", {"100"}, 90},
        {"a frame on from the start", {"-5", "forward"}, 31},
        {"a frame back from between frames", {"2.01", "back"}, 59},
        {"a frame on from between frames", {"2.01", "forward"}, 61},
    };
    const auto record = recordOf(30, 90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunReplay replay(record);
        ASSERT_FALSE(replay.empty());
        EXPECT_EQ(replay.firstTime(), 30.0 / FPS);
        EXPECT_EQ(replay.lastTime(), 90.0 / FPS);
        for (const std::string& move : c.moves) {
            if (move == "back") {
                replay.frameBack();
            } else if (move == "forward") {
                replay.frameForward();
            } else {
                replay.seek(std::stod(move));
            }
            EXPECT_GE(replay.time(), replay.firstTime());
            EXPECT_LE(replay.time(), replay.lastTime());
        }
        EXPECT_EQ(replay.shownTime(), c.frame / static_cast<double>(FPS));
        const std::vector<float> expected{static_cast<float>(c.frame * 1e-3),
                                          static_cast<float>(-c.frame * 1e-3)};
        EXPECT_EQ(replay.deflections(), expected);
    }
}

// The record keeps the last ten minutes of run time, and so the replay reaches no further back;
// at 30 rows a second a 128-segment run holds 18,000 rows of 130 values.
TEST(RunReplayTest, reachesBackAsFarAsTheRecordKeeps) {
    const int last = 700 * FPS;
    const auto record = recordOf(1, last);
    RunReplay replay(record);
    EXPECT_GE(replay.firstTime(), 700.0 - RunRecord::SPAN);
    EXPECT_LT(replay.firstTime(), 700.0 - RunRecord::SPAN + 1.0 / FPS);
    replay.seek(0.0);
    EXPECT_EQ(replay.time(), replay.firstTime());
    EXPECT_EQ(replay.lastTime(), 700.0);
}

TEST(RunReplayTest, anEmptyRecordGivesAnEmptyReplay) {
    RunReplay replay({});
    EXPECT_TRUE(replay.empty());
    replay.frameBack();
    replay.seek(3.0);
    EXPECT_EQ(replay.time(), 0.0);
    EXPECT_TRUE(replay.deflections().empty());
}

}  // namespace
