#include "numerics/buffer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <ratio>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "checks.h"

namespace {

using zv::Buffer;
using zv::Spawner;
using zv::test::expectThrowWithMessage;
using zv::test::HANG_BOUND;
using zv::test::returnsInTime;
using zv::test::waitUntil;

const std::string NOT_BUFFERING =
    "Buffer::waitWhileEmpty(): Not buffering. Waiting while the buffer is empty leads to a "
    "deadlock.";

// An item that counts its live instances, so that a leak or a double destruction shows.
struct Counted {
    static inline std::atomic<int> live = 0;
    int value;

    explicit Counted(int value) : value(value) { ++live; }
    Counted(const Counted& other) : value(other.value) { ++live; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --live; }
};

// Hands out 0, 1, 2, ... and remembers the threads it was called on.
class CountingSpawner : public Spawner<Counted> {
public:
    static inline int destroyed = 0;

    ~CountingSpawner() override { ++destroyed; }

    Counted spawn() override {
        threads.insert(std::this_thread::get_id());
        return Counted(spawned++);
    }

    std::atomic<int> spawned = 0;
    std::set<std::thread::id> threads;  // read only after the producer has been joined
};

constexpr unsigned int CAPACITY = 4;

class BufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        Counted::live = 0;
        CountingSpawner::destroyed = 0;
    }
    void TearDown() override { EXPECT_EQ(Counted::live, 0); }

    void expectStopped(const Buffer<Counted>& buffer) {
        EXPECT_FALSE(buffer.running());
        EXPECT_FALSE(buffer.buffering());
        EXPECT_TRUE(buffer.empty());
    }

    bool waitUntilSpawned(int n) {
        return waitUntil([&] { return spawner.spawned >= n; });
    }

    CountingSpawner spawner;
};

TEST_F(BufferTest, CannotStartWithoutASpawner) {
    Buffer<Counted> buffer(nullptr, CAPACITY);
    expectThrowWithMessage<std::runtime_error>(
        [&] { buffer.startBuffering(); },
        "Buffer::startBuffering(): Cannot start buffering withount a spawner.");
    expectStopped(buffer);
}

TEST_F(BufferTest, ZeroCapacityIsRefused) {
    expectThrowWithMessage<std::invalid_argument>(
        [&] { Buffer<Counted> buffer(&spawner, 0); },
        "Queue::setCapacity(): Capacity must be greater than zero.");
}

TEST_F(BufferTest, FillsToCapacityThenSpawnsOneMorePerItemTaken) {
    Buffer<Counted> buffer(&spawner, CAPACITY);
    buffer.startBuffering();
    ASSERT_TRUE(waitUntilSpawned(CAPACITY));
    EXPECT_EQ(buffer.next().value, 0);
    EXPECT_EQ(buffer.next().value, 1);
    EXPECT_EQ(buffer.next().value, 2);
    ASSERT_TRUE(waitUntilSpawned(CAPACITY + 3));
    // The queue is full again, so the producer cannot have spawned more before the join.
    returnsInTime([&] { buffer.stop(); });
    EXPECT_EQ(spawner.spawned, static_cast<int>(CAPACITY) + 3);
    expectStopped(buffer);
}

TEST_F(BufferTest, ConsumerFasterThanProducerGetsEveryItemInOrder) {
    Buffer<Counted> buffer(&spawner, CAPACITY);
    buffer.startBuffering();
    returnsInTime([&] {
        for (int i = 0; i < 5000; ++i) {
            ASSERT_EQ(buffer.next().value, i);
        }
    });
}

TEST_F(BufferTest, PeekShowsTheFrontUntilItIsPopped) {
    Buffer<Counted> buffer(&spawner, CAPACITY);
    buffer.startBuffering();
    const Counted& first = buffer.peek();
    EXPECT_EQ(first.value, 0);
    EXPECT_EQ(&buffer.peek(), &first);
    buffer.pop();
    EXPECT_EQ(buffer.peek().value, 1);
}

