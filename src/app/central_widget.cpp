#include "app/central_widget.h"

#include <QResizeEvent>

namespace zv {

CentralWidget::CentralWidget(QWidget* parent) : QWidget(parent), canvas(30, this) {}

CentralWidget::~CentralWidget() = default;

void CentralWidget::resizeEvent(QResizeEvent* event) {
    const int w = event->size().width();
    const int h = event->size().height();
    canvas.setGeometry(0, 50, w - 300, h - 50);
}

}  // namespace zv
