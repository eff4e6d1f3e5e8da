#include "view/canvas.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <type_traits>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>

#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"
#include "view/frame.h"
#include "view/node_pick.h"
#include "view/status_readout.h"

namespace zv {

namespace {

// The argument at which adding `step` no longer changes it. Points advance by repeated
// addition, which is exact up to there for a step that is a power of two (every step the panel
// offers): the run's time stops at 2^(digits - k) for the step 2^-k.
template <typename T>
T argumentLimit(T step) {
    T limit = step;
    while (limit + step != limit) {
        limit = limit * T(2);
    }
    return limit;
}

// Stops the solution, keeping in `failure` the first producer failure that a stop reports.
template <typename T>
void stopKeepingFailure(ODESolution<T>& solution, std::exception_ptr& failure) {
    try {
        solution.stop();
    } catch (...) {
        if (!failure) {
            failure = std::current_exception();
        }
    }
}

}  // namespace

Canvas::Canvas(int fps, QWidget* parent)
    : QOpenGLWidget(parent),
      setupPendulum(),
      setupPositions(setupPendulum.positions()),
      currentPendulum(),
      scale(HEIGHT / setupPendulum.totalLength()),
      updater(this),
      // Idle until the first start replaces equation, integrator and initial condition.
      floatSolution(0.0f, std::vector<float>(1, 0.0f), nullptr, new EulerIntegrator<float>(0.001f)),
      doubleSolution(0.0, std::vector<double>(1, 0.0), nullptr, new EulerIntegrator<double>(0.001)),
      clock(std::make_unique<ElapsedRunClock>()),
      viewHeight(HEIGHT + 2.0f * MARGIN) {
    setMouseTracking(true);
    // A click or Tab gives the canvas the keyboard focus, so that its copy keys work from the
    // keyboard alone; the owner places it in the tab chain.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Chain pendulum"));
    setAccessibleDescription(QStringLiteral(
        "The chain hanging from its driven anchor, with the run time as a striped bar along the "
        "top edge and the run's state, time and real-time factor in the top-left corner. While "
        "stopped, drag a node with the mouse to set the starting shape. Ctrl+C copies the "
        "picture, Ctrl+Shift+C the last run's node deflections as CSV text. Home straightens the "
        "chain; Ctrl+Plus and Ctrl+Minus magnify the drawn deflections."));
    setToolTip(QStringLiteral(
        "While stopped, drag a node with the left mouse button to set the starting shape.\n"
        "Ctrl+C: copy the picture.\n"
        "Ctrl+Shift+C: copy the run (time and every node's deflection, the last ten minutes) "
        "as CSV text.\n"
        "Home: straighten the chain. Ctrl++ and Ctrl+-: magnify the deflections as drawn.\n"
        "F1: help, with every key and what the picture shows."));
    addRunListener(&record);
    frameTimer.setInterval(1000 / fps);
    updateTimer.setInterval(1000 / fps);
    // At exactly the interval: Qt's default coarse timers may fire up to 5 % early or late.
    frameTimer.setTimerType(Qt::PreciseTimer);
    updateTimer.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer, &QTimer::timeout, this, &Canvas::paintFrame);
    connect(&updateTimer, &QTimer::timeout, &updater, &CanvasUpdater::update);
    // The last act of the updater thread, on that thread: a timer is stopped on its own thread,
    // and runMutex, which the destructor takes after the join, orders every tick before the
    // members go for the tools that cannot see through QThread::wait().
    connect(
        &updaterThread, &QThread::finished, &updateTimer,
        [this] {
            updateTimer.stop();
            std::lock_guard lock(runMutex);
        },
        Qt::DirectConnection);
    updater.moveToThread(&updaterThread);
    updateTimer.moveToThread(&updaterThread);
    updaterThread.start(QThread::InheritPriority);
    // Both timers start with the first run (followRun).
}

Canvas::~Canvas() {
    updaterThread.quit();
    updaterThread.wait();
    std::lock_guard lock(runMutex);  // see the constructor
}

