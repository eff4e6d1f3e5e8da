#pragma once
// An application object that keeps what an event handler, slot or timer throws, on any thread,
// as the program's application object catches it, instead of ending the test. Each exception is
// kept with its message and whether it arrived on the application's (GUI) thread; notify runs on
// every thread with an event loop, so `mutex` guards the list. Base is QCoreApplication for the
// suites without widgets and QApplication for the others (whose header the suite includes).

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QThread>

namespace zv::test {

template <typename Base>
class CatchingApplication : public Base {
public:
    using Base::Base;

    struct Caught {
        QString message;
        bool onGuiThread = false;
    };

    // The application object of a suite that made one of these.
    static CatchingApplication* instance() {
        return static_cast<CatchingApplication*>(QCoreApplication::instance());
    }

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return Base::notify(receiver, event);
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
        caught.push_back({message, QThread::currentThread() == this->thread()});
    }

    std::mutex mutex;
    std::vector<Caught> caught;
};

}  // namespace zv::test
