#pragma once
// The run of the chain: the two solutions (one per precision), the run clock, the updater thread
// whose timer ticks the running solution, start, pause and stop, the time scale (run time per
// clock time, 1/8 to 8), the pace (real-time factor and slow motion), the time limit and
// divergence that freeze a run, the run's account of the driver's work and the drag losses
// (along every integrated point) and the notice that a run has stopped being accurate, the
// listeners and the record of the last run. Listeners, the record and the readout all see run
// time. It draws nothing; the canvas shows what it publishes. No widget or OpenGL here.
//
// Threads and locks:
// - The GUI thread makes every call but tick(): start, pause, stop, the listeners'
//   registration, and the readers of what the tick publishes. The driver lives on it, and so do
//   its signals but stateShown.
// - The updater thread runs tick() (through RunUpdater, driven by updateTimer, which lives on
//   that thread and is started and stopped through its event loop). Each running solution has a
//   producer thread of its own.
// - runMutex serialises start, stop, pause and tick for their whole bodies; it guards the two
//   solutions, the clock, the timeline, the pace (both with their time scale), setupOfRun, the
//   energy account (fed by the running solution's point observer, inside the tick's
//   evalBefore) and the listeners' list.
// - shownMutex guards shownDeflections; statusMutex guards the published run time, the notices
//   (the inaccuracy notice too), the real-time factor and slow motion. The tick writes them,
//   readers copy them, each under its own mutex held for that one copy.
// - Lock order: runMutex before either of the other two, which are never held together. Under
//   runMutex the tick also waits on the solution's buffer lock (evalBefore) and calls the
//   listeners, which take their own locks: those come after runMutex, and neither a buffer nor
//   a listener may call back into the driver. stateShown is emitted under runMutex too.
// - A tick that freezes the run (time limit, divergence) queues showFreeze on the GUI thread,
//   which rests updateTimer and emits runFrozen, if the run is still the frozen one by then.
// - setupOfRun is written on the GUI thread only, under runMutex, by a fresh start, so the GUI
//   thread reads it without a lock. `ticking` is GUI-thread only.
// The mutexes are std::mutex so that ThreadSanitizer sees every synchronisation.
//
// Ownership: the solutions, the timers, the thread and the record by value; the clock through a
// unique_ptr; listeners are borrowed.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include "numerics/ode_solution.h"
#include "run/energy_account.h"
#include "run/run_clock.h"
#include "run/run_listener.h"
#include "run/run_pace.h"
#include "run/run_record.h"
#include "run/run_status.h"
#include "run/run_timeline.h"
#include "run/run_updater.h"
#include "run/setup.h"

namespace zv {

class RunDriver : public QObject {
    Q_OBJECT

public:
    // A deflection of this many chain lengths ends a run as diverged. The small-deflection
    // equations hold for deflections well within a segment length; far beyond, the numbers
    // describe no chain at all. A driven resonance of the linear chain grows only in proportion
    // to time, at most about 0.8 m/s at the panel's largest amplitude (0.5 m), and takes over 20
    // minutes to get here even on the shortest chain (one segment of 1 m, 1,000 m); an unstable
    // integration grows exponentially and passes it within seconds of leaving the picture.
    static constexpr float RANGE_CHAIN_LENGTHS = 1000.0f;

    // A run whose balance (total − driver work + losses, see ChainEnergy) has moved from its
    // start by more than this share of the run's largest energy is told that its numbers are no
    // longer accurate, and goes on. RK4 in double keeps it within 10^-4 at 2^-9 and 0.5 % at the
    // coarsest step, 2^-6; an unstable integration passes this share within seconds, long
    // before it diverges.
    static constexpr double INACCURATE_SHARE = 0.03;

    // The time scales offered, run seconds per clock second, each step a factor of two.
    static constexpr double SLOWEST = 0.125;
    static constexpr double FASTEST = 8.0;

    // Wraps or replaces the equation that a fresh start builds of the set-up.
    template <typename T>
    using EquationWrap = std::function<std::unique_ptr<ODEFun<T>>(std::unique_ptr<ODEFun<T>>)>;

    // What the driver may be built with instead of its own parts; tests hand them in.
    struct Options {
        // The run clock, which decides the run time; the system's monotonic clock if null.
        std::unique_ptr<RunClock> clock;
        // The longest a tick waits for the producer; half a frame if unset. Tests that check exact
        // run times on a manual clock give a generous one, so that a loaded machine does not
        // turn them into slow motion.
        std::optional<std::chrono::milliseconds> tickBudget;
        // Applied to every equation a fresh start builds, in its precision; none if empty.
        EquationWrap<float> floatEquation;
        EquationWrap<double> doubleEquation;
    };