bool Canvas::running() const {
    return floatSolution.running() || doubleSolution.running();
}

bool Canvas::limitReached() const {
    std::lock_guard lock(timeMutex);
    return !limitNotice.isEmpty();
}

bool Canvas::frozen() const {
    if (!running()) {
        return false;
    }
    std::lock_guard lock(timeMutex);
    return !limitNotice.isEmpty() || !divergedNotice.isEmpty();
}

RunStatus Canvas::status() const {
    RunStatus s;
    if (running()) {
        const bool going = floatSolution.buffering() || doubleSolution.buffering();
        s.state = going ? RunStatus::State::Running : RunStatus::State::Paused;
    }
    std::lock_guard lock(timeMutex);
    if (s.state != RunStatus::State::Stopped) {
        s.time = displayTime;
        s.limitReached = !limitNotice.isEmpty();
        s.diverged = !divergedNotice.isEmpty();
        s.realTimeFactor = realTimeFactor;
        // A frozen or paused run is in no motion, slow or not.
        s.slowMotion =
            slowMotion && s.state == RunStatus::State::Running && !s.limitReached && !s.diverged;
        if (s.diverged) {
            s.notice = divergedNotice;
        } else if (s.limitReached) {
            s.notice = limitNotice;
        } else if (s.slowMotion) {
            s.notice = StatusReadout::slowMotionNotice(realTimeFactor);
        }
    }
    return s;
}

void Canvas::setClock(std::unique_ptr<RunClock> runClock) {
    std::lock_guard lock(runMutex);
    clock = std::move(runClock);
}

void Canvas::addRunListener(RunListener* listener) {
    std::lock_guard lock(runMutex);
    listeners.push_back(listener);
}

void Canvas::removeRunListener(RunListener* listener) {
    std::lock_guard lock(runMutex);
    std::erase(listeners, listener);
}

void Canvas::setSetupDeflections(const std::vector<float>& deflections) {
    if (deflections.size() != setupPendulum.weightCnt()) {
        throw std::invalid_argument("Canvas::setSetupDeflections(): One deflection per node.");
    }
    if (running()) {
        return;
    }
    for (std::size_t i = 0; i < deflections.size(); ++i) {
        setupPendulum.setDeflection(static_cast<int>(i), deflections[i]);
    }
    setupPositions = setupPendulum.positions();
    scheduleRepaint();
}

RunSetup Canvas::runSetupLocked() const {
    RunSetup setup;
    setup.chain.segmentCount = static_cast<int>(runPendulum.segmentCnt());
    setup.chain.segmentLength = runPendulum.length();
    setup.chain.nodeMass = runPendulum.mass();
    setup.chain.nodeRadius = runPendulum.radius();
    setup.chain.angFrequency = angFrequency;
    setup.chain.amplitude = amplitude;
    setup.chain.viscosity = viscosity;
    setup.chain.density = density;
    setup.integratorKind = integratorKind;
    setup.precisionKind = precisionKind;
    setup.step = runStep;
    // As startFreshLocked builds it: the deflections, then as many zero velocities.
    const unsigned int n = runPendulum.weightCnt();
    setup.initialState.assign(2 * static_cast<std::size_t>(n), 0.0);
    for (unsigned int i = 0; i < n; ++i) {
        setup.initialState[i] = runPendulum.deflection(static_cast<int>(i));
    }
    return setup;
}

