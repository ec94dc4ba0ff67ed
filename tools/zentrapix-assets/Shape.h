#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"

namespace zentrapix {

// The part of a picture a shape can touch, in pixels (x right, y down), edges included.
struct PixelBounds {
    float left = 0, top = 0, right = 0, bottom = 0;

    PixelBounds Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
    PixelBounds Joined(const PixelBounds& o) const;
    PixelBounds Overlap(const PixelBounds& o) const;
};

// A shape of a picture recipe as a signed distance field: the distance in pixels from a point to the
// shape's edge, negative inside. Distances make edges anti-aliased for free (a pixel is covered by
// 0.5 - distance) and let shapes be combined, grown, outlined and softened without a path rasteriser.
// Coordinates are picture pixels with y down; a pixel's centre is at (x + 0.5, y + 0.5). Shapes are
// immutable values that share their field, so copying one is cheap.
class Shape {
  public:
    using Field = std::function<float(engine::Vec2)>;

    Shape(Field field, PixelBounds bounds);

    float Distance(engine::Vec2 point) const { return (*m_Field)(point); }
    const PixelBounds& Bounds() const { return m_Bounds; }

    // --- primitives ---------------------------------------------------------------------------------
    // A rectangle from its top-left corner and size, with round corners of `radius`.
    static Shape RoundedRect(float x, float y, float width, float height, float radius);
    static Shape Circle(engine::Vec2 centre, float radius);
    static Shape Ellipse(engine::Vec2 centre, engine::Vec2 radii);
    // A thick line with round ends: every point within `radius` of the segment a-b.
    static Shape Capsule(engine::Vec2 a, engine::Vec2 b, float radius);
    // A simple polygon (convex or not), its points in order.
    static Shape Polygon(std::vector<engine::Vec2> points);
    // A star of `points` tips; the first tip points up, turned by `degrees`.
    static Shape Star(engine::Vec2 centre, float outerRadius, float innerRadius, int points,
                      float degrees = 0);
    // Part of a ring between two angles (degrees, 0 = right, growing clockwise as y is down), round ends.
    static Shape Arc(engine::Vec2 centre, float radius, float thickness, float fromDegrees, float toDegrees);
    // A heart that fills a square of `size` centred on `centre`.
    static Shape Heart(engine::Vec2 centre, float size);

    // --- combinations -------------------------------------------------------------------------------
    Shape operator|(const Shape& o) const;  // union
    Shape operator&(const Shape& o) const;  // intersection
    Shape operator-(const Shape& o) const;  // this without o
    // Moves the edge outwards by `by` pixels (inwards when negative); corners round off.
    Shape Grown(float by) const;
    // A band of `width` pixels centred on the edge.
    Shape Outline(float width) const;
    Shape Moved(engine::Vec2 offset) const;
    // Turns clockwise on screen (y is down) about `pivot`.
    Shape Rotated(float degrees, engine::Vec2 pivot) const;

  private:
    std::shared_ptr<const Field> m_Field;
    PixelBounds m_Bounds;
};

}  // namespace zentrapix
