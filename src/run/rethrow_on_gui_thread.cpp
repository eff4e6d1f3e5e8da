#include "run/rethrow_on_gui_thread.h"

#include <deque>
#include <mutex>
#include <utility>

#include <QCoreApplication>

namespace zv {

namespace {

// The exceptions travel through a std::mutex rather than inside the queued call: Qt's event
// queue synchronises with locks that ThreadSanitizer cannot see, and it would take the GUI
// thread's use of the exception for a race with the thread that threw it.
std::mutex pendingMutex;
std::deque<std::exception_ptr> pending;

}  // namespace

void rethrowOnGuiThread(std::exception_ptr e) {
    {
        std::lock_guard lock(pendingMutex);
        pending.push_back(std::move(e));
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            std::exception_ptr next;
            {
                std::lock_guard lock(pendingMutex);
                next = std::move(pending.front());
                pending.pop_front();
            }
            std::rethrow_exception(next);
        },
        Qt::QueuedConnection);
}

}  // namespace zv
