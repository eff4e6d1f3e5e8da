#include "desktop/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace zv {

QIcon appIcon() {
    QSvgRenderer renderer(QStringLiteral(":/zv/icon.svg"));
    if (!renderer.isValid()) {
        return {};
    }
    QIcon icon;
    // Small sizes are drawn for themselves rather than scaled down from a large one.
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace zv
