/*
 * Pins down a bounded first-in, first-out queue: its order, its errors, its deferred shrink, and
 * when it copies, destroys or allocates. The replaced operator new feeds one counter, which the
 * block-reuse test reads before and after its loop. Counted keeps a static tally of living
 * instances that the QueueTest fixture zeroes before each test and expects back at zero
 * afterwards. The last test runs a long random sequence against a std::deque model.
 */
#include "numerics/queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <memory>
#include <new>
#include <random>
#include <stdexcept>
#include <string>

#include "checks.h"

// Every allocation through operator new in this program, counted, so that a test can tell
// whether a sequence of operations allocated at all.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    // Relaxed order is enough, as only the difference between two readings is used.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken here for exhausted memory, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

// Memory now comes from malloc, so both forms of delete must hand it to free; the sized form below
// serves compilers that pass the size.
void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using zv::Queue;
using zv::test::expectThrowWithMessage;

// An item that counts its live instances, so that a leak or a double destruction shows.
struct Counted {
    static inline int live = 0;
    int value;

    Counted(int value) : value(value) { ++live; }
    // Declaring the copy constructor suppresses an implicit move, so moving a Counted also lands
    // here and is counted.
    Counted(const Counted& other) : value(other.value) { ++live; }
    // Assignment creates no instance, so live stays as it is.
    Counted& operator=(const Counted&) = default;
    ~Counted() { --live; }
};

class QueueTest : public ::testing::Test {
protected:
    void SetUp() override { Counted::live = 0; }
    // Runs after the test body has returned, when its local queues are already destroyed.
    void TearDown() override { EXPECT_EQ(Counted::live, 0); }
};

void pushAll(Queue<Counted>& q, std::initializer_list<int> values) {
    for (int v : values) {
        // The temporary dies at the end of the statement, so live grows by one per value.
        q.push(Counted(v));
    }
}

int popFront(Queue<Counted>& q) {
    // The value is copied out first because pop() destroys the item that front() refers to.
    const int v = q.front().value;
    q.pop();
    return v;
}

TEST_F(QueueTest, ZeroCapacityIsRefused) {
    expectThrowWithMessage<std::invalid_argument>(
        [] { Queue<Counted> q(0); }, "Queue::setCapacity(): Capacity must be greater than zero.");
    Queue<Counted> q(2);
    expectThrowWithMessage<std::invalid_argument>(
        [&] { q.setCapacity(0); }, "Queue::setCapacity(): Capacity must be greater than zero.");
    // The refused call must leave the earlier capacity of 2 in force.
    EXPECT_EQ(q.capacity(), 2u);
}

TEST_F(QueueTest, IndicesWrapAroundAndFullOrEmptyMisuseThrows) {
    Queue<Counted> q(3);
    pushAll(q, {1, 2, 3});
    EXPECT_TRUE(q.full());
    expectThrowWithMessage<std::range_error>([&] { q.push(Counted(4)); },
                                             "Queue::push(): Pushing to a full container.");
    EXPECT_EQ(q.size(), 3u);
    EXPECT_EQ(q.front().value, 1);
    q.pop();
    q.pop();
    // Only 3 is left after the two pops, so 4 and 5 fill the queue again by way of the slots that
    // 1 and 2 gave up.
    pushAll(q, {4, 5});
    EXPECT_EQ(popFront(q), 3);
    EXPECT_EQ(popFront(q), 4);
    EXPECT_EQ(popFront(q), 5);
    EXPECT_TRUE(q.empty());
    expectThrowWithMessage<std::range_error>([&] { q.front(); },
                                             "Queue::front(): Looking up empty container.");
    expectThrowWithMessage<std::range_error>([&] { q.pop(); },
                                             "Queue::pop(): Popping an empty container.");
    EXPECT_EQ(q.size(), 0u);
}

TEST_F(QueueTest, FrontIsTheQueuesOwnCopy) {
    Queue<Counted> q(2);
    Counted item(7);
    q.push(item);
    item.value = 8;
    EXPECT_EQ(q.front().value, 7);
    EXPECT_NE(&q.front(), &item);
}