void Canvas::start() {
    std::lock_guard lock(runMutex);
    // The mouse is ignored during a run, so no highlight may stay behind from before it: the
    // pointer it marked has moved on or will.
    hoverIndex = 0;
    holdIndex = 0;
    if (floatSolution.running() && !floatSolution.buffering()) {
        resumeLocked(floatSolution);
        followRun();
        return;
    }
    if (doubleSolution.running() && !doubleSolution.buffering()) {
        resumeLocked(doubleSolution);
        followRun();
        return;
    }
    if (running()) {
        stopLocked();
    }
    // The run keeps its own copy: the tick must not follow later changes of the set-up chain.
    runPendulum = setupPendulum;
    runStep = step;
    runRange = RANGE_CHAIN_LENGTHS * runPendulum.totalLength();
    {
        std::lock_guard pendulumLock(pendulumMutex);
        currentPendulum = setupPendulum;
    }
    {
        std::lock_guard timeLock(timeMutex);
        displayTime = 0.0f;
        limitNotice.clear();
    }
    resetRunStatusLocked();
    runRk4 = integratorKind == 1;
    tickBudget = testTickBudget.value_or(std::chrono::milliseconds(frameTimer.interval()));
    if (precisionKind == 0) {
        startFreshLocked(floatSolution);
    } else if (precisionKind == 1) {
        startFreshLocked(doubleSolution);
    }
    clock->restart();
    startOffset = clock->elapsed();
    rateSamples.emplace_back(startOffset, 0.0);
    if (!listeners.empty()) {
        const RunSetup setup = runSetupLocked();
        for (RunListener* listener : listeners) {
            listener->runStarted(setup);
        }
    }
    followRun();
}

template <typename T>
void Canvas::resumeLocked(ODESolution<T>& solution) {
    // Run time goes on from where it was paused, not from the wall time.
    const std::int64_t now = clock->elapsed();
    startOffset += now - pausedAt;
    solution.start();
    // The pause is no part of the run's rate.
    rateSamples.clear();
    rateSamples.emplace_back(now, static_cast<double>(now - startOffset) / 1000.0);
}

template <typename T>
void Canvas::startFreshLocked(ODESolution<T>& solution) {
    // The deflections of all nodes, anchor first, then as many zero velocities.
    const unsigned int n = runPendulum.weightCnt();
    std::vector<T> y0(2 * static_cast<std::size_t>(n), T(0));
    for (unsigned int i = 0; i < n; ++i) {
        y0[i] = static_cast<T>(runPendulum.deflection(static_cast<int>(i)));
    }
    solution.setInitialCondition(T(0), y0);
    // Each object passes to the solution only once it has taken it.
    std::unique_ptr<ODEFun<T>> equation = std::make_unique<PendulumODEFun<T>>(
        static_cast<T>(runPendulum.length()), static_cast<T>(runPendulum.mass()),
        static_cast<T>(runPendulum.radius()), static_cast<T>(angFrequency),
        static_cast<T>(amplitude), static_cast<T>(viscosity), static_cast<T>(density));
    if constexpr (std::is_same_v<T, float>) {
        if (wrapFloatEquation) {
            equation = wrapFloatEquation(std::move(equation));
        }
    } else if (wrapDoubleEquation) {
        equation = wrapDoubleEquation(std::move(equation));
    }
    solution.setEquation(equation.get());
    equation.release();
    std::unique_ptr<Integrator<T>> integrator;
    if (integratorKind == 0) {
        integrator = std::make_unique<EulerIntegrator<T>>(static_cast<T>(step));
    } else if (integratorKind == 1) {
        integrator = std::make_unique<RK4Integrator<T>>(static_cast<T>(step));
    }
    if (integrator) {
        solution.setIntegrator(integrator.get());
        integrator.release();
    }
    solution.start();
}

void Canvas::stop() {
    std::lock_guard lock(runMutex);
    stopLocked();
    followRun();
}

void Canvas::followRun() {
    const bool going = (floatSolution.buffering() || doubleSolution.buffering()) && !frozen();
    if (going && !frameTimer.isActive()) {
        frameTimer.start();
    } else if (!going) {
        frameTimer.stop();
    }
    if (going != ticking) {
        ticking = going;
        // A timer is started and stopped on its own thread; its event loop keeps the order.
        QMetaObject::invokeMethod(&updateTimer, going ? "start" : "stop", Qt::QueuedConnection);
    }
    scheduleRepaint();
}

void Canvas::showFreeze() {
    // The run may have been stopped or started afresh since the tick queued this.
    if (!frozen()) {
        return;
    }
    followRun();
    emit runFrozen();
}

