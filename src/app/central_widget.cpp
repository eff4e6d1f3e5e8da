#include "app/central_widget.h"

#include <QResizeEvent>

namespace zv {

CentralWidget::CentralWidget(RunDriver::Options options, QWidget* parent)
    : QWidget(parent),
      driver(FRAME_RATE, std::move(options)),
      canvas(driver, model, this),
      panel(this) {
    connect(&panel, &Interface::start, &canvas, &Canvas::start);
    connect(&panel, &Interface::stop, &canvas, &Canvas::stop);
    connect(&panel, &Interface::pause, &canvas, &Canvas::pause);
    connectInputs(panel, canvas);
    // A frozen run can only be stopped: the panel then offers Stop alone.
    connect(&driver, &RunDriver::runFrozen, &panel, &Interface::runFrozen);
    // The canvas's copy keys are reachable without a mouse: Tab leads from the panel's last
    // input to the canvas.
    setTabOrder(panel.lastTabStop(), &canvas);
    // Never squeezed narrower: an empty canvas, once shown again at its former size, is no
    // longer drawn on screen (Qt 6.4 composes a framebuffer the resize has deleted).
    setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);
    // The model holds the panel's values, not its own defaults, before the window shows.
    panel.broadcast();
}

CentralWidget::~CentralWidget() = default;

void CentralWidget::connectInputs(Interface& panel, Canvas& canvas) {
    QObject::connect(&panel, &Interface::segmentCountChanged, &canvas, &Canvas::setSegmentCnt);
    QObject::connect(&panel, &Interface::segmentLengthChanged, &canvas, &Canvas::setSegmentLength);
    QObject::connect(&panel, &Interface::nodeMassChanged, &canvas, &Canvas::setNodeMass);
    QObject::connect(&panel, &Interface::nodeRadiusChanged, &canvas, &Canvas::setNodeRadius);
    QObject::connect(&panel, &Interface::angFrequencyChanged, &canvas, &Canvas::setAngFrequency);
    QObject::connect(&panel, &Interface::amplitudeChanged, &canvas, &Canvas::setAmplitude);
    QObject::connect(&panel, &Interface::viscosityChanged, &canvas, &Canvas::setViscosity);
    QObject::connect(&panel, &Interface::densityChanged, &canvas, &Canvas::setDensity);
    QObject::connect(&panel, &Interface::integratorChanged, &canvas, &Canvas::setIntegrator);
    QObject::connect(&panel, &Interface::precisionChanged, &canvas, &Canvas::setPrecision);
    QObject::connect(&panel, &Interface::stepChanged, &canvas, &Canvas::setStepExp);
}

void CentralWidget::resizeEvent(QResizeEvent* event) {
    const int w = event->size().width();
    const int h = event->size().height();
    canvas.setGeometry(0, 50, w - 300, h - 50);
    panel.setGeometry(w - 300, 0, 300, h);
    panel.buttonWidget.setGeometry(0, 0, w - 300, 50);
}

}  // namespace zv
