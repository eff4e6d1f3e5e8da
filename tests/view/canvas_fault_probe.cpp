// The program's real entry with a fault planted in a run, chosen by the first argument:
// - "tick": the run clock is turned back once the run has reached 2 s, so the solution refuses
//   the earlier time on the updater thread;
// - "producer": the chain's equation throws on the producer thread at 0.5 s of run time, as a
//   failed allocation would, and the tick that needs the next point meets it;
// - "producer-stop": the equation throws at the first step while the clock stands at 0, so that
//   no tick asks for a point; Stop, pressed then, meets it.
// The probe moves the run clock itself, 100 ms every 10 ms, so that the run goes on however
// slowly it is integrated: a tick that runs out of time moves the run's start on, and a clock
// that stood still would then never show the time the probe waits for.
// canvas_fault_test starts it as a process and reads its standard error and exit status.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/application.h"
#include "app/entry.h"
#include "canvas_peer.h"
#include "gl_driver_pin.h"
#include "support/manual_clock.h"

namespace {

zv::Canvas* findCanvas() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* canvas = window->findChild<zv::Canvas*>()) {
            return canvas;
        }
    }
    return nullptr;
}

// Counts the evaluations made on the producer thread (Euler makes one a step) and throws at
// evaluation number `failAt`.
std::atomic<int> evaluations = 0;
std::atomic<bool> thrown = false;

template <typename T>
class ThrowingEquation : public zv::ODEFun<T> {
public:
    ThrowingEquation(std::unique_ptr<zv::ODEFun<T>> inner, int failAt)
        : inner(std::move(inner)), failAt(failAt) {}

    std::vector<T> operator()(T t, const std::vector<T>& y) const override {
        count();
        return (*inner)(t, y);
    }
    void evaluate(T t, const T* y, std::size_t size, T* out) const override {
        count();
        inner->evaluate(t, y, size, out);
    }

private:
    void count() const {
        if (evaluations++ == failAt) {
            thrown = true;
            throw std::bad_alloc();
        }
    }

    std::unique_ptr<zv::ODEFun<T>> inner;
    const int failAt;
};

template <typename T>
void plantThrowingEquation(zv::Canvas& canvas, int failAt) {
    canvas.driver().wrapEquation(zv::RunDriver::EquationWrap<T>(
        [failAt](std::unique_ptr<zv::ODEFun<T>> f) -> std::unique_ptr<zv::ODEFun<T>> {
            return std::make_unique<ThrowingEquation<T>>(std::move(f), failAt);
        }));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    return zv::runEntry(argc, argv, [&mode](zv::Application& app) {
        zv::test::keepGlDriverLoaded();
        zv::Canvas* canvas = findCanvas();
        auto owned = std::make_unique<zv::test::ManualClock>();
        zv::test::ManualClock* clock = owned.get();
        canvas->setClock(std::move(owned));
        if (mode != "tick") {
            // The panel's first step is 2^-9 s: 256 steps make 0.5 s.
            const int failAt = mode == "producer" ? 256 : 0;
            plantThrowingEquation<float>(*canvas, failAt);
            plantThrowingEquation<double>(*canvas, failAt);
        }
        canvas->start();
        auto* poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, &app, [canvas, clock, poll, mode] {
            if (mode == "tick") {
                if (canvas->driver().shownTime() >= 2.0f) {
                    poll->stop();
                    clock->advance(-1000);
                    return;
                }
            } else if (mode == "producer-stop") {
                if (thrown) {
                    poll->stop();
                    canvas->stop();
                    // Reached only if Stop let the failure pass: the user then closes the window.
                    for (QWidget* window : QApplication::topLevelWidgets()) {
                        window->close();
                    }
                }
                return;
            }
            clock->advance(100);
        });
        poll->start(10);
    });
}
