#pragma once
// Spawner: produces one item after another. Buffer: a producer thread that keeps a bounded
// queue filled from a spawner, ahead of one consumer that takes the items in order.
//
// Threads:
// - the producer thread runs run(); it alone calls spawn() and pushes;
// - one consumer thread calls next(), nextBefore(), peek(), pop() and recycle(); it alone
//   removes items;
// - the owner calls startBuffering(), pause() and stop() and destroys the buffer. It never
//   does so while a consumer call is in progress: the owner serialises both with a lock of its
//   own. The producer runs concurrently with everything.
// Locks (no operation holds two of them at once):
// - queueMutex guards the queue, the spare items, the two waiting marks and the producer's
//   failure, for the consumer's reads too (the producer changes the count concurrently);
//   queueCondition is waited on with it, by the consumer for items and by the producer for room;
// - flagMutex is held whenever bufferingFlag changes or runningFlag is cleared;
//   bufferingCondition, on which the producer sleeps while paused, is waited on with it;
// - spawnerMutex is held around each spawn();
// - exitMutex guards the producer's exit report, the last step of the join in stop().
// Each wait tests its condition under a lock that the side changing it takes before waking it,
// so no wake-up that matters is lost. The one that can be lost is pause()'s to a producer about
// to sleep on a full queue: it then sleeps there instead of on bufferingCondition, which
// produces nothing either. The flags are atomic because the producer's loop and
// running()/buffering() read them without a lock.
//
// Hand-off. While the consumer catches up, items pass one at a time. A wake-up per item would
// cost more than making the item: on a virtual machine, one sent to the other core costs its
// sender as much as dozens of items. So a side is woken only while it sleeps and the other has
// what it waits for, and once per sleep: the consumer wakes a producer waiting for room at once,
// so that it refills as soon as anything is taken; the producer wakes a consumer waiting for an
// item. A consumer that finds the queue empty first naps on a timer, for about as long as the
// producer takes to fill half the queue (napTime, learnt from the previous naps), and only a
// full queue cuts the nap short; if the nap brings nothing, it sleeps until the next item. A
// wait whose deadline comes before the nap would end takes no nap: the first item ends it, so
// that no item waits in the queue for the deadline. Each side sleeps while it cannot go on, none
// polls, and none spins waiting for the other (a busy core here slows its neighbour's arithmetic
// by half or more): they retry only the lock, held by the other for a few instructions at a
// time.
//
// Items move rather than copy: into the queue, and out of it again in next(). An item the
// consumer is done with can be handed back with recycle(); the producer then spawns into it,
// reusing its storage (see Spawner::spawnInto).
//
// Failure. An exception thrown by spawn() (or by the push after it) ends production: the
// producer keeps it and leaves its loop, and the thread ends. The consumer takes the items made
// before it, then every wait for another item throws it again, on the consumer's thread. If no
// consumer call has met it by the time of stop(), stop() throws it once the buffer has stopped,
// on the owner's thread; the destructor, which cannot throw, drops it.

#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "numerics/queue.h"

namespace zv {

template <typename T>
class Spawner {
public:
    // Successive calls return successive items.
    virtual T spawn() = 0;
    virtual ~Spawner() = default;

    // The next item, written over item, whose storage an override may reuse.
    virtual void spawnInto(T& item) { item = spawn(); }
};

// Deadlines are times of Clock, the monotonic clock of the system unless a test gives another.
template <typename T, typename Clock = std::chrono::steady_clock>
class Buffer : public QThread {
public:
    using TimePoint = typename Clock::time_point;
    static constexpr TimePoint NO_DEADLINE = TimePoint::max();

    // The spawner is borrowed, never deleted; a null one leaves the buffer unable to start.
    Buffer(Spawner<T>* spawner, unsigned int capacity)
        : QThread(nullptr), spawner(spawner), queue(capacity), queueCapacity(capacity) {}

    // The thread ends before any member goes; a failure that no consumer call has met goes
    // with the buffer.
    ~Buffer() override { halt(); }

