#pragma once
// The threads of a background computation (a measurement, the convergence table): started,
// joined once ended without waiting, or joined all with a wait. The owner's thread alone calls
// it; each thread's last act is to say that it has ended, so joining it no longer waits.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace zv {

class WorkerPool {
public:
    WorkerPool() = default;
    // The owner joins before it goes (its work reads the owner's members).
    ~WorkerPool() { join(); }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Starts a thread that runs work.
    void spawn(std::function<void()> work) {
        auto worker = std::make_unique<Worker>();
        Worker* const self = worker.get();
        worker->thread = std::thread([self, work = std::move(work)] {
            work();
            self->ended.store(true);
        });
        workers.push_back(std::move(worker));
    }

    // Blocks until every thread has ended and joins them.
    void join() {
        for (const std::unique_ptr<Worker>& worker : workers) {
            worker->thread.join();
        }
        workers.clear();
    }

    // Joins the threads that have ended, which takes no wait.
    void joinEnded() {
        std::erase_if(workers, [](const std::unique_ptr<Worker>& worker) {
            if (!worker->ended.load()) {
                return false;
            }
            worker->thread.join();
            return true;
        });
    }

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> ended = false;
    };

    std::vector<std::unique_ptr<Worker>> workers;
};

}  // namespace zv