void Canvas::stopLocked() {
    // A producer's failure that no tick has met comes out of its solution's stop(): the run
    // ends all the same, and the failure goes on once the canvas is reset.
    std::exception_ptr failure;
    stopKeepingFailure(floatSolution, failure);
    stopKeepingFailure(doubleSolution, failure);
    {
        std::lock_guard timeLock(timeMutex);
        limitNotice.clear();
    }
    resetRunStatusLocked();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void Canvas::resetRunStatusLocked() {
    rateSamples.clear();
    runDiverged = false;
    std::lock_guard timeLock(timeMutex);
    realTimeFactor = 1.0f;
    slowMotion = false;
    divergedNotice.clear();
}

void Canvas::sampleRateLocked(std::int64_t now, double shown) {
    if (!rateSamples.empty() && rateSamples.back().first == now) {
        rateSamples.back().second = shown;
    } else {
        rateSamples.emplace_back(now, shown);
    }
    // Keep one sample at or before the window's start, so that the window spans all of it.
    while (rateSamples.size() > 2 && rateSamples[1].first <= now - RATE_WINDOW_MS) {
        rateSamples.pop_front();
    }
    const auto& [firstWall, firstRun] = rateSamples.front();
    const std::int64_t wall = now - firstWall;
    if (wall <= 0) {
        return;
    }
    const float factor =
        static_cast<float>((shown - firstRun) * 1000.0 / static_cast<double>(wall));
    std::lock_guard timeLock(timeMutex);
    realTimeFactor = factor;
    // Half a window at least before telling: the first moments of a run say little.
    if (factor < SLOW_MOTION_BELOW && 2 * wall >= RATE_WINDOW_MS) {
        slowMotion = true;
    } else if (factor >= SLOW_MOTION_ENDS_AT) {
        slowMotion = false;
    }
}

void Canvas::pause() {
    std::lock_guard lock(runMutex);
    // Pausing a paused run changes nothing: a later pausedAt would make the resume skip run time.
    const bool paused = running() && !floatSolution.buffering() && !doubleSolution.buffering();
    floatSolution.pause();
    doubleSolution.pause();
    if (!paused) {
        pausedAt = clock->elapsed();
    }
    followRun();
}

void Canvas::paintFrame() {
    if (tickPainted.isValid() && !tickPainted.hasExpired(frameTimer.interval() * 3 / 2)) {
        return;
    }
    repaint();
}

void Canvas::update() {
    std::lock_guard lock(runMutex);
    try {
        if (floatSolution.buffering()) {
            tickLocked(floatSolution);
        } else if (doubleSolution.buffering()) {
            tickLocked(doubleSolution);
        }
    } catch (...) {
        // A run whose tick failed cannot go on; whoever catches the exception reports it.
        stopLocked();
        throw;
    }
}

template <typename T>
void Canvas::tickLocked(ODESolution<T>& solution) {
    // At the limit, or once diverged, the chain and the time stay where they stopped; the
    // producer, no longer consumed, fills its queue and sleeps.
    if (solution.exhausted() || runDiverged) {
        return;
    }
    const std::int64_t now = clock->elapsed();
    const std::int64_t ms = now - startOffset;
    const T t = static_cast<T>(ms) / T(1000);
    const auto [reached, state] =
        solution.evalBefore(t, std::chrono::steady_clock::now() + tickBudget);
    const bool exhausted = solution.exhausted();
    if (reached < t && !exhausted) {
        // Slow motion: the run time becomes the time delivered, rounded up to the clock's
        // millisecond so that the next tick asks for no less. It only ever moves the offset on.
        const auto delivered =
            static_cast<std::int64_t>(std::ceil(static_cast<double>(reached) * 1000.0));
        startOffset = now - delivered;
    }
    const T shownAt = exhausted ? argumentLimit(static_cast<T>(runStep)) : reached;

    Pendulum p = runPendulum;
    const int n = static_cast<int>(p.weightCnt());
    const bool finite =
        std::all_of(state.begin(), state.end(), [](T v) { return std::isfinite(v); });
    const T range = static_cast<T>(runRange);
    const bool inRange = finite && std::all_of(state.begin(), state.begin() + n,
                                               [range](T x) { return std::abs(x) <= range; });
    if (!inRange) {
        // The picture and the time stay at the last state shown.
        runDiverged = true;
        {
            std::lock_guard timeLock(timeMutex);
            const auto at = static_cast<double>(shownAt);
            divergedNotice = finite
                                 ? StatusReadout::outOfRangeNotice(at, RANGE_CHAIN_LENGTHS, runRk4)
                                 : StatusReadout::divergedNotice(at, runRk4);
            slowMotion = false;
        }
        QMetaObject::invokeMethod(this, "showFreeze", Qt::QueuedConnection);
        return;
    }
    for (int i = 0; i < n; ++i) {
        // Within the range, a float holds every deflection.
        p.setDeflection(i, static_cast<float>(state[static_cast<std::size_t>(i)]));
    }
    {
        std::lock_guard timeLock(timeMutex);
        displayTime = static_cast<float>(shownAt);
        if (exhausted) {
            limitNotice = StatusReadout::timeLimitNotice(static_cast<double>(shownAt),
                                                         std::is_same_v<T, double>);
            slowMotion = false;
        }
    }
    if (exhausted) {
        QMetaObject::invokeMethod(this, "showFreeze", Qt::QueuedConnection);
    }
    {
        std::lock_guard pendulumLock(pendulumMutex);
        currentPendulum = std::move(p);
    }
    if (!exhausted) {
        sampleRateLocked(now, static_cast<double>(shownAt));
    }
    // Queued by name: the call is made and carried inside Qt, with nothing of this thread's in it.
    if (!tickShowPending.exchange(true)) {
        QMetaObject::invokeMethod(this, "repaint", Qt::QueuedConnection);
    }
    if (!listeners.empty()) {
        shownState.assign(state.begin(), state.end());
        for (RunListener* listener : listeners) {
            listener->stateShown(static_cast<double>(shownAt), shownState);
        }
    }
}

void Canvas::setSegmentCnt(int value) {
    setupPendulum.setSegmentCnt(static_cast<unsigned int>(value));
    scale = HEIGHT / setupPendulum.totalLength();
    setupPositions = setupPendulum.positions();
    // Painting indexes the positions with these unchecked: forget nodes that no longer exist.
    const int weightCnt = static_cast<int>(setupPendulum.weightCnt());
    if (hoverIndex >= weightCnt) {
        hoverIndex = 0;
    }
    if (holdIndex >= weightCnt) {
        holdIndex = 0;
    }
    scheduleRepaint();
}

void Canvas::setSegmentLength(float value) {
    setupPendulum.setLength(value);
    scale = HEIGHT / setupPendulum.totalLength();
    setupPositions = setupPendulum.positions();
    scheduleRepaint();
}

void Canvas::setNodeMass(float value) {
    setupPendulum.setMass(value);
}

void Canvas::setNodeRadius(float value) {
    setupPendulum.setRadius(value);
    scheduleRepaint();
}

void Canvas::setAmplitude(float value) {
    amplitude = value;
}

void Canvas::setAngFrequency(float value) {
    angFrequency = value;
}

void Canvas::setViscosity(float value) {
    viscosity = value;
}

void Canvas::setDensity(float density) {
    this->density = density;
}

void Canvas::setIntegrator(QString const& value) {
    if (value == QLatin1String("Euler")) {
        integratorKind = 0;
    } else if (value == QLatin1String("RK4")) {
        integratorKind = 1;
    }
}

void Canvas::setPrecision(QString const& value) {
    if (value == QLatin1String("Float")) {
        precisionKind = 0;
    } else if (value == QLatin1String("Double")) {
        precisionKind = 1;
    }
}

void Canvas::setStepExp(int exp) {
    step = 1.0f / static_cast<float>(1 << exp);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || running() || hoverIndex == 0) {
        return;
    }
    holdIndex = hoverIndex;
    hoverIndex = 0;
    grabOffset = deflectionScale.toTrue(toLocal(event->position())) -
                 setupPositions[static_cast<std::size_t>(holdIndex)];
    scheduleRepaint();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || running() || holdIndex == 0) {
        return;
    }
    holdIndex = 0;
    scheduleRepaint();
    // A hover test now: the node just released is highlighted as hovered at once.
    checkHover(toLocal(event->position()));
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    if (running()) {
        return;
    }
    checkHover(toLocal(event->position()));
}