    // From stopped: starts the thread and production. From paused: resumes production on the
    // same thread. While buffering: nothing.
    void startBuffering() {
        if (spawner == nullptr) {
            throw std::runtime_error(
                "Buffer::startBuffering(): Cannot start buffering withount a spawner.");
        }
        if (!runningFlag) {
            runningFlag = true;
            start(QThread::InheritPriority);
        }
        if (!bufferingFlag) {
            std::lock_guard lock(flagMutex);
            bufferingFlag = true;
            bufferingCondition.notify_all();
        }
    }

    // Production stops; the thread and the queued items stay. A producer inside spawn()
    // finishes and pushes that item first.
    void pause() {
        {
            std::lock_guard lock(flagMutex);
            bufferingFlag = false;
        }
        queueCondition.notify_all();
    }

    // Ends and joins the thread and discards the queued and spare items. Returns from every
    // state: the producer tests runningFlag under the same mutexes that the wake-ups take, so it
    // leaves within one pass, at most after finishing the spawn() it is in.
    // Then throws the producer's failure if no consumer call has met it (see the top).
    void stop() {
        if (std::exception_ptr unmet = halt()) {
            std::rethrow_exception(unmet);
        }
    }

    bool running() const { return runningFlag; }
    bool buffering() const { return bufferingFlag; }

    // Each of these waits for an item while buffering is on and throws once it is off, queued
    // items or not: nothing leaves a paused or stopped buffer. After a producer failure, waiting
    // on an empty queue throws that failure.
    T next() {
        std::unique_lock lock = waitWhileEmpty();
        T item = std::move(queue.front());
        const bool wake = popLocked();
        lock.unlock();
        wakeProducerIf(wake);
        return item;
    }

    // As next(), but waits for an item only until the deadline: an item already queued comes
    // out at once, and an empty queue at the deadline gives none. Throws as next() once
    // buffering is off.
    std::optional<T> nextBefore(TimePoint deadline) {
        std::unique_lock lock = waitWhileEmpty(deadline);
        if (queue.empty()) {
            return std::nullopt;
        }
        std::optional<T> item(std::move(queue.front()));
        const bool wake = popLocked();
        lock.unlock();
        wakeProducerIf(wake);
        return item;
    }

    // Valid until the consumer pops the item: the producer never touches the front slot.
    const T& peek() {
        const std::unique_lock lock = waitWhileEmpty();
        return queue.front();
    }

    void pop() {
        std::unique_lock lock = waitWhileEmpty();
        const bool wake = popLocked();
        lock.unlock();
        wakeProducerIf(wake);
    }

    // Consumer only: hands back an item taken with next(), so that the producer can spawn into
    // its storage. It reaches the producer with the consumer's next pop; a stop drops it.
    void recycle(T&& item) {
        if (returned.size() < queueCapacity) {
            returned.push_back(std::move(item));
        }
    }

    // Locked: the producer changes the count concurrently.
    bool empty() const {
        std::lock_guard lock(queueMutex);
        return queue.empty();
    }

protected:
    // Each wait is a single one, not a loop: after any wake-up the pass tests the conditions
    // again before producing, and the loop comes back to the waits.
    void run() override {
        thread_local ExitReport exitReport;
        exitReport.buffer = this;
        {
            std::lock_guard lock(exitMutex);
            producerEntered = true;
        }
        std::vector<T> ownSpares;  // taken from spares a batch at a time
        while (runningFlag) {
            waitWhileNotBuffering();
            waitWhileFullAndBuffering();
            if (bufferingFlag && !full()) {
                std::exception_ptr failed;
                try {
                    produce(ownSpares);
                } catch (...) {
                    failed = std::current_exception();
                }
                // Handed over after the catch block, which still touches the exception object.
                if (failed) {
                    fail(std::move(failed));
                    return;
                }
            }
        }
    }

private:
    // QThread::wait() synchronises through Qt's own locks, which a race checker cannot see in
    // an uninstrumented Qt, and Qt's bookkeeping still touches the thread object after run()
    // returns. A thread_local destructor runs after all of that, as the thread exits, and
    // reports the exit on exitMutex, which stop() waits for: a join that every tool can see.
    struct ExitReport {
        Buffer* buffer = nullptr;