TEST_F(BufferTest, PauseResumeAndStopKeepTheSequence) {
    Buffer<Counted> buffer(&spawner, CAPACITY);
    buffer.startBuffering();
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(buffer.next().value, i);
    }
    ASSERT_TRUE(waitUntilSpawned(10 + CAPACITY));
    buffer.pause();
    EXPECT_TRUE(buffer.running());
    EXPECT_FALSE(buffer.buffering());

    // A paused buffer hands out nothing, though items are queued, and keeps them.
    expectThrowWithMessage<std::runtime_error>([&] { buffer.next(); }, NOT_BUFFERING);
    expectThrowWithMessage<std::runtime_error>([&] { buffer.peek(); }, NOT_BUFFERING);
    expectThrowWithMessage<std::runtime_error>([&] { buffer.pop(); }, NOT_BUFFERING);
    EXPECT_TRUE(buffer.running());
    EXPECT_FALSE(buffer.empty());

    buffer.startBuffering();
    for (int i = 10; i < 30; ++i) {
        ASSERT_EQ(buffer.next().value, i);
    }
    returnsInTime([&] { buffer.stop(); });
    EXPECT_EQ(spawner.threads.size(), 1u) << "a resume must continue on the same thread";
    expectStopped(buffer);

    // The queued items are gone; the spawner goes on from where it was.
    const int spawned = spawner.spawned;
    buffer.startBuffering();
    EXPECT_EQ(buffer.next().value, spawned);
    EXPECT_EQ(buffer.next().value, spawned + 1);
}

TEST_F(BufferTest, TakingFromAStoppedBufferThrows) {
    Buffer<Counted> buffer(&spawner, CAPACITY);
    expectThrowWithMessage<std::runtime_error>([&] { buffer.next(); }, NOT_BUFFERING);
    expectStopped(buffer);
}

// Each row leaves the producer in a different place before stop().
struct StopCase {
    const char* name;
    std::function<void(Buffer<Counted>&, CountingSpawner&)> prepare;
};

class BufferStopTest : public BufferTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(BufferStopTest, StopReturnsAndLeavesAStoppedBufferThatCanStartAgain) {
    Buffer<Counted> buffer(&spawner, CAPACITY);
    GetParam().prepare(buffer, spawner);
    returnsInTime([&] { buffer.stop(); });
    expectStopped(buffer);
    EXPECT_EQ(Counted::live, 0);

    // Nothing queued before the stop comes out; the spawner goes on from where it was.
    const int spawned = spawner.spawned;
    buffer.startBuffering();
    EXPECT_EQ(buffer.next().value, spawned);
}