void Canvas::leaveEvent(QEvent* event) {
    if (hoverIndex != 0) {
        hoverIndex = 0;
        scheduleRepaint();
    }
    QOpenGLWidget::leaveEvent(event);
}

math::vector2<float> Canvas::toLocal(const QPointF& p) const {
    const float x =
        static_cast<float>(p.x()) / static_cast<float>(width()) * viewWidth - 0.5f * viewWidth;
    const float y = static_cast<float>(p.y()) / static_cast<float>(height()) * viewHeight - MARGIN;
    return math::vector2<float>(x, y) / scale;
}

void Canvas::checkHover(math::vector2<float> m) {
    const int weightCnt = static_cast<int>(setupPendulum.weightCnt());
    if (holdIndex == 0) {
        // Among the nodes as drawn; one logical pixel is viewHeight / height() drawing units.
        const NodePick pick(setupPendulum.radius(),
                            viewHeight / static_cast<float>(std::max(height(), 1)) / scale);
        const int hovered = pick.pick(deflectionScale.drawn(setupPositions), m);
        if (hovered != hoverIndex) {
            hoverIndex = hovered;
            scheduleRepaint();
        }
        return;
    }

    const int h = holdIndex;
    const math::vector2<float> above = setupPositions[static_cast<std::size_t>(h - 1)];
    // Where the held node would be if it followed the pointer rigidly, never above its node.
    m = deflectionScale.toTrue(m);
    m -= grabOffset;
    m.y = std::max(m.y, above.y);
    const math::vector2<float> towards = m - above;
    // On the node above there is no direction to swing to: the chain stays as it is.
    if (!(towards.lengthSq() > 0.0f)) {
        return;
    }
    const math::vector2<float> target = above + setupPendulum.length() * towards.normalized();
    // The held node and every node below it move sideways by the same amount.
    const float dx = target.x - setupPendulum.deflection(h);
    for (int j = h; j < weightCnt; ++j) {
        setupPendulum.setDeflection(j, setupPendulum.deflection(j) + dx);
    }
    setupPositions = setupPendulum.positions();
    scheduleRepaint();
}

