#pragma once
// A QApplication that keeps what an event handler, slot or timer throws, on any thread, as the
// program's application object catches it, instead of ending the test. Each exception is kept
// with its message and whether it arrived on the GUI thread; notify runs on every thread with an
// event loop, so `mutex` guards the list.

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include <QApplication>
#include <QString>
#include <QThread>

namespace zv::test {

class CatchingApplication : public QApplication {
public:
    using QApplication::QApplication;

    struct Caught {
        QString message;
        bool onGuiThread = false;
    };

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            keep(QString::fromUtf8(e.what()));
        } catch (...) {
            keep(QStringLiteral("unknown exception"));
        }
        return true;
    }

    // What was caught since the last call, oldest first.
    std::vector<Caught> takeCaught() {
        std::lock_guard lock(mutex);
        return std::exchange(caught, {});
    }

private:
    void keep(const QString& message) {
        std::lock_guard lock(mutex);
        caught.push_back({message, QThread::currentThread() == thread()});
    }

    std::mutex mutex;
    std::vector<Caught> caught;
};

}  // namespace zv::test