INSTANTIATE_TEST_SUITE_P(
    States, BufferStopTest,
    ::testing::Values(
        StopCase{"NeverStarted", [](Buffer<Counted>&, CountingSpawner&) {}},
        StopCase{"StoppedAlready", [](Buffer<Counted>& b, CountingSpawner&) { b.stop(); }},
        StopCase{"JustStarted", [](Buffer<Counted>& b, CountingSpawner&) { b.startBuffering(); }},
        StopCase{"AsleepOnAFullQueue",
                 [](Buffer<Counted>& b, CountingSpawner& s) {
                     b.startBuffering();
                     ASSERT_TRUE(waitUntil([&] { return s.spawned >= int(CAPACITY); }));
                 }},
        StopCase{"RightAfterPause",
                 [](Buffer<Counted>& b, CountingSpawner&) {
                     b.startBuffering();
                     b.pause();
                 }},
        StopCase{"PausedOnAFullQueue",
                 [](Buffer<Counted>& b, CountingSpawner& s) {
                     b.startBuffering();
                     ASSERT_TRUE(waitUntil([&] { return s.spawned >= int(CAPACITY); }));
                     b.pause();
                 }}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// Lost wake-ups show as a hang under many quick transitions, whatever the interleaving.
TEST_F(BufferTest, ManyQuickTransitionsNeverHang) {
    Buffer<Counted> buffer(&spawner, CAPACITY);
    returnsInTime([&] {
        for (int i = 0; i < 300; ++i) {
            buffer.startBuffering();
            if (i % 3 == 1) {
                buffer.pause();
            }
            if (i % 5 == 2) {
                buffer.startBuffering();
                buffer.next();
            }
            buffer.stop();
        }
    });
    expectStopped(buffer);
}

// An item with storage, and a spawner that writes each item into the storage of one handed
// back, counting how often it found storage there to reuse.
struct Block {
    int value = -1;
    std::vector<int> data;
};

class BlockSpawner : public Spawner<Block> {
public:
    static constexpr std::size_t SIZE = 64;

    Block spawn() override {
        Block b;
        fill(b);
        return b;
    }

    void spawnInto(Block& b) override {
        reused += b.data.capacity() >= SIZE;
        ++into;
        fill(b);
    }

    int into = 0;    // read only after the producer has been joined
    int reused = 0;  // likewise

private:
    void fill(Block& b) {
        b.value = next++;
        b.data.assign(SIZE, b.value);
        if (delayMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        }
    }

    int next = 0;

public:
    std::atomic<int> delayMs = 0;  // changed while the producer may be spawning
};

TEST(BufferRecycleTest, HandedBackItemsAreSpawnedIntoAndKeepTheSequence) {
    BlockSpawner spawner;
    Buffer<Block> buffer(&spawner, CAPACITY);
    buffer.startBuffering();
    returnsInTime([&] {
        for (int i = 0; i < 2000; ++i) {
            Block b = buffer.next();
            ASSERT_EQ(b.value, i);
            ASSERT_EQ(b.data, std::vector<int>(BlockSpawner::SIZE, i));
            buffer.recycle(std::move(b));
        }
    });
    buffer.stop();
    // Every item handed back but the last few, still on their way when the run stopped, came
    // back to the producer.
    EXPECT_GT(spawner.into, 2000 - 2 * static_cast<int>(CAPACITY));
    EXPECT_EQ(spawner.reused, spawner.into);
}

// A stop drops what was handed back: the next run spawns afresh, and its items are right.
TEST(BufferRecycleTest, StopDropsHandedBackItems) {
    BlockSpawner spawner;
    Buffer<Block> buffer(&spawner, CAPACITY);
    buffer.startBuffering();
    buffer.recycle(buffer.next());
    buffer.recycle(buffer.next());
    returnsInTime([&] { buffer.stop(); });
    const int into = spawner.into;
    buffer.startBuffering();
    const Block b = buffer.next();
    EXPECT_EQ(b.data, std::vector<int>(BlockSpawner::SIZE, b.value));
    returnsInTime([&] { buffer.stop(); });
    EXPECT_EQ(spawner.into, into);
}

// Items far slower than any nap the consumer takes on an empty queue: each must still wake it,
// and early fast items must not leave it expecting more than come. Capacity 1 makes each
// hand-off a full-queue one as well.
TEST(BufferHandOffTest, SlowOrUnevenProducersStillWakeTheConsumer) {
    for (const unsigned int capacity : {1u, CAPACITY, 128u}) {
        SCOPED_TRACE(capacity);
        BlockSpawner spawner;
        Buffer<Block> buffer(&spawner, capacity);
        buffer.startBuffering();
        returnsInTime([&] {
            for (int i = 0; i < 300; ++i) {
                ASSERT_EQ(buffer.next().value, i);
            }
        });
        buffer.pause();
        spawner.delayMs = 8;
        buffer.startBuffering();
        returnsInTime([&] {
            for (int i = 300; i < 306; ++i) {
                ASSERT_EQ(buffer.next().value, i);
            }
        });
        returnsInTime([&] { buffer.stop(); });
    }
}

// Hands out 0, 1, 2, ... but only as many as the test has allowed: the producer waits inside
// spawn() for the next permit.
class GatedSpawner : public Spawner<int> {
public:
    int spawn() override {
        std::unique_lock lock(mutex);
        permitted.wait(lock, [this] { return allowed > next; });
        return next++;
    }

    void allow(int n) {
        {
            std::lock_guard lock(mutex);
            allowed += n;
        }
        permitted.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable permitted;
    int allowed = 0;
    int next = 0;
};

// A wait with a deadline gives queued items at once, even past the deadline; with none queued it
// gives up at the deadline instead of waiting for the producer, and loses nothing by it.
TEST(BufferDeadlineTest, NextBeforeWaitsOnlyUntilTheDeadline) {
    using Clock = std::chrono::steady_clock;
    constexpr auto WAIT = std::chrono::milliseconds(50);
    GatedSpawner spawner;
    Buffer<int> buffer(&spawner, CAPACITY);
    buffer.startBuffering();
    spawner.allow(2);
    ASSERT_TRUE(waitUntil([&] { return !buffer.empty(); }));
    returnsInTime([&] {
        const Clock::time_point past = Clock::now() - std::chrono::seconds(1);
        EXPECT_EQ(buffer.nextBefore(past), std::optional<int>(0));
        // The second item may still be on its way from spawn() to the queue.
        EXPECT_EQ(buffer.nextBefore(Clock::now() + HANG_BOUND), std::optional<int>(1));
        // The producer waits for a permit: nothing comes before the deadline.
        const Clock::time_point deadline = Clock::now() + WAIT;
        EXPECT_EQ(buffer.nextBefore(deadline), std::nullopt);
        EXPECT_GE(Clock::now(), deadline);
        EXPECT_EQ(buffer.nextBefore(Clock::now()), std::nullopt);
    });
    spawner.allow(1);
    returnsInTime([&] { EXPECT_EQ(buffer.nextBefore(Clock::now() + HANG_BOUND), 2); });

    buffer.pause();
    expectThrowWithMessage<std::runtime_error>([&] { buffer.nextBefore(Clock::now() + WAIT); },
                                               NOT_BUFFERING);
    spawner.allow(CAPACITY + 1);  // nothing may keep the producer inside spawn() at the join
    returnsInTime([&] { buffer.stop(); });
}

// A clock that stands still unless the test moves it: a wait until a time on it ends only when
// the buffer is woken. It counts the readings, which the consumer takes under the buffer's lock
// once it has found the queue empty.
struct StandingClock {
    using rep = std::int64_t;
    using period = std::micro;
    using duration = std::chrono::duration<rep, period>;
    using time_point = std::chrono::time_point<StandingClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        ++readings;
        return time_point(duration(micros.load()));
    }

    static inline std::atomic<rep> micros = 0;
    static inline std::atomic<int> readings = 0;
};

// The deadline of a wait falls within the consumer's nap (never shorter than 20 µs). An item
// queued while the consumer waits must end the wait at once: on this clock the deadline never
// comes, so a consumer that naps until it would hold the item back for good.
TEST(BufferDeadlineTest, AnItemQueuedDuringAShortWaitEndsItAtOnce) {
    GatedSpawner spawner;
    Buffer<int, StandingClock> buffer(&spawner, CAPACITY);
    buffer.startBuffering();
    const int readingsBefore = StandingClock::readings;
    const auto deadline = StandingClock::now() + std::chrono::microseconds(10);
    auto taken = std::async(std::launch::async, [&] { return buffer.nextBefore(deadline); });
    // The consumer reads the clock once it has found the queue empty, and waits before the
    // producer can push: the push takes the lock that the consumer holds until then.
    ASSERT_TRUE(waitUntil([&] { return StandingClock::readings > readingsBefore + 1; }));
    spawner.allow(1);
    if (taken.wait_for(HANG_BOUND) != std::future_status::ready) {
        ADD_FAILURE() << "the queued item waited for the deadline";
        StandingClock::micros += std::chrono::microseconds(std::chrono::hours(1)).count();
    }
    EXPECT_EQ(taken.get(), std::optional<int>(0));
    spawner.allow(CAPACITY + 1);  // nothing may keep the producer inside spawn() at the join
    returnsInTime([&] { buffer.stop(); });
}

// Hands out 0, 1, 2, ... but throws instead of item `failAt`.
class FailingSpawner : public Spawner<Counted> {
public:
    explicit FailingSpawner(int failAt) : failAt(failAt) {}

    Counted spawn() override {
        const int n = spawned++;
        if (n == failAt) {
            thrown = true;
            throw std::runtime_error(FAILURE);
        }
        return Counted(n);
    }

    static inline const std::string FAILURE = "Spawner::spawn(): Out of memory.";
    const int failAt;
    std::atomic<int> spawned = 0;
    std::atomic<bool> thrown = false;
};

// The items made before the failure come out in order; then every wait for another throws it
// on the consumer's thread, whatever the call, and the stop after that throws nothing.
TEST_F(BufferTest, TheConsumerTakesTheItemsBeforeAProducerFailureThenItsException) {
    FailingSpawner failing(2);
    Buffer<Counted> buffer(&failing, CAPACITY);
    buffer.startBuffering();
    returnsInTime([&] {
        EXPECT_EQ(buffer.next().value, 0);
        EXPECT_EQ(buffer.peek().value, 1);
        buffer.pop();
        expectThrowWithMessage<std::runtime_error>([&] { buffer.next(); }, FailingSpawner::FAILURE);
        expectThrowWithMessage<std::runtime_error>([&] { buffer.peek(); }, FailingSpawner::FAILURE);
        expectThrowWithMessage<std::runtime_error>([&] { buffer.pop(); }, FailingSpawner::FAILURE);
        expectThrowWithMessage<std::runtime_error>(
            [&] { buffer.nextBefore(std::chrono::steady_clock::now() + HANG_BOUND); },
            FailingSpawner::FAILURE);
    });
    EXPECT_TRUE(buffer.running());
    returnsInTime([&] { buffer.stop(); });
    expectStopped(buffer);
    EXPECT_EQ(failing.spawned, 3) << "the producer must not go on after a failure";
}

// A consumer already asleep on the empty queue is woken by the failure.
TEST_F(BufferTest, AProducerFailureWakesAWaitingConsumer) {
    struct GatedFailure : Spawner<Counted> {
        Counted spawn() override {
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return go; });
            throw std::runtime_error(FailingSpawner::FAILURE);
        }
        void release() {
            {
                std::lock_guard lock(mutex);
                go = true;
            }
            released.notify_all();
        }
        std::mutex mutex;
        std::condition_variable released;
        bool go = false;
    } gated;
    Buffer<Counted> buffer(&gated, CAPACITY);
    buffer.startBuffering();
    auto taken = std::async(std::launch::async, [&] {
        expectThrowWithMessage<std::runtime_error>([&] { buffer.next(); }, FailingSpawner::FAILURE);
    });
    // Whether the consumer is asleep yet or not, it must come back with the failure.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gated.release();
    if (taken.wait_for(HANG_BOUND) != std::future_status::ready) {
        std::fprintf(stderr, "the consumer slept through the failure\n");
        std::abort();
    }
    taken.get();
    returnsInTime([&] { buffer.stop(); });
}