// A move-only item shows that neither push of a temporary nor taking from the front copies;
// a full queue refuses the push before the item is moved from.
TEST_F(QueueTest, ItemsMoveInAndOutWithoutACopy) {
    Queue<std::unique_ptr<int>> q(2);
    q.push(std::make_unique<int>(1));
    auto second = std::make_unique<int>(2);
    // The raw address is kept to show later that the front item is this very object.
    int* const secondAddress = second.get();
    q.push(std::move(second));
    EXPECT_EQ(second, nullptr);

    auto third = std::make_unique<int>(3);
    expectThrowWithMessage<std::range_error>([&] { q.push(std::move(third)); },
                                             "Queue::push(): Pushing to a full container.");
    // An assertion rather than an expectation, because the next line dereferences the pointer.
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(*third, 3);

    // front() gives a reference that can be moved from; the emptied pointer stays in the queue
    // until pop() removes it.
    std::unique_ptr<int> taken = std::move(q.front());
    q.pop();
    EXPECT_EQ(*taken, 1);
    EXPECT_EQ(q.front().get(), secondAddress);
}

TEST_F(QueueTest, ShrinkBelowSizeWaitsUntilTheQueueDrainsBelowIt) {
    Queue<Counted> q(5);
    pushAll(q, {1, 2, 3, 4});
    // The new capacity is reported at once although four items are held. With 4 and then 2 items
    // the queue still counts as full; the third pop leaves one item and room for one push.
    q.setCapacity(2);
    EXPECT_EQ(q.capacity(), 2u);
    EXPECT_TRUE(q.full());
    q.pop();
    q.pop();
    EXPECT_EQ(q.size(), 2u);
    EXPECT_TRUE(q.full());
    q.pop();
    EXPECT_EQ(q.size(), 1u);
    EXPECT_EQ(q.capacity(), 2u);
    EXPECT_EQ(q.front().value, 4);
    q.push(Counted(5));
    EXPECT_TRUE(q.full());
    EXPECT_EQ(popFront(q), 4);
    EXPECT_EQ(popFront(q), 5);
}

TEST_F(QueueTest, GrowingAWrappedFullQueueKeepsTheOrder) {
    Queue<Counted> q(4);
    pushAll(q, {1, 2, 3, 4});
    q.pop();
    q.pop();
    pushAll(q, {5, 6});  // now wraps past the end of the slots
    // 3, 4, 5, 6 are held here, so capacity 8 leaves room for exactly four more.
    q.setCapacity(8);
    EXPECT_FALSE(q.full());
    pushAll(q, {7, 8, 9, 10});
    EXPECT_TRUE(q.full());
    for (int expected = 3; expected <= 10; ++expected) {
        EXPECT_EQ(popFront(q), expected);
    }
}

TEST_F(QueueTest, CapacityEqualToSizeReallocatesAtOnceAndStaysFull) {
    Queue<Counted> q(4);
    pushAll(q, {1, 2, 3});
    q.pop();
    pushAll(q, {4, 5});  // wraps
    q.pop();             // 3, 4, 5 held, wrapped
    q.setCapacity(q.size());
    EXPECT_EQ(q.capacity(), 3u);
    EXPECT_TRUE(q.full());
    EXPECT_EQ(popFront(q), 3);
    q.push(Counted(6));
    EXPECT_EQ(popFront(q), 4);
    EXPECT_EQ(popFront(q), 5);
    EXPECT_EQ(popFront(q), 6);
}

TEST_F(QueueTest, EveryItemIsDestroyedExactlyOnce) {
    {
        Queue<Counted> q(4);
        pushAll(q, {1, 2, 3, 4});
        q.pop();
        EXPECT_EQ(Counted::live, 3);
        q.clear();
        EXPECT_EQ(Counted::live, 0);
        pushAll(q, {5, 6, 7});
        q.setCapacity(1);  // pending shrink at destruction
    }
    EXPECT_EQ(Counted::live, 0);
}