        ~ExitReport() {
            // Notified under the lock: once stop() sees the flag the buffer may go at once.
            std::lock_guard lock(buffer->exitMutex);
            buffer->producerExited = true;
            buffer->exitCondition.notify_all();
        }
    };

    // Bounds of the consumer's nap.
    static constexpr std::chrono::microseconds MIN_NAP{20};
    static constexpr std::chrono::microseconds MAX_NAP{5000};

    // stop()'s body; returns the producer's failure if no consumer call has met it.
    std::exception_ptr halt() {
        {
            std::lock_guard lock(flagMutex);
            runningFlag = false;
            bufferingCondition.notify_all();
        }
        {
            std::lock_guard lock(queueMutex);
            queueCondition.notify_all();
        }
        wait();
        {
            std::unique_lock lock(exitMutex);
            exitCondition.wait(lock, [this] { return !producerEntered || producerExited; });
            producerEntered = false;
            producerExited = false;
        }
        {
            std::lock_guard lock(flagMutex);
            bufferingFlag = false;
        }
        std::lock_guard lock(queueMutex);
        queue.clear();
        queuedCount = 0;
        spares.clear();
        returned.clear();
        std::exception_ptr unmet = failureMet ? nullptr : std::move(failure);
        failure = nullptr;
        failureMet = false;
        return unmet;
    }

    // Spawns one item and queues it, waking a consumer that sleeps waiting for it.
    void produce(std::vector<T>& ownSpares) {
        T item = ownSpares.empty() ? spawnLocked() : spawnLockedInto(ownSpares);
        bool wake = false;
        {
            const std::unique_lock lock = lockQueue();
            queue.push(std::move(item));
            queuedCount.store(queue.size(), std::memory_order_release);
            wake = consumerWants != 0 && queue.size() >= consumerWants;
            if (wake) {
                consumerWants = 0;  // one wake-up per sleep
            }
            if (ownSpares.empty()) {
                ownSpares.swap(spares);
            }
        }
        if (wake) {
            queueCondition.notify_all();
        }
    }

    void fail(std::exception_ptr e) {
        {
            std::lock_guard lock(queueMutex);
            failure = std::move(e);
            failureMet = false;
        }
        queueCondition.notify_all();
    }

    T spawnLocked() {
        std::lock_guard lock(spawnerMutex);
        return spawner->spawn();
    }

    T spawnLockedInto(std::vector<T>& ownSpares) {
        T item = std::move(ownSpares.back());
        ownSpares.pop_back();
        std::lock_guard lock(spawnerMutex);
        spawner->spawnInto(item);
        return item;
    }

    // Only the producer adds items, so on its side a queue seen with room keeps it.
    bool full() const { return queuedCount.load(std::memory_order_acquire) >= queueCapacity; }

    // Under queueMutex: pops the front, passes the returned items on, and tells whether the
    // producer sleeps waiting for room.
    bool popLocked() {
        queue.pop();
        queuedCount.store(queue.size(), std::memory_order_release);
        for (T& item : returned) {
            spares.push_back(std::move(item));
        }
        returned.clear();
        return producerWaiting;
    }

    void wakeProducerIf(bool wake) {
        if (wake) {
            queueCondition.notify_all();
        }
    }

    static void relaxCpu() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

    // The two sides hold queueMutex for a few dozen instructions per item, so when they meet,
    // retrying briefly is much cheaper than sleeping in the kernel on the mutex.
    std::unique_lock<std::mutex> lockQueue() {
        for (int i = 0; i < 64; ++i) {
            if (queueMutex.try_lock()) {
                return std::unique_lock(queueMutex, std::adopt_lock);
            }
            relaxCpu();
        }
        return std::unique_lock(queueMutex);
    }

