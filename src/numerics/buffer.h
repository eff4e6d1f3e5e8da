#pragma once
// Spawner: produces one item after another. Buffer: a producer thread that keeps a bounded
// queue filled from a spawner, ahead of one consumer that takes the items in order.
//
// Threads:
// - the producer thread runs run(); it alone calls spawn() and pushes;
// - one consumer thread calls next(), peek() and pop(); it alone removes items;
// - the owner calls startBuffering(), pause() and stop() and destroys the buffer. It never
//   does so while a consumer call is in progress: the owner serialises both with a lock of its
//   own. The producer runs concurrently with everything.
// Locks (no operation holds two of them at once):
// - queueMutex guards the queue, for the consumer's reads too (the producer changes the count
//   concurrently); queueCondition is waited on with it, by the consumer for an item and by the
//   producer for room;
// - flagMutex is held whenever bufferingFlag changes or runningFlag is cleared;
//   bufferingCondition, on which the producer sleeps while paused, is waited on with it;
// - spawnerMutex is held around each spawn();
// - exitMutex guards the producer's exit report, the last step of the join in stop().
// Each wait tests its condition under a lock that the side changing it takes before waking it,
// so no wake-up that matters is lost and no wait needs a time-out. The one that can be lost is
// pause()'s to a producer about to sleep on a full queue: it then sleeps there instead of on
// bufferingCondition, which produces nothing either. The flags are atomic because the
// producer's loop and running()/buffering() read them without a lock.
//
// An exception thrown by spawn() is not caught: like any exception escaping a thread, it ends
// the process.

#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "numerics/queue.h"

namespace zv {

template <typename T>
class Spawner {
public:
    // Successive calls return successive items.
    virtual T spawn() = 0;
    virtual ~Spawner() = default;
};

template <typename T>
class Buffer : public QThread {
public:
    // The spawner is borrowed, never deleted; a null one leaves the buffer unable to start.
    Buffer(Spawner<T>* spawner, unsigned int capacity)
        : QThread(nullptr), spawner(spawner), queue(capacity) {}

    // The thread ends before any member goes.
    ~Buffer() override { stop(); }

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

    // Ends and joins the thread and discards the queued items. Returns from every state: the
    // wake-ups are given under the mutexes with which the producer tests runningFlag, so it
    // leaves within one pass, at most after finishing the spawn() it is in.
    void stop() {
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
    }

    bool running() const { return runningFlag; }
    bool buffering() const { return bufferingFlag; }

    // Each of these blocks while the queue is empty and buffering is on, and throws once
    // buffering is off, even while items are queued: a paused or stopped buffer hands out
    // nothing.
    T next() {
        T item = peek();
        pop();
        return item;
    }

    // Valid until the consumer pops the item: the producer never touches the front slot.
    const T& peek() {
        waitWhileEmpty();
        std::lock_guard lock(queueMutex);
        return queue.front();
    }

    void pop() {
        waitWhileEmpty();
        {
            std::lock_guard lock(queueMutex);
            queue.pop();
        }
        // The producer may be waiting for room.
        queueCondition.notify_all();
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
        while (runningFlag) {
            waitWhileNotBuffering();
            waitWhileFullAndBuffering();
            if (bufferingFlag && !full()) {
                T item = spawnLocked();
                {
                    std::lock_guard lock(queueMutex);
                    queue.push(item);
                }
                // The consumer may be waiting for an item.
                queueCondition.notify_all();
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

    T spawnLocked() {
        std::lock_guard lock(spawnerMutex);
        return spawner->spawn();
    }

    bool full() {
        std::lock_guard lock(queueMutex);
        return queue.full();
    }

    void waitWhileEmpty() {
        std::unique_lock lock(queueMutex);
        queueCondition.wait(lock, [this] { return !queue.empty() || !bufferingFlag; });
        if (!bufferingFlag) {
            throw std::runtime_error(
                "Buffer::waitWhileEmpty(): Not buffering. Waiting while the buffer is empty "
                "leads to a deadlock.");
        }
    }

    void waitWhileNotBuffering() {
        std::unique_lock lock(flagMutex);
        if (runningFlag && !bufferingFlag) {
            bufferingCondition.wait(lock);
        }
    }

    void waitWhileFullAndBuffering() {
        std::unique_lock lock(queueMutex);
        if (runningFlag && bufferingFlag && queue.full()) {
            queueCondition.wait(lock);
        }
    }

    Spawner<T>* const spawner;  // borrowed
    Queue<T> queue;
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
