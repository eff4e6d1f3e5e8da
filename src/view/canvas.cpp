#include "view/canvas.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QShortcut>
#include <QSlider>

#include "run/run_notices.h"
#include "view/frame.h"
#include "view/node_pick.h"
#include "view/status_readout.h"

namespace zv {

Canvas::Canvas(RunDriver& run, SetupModel& model, QWidget* parent)
    : QOpenGLWidget(parent),
      run(run),
      model(model),
      viewHeight(drawing::HEIGHT + 2.0f * drawing::MARGIN) {
    followSetup();
    connect(&model, &SetupModel::changed, this, &Canvas::followSetup);
    setMouseTracking(true);
    // A click or Tab gives the canvas the keyboard focus, so that its copy keys work from the
    // keyboard alone; the owner places it in the tab chain.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Chain pendulum"));
    setAccessibleDescription(tr(
        "The chain hanging from its driven anchor, with the run time as a striped bar along the "
        "top edge and the run's state, time and real-time factor in the top-left corner. While "
        "stopped, drag a node with the mouse to set the starting shape. Ctrl+C copies the "
        "picture, Ctrl+Shift+C the last run's node deflections as CSV text. Home straightens the "
        "chain; Ctrl+Plus and Ctrl+Minus magnify the drawn deflections."));
    setToolTip(
        tr("While stopped, drag a node with the left mouse button to set the starting shape.\n"
           "Ctrl+C: copy the picture.\n"
           "Ctrl+Shift+C: copy the run (time and every node's deflection, the last ten minutes) "
           "as CSV text.\n"
           "Home: straighten the chain. Ctrl++ and Ctrl+-: magnify the deflections as drawn.\n"
           "F1: help, with every key and what the picture shows."));
    frameTimer.setInterval(run.frameInterval());
    // At exactly the interval: Qt's default coarse timers may fire up to 5 % early or late.
    frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer, &QTimer::timeout, this, &Canvas::paintFrame);
    // frameTimer starts with the first run (followRun).
    connect(&run, &RunDriver::runChanged, this, &Canvas::followRun);
    // The readout tells the speed.
    connect(&run, &RunDriver::timeScaleChanged, this, &Canvas::scheduleRepaint);
    // Window-wide, as the panel's Space is: the speed is changed while watching, wherever the
    // focus is.
    for (const auto& [key, slot] : {std::pair{Qt::Key_BracketLeft, &Canvas::slowerRun},
                                    std::pair{Qt::Key_BracketRight, &Canvas::fasterRun}}) {
        auto* shortcut =
            new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    }
    // The replay's slider along the bottom edge, below the chain; its keys window-wide.
    scrubber = new QSlider(Qt::Horizontal, this);
    scrubber->setFocusPolicy(Qt::NoFocus);
    //: The slider that scrubs through the last run's record.
    scrubber->setAccessibleName(tr("Replay"));
    scrubber->setToolTip(
        tr("The last run's recorded time: drag to see the chain then (keys , "
           "and .)"));
    scrubber->hide();
    connect(scrubber, &QSlider::sliderMoved, this, &Canvas::seekReplay);
    connect(scrubber, &QSlider::actionTriggered, this,
            [this] { seekReplay(scrubber->sliderPosition()); });
    auto* back =
        new QShortcut(QKeySequence(Qt::Key_Comma), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(back, &QShortcut::activated, this, &Canvas::replayFrameBack);
    // On the updater thread: queued by name, the call is made and carried inside Qt, with
    // nothing of that thread's in it.
    connect(
        &run, &RunDriver::stateShown, this,
        [this] {
            if (!tickShowPending.exchange(true)) {
                QMetaObject::invokeMethod(this, "repaint", Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);
}

Canvas::~Canvas() = default;

void Canvas::setSetupDeflections(const std::vector<float>& deflections) {
    if (deflections.size() != setupPendulum.weightCnt()) {
        throw std::invalid_argument("Canvas::setSetupDeflections(): One deflection per node.");
    }
    if (run.running()) {
        return;
    }
    model.setDeflections(deflections);
}

void Canvas::followSetup() {
    const Setup& s = model.setup();
    setupPendulum = Pendulum(static_cast<unsigned int>(s.segmentCount), s.segmentLength, s.nodeMass,
                             s.nodeRadius);
    for (std::size_t i = 0; i < s.deflections.size() && i < setupPendulum.weightCnt(); ++i) {
        setupPendulum.setDeflection(static_cast<int>(i), s.deflections[i]);
    }
    scale = drawing::HEIGHT / setupPendulum.totalLength();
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

std::vector<float> Canvas::setupDeflections() const {
    return model.setup().deflections;
}

QString Canvas::notice() const {
    return noticeFor(run.status());
}

QString Canvas::noticeFor(const RunStatus& shown) const {
    if (!shown.notice.isEmpty()) {
        return shown.notice;
    }
    // A run starts from the set-up chain with the set-up driver, and neither changes during it.
    const Setup& s = model.setup();
    const bool straight =
        std::all_of(s.deflections.begin(), s.deflections.end(), [](float d) { return d == 0.0f; });
    return straight && s.amplitude == 0.0f ? RunNotices::stillChain() : QString();
}

Pendulum Canvas::shownPendulum() const {
    const Setup& chain = run.runSetup();
    Pendulum p(static_cast<unsigned int>(chain.segmentCount), chain.segmentLength, chain.nodeMass,
               chain.nodeRadius);
    const std::vector<float> deflections = run.shownDeflections();
    for (std::size_t i = 0; i < deflections.size() && i < p.weightCnt(); ++i) {
        p.setDeflection(static_cast<int>(i), deflections[i]);
    }
    return p;
}

void Canvas::start() {
    // The mouse is ignored during a run, so no highlight may stay behind from before it: the
    // pointer it marked has moved on or will.
    hoverIndex = 0;
    holdIndex = 0;
    replay.reset();
    followReplay();
    run.start(model.setup());
}

void Canvas::stop() {
    run.stop();
}

void Canvas::pause() {
    run.pause();
}

void Canvas::slowerRun() {
    run.slower();
}

void Canvas::fasterRun() {
    run.faster();
}

void Canvas::stepRun() {
    if (replay) {
        replayFrameForward();
        return;
    }
    run.stepFrame();
}

bool Canvas::replayPossible() const {
    return !run.going() && run.record().hasRun();
}

void Canvas::enterReplay() {
    if (!replay && replayPossible()) {
        replay.emplace(run.record().rowsCopy());
        // The mouse is ignored while the record is shown: nothing held or lit stays behind.
        hoverIndex = 0;
        holdIndex = 0;
    }
}

void Canvas::replayFrameBack() {
    const bool entering = !replay;
    enterReplay();
    if (replay && (!entering || replay->shownTime() == replay->lastTime())) {
        replay->frameBack();
    }
    followReplay();
}

void Canvas::replayFrameForward() {
    if (replay) {
        replay->frameForward();
    }
    followReplay();
}

void Canvas::seekReplay(int ms) {
    enterReplay();
    if (replay) {
        replay->seek(ms / 1000.0);
    }
    followReplay();
}

void Canvas::followReplay() {
    if (!replayPossible()) {
        replay.reset();
    }
    const bool shown = replayPossible();
    if (shown) {
        const double first = replay ? replay->firstTime() : 0.0;
        const double last = replay ? replay->lastTime() : 0.0;
        const bool hadRange = replay.has_value();
        QSignalBlocker blocker(scrubber);
        if (hadRange) {
            scrubber->setRange(static_cast<int>(std::lround(first * 1000.0)),
                               static_cast<int>(std::lround(last * 1000.0)));
            scrubber->setValue(static_cast<int>(std::lround(replay->time() * 1000.0)));
        } else {
            // Not entered yet: the range is the record's, the knob at its end.
            RunReplay peek(run.record().rowsCopy());
            scrubber->setRange(static_cast<int>(std::lround(peek.firstTime() * 1000.0)),
                               static_cast<int>(std::lround(peek.lastTime() * 1000.0)));
            scrubber->setValue(scrubber->maximum());
        }
        const int h = scrubber->sizeHint().height();
        scrubber->setGeometry(width() / 4, height() - h - 2, width() / 2, h);
    }
    scrubber->setVisible(shown);
    if (replay) {
        replayTold = true;
        emit replayShown(replay->shownTime());
    } else if (replayTold) {
        replayTold = false;
        emit replayLeft();
    }
    scheduleRepaint();
}

void Canvas::followRun() {
    if (run.going() && !frameTimer.isActive()) {
        frameTimer.start();
    } else if (!run.going()) {
        frameTimer.stop();
    }
    followReplay();
    scheduleRepaint();
}

void Canvas::paintFrame() {
    if (tickPainted.isValid() && !tickPainted.hasExpired(frameTimer.interval() * 3 / 2)) {
        return;
    }
    repaint();
}

void Canvas::setSegmentCnt(int value) {
    model.setSegmentCount(value);
}

void Canvas::setSegmentLength(float value) {
    edit([value](Setup& s) { s.segmentLength = value; });
}

void Canvas::setNodeMass(float value) {
    edit([value](Setup& s) { s.nodeMass = value; });
}

void Canvas::setNodeRadius(float value) {
    edit([value](Setup& s) { s.nodeRadius = value; });
}

void Canvas::setAmplitude(float value) {
    edit([value](Setup& s) { s.amplitude = value; });
}

void Canvas::setAngFrequency(float value) {
    edit([value](Setup& s) { s.angFrequency = value; });
}

void Canvas::setViscosity(float value) {
    edit([value](Setup& s) { s.viscosity = value; });
}

void Canvas::setDensity(float density) {
    edit([density](Setup& s) { s.density = density; });
}

void Canvas::setIntegrator(QString const& value) {
    if (value == QLatin1String("Euler")) {
        edit([](Setup& s) { s.method = Method::Euler; });
    } else if (value == QLatin1String("RK4")) {
        edit([](Setup& s) { s.method = Method::RK4; });
    }
}

void Canvas::setPrecision(QString const& value) {
    if (value == QLatin1String("Float")) {
        edit([](Setup& s) { s.precision = Precision::Float; });
    } else if (value == QLatin1String("Double")) {
        edit([](Setup& s) { s.precision = Precision::Double; });
    }
}

void Canvas::setStepExp(int exp) {
    edit([exp](Setup& s) { s.stepExp = exp; });
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || mouseIgnored() || hoverIndex == 0) {
        return;
    }
    holdIndex = hoverIndex;
    hoverIndex = 0;
    grabOffset = deflectionScale.toTrue(toLocal(event->position())) -
                 setupPositions[static_cast<std::size_t>(holdIndex)];
    scheduleRepaint();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || mouseIgnored() || holdIndex == 0) {
        return;
    }
    holdIndex = 0;
    scheduleRepaint();
    // Re-test the hover at once, so the released node lights up without another move.
    checkHover(toLocal(event->position()));
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    if (mouseIgnored()) {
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
    const float y =
        static_cast<float>(p.y()) / static_cast<float>(height()) * viewHeight - drawing::MARGIN;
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
    // The grab point keeps its offset from the node, in true units whatever the magnification;
    // a node is never pulled above its parent.
    m = deflectionScale.toTrue(m);
    m -= grabOffset;
    m.y = std::max(m.y, above.y);
    const math::vector2<float> towards = m - above;
    // On the node above there is no direction to swing to: the chain stays as it is.
    if (!(towards.lengthSq() > 0.0f)) {
        return;
    }
    const math::vector2<float> target = above + setupPendulum.length() * towards.normalized();
    // A shift of everything from the held node down, so the lower chain keeps its shape.
    const float dx = target.x - setupPendulum.deflection(h);
    std::vector<float> deflections = model.setup().deflections;
    for (int j = h; j < weightCnt; ++j) {
        deflections[static_cast<std::size_t>(j)] = setupPendulum.deflection(j) + dx;
    }
    model.setDeflections(deflections);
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
    if (run.running()) {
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
        run.record().hasRun() ? run.record().csv()
                              : RunRecord::header(static_cast<int>(setupPendulum.weightCnt())));
}

void Canvas::initializeGL() {
    glClearColor(0.7f, 0.5f, 0.5f, 0.0f);
    glShadeModel(GL_FLAT);
}

void Canvas::resizeGL(int width, int height) {
    followReplay();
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
    glOrtho(-0.5 * viewWidth, 0.5 * viewWidth, drawing::HEIGHT + drawing::MARGIN, -drawing::MARGIN,
            -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
}

void Canvas::paintGL() {
    if (tickShowPending.exchange(false)) {
        tickPainted.start();
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    if (replay) {
        const Setup& chain = run.runSetup();
        Pendulum shown(static_cast<unsigned int>(chain.segmentCount), chain.segmentLength,
                       chain.nodeMass, chain.nodeRadius);
        const std::vector<float> deflections = replay->deflections();
        for (std::size_t i = 0; i < deflections.size() && i < shown.weightCnt(); ++i) {
            shown.setDeflection(static_cast<int>(i), deflections[i]);
        }
        paintPendulum(shown, drawing::HEIGHT / shown.totalLength());
        paintTime(static_cast<float>(replay->shownTime()));
        RunStatus replayed = run.status();
        replayed.replay = true;
        replayed.time = static_cast<float>(replay->shownTime());
        paintReadout(replayed);
        return;
    }
    if (run.running()) {
        // Copies only: the update tick must not wait while we draw.
        const Pendulum shown = shownPendulum();
        const float t = run.shownTime();
        // The run's own scale: a set-up change during the run must not resize its chain.
        paintPendulum(shown, drawing::HEIGHT / shown.totalLength());
        paintTime(t);
    } else {
        paintPendulum(setupPendulum, scale);
        paintTime(0.0f);
    }
    paintReadout(run.status());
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
        const int top = static_cast<int>(std::ceil(drawing::BAR_WIDTH / viewHeight * height()));
        RunStatus withNotice = shown;
        withNotice.notice = noticeFor(shown);
        StatusReadout(withNotice, deflectionScale.factor()).paint(painter, size(), top);
        if (hasFocus() && !copying) {
            // Keyboard users see where their keys go.
            painter.setPen(QPen(palette().color(QPalette::Highlight), drawing::FOCUS_FRAME_WIDTH));
            painter.setBrush(Qt::NoBrush);
            const qreal inset = drawing::FOCUS_FRAME_WIDTH / 2.0;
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
