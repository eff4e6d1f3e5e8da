#include "view/canvas.h"

#include <GL/gl.h>

#include "view/frame.h"

namespace zv {

Canvas::Canvas(int fps, QWidget* parent)
    : QOpenGLWidget(parent),
      setupPendulum(),
      setupPositions(setupPendulum.positions()),
      currentPendulum(),
      scale(HEIGHT / setupPendulum.totalLength()),
      viewHeight(HEIGHT + 2.0f * MARGIN) {
    setMouseTracking(true);
    frameTimer.setInterval(1000 / fps);
    connect(&frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::repaint));
    frameTimer.start();
}

Canvas::~Canvas() = default;

// Runs come with the simulation driver; until then the canvas only shows the set-up chain.
bool Canvas::running() const {
    return false;
}

void Canvas::start() {}

void Canvas::stop() {}

void Canvas::pause() {}

void Canvas::update() {}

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
}

void Canvas::setSegmentLength(float value) {
    setupPendulum.setLength(value);
    scale = HEIGHT / setupPendulum.totalLength();
    setupPositions = setupPendulum.positions();
}

void Canvas::setNodeMass(float value) {
    setupPendulum.setMass(value);
}

void Canvas::setNodeRadius(float value) {
    setupPendulum.setRadius(value);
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

void Canvas::initializeGL() {
    glClearColor(0.7f, 0.5f, 0.5f, 0.0f);
    glShadeModel(GL_FLAT);
}

void Canvas::resizeGL(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    viewWidth = viewHeight / static_cast<float>(height) * static_cast<float>(width);
    // y points down the screen: -MARGIN at the top edge, HEIGHT + MARGIN at the bottom.
    glOrtho(-0.5 * viewWidth, 0.5 * viewWidth, HEIGHT + MARGIN, -MARGIN, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
}

void Canvas::paintGL() {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    if (running()) {
        // Copies only: the update tick must not wait while we draw.
        Pendulum shown = [this] {
            std::lock_guard lock(pendulumMutex);
            return currentPendulum;
        }();
        const float t = [this] {
            std::lock_guard lock(timeMutex);
            return displayTime;
        }();
        paintPendulum(shown);
        paintTime(t);
    } else {
        paintPendulum(setupPendulum);
        paintTime(0.0f);
    }
}

void Canvas::paintPendulum(const Pendulum& pendulum) {
    Frame frame;
    frame.paintPendulum(pendulum, scale, hoverIndex, holdIndex);
    issue(frame);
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