    // Ticks `fps` times a second (fps > 0) while a run goes; a tick waits for the integration
    // half a frame at most, unless `options` say otherwise: the tick holds runMutex while it
    // waits, and a tick that waited the whole frame would start the next one at once, leaving
    // the GUI thread's calls (pause, stop), which wait for runMutex, no moment to take it.
    explicit RunDriver(int fps, Options options = {}, QObject* parent = nullptr);
    // Ends the updater thread first, so that no tick runs while the members go.
    ~RunDriver() override;

    // The period of the tick while a run goes: one frame.
    std::chrono::milliseconds frameInterval() const { return frameBudget; }

    // Run seconds per clock second, as chosen; kept through Stop and fresh starts; GUI thread.
    double timeScale() const { return scale; }
    // Chooses the time scale, within SLOWEST and FASTEST; a run goes on from its present run
    // time at the new pace.
    void setTimeScale(double value);
    void slower() { setTimeScale(scale / 2.0); }
    void faster() { setTimeScale(scale * 2.0); }

    // Resumes a paused run; otherwise ends the active run, if any, and starts afresh from
    // `setup`, of which the run keeps a copy. A failure of the ended run's producer comes out of
    // here, after the run has ended and before the fresh start.
    void start(const Setup& setup);
    // Pauses a going run; the run time stands still until start() resumes it.
    void pause();
    // Ends the run; a producer failure that no tick met comes out of here, after the run ended.
    void stop();
    // Advances a paused run by one frame of run time (1/fps s times the time scale) and shows it
    // as a tick would: the chain, the time, the listeners and the record follow. A run that is
    // going, stopped or frozen stays as it is; a step that reaches the time limit or diverges
    // freezes the run there. A failure ends the run and comes out of here.
    void stepFrame();
    // The tick, on the updater thread (or a test's): shows the running solution's state at the
    // run time the clock asks for. A failure ends the run and comes out of here.
    void tick();

    // True while a run is active, going or paused.
    bool running() const;
    // True while a run is active and paused, frozen or not.
    bool paused() const;
    // True while a run goes and is not frozen: the tick has something to do.
    bool going() const;
    // True once the run has reached the time that its step can no longer advance (in single
    // precision 2^(24 - k) s for the step 2^-k): the chain and the time stay frozen there and a
    // notice tells the user what to do. Cleared by Stop and by a fresh start.
    bool limitReached() const;
    // True while the active run is frozen, at the time limit or by divergence: nothing in it can
    // move any more, so only Stop is of use.
    bool frozen() const;
    // What the run is doing, for the status readout. When the integration cannot keep up, the
    // run time slows down to what it delivers (slow motion, told below RunPace's threshold).
    // When the state stops being finite, or the chain swings out beyond RANGE_CHAIN_LENGTHS, the
    // chain and the time stay at the last state shown and the status says that the run
    // diverged; Stop or a fresh start clears it. A frozen run stays frozen through a Pause and
    // the Start that resumes it. A run whose balance has left its start by INACCURATE_SHARE
    // goes on, with a notice that says so until Stop or a fresh start.
    RunStatus status() const;

    // The set-up of the active (or last) run as it was at its fresh start; GUI thread.
    const Setup& runSetup() const { return setupOfRun; }
    // The deflections shown last, anchor first: the run chain's set-up ones until the first tick.
    std::vector<float> shownDeflections() const;
    // The run time of the state shown last, s.
    float shownTime() const;

    // The last run's recorded deflections; it listens to every run from construction on.
    const RunRecord& record() const { return runRecord; }

    // Listeners are borrowed: each stays registered until removed and must outlive that.
    void addRunListener(RunListener* listener);
    void removeRunListener(RunListener* listener);

signals:
    // The active run has just frozen (see frozen()).
    void runFrozen();
    // A start, pause, stop or freeze may have changed running() and going().
    void runChanged();
    // The time scale is now `scale`.
    void timeScaleChanged(double scale);
    // On the updater thread, under runMutex: the tick has published a fresh state. Connect
    // directly, and do no more than queue work for another thread.
    void stateShown();

private slots:
    // Queued by the tick that froze the run; see the top of this file.
    void showFreeze();

private:
    friend struct RunDriverPeer;  // the test suites' view of the two solutions