    // Returns with queueMutex held and an item at the front, or throws once buffering is off,
    // or throws the producer's failure once the items made before it are gone. Before a deadline
    // other than NO_DEADLINE it may also return with the queue still empty.
    std::unique_lock<std::mutex> waitWhileEmpty(TimePoint deadline = NO_DEADLINE) {
        std::unique_lock lock = lockQueue();
        if (queue.empty() && bufferingFlag && !failure) {
            const auto hasItem = [this] { return !queue.empty() || !bufferingFlag || failure; };
            const auto start = Clock::now();
            if (deadline < start + napTime) {
                consumerWants = 1;
                queueCondition.wait_until(lock, deadline, hasItem);
            } else {
                consumerWants = queueCapacity;
                queueCondition.wait_until(lock, start + napTime, [this] {
                    return queue.full() || !bufferingFlag || failure;
                });
                learnNap(Clock::now() - start, queue.size());
                consumerWants = 1;
                if (deadline == NO_DEADLINE) {
                    queueCondition.wait(lock, hasItem);
                } else {
                    queueCondition.wait_until(lock, deadline, hasItem);
                }
            }
            consumerWants = 0;
        }
        if (!bufferingFlag) {
            throw std::runtime_error(
                "Buffer::waitWhileEmpty(): Not buffering. Waiting while the buffer is empty "
                "leads to a deadlock.");
        }
        if (queue.empty() && failure) {
            failureMet = true;
            std::rethrow_exception(failure);
        }
        return lock;
    }

    // The next nap is the time the last one would have taken to queue half the capacity; twice
    // as long when it brought nothing.
    void learnNap(typename Clock::duration slept, unsigned int queued) {
        using std::chrono::duration_cast;
        using std::chrono::microseconds;
        const microseconds next =
            queued == 0 ? 2 * napTime
                        : duration_cast<microseconds>(slept * queueCapacity / 2 / queued);
        napTime = std::clamp(next, microseconds(MIN_NAP), microseconds(MAX_NAP));
    }

    void waitWhileNotBuffering() {
        if (bufferingFlag) {
            return;
        }
        std::unique_lock lock(flagMutex);
        if (runningFlag && !bufferingFlag) {
            bufferingCondition.wait(lock);
        }
    }

    void waitWhileFullAndBuffering() {
        if (!full()) {
            return;
        }
        std::unique_lock lock = lockQueue();
        if (runningFlag && bufferingFlag && queue.full()) {
            producerWaiting = true;
            queueCondition.wait(lock);
            producerWaiting = false;
        }
    }

    Spawner<T>* const spawner;  // borrowed
    Queue<T> queue;
    const unsigned int queueCapacity;
    // The queue's size, stored under queueMutex at every change and read without it, as a hint.
    std::atomic<unsigned int> queuedCount = 0;
    // Under queueMutex: how many queued items wake the sleeping consumer; 0 while it is awake.
    unsigned int consumerWants = 0;
    std::chrono::microseconds napTime{100};  // consumer's own
    bool producerWaiting = false;            // under queueMutex: the producer sleeps for room
    // Under queueMutex: what spawn() threw, null while none did; and whether a consumer call has
    // thrown it. Cleared by stop().
    std::exception_ptr failure;
    bool failureMet = false;
    std::vector<T> spares;    // under queueMutex: handed back, for the producer
    std::vector<T> returned;  // consumer's own: handed back since its last pop
    std::atomic<bool> bufferingFlag = false;
    std::atomic<bool> runningFlag = false;
    mutable std::mutex queueMutex;
    std::mutex spawnerMutex;
    std::mutex flagMutex;
    std::condition_variable bufferingCondition;
    std::condition_variable queueCondition;
    // Guards producerEntered and producerExited, which a fresh thread's run() and exit set and
    // stop() clears after the join.
    std::mutex exitMutex;
    std::condition_variable exitCondition;
    bool producerEntered = false;
    bool producerExited = false;
};

}  // namespace zv