// A steady flow reuses the heap blocks of popped items: once the queue has been full, pushes
// allocate nothing, and pops still destroy their items in order.
TEST_F(QueueTest, PoppedItemsBlocksAreReused) {
    Queue<Counted> q(3);
    pushAll(q, {0, 1, 2});
    // Having been full once, the queue has the blocks it needs; counting starts after this.
    q.clear();
    const long before = allocations.load();
    int next = 0;
    int wrong = 0;
    for (int i = 0; i < 1000; ++i) {
        q.push(Counted(i));
        // Item 0 is popped at once since 0 % 7 == 0. Items 1, 2 and 3 then fill the queue, and
        // from there each push fills it and is followed by a pop.
        if (q.full() || i % 7 == 0) {
            wrong += popFront(q) != next++;
            wrong += Counted::live != static_cast<int>(q.size());
        }
    }
    // Read before the expectations below, so that nothing they allocate is counted.
    const long allocated = allocations.load() - before;
    EXPECT_EQ(allocated, 0);
    EXPECT_EQ(wrong, 0);
    q.clear();
}

// An item whose copy throws leaves the queue as it was, and its block serves the next push.
TEST_F(QueueTest, AThrowingCopyLeavesTheQueueAsItWas) {
    struct Fragile {
        int value;
        bool throws;
        Fragile(int value, bool throws) : value(value), throws(throws) {}
        // The flag is copied too, and with no move constructor even a temporary is pushed through
        // here.
        Fragile(const Fragile& other) : value(other.value), throws(other.throws) {
            if (throws) {
                throw std::runtime_error("copy");
            }
        }
    };
    Queue<Fragile> q(2);
    q.push(Fragile(1, false));
    const Fragile bad(2, true);
    EXPECT_THROW(q.push(bad), std::runtime_error);
    EXPECT_EQ(q.size(), 1u);
    q.push(Fragile(3, false));
    EXPECT_EQ(q.front().value, 1);
    q.pop();
    EXPECT_EQ(q.front().value, 3);
}

// A long random sequence against std::deque: the capacity model is simply "full when the size
// reaches the last capacity set", which covers the deferred shrink.
TEST_F(QueueTest, RandomOperationsMatchADeque) {
    // A fixed seed repeats the same sequence on each run, so a failing operation number can be
    // found again.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> op(0, 9);
    std::uniform_int_distribution<unsigned int> cap(1, 12);
    {
        Queue<Counted> q(5);
        std::deque<int> model;
        unsigned int capacity = 5;
        for (int i = 0; i < 100000; ++i) {
            const int o = op(rng);
            // Of ten equally likely draws, five push, four pop and one sets a capacity from 1 to
            // 12.
            if (o < 5) {
                if (model.size() >= capacity) {
                    EXPECT_THROW(q.push(Counted(i)), std::range_error);
                } else {
                    q.push(Counted(i));
                    model.push_back(i);
                }
            } else if (o < 9) {
                if (model.empty()) {
                    EXPECT_THROW(q.pop(), std::range_error);
                } else {
                    q.pop();
                    model.pop_front();
                }
            } else {
                capacity = cap(rng);
                q.setCapacity(capacity);
            }
            // Assertions stop at the first difference, which would otherwise repeat for the
            // remaining operations.
            ASSERT_EQ(q.size(), model.size()) << "operation " << i;
            ASSERT_EQ(q.capacity(), capacity);
            ASSERT_EQ(q.full(), model.size() >= capacity);
            ASSERT_EQ(q.empty(), model.empty());
            if (!model.empty()) {
                ASSERT_EQ(q.front().value, model.front()) << "operation " << i;
            }
            // Also catches an item left behind or destroyed twice when a capacity change moves the
            // items.
            ASSERT_EQ(Counted::live, static_cast<int>(model.size()));
        }
    }
}

}  // namespace
