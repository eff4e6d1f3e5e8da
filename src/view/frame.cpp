#include "view/frame.h"

#include <cmath>

#include "view/drawing.h"

namespace zv {

void Frame::paintPendulum(const Pendulum& pendulum, float scale, int hoverIndex, int holdIndex,
                          const DeflectionScale& deflections) {
    const std::vector<Point> p = deflections.drawn(pendulum.positions());
    const float radius = pendulum.radius();
    modelView.scale(scale);

    color = drawing::SEGMENT_COLOR;
    begin(Kind::LineStrip);
    for (const Point& node : p) {
        vertex(node);
    }

    color = drawing::ANCHOR_COLOR;
    paintCircle(p[0], radius);
    color = drawing::WEIGHT_COLOR;
    for (std::size_t i = 1; i < p.size(); ++i) {
        paintCircle(p[i], radius);
    }

    // The highlight covers the node's own disc; hovering wins over holding.
    if (hoverIndex != 0) {
        color = drawing::HOVER_COLOR;
        paintCircle(p[hoverIndex], drawing::RADIUS_FACTOR * radius);
    } else if (holdIndex != 0) {
        color = drawing::HOLD_COLOR;
        paintCircle(p[holdIndex], drawing::RADIUS_FACTOR * radius);
    }

    // A segment whose lower node lies (nearly) level with the upper one is drawn longer than
    // it is; the cross tells the user so.
    color = drawing::CROSS_COLOR;
    const float length = pendulum.length();
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (drawing::LENGTH_FACTOR * length > std::abs(p[i].y - p[i + 1].y)) {
            paintCross(0.5f * (p[i] + p[i + 1]), drawing::CROSS_FACTOR * length);
        }
    }
}

void Frame::paintTime(float t, float viewWidth) {
    modelView = Transform{};
    modelView.translate({-0.5f * viewWidth, -drawing::MARGIN});

    // r = u mod 2 in (-2, 0] for u = -t <= 0: the stripes move left one stretch per second and
    // repeat every two seconds.
    const float u = -t;
    const float r = u - 2.0f * std::trunc(u / 2.0f);
    const float offset = (r - 2.0f) * drawing::SECOND_LENGTH;
    const int count = static_cast<int>(std::trunc(viewWidth / drawing::SECOND_LENGTH + 2.0f));
    const float w = drawing::BAR_WIDTH;

    color = drawing::SECOND_POS_COLOR;
    begin(Kind::Quads);
    vertex({0.0f, 0.0f});
    vertex({viewWidth, 0.0f});
    vertex({viewWidth, w});
    vertex({0.0f, w});

    color = drawing::SECOND_NEG_COLOR;
    begin(Kind::Quads);
    for (int i = 0; i < count; ++i) {
        const float x0 = offset + 2.0f * static_cast<float>(i) * drawing::SECOND_LENGTH;
        const float x1 = x0 + drawing::SECOND_LENGTH;
        vertex({x0, 0.0f});
        vertex({x1, 0.0f});
        vertex({x1, w});
        vertex({x0, w});
    }
}

void Frame::paintCircle(const Point& centre, float radius) {
    begin(Kind::TriangleFan);
    vertex(centre);
    // Sides + 1 rim vertices: the last closes the fan onto the first.
    for (int k = 0; k <= drawing::CIRCLE_SIDES; ++k) {
        // k/16 of a turn, taken with the double-precision pi and kept in single precision.
        const float a =
            static_cast<float>(static_cast<float>(k) / drawing::CIRCLE_SIDES * 2 * math::PI);
        vertex({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
}

void Frame::paintCross(const Point& centre, float size) {
    const Transform saved = modelView;
    modelView.translate(centre);
    modelView.scale(size / 4.0f);
    modelView.translate({-2.0f, -2.0f});
    // Two diagonal bars in a 4 by 4 box.
    begin(Kind::Quads);
    for (const Point& v : {Point{1, 0}, Point{4, 3}, Point{3, 4}, Point{0, 1}, Point{0, 3},
                           Point{3, 0}, Point{4, 1}, Point{1, 4}}) {
        vertex(v);
    }
    modelView = saved;
}

}  // namespace zv