struct UnmetCase {
    const char* name;
    bool pause;
};

void PrintTo(const UnmetCase& c, std::ostream* os) {
    *os << c.name;
}

class BufferUnmetFailureTest : public BufferTest,
                               public ::testing::WithParamInterface<UnmetCase> {};

// No consumer call meets the failure before the stop, running or paused: stop() throws it once
// the buffer has stopped, and only once; the buffer starts again afterwards.
TEST_P(BufferUnmetFailureTest, StopThrowsAFailureThatNoConsumerMet) {
    FailingSpawner failing(1);
    Buffer<Counted> buffer(&failing, CAPACITY);
    buffer.startBuffering();
    ASSERT_TRUE(waitUntil([&] { return failing.thrown.load(); }));
    if (GetParam().pause) {
        buffer.pause();
    }
    returnsInTime([&] {
        expectThrowWithMessage<std::runtime_error>([&] { buffer.stop(); }, FailingSpawner::FAILURE);
    });
    expectStopped(buffer);
    EXPECT_NO_THROW(buffer.stop());

    // The spawner throws nothing more: a fresh run goes on from where it was.
    buffer.startBuffering();
    returnsInTime([&] { EXPECT_EQ(buffer.next().value, 2); });
    returnsInTime([&] { buffer.stop(); });
}