    // The one place that picks a solution by precision: f applied to the solution of the run's
    // precision (setupOfRun's), the only one that can be running, since a fresh start stops
    // both before it starts its own.
    template <typename F>
    decltype(auto) withRunSolution(F&& f) {
        return setupOfRun.precision == Precision::Float ? f(floatSolution) : f(doubleSolution);
    }
    template <typename F>
    decltype(auto) withRunSolution(F&& f) const {
        return setupOfRun.precision == Precision::Float ? f(floatSolution) : f(doubleSolution);
    }
    // True while the active run is not paused.
    bool buffering() const;

    // GUI thread: runs updateTimer while the run goes and rests it otherwise; emits runChanged.
    void followRun();

    // Under runMutex: ends the run; stop's body, also used by a fresh start and a failed tick.
    void stopLocked();
    // Under runMutex: forgets the pace, the notices and divergence of the previous run.
    void resetRunStatusLocked();
    template <typename T>
    void resumeLocked(ODESolution<T>& solution);
    template <typename T>
    void startFreshLocked(ODESolution<T>& solution);
    // Under runMutex: one tick of the running solution, in the steps below: the state at the
    // clock's run time, its range, publishing it, the pace, the listeners.
    template <typename T>
    void tickLocked(ODESolution<T>& solution);
    // Under runMutex: true, and the run frozen with its notice, if `state` is not finite or
    // swings out beyond the range.
    template <typename T>
    bool divergedLocked(const std::vector<T>& state);
    // Under runMutex: the deflections and the run time for the readers, and the time limit's
    // notice and freeze once the solution is exhausted.
    template <typename T>
    void publishLocked(T shownAt, const std::vector<T>& state, bool exhausted);
    // Under runMutex: stateShown, then the listeners with shownState and the account up to
    // `reached`.
    void tellListenersLocked(double shownAt, double reached);
    // Under runMutex: stepFrame's body for the paused solution.
    template <typename T>
    void stepLocked(ODESolution<T>& solution);
    // Under runMutex: the balance at the state shown, reached at `at`; tells once it has
    // stopped being accurate. Returns the account for the listeners.
    RunWork accountLocked(double at);

    std::mutex runMutex;
    mutable std::mutex shownMutex;
    mutable std::mutex statusMutex;

    double scale = 1.0;  // GUI thread; also under statusMutex as chosenScale
    Setup setupOfRun;    // see the top of this file
    ODESolution<float> floatSolution;
    ODESolution<double> doubleSolution;
    std::unique_ptr<RunClock> clock;  // restarted at every fresh start
    RunTimeline timeline;             // under runMutex
    RunPace pace;                     // under runMutex
    float runRange = 0.0f;            // m, RANGE_CHAIN_LENGTHS of the run chain's length
    bool runDiverged = false;         // under runMutex: frozen at its last state shown
    // Under runMutex: the run's account, from its fresh start; the balance there and the largest
    // energy the run has had, for the inaccuracy notice.
    std::optional<EnergyAccount> account;
    double startBalance = 0.0;
    double largestEnergy = 0.0;
    bool runInaccurate = false;
    int framesPerSecond;
    std::chrono::milliseconds frameBudget;
    const std::chrono::milliseconds tickBudget;
    const EquationWrap<float> wrapFloatEquation;
    const EquationWrap<double> wrapDoubleEquation;
    std::vector<RunListener*> listeners;  // under runMutex
    std::vector<double> shownState;       // the tick's widened copy for the listeners

    std::vector<float> deflectionsShown;  // under shownMutex

    // Under statusMutex, for status().
    float timeShown = 0.0f;    // s
    QString limitNotice;       // what the user is told once the run's time cannot advance; or empty
    QString divergedNotice;    // empty unless the run diverged
    QString inaccurateNotice;  // empty unless the run has stopped being accurate
    float realTimeFactor = 1.0f;
    bool slowMotion = false;
    double chosenScale = 1.0;

    // The record has a lock of its own; it is destroyed after the destructor has joined the
    // updater thread.
    RunRecord runRecord;
    RunUpdater updater;
    QThread updaterThread;
    QTimer updateTimer;    // lives in updaterThread
    bool ticking = false;  // GUI thread: updateTimer runs, by the last request
};

}  // namespace zv
