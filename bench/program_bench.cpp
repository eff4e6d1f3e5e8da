// The program itself at the worst case: built and shown as the entry builds it, then set by its
// own panel to 128 segments, RK4, double precision and the step 2^-16 and started, as a user
// would, for a minute.
//
// Counters: first_frame_ms, the time from the process's launch to the first frame on screen;
// fps_idle, the frame rate over the 5 s before Start, with no run; fps_mean and fps_min (over
// whole seconds) of the frames painted during the run; lag_mean_ms, lag_p99_ms and lag_max_ms,
// how far the run time on screen trails the wall clock at each frame (the tick refreshes it
// every 33 ms, so up to a frame of it is by design), and frames_late, the frames more than one
// frame behind; frames_repeated, the frames that showed the same run time as the one before (a
// stutter: the chain stands still for a frame, then jumps two ticks' worth); rt_factor, the run
// time shown at the end over the wall time since Start, and steps/s; peak_rss_MB, the most
// memory the process has held, read at the end of the minute; cpu_stopped, cpu_running and
// cpu_paused, the CPU seconds (user and system, every thread of the process) per wall second over
// the 5 s before Start, over the minute of the run and over 5 s of Pause after it. Needs a
// display: run it under xvfb-run where there is none.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "app/application.h"
#include "app/central_widget.h"
#include "app/entry.h"
#include "view/canvas.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int IDLE_SECONDS = 5;  // before Start, for the frame rate of the idle program
constexpr int RUN_SECONDS = 60;
constexpr int PAUSE_SECONDS = 5;  // after the run, paused
constexpr int STEP_EXP = 16;
constexpr double FRAME_MS = 1000.0 / 30;

// Seconds since this process was launched, from its start time in /proc (clock ticks since
// boot) and the time since boot.
double secondsSinceLaunch() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // Field 22, counted after the command name's closing parenthesis (field 2).
    std::size_t pos = stat.rfind(')');
    for (int field = 2; field < 22 && pos != std::string::npos; ++field) {
        pos = stat.find(' ', pos + 1);
    }
    const double startTicks = std::stod(stat.substr(pos + 1));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - startTicks / sysconf(_SC_CLK_TCK);
}

// CPU seconds the whole process has used so far, user and system, all threads.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU seconds per wall second between two readings.
struct CpuWatch {
    double cpu = cpuSeconds();
    Clock::time_point wall = Clock::now();

    double perWallSecond() const {
        return (cpuSeconds() - cpu) / std::chrono::duration<double>(Clock::now() - wall).count();
    }
};

// A line of /proc/self/status in kB, as MB.
double statusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

QPushButton* findButton(QWidget& window, const QString& text) {
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

template <typename W, typename Match>
W* findWidget(QWidget& root, Match match) {
    for (W* w : root.findChildren<W*>()) {
        if (match(*w)) {
            return w;
        }
    }
    return nullptr;
}

struct Measurement {
    double firstFrameMs = -1;
    Clock::time_point idleFrom;
    int idleFrames = 0;
    double idleFps = 0;
    Clock::time_point started;
    std::vector<double> lagsMs;
    std::vector<int> framesPerSecond;
    float paintedTime = 0;  // the run time the canvas read for the frame being painted
    float shownTime = 0;
    int repeatedFrames = 0;
    double runSeconds = 0;
    double peakRssMb = 0;
    CpuWatch cpu;
    double cpuStopped = 0;
    double cpuRunning = 0;
    double cpuPaused = 0;
    std::string error;
};

// Notes the run time the canvas is about to paint: a paint event reaches the filter just before
// the canvas's paintGL reads the same value, which a later tick may have changed by the time the
// frame is swapped.
class PaintWatch : public QObject {
public:
    // A child of the canvas, which deletes it; `run` is the one it draws.
    PaintWatch(zv::Canvas& canvas, const zv::RunDriver& run, float& painted)
        : QObject(&canvas), canvas(canvas), run(run), painted(painted) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &canvas && event->type() == QEvent::Paint) {
            painted = run.status().time;
        }
        return false;
    }

private:
    zv::Canvas& canvas;
    const zv::RunDriver& run;
    float& painted;
};

// Sets the panel to the worst case and presses Start; false if a control is missing.
bool startWorstCase(QWidget& window) {
    auto* segments = findWidget<QSpinBox>(window, [](QSpinBox& b) { return b.maximum() == 128; });
    auto* step = findWidget<QSpinBox>(window, [](QSpinBox& b) { return b.maximum() == STEP_EXP; });
    auto* integrator =
        findWidget<QComboBox>(window, [](QComboBox& c) { return c.findText("RK4") >= 0; });
    auto* precision =
        findWidget<QComboBox>(window, [](QComboBox& c) { return c.findText("Double") >= 0; });
    auto* start = findButton(window, "Start");
    if (!segments || !step || !integrator || !precision || !start) {
        return false;
    }
    segments->setValue(128);
    step->setValue(STEP_EXP);
    integrator->setCurrentText("RK4");
    precision->setCurrentText("Double");
    start->click();
    return true;
}