INSTANTIATE_TEST_SUITE_P(States, BufferUnmetFailureTest,
                         ::testing::Values(UnmetCase{"Running", false}, UnmetCase{"Paused", true}),
                         [](const ::testing::TestParamInfo<UnmetCase>& info) {
                             return info.param.name;
                         });

// The destructor cannot throw: a failure no one met goes with the buffer.
TEST_F(BufferTest, DestroyingABufferWithAnUnmetFailureThrowsNothing) {
    FailingSpawner failing(0);
    returnsInTime([&] {
        Buffer<Counted> buffer(&failing, CAPACITY);
        buffer.startBuffering();
        ASSERT_TRUE(waitUntil([&] { return failing.thrown.load(); }));
    });
    EXPECT_EQ(failing.spawned, 1);
}

TEST_F(BufferTest, DestructionJoinsAndLeavesTheSpawnerAlone) {
    for (bool fill : {false, true}) {
        const int before = spawner.spawned;
        returnsInTime([&] {
            Buffer<Counted> buffer(&spawner, CAPACITY);
            buffer.startBuffering();
            if (fill) {
                ASSERT_TRUE(waitUntilSpawned(before + int(CAPACITY)));
            }
        });
        EXPECT_EQ(Counted::live, 0);
        EXPECT_EQ(CountingSpawner::destroyed, 0);
    }
    returnsInTime([&] { Buffer<Counted> neverStarted(&spawner, CAPACITY); });
    EXPECT_EQ(CountingSpawner::destroyed, 0);
}

}  // namespace
