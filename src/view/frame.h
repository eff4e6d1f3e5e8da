#pragma once
// One picture of the canvas as the ordered primitives that paintGL hands to OpenGL. Every vertex
// is already in view coordinates (x = 0 at the horizontal centre, y = -MARGIN at the top edge and
// HEIGHT + MARGIN at the bottom), so the geometry of a frame is built and checked without OpenGL.
// The model-view transforms of the drawing steps are applied here on the CPU, in the order OpenGL
// would compose them.

#include <vector>

#include "numerics/vector_math.h"
#include "view/deflection_scale.h"
#include "view/pendulum.h"

namespace zv {

class Frame {
public:
    using Point = math::vector2<float>;
    using Color = math::vector3<float>;

    enum class Kind { LineStrip, TriangleFan, Quads };

    struct Primitive {
        Kind kind;
        Color color;
        std::vector<Point> vertices;

        friend bool operator==(const Primitive&, const Primitive&) = default;
    };

    // The chain at `scale` drawing units per model unit: the line through the nodes, the discs,
    // the highlight of the hovered (or else the held) node and a cross on every nearly flat
    // segment. Like OpenGL's scaling, it multiplies the current model-view transform. The
    // deflections are drawn `deflections.factor()` times their size, the heights true; a segment
    // gets its cross by its true height.
    void paintPendulum(const Pendulum& pendulum, float scale, int hoverIndex, int holdIndex,
                       const DeflectionScale& deflections = {});

    // The striped time bar at `t` seconds along the top edge of a view `viewWidth` units wide.
    // It starts from the identity transform, dropping the pendulum's scaling.
    void paintTime(float t, float viewWidth);

    const std::vector<Primitive>& primitives() const { return items; }

private:
    // A model-view matrix made only of translations and uniform scalings: v -> factor * v + origin.
    struct Transform {
        Point origin{0.0f, 0.0f};
        float factor = 1.0f;

        void translate(const Point& t) { origin = origin + factor * t; }
        void scale(float s) { factor *= s; }
        Point apply(const Point& v) const { return factor * v + origin; }
    };

    // A disc of `radius` around `centre`, in the current colour and model units.
    void paintCircle(const Point& centre, float radius);
    // An X covering a square of side `size` around `centre`, in the current colour.
    void paintCross(const Point& centre, float size);

    void begin(Kind kind) { items.push_back({kind, color, {}}); }
    void vertex(const Point& v) { items.back().vertices.push_back(modelView.apply(v)); }

    Transform modelView;
    Color color;
    std::vector<Primitive> items;
};

}  // namespace zv
