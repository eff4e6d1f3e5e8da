#pragma once
// A first-in first-out container of bounded capacity. Every item pushed is copied to the heap
// and owned by the queue until it is popped; the queue keeps only pointers, in a circular slot
// array, so that growing or shrinking moves pointers and never copies an item.
//
// A pop destroys its item but keeps the heap block, up to the capacity's worth, for the next
// push: a steady flow of items allocates nothing. The buffer pushes and pops under its lock, so
// a malloc and a free per item would lengthen the time the producer and consumer contend for it,
// and the free, of a block the other thread allocated, is the slow kind.
//
// No locking: the buffer that owns the queue guards every access that can race.

#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace zv {

template <typename T>
class Queue {
public:
    explicit Queue(unsigned int capacity) : tail(capacity - 1) { setCapacity(capacity); }

    // Destroys the items directly rather than popping them, so that a pending shrink never
    // allocates (and never throws) in a destructor.
    ~Queue() {
        for (unsigned int i = 0; i < count; ++i) {
            T* item = storage[(head + i) % storageSize];
            item->~T();
            freeBlock(item);
        }
        delete[] storage;
        while (spareBlocks != nullptr) {
            SpareBlock* next = spareBlocks->next;
            freeBlock(spareBlocks);
            spareBlocks = next;
        }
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
        append(make(item));
    }

    // Moves the item into the queue's heap object instead of copying it.
    void push(T&& item) {
        requireRoom();
        append(make(std::move(item)));
    }

    void pop() {
        if (empty()) {
            throw std::range_error("Queue::pop(): Popping an empty container.");
        }
        release(storage[head]);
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

    // A heap block for one item, or a spare block's link while it waits for reuse.
    struct SpareBlock {
        SpareBlock* next;
    };
    union Block {
        SpareBlock spare;
        alignas(T) unsigned char item[sizeof(T)];
    };

    // The item copied or moved into a spare block, else into a new one. If T's constructor
    // throws, the block goes back to the spares.
    template <typename U>
    T* make(U&& value) {
        void* block = nullptr;
        if (spareBlocks != nullptr) {
            block = spareBlocks;
            spareBlocks = spareBlocks->next;
            --spareCount;
        } else {
            block = BlockAllocator().allocate(1);
        }
        try {
            return ::new (block) T(std::forward<U>(value));
        } catch (...) {
            keep(block);
            throw;
        }
    }

    // Destroys the item and keeps its block while fewer than the capacity are kept.
    void release(T* item) {
        item->~T();
        keep(item);
    }

    void keep(void* block) {
        if (spareCount < capacity()) {
            spareBlocks = ::new (block) SpareBlock{spareBlocks};
            ++spareCount;
        } else {
            freeBlock(block);
        }
    }

    using BlockAllocator = std::allocator<Block>;

    static void freeBlock(void* block) {
        BlockAllocator().deallocate(static_cast<Block*>(block), 1);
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
    SpareBlock* spareBlocks = nullptr;  // blocks of popped items, linked through themselves
    unsigned int spareCount = 0;
};

}  // namespace zv
