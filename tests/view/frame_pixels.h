#pragma once
// Checks of painted frames and of the pointer, shared by the windowed canvas suites: the
// canvas's colours as 8-bit pixels, a tolerant colour comparison, and a watch on pointer moves.

#include <cstdlib>

#include <QColor>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QtTest>

namespace zv::test {

// Colours go from 0..1 to 8 bits; the rasteriser may round either way.
constexpr int CHANNEL_TOLERANCE = 1;

const QColor BACKGROUND(179, 128, 128);
const QColor BLACK(0, 0, 0);
const QColor WHITE(255, 255, 255);
const QColor RED(255, 0, 0);
const QColor WEIGHT_BLUE(51, 77, 204);

inline bool sameColor(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= CHANNEL_TOLERANCE &&
           std::abs(a.green() - b.green()) <= CHANNEL_TOLERANCE &&
           std::abs(a.blue() - b.blue()) <= CHANNEL_TOLERANCE;
}

// The position of the last pointer move that reached a widget.
class MoveWatch : public QObject {
public:
    QPoint last{-1, -1};

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            last = static_cast<QMouseEvent*>(event)->position().toPoint();
        }
        return false;
    }
};

}  // namespace zv::test

#define VERIFY_PIXEL(image, pixel, color)                                   \
    QVERIFY2(zv::test::sameColor((image).pixelColor(pixel), color),         \
             qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4") \
                            .arg((pixel).x())                               \
                            .arg((pixel).y())                               \
                            .arg((image).pixelColor(pixel).name(), (color).name())))