void Canvas::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_C &&
        event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        copyRun();
    } else if (event->matches(QKeySequence::Copy)) {
        copyPicture();
    } else {
        QOpenGLWidget::keyPressEvent(event);
    }
}

void Canvas::contextMenuEvent(QContextMenuEvent* event) {
    menu.popUp(event->globalPos());
}

void Canvas::straighten() {
    if (running()) {
        return;
    }
    // A drag in progress ends: its node is no longer where it was grabbed.
    holdIndex = 0;
    hoverIndex = 0;
    setSetupDeflections(std::vector<float>(setupPendulum.weightCnt(), 0.0f));
}

void Canvas::magnify() {
    if (deflectionScale.stepUp()) {
        scheduleRepaint();
    }
}

void Canvas::reduceMagnification() {
    if (deflectionScale.stepDown()) {
        scheduleRepaint();
    }
}

void Canvas::resetMagnification() {
    if (deflectionScale.reset()) {
        scheduleRepaint();
    }
}

void Canvas::copyPicture() {
    // The picture as the chain looks, without the frame that marks the keyboard focus.
    copying = true;
    const QImage picture = grabFramebuffer();
    copying = false;
    QGuiApplication::clipboard()->setImage(picture);
    // The grab drew into the widget's own framebuffer: the frame on screen needs its focus
    // frame back.
    scheduleRepaint();
}

