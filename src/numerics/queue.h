#pragma once
// A first-in first-out container of bounded capacity. Every item pushed is copied to the heap
// and owned by the queue until it is popped; the queue keeps only pointers, in a circular slot
// array, so that growing or shrinking moves pointers and never copies an item.
//
// No locking: the buffer that owns the queue guards every access that can race.

#include <stdexcept>
#include <utility>

namespace zv {

template <typename T>
class Queue {
public:
    explicit Queue(unsigned int capacity) : tail(capacity - 1) { setCapacity(capacity); }

    // Deletes the items directly rather than popping them, so that a pending shrink never
    // allocates (and never throws) in a destructor.
    ~Queue() {
        for (unsigned int i = 0; i < count; ++i) {
            delete storage[(head + i) % storageSize];
        }
        delete[] storage;
    }

    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;

    // A capacity below the current size is only recorded; the slots are reallocated by the
    // first pop that leaves fewer items than that, so no held item is ever dropped.
    void setCapacity(unsigned int capacity) {
        if (capacity == 0) {
            throw std::invalid_argument(
                "Queue::setCapacity(): Capacity must be greater than zero.");
        }
        if (count > capacity) {
            pendingCapacity = capacity;
            return;
        }
        T** newStorage = nullptr;
        try {
            newStorage = new T*[capacity];
        } catch (...) {
            throw std::runtime_error("Queue::Queue(): Unable to allocate storage.");
        }
        // Front first into slots 0 .. count - 1, unwrapping a run that passes the array's end.
        for (unsigned int i = 0; i < count; ++i) {
            newStorage[i] = storage[(head + i) % storageSize];
        }
        delete[] storage;
        storage = newStorage;
        storageSize = capacity;
        pendingCapacity = 0;
        head = 0;
        tail = (count == 0 ? capacity : count) - 1;
    }

    void push(const T& item) {
        requireRoom();
        append(new T(item));
    }

    // Moves the item into the queue's heap object instead of copying it.
    void push(T&& item) {
        requireRoom();
        append(new T(std::move(item)));
    }

    void pop() {
        if (empty()) {
            throw std::range_error("Queue::pop(): Popping an empty container.");
        }
        delete storage[head];
        storage[head] = nullptr;
        head = (head + 1) % storageSize;
        --count;
        if (count < pendingCapacity) {
            setCapacity(pendingCapacity);
        }
    }

    // The queue's own copy; valid until that item is popped.
    const T& front() const {
        if (empty()) {
            throw std::range_error("Queue::front(): Looking up empty container.");
        }
        return *storage[head];
    }

    // The same, changeable, so that its taker can move it out before popping it.
    T& front() {
        if (empty()) {
            throw std::range_error("Queue::front(): Looking up empty container.");
        }
        return *storage[head];
    }

    void clear() {
        while (!empty()) {
            pop();
        }
    }

    bool full() const { return count >= capacity(); }
    unsigned int size() const { return count; }
    bool empty() const { return count == 0; }
    // A pending shrink shows at once.
    unsigned int capacity() const { return pendingCapacity != 0 ? pendingCapacity : storageSize; }

private:
    void requireRoom() const {
        if (full()) {
            throw std::range_error("Queue::push(): Pushing to a full container.");
        }
    }

    // Takes the heap object, made by the caller before anything here changed: if making it
    // failed, the queue is left as it was.
    void append(T* item) {
        tail = (tail + 1) % storageSize;
        storage[tail] = item;
        ++count;
    }

    T** storage = nullptr;
    unsigned int storageSize = 0;
    unsigned int count = 0;
    unsigned int head = 0;  // the oldest item
    unsigned int tail;      // the newest item; one slot behind head while empty
    unsigned int pendingCapacity = 0;
};

}  // namespace zv
