/*
 * Computes the colour of a fill at a point. The factories put their arguments into one private
 * constructor, which premultiplies and sorts the stops; At then turns the point into a position t
 * along the gradient and blends the two stops around it. At changes nothing, so one paint can
 * serve many pixels.
 */
#include "tools/zentrapix-assets/Paint.h"

#include <algorithm>
#include <stdexcept>

namespace zentrapix {

using engine::Color;
using engine::Vec2;

namespace {
Color Premultiplied(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}
}  // namespace

Paint::Paint(Kind kind, Vec2 a, Vec2 b, float radius, std::vector<ColorStop> stops)
    : m_Kind(kind), m_A(a), m_B(b), m_Radius(radius), m_Stops(std::move(stops)) {
    // At reads the first and last stop unconditionally, so an empty list has to be refused here.
    if (m_Stops.empty())
        throw std::invalid_argument("a paint needs at least one colour");
    for (ColorStop& stop : m_Stops)
        stop.color = Premultiplied(stop.color);
    // The sort is stable so that two stops at one position keep their given order and make a hard
    // edge: up to that position the first colour counts, past it the second.
    std::stable_sort(m_Stops.begin(), m_Stops.end(),
                     [](const ColorStop& x, const ColorStop& y) { return x.at < y.at; });
}

Paint Paint::Solid(Color color) {
    return Paint(Kind::Solid, {}, {}, 0, {{0, color}});
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
    return Paint(Kind::Linear, from, to, 0, std::move(stops));
}

Paint Paint::Linear(Vec2 from, Vec2 to, Color fromColor, Color toColor) {
    return Linear(from, to, {{0, fromColor}, {1, toColor}});
}

Paint Paint::Radial(Vec2 centre, float radius, std::vector<ColorStop> stops) {
    return Paint(Kind::Radial, centre, {}, radius, std::move(stops));
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return Radial(centre, radius, {{0, inner}, {1, outer}});
}

Color Paint::At(Vec2 point) const {
    float t = 0;
    switch (m_Kind) {
        case Kind::Solid:
            return m_Stops.front().color;
        case Kind::Linear: {
            const Vec2 axis = m_B - m_A, offset = point - m_A;
            const float lengthSquared = axis.x * axis.x + axis.y * axis.y;
            // Projects the point on the axis: from y 8 to y 222, a point at y 115 gives 107 * 214
            // / 214² = 0.5. An axis of no length gives 0, the start.
            t = lengthSquared > 0 ? (offset.x * axis.x + offset.y * axis.y) / lengthSquared : 0.f;
            break;
        }
        case Kind::Radial:
            t = m_Radius > 0 ? (point - m_A).Length() / m_Radius : 0.f;
            break;
    }
    if (t <= m_Stops.front().at)
        return m_Stops.front().color;
    for (size_t i = 1; i < m_Stops.size(); ++i) {
        const ColorStop &low = m_Stops[i - 1], &high = m_Stops[i];
        if (t <= high.at) {
            const float span = high.at - low.at;
            return Color::Lerp(low.color, high.color, span > 0 ? (t - low.at) / span : 1.f);
        }
    }
    return m_Stops.back().color;
}

}  // namespace zentrapix