void Canvas::copyRun() {
    // Before any run, the columns that a run of the set-up chain would fill.
    QGuiApplication::clipboard()->setText(
        record.hasRun() ? record.csv()
                        : RunRecord::header(static_cast<int>(setupPendulum.weightCnt())));
}

void Canvas::initializeGL() {
    glClearColor(0.7f, 0.5f, 0.5f, 0.0f);
    glShadeModel(GL_FLAT);
}

void Canvas::resizeGL(int width, int height) {
    viewWidth = viewHeight / static_cast<float>(height) * static_cast<float>(width);
    project();
}

void Canvas::project() {
    // OpenGL counts device pixels, the widget's size logical ones: on a screen with two device
    // pixels to the logical pixel the picture must cover twice the widget's width and height.
    // The widget sets this viewport before each paintGL too; here it also holds after a painter.
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, static_cast<GLsizei>(std::lround(width() * ratio)),
               static_cast<GLsizei>(std::lround(height() * ratio)));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // y points down the screen: -MARGIN at the top edge, HEIGHT + MARGIN at the bottom.
    glOrtho(-0.5 * viewWidth, 0.5 * viewWidth, HEIGHT + MARGIN, -MARGIN, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
}

void Canvas::paintGL() {
    if (tickShowPending.exchange(false)) {
        tickPainted.start();
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    if (running()) {
        // Copies only: the update tick must not wait while we draw.
        Pendulum shown = [this] {
            std::lock_guard lock(pendulumMutex);
            return currentPendulum;
        }();
        float t = 0.0f;
        {
            std::lock_guard lock(timeMutex);
            t = displayTime;
        }
        // The run's own scale: a set-up change during the run must not resize its chain.
        paintPendulum(shown, HEIGHT / shown.totalLength());
        paintTime(t);
    } else {
        paintPendulum(setupPendulum, scale);
        paintTime(0.0f);
    }
    paintReadout(status());
}

void Canvas::paintPendulum(const Pendulum& pendulum, float scale) {
    Frame frame;
    frame.paintPendulum(pendulum, scale, hoverIndex, holdIndex, deflectionScale);
    issue(frame);
}

void Canvas::paintReadout(const RunStatus& shown) {
    {
        QPainter painter(this);
        // Below the time bar, which spans BAR_WIDTH of the view's height.
        const int top = static_cast<int>(std::ceil(BAR_WIDTH / viewHeight * height()));
        StatusReadout(shown, deflectionScale.factor()).paint(painter, size(), top);
        if (hasFocus() && !copying) {
            // Keyboard users see where their keys go.
            painter.setPen(QPen(palette().color(QPalette::Highlight), FOCUS_FRAME_WIDTH));
            painter.setBrush(Qt::NoBrush);
            const qreal inset = FOCUS_FRAME_WIDTH / 2.0;
            painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
        }
    }
    // The next frame draws with the fixed-function pipeline: no shader program and this
    // projection, whatever state the painter's engine leaves behind.
    QOpenGLContext::currentContext()->functions()->glUseProgram(0);
    project();
    glLoadIdentity();
}

void Canvas::paintTime(float t) {
    Frame frame;
    frame.paintTime(t, viewWidth);
    issue(frame);
}

void Canvas::issue(const Frame& frame) {
    for (const Frame::Primitive& primitive : frame.primitives()) {
        switch (primitive.kind) {
            case Frame::Kind::LineStrip:
                glBegin(GL_LINE_STRIP);
                break;
            case Frame::Kind::TriangleFan:
                glBegin(GL_TRIANGLE_FAN);
                break;
            case Frame::Kind::Quads:
                glBegin(GL_QUADS);
                break;
        }
        glColor3fv(primitive.color);
        for (const Frame::Point& v : primitive.vertices) {
            glVertex2fv(v);
        }
        glEnd();
    }
}

}  // namespace zv
