#include "view/canvas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWindow>
#include <QtTest>

#include "canvas_peer.h"
#include "gl_driver_pin.h"
#include "support/canvas_rig.h"
#include "support/catching_application.h"

namespace {

using zv::Canvas;
using zv::CanvasPeer;
using zv::Pendulum;
using State = zv::RunStatus::State;

// Thousands of operations; the sanitizers run each one several times slower, so they take
// somewhat fewer, which still cover every kind of operation hundreds of times.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr int OPERATIONS = 3000;
#else
constexpr int OPERATIONS = 4000;
#endif

constexpr unsigned int SEED = 20261216;

// A control call that takes this long is deadlocked: a tick waits about a frame, a stop joins a
// producer that finishes one step, and nothing else blocks.
constexpr std::chrono::seconds HANG_BOUND{20};

// Run seconds per wall second of the test's clock: a run covers many simulated seconds, and the
// fine steps fall behind it, into slow motion.
constexpr std::int64_t CLOCK_SPEED = 1000;

constexpr int MAX_SEGMENTS = 16;   // small chains, so that the coarser steps keep up
constexpr int CANVAS_WIDTH = 300;  // small: software rendering paints every frame
constexpr int CANVAS_HEIGHT = 360;

// The wall clock sped up CLOCK_SPEED times. The canvas calls it under its run lock from the
// GUI and updater threads; the base is atomic all the same, as the clock's contract asks.
class FastClock final : public zv::RunClock {
public:
    void restart() override { base = wallMs(); }
    std::int64_t elapsed() const override { return (wallMs() - base.load()) * CLOCK_SPEED; }

private:
    static std::int64_t wallMs() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    std::atomic<std::int64_t> base = wallMs();
};

// Aborts the process with a message when one call takes longer than HANG_BOUND: a deadlock
// must fail the test, not hang it.
class Watchdog {
public:
    Watchdog() : thread([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        wake.notify_all();
        thread.join();
    }

    template <typename F>
    void call(const char* name, F&& f) {
        {
            std::lock_guard lock(mutex);
            current = name;
            since = std::chrono::steady_clock::now();
        }
        f();
        std::lock_guard lock(mutex);
        current = nullptr;
    }

private:
    void watch() {
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return done; })) {
            if (current != nullptr && std::chrono::steady_clock::now() - since > HANG_BOUND) {
                std::fprintf(stderr, "canvas_stress_test: %s has not returned after %lld s\n",
                             current, static_cast<long long>(HANG_BOUND.count()));
                std::abort();
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    const char* current = nullptr;  // the call in progress, or none
    std::chrono::steady_clock::time_point since;
    bool done = false;
    std::thread thread;  // last: starts once the rest is built
};

using CatchingApplication = zv::test::CatchingApplication<QApplication>;

// The set-up chain as the panel and the mouse left it; a run must never change it.
struct SetUp {
    unsigned int segments = 0;
    float length = 0.0f;
    float mass = 0.0f;
    float radius = 0.0f;
    std::vector<float> deflections;

    static SetUp of(Canvas& canvas) {
        const Pendulum& p = CanvasPeer::setupPendulum(canvas);
        SetUp s{p.segmentCnt(), p.length(), p.mass(), p.radius(), {}};
        for (unsigned int i = 0; i < p.weightCnt(); ++i) {
            s.deflections.push_back(p.deflection(static_cast<int>(i)));
        }
        return s;
    }

    bool operator==(const SetUp&) const = default;
};

class CanvasStressTest : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { zv::test::keepGlDriverLoaded(); }

    // A seeded random sequence of button presses, parameter changes, drags, ticks and pauses
    // for the event loop, while the updater thread ticks by itself. Checked after every
    // operation: the run state is the buttons' state, the run time never goes back within a
    // run, the run draws finite states of its own chain; after every Stop, the set-up chain is
    // drawn as it was.
    void randomOperationsKeepTheCanvasConsistent() {
        std::mt19937 random(SEED);
        Watchdog watchdog;
        zv::RunDriver::Options fast;
        fast.clock = std::make_unique<FastClock>();
        auto stack = std::make_unique<zv::test::CanvasStack>(std::move(fast));
        Canvas* canvas = &stack->canvas;
        canvas->setGeometry(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
        canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas));
        canvas->setSegmentCnt(3);
        canvas->setSegmentLength(2.0f);
        canvas->setAmplitude(0.1f);
        canvas->setAngFrequency(5.0f);

        SetUp setUp = SetUp::of(*canvas);
        State state = State::Stopped;
        unsigned int runSegments = 0;  // the chain of the active run
        float lastTime = 0.0f;         // the run time last seen in this run
        QImage beforeStart;            // a frame of the set-up chain, while it stays unchanged
        std::map<std::string, int> counts;
        int diverged = 0;
        int slowMotion = 0;
        int framesCompared = 0;
        int dragsApplied = 0;

        const auto uniform = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        const auto real = [&](float low, float high) {
            return std::uniform_real_distribution<float>(low, high)(random);
        };
        std::map<std::string, qint64> msSpent;
        const auto call = [&](const char* name, auto&& f) {
            ++counts[name];
            QElapsedTimer timer;
            timer.start();
            watchdog.call(name, f);
            msSpent[name] += timer.elapsed();
        };
        // Any change of the set-up chain: a new snapshot, and the frame no longer shows it.
        const auto setUpChanged = [&] {
            setUp = SetUp::of(*canvas);
            beforeStart = QImage();
        };

        for (int op = 0; op < OPERATIONS; ++op) {
            const int kind = uniform(0, 14);
            switch (kind) {
                case 0:
                case 1: {
                    if (state == State::Stopped && uniform(0, 3) == 0) {
                        // The start clears the highlight of a hovered node, so the frame to
                        // compare after Stop has none.
                        CanvasPeer::hoverIndex(*canvas) = 0;
                        beforeStart = canvas->grabFramebuffer();
                    }
                    const bool fresh = state != State::Paused;
                    call("start", [&] { canvas->start(); });
                    if (fresh) {
                        runSegments = setUp.segments;
                        lastTime = 0.0f;
                    }
                    state = State::Running;
                    break;
                }
                case 2:
                    call("pause", [&] { canvas->pause(); });
                    if (state == State::Running) {
                        state = State::Paused;
                    }
                    break;
                case 3:
                    call("stop", [&] { canvas->stop(); });
                    state = State::Stopped;
                    QVERIFY(!stack->run.running());
                    QVERIFY(SetUp::of(*canvas) == setUp);
                    if (!beforeStart.isNull()) {
                        ++framesCompared;
                        QVERIFY(canvas->grabFramebuffer() == beforeStart);
                    }
                    break;
                case 4:
                case 5:
                case 6:
                    call("tick", [&] { stack->run.tick(); });
                    break;
                case 7:
                    call("setSegmentCnt", [&] {
                        canvas->setSegmentCnt(uniform(0, 1) == 0 ? MAX_SEGMENTS
                                                                 : uniform(1, MAX_SEGMENTS));
                    });
                    setUpChanged();
                    break;
                case 8: {
                    const float v = real(0.0f, 1.0f);
                    switch (uniform(0, 7)) {
                        case 0:
                            call("setSegmentLength", [&] { canvas->setSegmentLength(1 + 7 * v); });
                            break;
                        case 1:
                            call("setNodeMass", [&] { canvas->setNodeMass(0.1f + 4.9f * v); });
                            break;
                        case 2:
                            call("setNodeRadius",
                                 [&] { canvas->setNodeRadius(0.05f + 0.45f * v); });
                            break;
                        case 3:
                            call("setAngFrequency", [&] { canvas->setAngFrequency(50 * v); });
                            break;
                        case 4:
                            call("setAmplitude", [&] { canvas->setAmplitude(0.5f * v); });
                            break;
                        case 5:
                            call("setViscosity", [&] { canvas->setViscosity(5 * v); });
                            break;
                        case 6:
                            call("setDensity", [&] { canvas->setDensity(200 * v); });
                            break;
                        default:
                            // A long chain of short segments in no fluid at the coarsest step:
                            // explicit Euler diverges on it within half a minute of run time.
                            call("setSegmentCnt", [&] { canvas->setSegmentCnt(MAX_SEGMENTS); });
                            call("setSegmentLength", [&] { canvas->setSegmentLength(1.0f); });
                            call("setViscosity", [&] { canvas->setViscosity(0.0f); });
                            call("setDensity", [&] { canvas->setDensity(0.0f); });
                            call("setIntegrator", [&] { canvas->setIntegrator("Euler"); });
                            call("setStepExp", [&] { canvas->setStepExp(6); });
                            break;
                    }
                    setUpChanged();
                    break;
                }
                case 9: {
                    static const std::array<const char*, 3> integrators{"Euler", "RK4", "rk4"};
                    static const std::array<const char*, 3> precisions{"Float", "Double", "double"};
                    if (uniform(0, 1) == 0) {
                        call("setIntegrator",
                             [&] { canvas->setIntegrator(integrators[uniform(0, 2)]); });
                    } else {
                        call("setPrecision",
                             [&] { canvas->setPrecision(precisions[uniform(0, 2)]); });
                    }
                    break;
                }
                case 10:
                    // The coarsest step most often: with Euler it is the one that diverges.
                    call("setStepExp",
                         [&] { canvas->setStepExp(uniform(0, 2) == 0 ? 6 : uniform(6, 16)); });
                    break;
                case 11:
                case 12: {
                    bool applied = false;
                    call("drag", [&] { applied = drag(*canvas, random); });
                    if (state == State::Stopped) {
                        dragsApplied += applied ? 1 : 0;
                        setUpChanged();
                    } else {
                        // The mouse edits the set-up only while no run is active.
                        QVERIFY(!applied);
                        QVERIFY(SetUp::of(*canvas) == setUp);
                    }
                    break;
                }
                default:
                    // The event loop runs: frames are painted, the updater thread ticks.
                    call("wait", [&] { QTest::qWait(uniform(0, 40)); });
                    break;
            }

            const std::vector<CatchingApplication::Caught> caught =
                CatchingApplication::instance()->takeCaught();
            QVERIFY2(caught.empty(), caught.empty() ? "" : qPrintable(caught.front().message));
            const zv::RunStatus status = stack->run.status();
            QCOMPARE(status.state, state);
            QCOMPARE(stack->run.running(), state != State::Stopped);
            if (state != State::Stopped) {
                QVERIFY2(status.time >= lastTime,
                         qPrintable(QStringLiteral("operation %1: run time %2 after %3")
                                        .arg(op)
                                        .arg(status.time)
                                        .arg(lastTime)));
                lastTime = status.time;
                const Pendulum drawn = CanvasPeer::currentPendulum(*canvas);
                QCOMPARE(drawn.segmentCnt(), runSegments);
                for (unsigned int i = 0; i < drawn.weightCnt(); ++i) {
                    QVERIFY(std::isfinite(drawn.deflection(static_cast<int>(i))));
                }
                diverged += status.diverged ? 1 : 0;
                slowMotion += status.slowMotion ? 1 : 0;
            }
        }
        call("stop", [&] { canvas->stop(); });
        QVERIFY(SetUp::of(*canvas) == setUp);
        call("destroy", [&] { stack.reset(); });

        QString summary = QStringLiteral("%1 operations (seed %2):").arg(OPERATIONS).arg(SEED);
        for (const auto& [name, count] : counts) {
            summary += QStringLiteral(" %1 %2 (%3 ms),")
                           .arg(QString::fromStdString(name))
                           .arg(count)
                           .arg(msSpent[name]);
        }
        summary += QStringLiteral(
                       " drags applied %1, frames compared %2, checks in slow motion %3, "
                       "checks diverged %4")
                       .arg(dragsApplied)
                       .arg(framesCompared)
                       .arg(slowMotion)
                       .arg(diverged);
        qInfo().noquote() << summary;
        // The sequence must have reached what it claims to check.
        QVERIFY(dragsApplied > 0);
        QVERIFY(framesCompared > 0);
    }

private:
    // Presses on a random node of the set-up chain, moves and releases, through the window's
    // input path. True if the set-up chain changed.
    static bool drag(Canvas& canvas, std::mt19937& random) {
        const SetUp before = SetUp::of(canvas);
        const auto& positions = CanvasPeer::setupPositions(canvas);
        const int node =
            std::uniform_int_distribution<int>(1, static_cast<int>(positions.size()) - 1)(random);
        const QPoint from = pixelOf(canvas, positions[static_cast<std::size_t>(node)]);
        const QPoint to(std::clamp(from.x() + std::uniform_int_distribution<int>(-120, 120)(random),
                                   0, canvas.width() - 1),
                        std::clamp(from.y() + std::uniform_int_distribution<int>(-30, 30)(random),
                                   0, canvas.height() - 1));
        QWindow* window = canvas.windowHandle();
        // Qt drops a move to where its pointer already is: step aside first.
        QTest::mouseMove(window, from + QPoint(1, 1));
        QTest::mouseMove(window, from);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        return !(SetUp::of(canvas) == before);
    }

    // The pixel nearest to model point m: the inverse of the canvas's own linear mapping.
    static QPoint pixelOf(const Canvas& canvas, zv::math::vector2<float> m) {
        const auto origin = CanvasPeer::toLocal(canvas, QPointF(0, 0));
        const auto unit = CanvasPeer::toLocal(canvas, QPointF(1, 1)) - origin;
        return {static_cast<int>(std::lround((m.x - origin.x) / unit.x)),
                static_cast<int>(std::lround((m.y - origin.y) / unit.y))};
    }
};

}  // namespace

int main(int argc, char** argv) {
    CatchingApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    CanvasStressTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "canvas_stress_test.moc"