void BM_Program(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "program_bench";
    static char* argv[] = {name, nullptr};
    Measurement m;
    for (auto _ : state) {
        const int status = zv::runEntry(argc, argv, [&m](zv::Application& app) {
            QWidget* window = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->findChild<zv::Canvas*>() != nullptr) {
                    window = w;
                }
            }
            zv::Canvas* canvas = window ? window->findChild<zv::Canvas*>() : nullptr;
            if (canvas == nullptr) {
                m.error = "no canvas";
                QTimer::singleShot(0, &app, &QApplication::quit);
                return;
            }
            auto* central = window->findChild<zv::CentralWidget*>();
            if (central == nullptr) {
                m.error = "no central widget";
                QTimer::singleShot(0, &app, &QApplication::quit);
                return;
            }
            canvas->installEventFilter(new PaintWatch(*canvas, central->run(), m.paintedTime));
            QObject::connect(canvas, &QOpenGLWidget::frameSwapped, canvas, [&m, canvas, window] {
                if (m.firstFrameMs < 0) {
                    m.firstFrameMs = secondsSinceLaunch() * 1000;
                    m.idleFrom = Clock::now();
                    m.cpu = CpuWatch();
                    QTimer::singleShot(IDLE_SECONDS * 1000, Qt::PreciseTimer, canvas, [&m, window] {
                        m.cpuStopped = m.cpu.perWallSecond();
                        m.idleFps =
                            m.idleFrames /
                            std::chrono::duration<double>(Clock::now() - m.idleFrom).count();
                        if (!startWorstCase(*window)) {
                            m.error = "panel controls not found";
                            QApplication::quit();
                            return;
                        }
                        m.started = Clock::now();
                        m.cpu = CpuWatch();
                        QTimer::singleShot(
                            RUN_SECONDS * 1000, Qt::PreciseTimer, window, [&m, window] {
                                m.cpuRunning = m.cpu.perWallSecond();
                                m.runSeconds =
                                    std::chrono::duration<double>(Clock::now() - m.started).count();
                                m.peakRssMb = statusMegabytes("VmHWM");
                                QPushButton* pause = findButton(*window, "Pause");
                                if (pause == nullptr) {
                                    m.error = "no Pause button";
                                    QApplication::quit();
                                    return;
                                }
                                pause->click();
                                m.cpu = CpuWatch();
                                QTimer::singleShot(PAUSE_SECONDS * 1000, Qt::PreciseTimer, window,
                                                   [&m] {
                                                       m.cpuPaused = m.cpu.perWallSecond();
                                                       QApplication::quit();
                                                   });
                            });
                    });
                    return;
                }
                if (m.started == Clock::time_point()) {
                    ++m.idleFrames;
                    return;
                }
                const double wall = std::chrono::duration<double>(Clock::now() - m.started).count();
                if (m.runSeconds > 0) {
                    return;  // paused after the run
                }
                const float shown = m.paintedTime;
                const auto second = static_cast<std::size_t>(wall);
                if (second < RUN_SECONDS) {
                    m.framesPerSecond.resize(std::max(m.framesPerSecond.size(), second + 1));
                    ++m.framesPerSecond[second];
                }
                if (shown > 0) {  // the first tick has run
                    m.lagsMs.push_back((wall - shown) * 1000);
                    m.repeatedFrames += shown == m.shownTime;
                    m.shownTime = shown;
                }
            });
        });
        if (status != 0 || !m.error.empty() || m.lagsMs.empty()) {
            state.SkipWithError(m.error.empty() ? "the program failed or painted no run"
                                                : m.error.c_str());
            return;
        }
        state.SetIterationTime(m.runSeconds);
    }
    std::vector<double> lags = m.lagsMs;
    std::sort(lags.begin(), lags.end());
    double sum = 0;
    for (double l : lags) {
        sum += l;
    }
    // The last second may be cut short by the quit.
    const std::vector<int> whole(m.framesPerSecond.begin(),
                                 m.framesPerSecond.end() - (m.framesPerSecond.size() > 1));
    int frames = 0;
    for (int f : whole) {
        frames += f;
    }
    const double h = std::ldexp(1.0, -STEP_EXP);
    state.counters["first_frame_ms"] = m.firstFrameMs;
    state.counters["fps_idle"] = m.idleFps;
    state.counters["fps_mean"] = double(frames) / double(whole.size());
    state.counters["fps_min"] = *std::min_element(whole.begin(), whole.end());
    state.counters["lag_mean_ms"] = sum / double(lags.size());
    state.counters["lag_p99_ms"] = lags[lags.size() * 99 / 100];
    state.counters["lag_max_ms"] = lags.back();
    state.counters["frames_late"] =
        double(std::count_if(lags.begin(), lags.end(), [](double l) { return l > FRAME_MS; }));
    state.counters["frames_repeated"] = m.repeatedFrames;
    state.counters["rt_factor"] = double(m.shownTime) / m.runSeconds;
    state.counters["steps/s"] = double(m.shownTime) / h / m.runSeconds;
    state.counters["peak_rss_MB"] = m.peakRssMb;
    state.counters["cpu_stopped"] = m.cpuStopped;
    state.counters["cpu_running"] = m.cpuRunning;
    state.counters["cpu_paused"] = m.cpuPaused;
}

BENCHMARK(BM_Program)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
