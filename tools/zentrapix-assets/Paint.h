#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace zentrapix {

struct ColorStop {
    float at;  // 0..1 along the gradient
    engine::Color color;
};

// What fills a covered area: one colour, or a linear or radial gradient in picture pixels. Gradients
// blend in premultiplied alpha, so a fade to transparent keeps its hue instead of greying.
class Paint {
  public:
    static Paint Solid(engine::Color color);
    static Paint Linear(engine::Vec2 from, engine::Vec2 to, std::vector<ColorStop> stops);
    static Paint Linear(engine::Vec2 from, engine::Vec2 to, engine::Color fromColor, engine::Color toColor);
    static Paint Radial(engine::Vec2 centre, float radius, std::vector<ColorStop> stops);
    static Paint Radial(engine::Vec2 centre, float radius, engine::Color inner, engine::Color outer);

    // Premultiplied colour at a point.
    engine::Color At(engine::Vec2 point) const;

  private:
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind kind, engine::Vec2 a, engine::Vec2 b, float radius, std::vector<ColorStop> stops);

    Kind m_Kind;
    engine::Vec2 m_A, m_B;
    float m_Radius;
    std::vector<ColorStop> m_Stops;  // premultiplied, sorted by position
};

}  // namespace zentrapix
