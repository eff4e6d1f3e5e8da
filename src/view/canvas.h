#pragma once
// The OpenGL view of the chain. It draws the set-up pendulum while no run is active and the
// current pendulum with the run time during a run, and it keeps the parameters that the panel
// sends for the next fresh start.
//
// Threads and locks:
// - The GUI thread runs every slot, painting and the mouse handlers. setupPendulum,
//   setupPositions, the run parameters, scale and the hover and hold indices are written on it
//   only, and only while no run is active, so painting reads them without a lock.
// - pendulumMutex guards currentPendulum and timeMutex guards displayTime: the update tick writes
//   them, painting copies them, each under its own mutex held for that one copy.
// - runMutex serialises start, stop, pause and the update tick for their whole bodies.
// - Lock order: runMutex before either of the other two; those two are never held together.
// The mutexes are std::mutex so that ThreadSanitizer sees every synchronisation.

#include <mutex>
#include <vector>

#include <QOpenGLWidget>
#include <QString>
#include <QTimer>

#include "numerics/vector_math.h"
#include "view/pendulum.h"

namespace zv {

class Frame;

class Canvas : public QOpenGLWidget {
    Q_OBJECT

public:
    using Color = math::vector3<float>;

    static constexpr float HEIGHT = 100.0f;   // a chain hanging straight down, drawing units
    static constexpr float MARGIN = 15.0f;    // free space above the anchor and below the chain
    static constexpr float BAR_WIDTH = 3.0f;  // thickness of the time bar
    static constexpr float SECOND_LENGTH = 40.0f;  // one second on the time bar
    static constexpr float RADIUS_FACTOR = 1.1f;   // highlight disc relative to the node radius
    static constexpr float CROSS_FACTOR = 0.3f;    // cross size relative to the segment length
    static constexpr float LENGTH_FACTOR = 0.1f;   // flatter segments than this get a cross
    static constexpr int CIRCLE_SIDES = 16;        // sides of the polygon standing for a disc

    static constexpr Color ANCHOR_COLOR{0.0f, 0.0f, 0.0f};
    static constexpr Color SEGMENT_COLOR{0.2f, 0.2f, 0.2f};
    static constexpr Color WEIGHT_COLOR{0.2f, 0.3f, 0.8f};
    static constexpr Color SECOND_POS_COLOR{1.0f, 1.0f, 1.0f};
    static constexpr Color SECOND_NEG_COLOR{0.0f, 0.0f, 0.0f};
    static constexpr Color HOVER_COLOR{1.0f, 1.0f, 1.0f};
    static constexpr Color HOLD_COLOR{1.0f, 0.0f, 0.0f};
    static constexpr Color CROSS_COLOR{1.0f, 0.0f, 0.0f};

    // Repaints `fps` times a second (fps > 0) for the whole life of the canvas.
    Canvas(int fps, QWidget* parent);
    ~Canvas() override;

    // True while a run is active, going or paused.
    bool running() const;

public slots:
    void start();
    void stop();
    void pause();
    // The simulation tick; it hides QWidget::update(), repainting goes through frameTimer.
    void update();
    void setSegmentCnt(int value);
    void setSegmentLength(float value);
    void setNodeMass(float value);
    void setNodeRadius(float value);
    void setAmplitude(float value);
    void setAngFrequency(float value);
    void setViscosity(float value);
    void setDensity(float density);
    void setIntegrator(QString const& value);
    void setPrecision(QString const& value);
    void setStepExp(int exp);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    friend struct CanvasPeer;  // the test suites' read and write access to the set-up state

    void paintPendulum(const Pendulum& pendulum);
    void paintTime(float t);
    // Hands a built frame to OpenGL; the model-view matrix must be the identity.
    static void issue(const Frame& frame);

    Pendulum setupPendulum;
    std::vector<math::vector2<float>> setupPositions;  // setupPendulum.positions(), model units
    Pendulum currentPendulum;
    float angFrequency = 0.0f;
    float amplitude = 0.0f;
    float viscosity = 0.0f;
    float density = 0.0f;
    int integratorKind = 0;  // 0 = Euler, 1 = RK4
    int precisionKind = 0;   // 0 = single, 1 = double precision
    float step = 0.0001f;
    float scale;         // drawing units per model unit: HEIGHT / setupPendulum.totalLength()
    int holdIndex = 0;   // node being dragged; 0 = none
    int hoverIndex = 0;  // node under the pointer; 0 = none
    math::vector2<float> grabOffset;
    std::mutex pendulumMutex;
    std::mutex timeMutex;
    std::mutex runMutex;
    QTimer frameTimer;
    // The run's updater, its thread and timer, the two solutions and the clock follow frameTimer.
    float viewWidth = 0.0f;  // set by resizeGL
    float viewHeight;
    float displayTime = 0.0f;  // seconds
};

}  // namespace zv
