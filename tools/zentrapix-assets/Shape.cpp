/*
 * Builds signed distance fields as closures: the primitives capture their geometry by value and
 * answer, for one point, how far it lies from the edge, negative inside. Combinations, moves and
 * turns wrap the fields of their operands in a new closure, so a finished shape is a tree of
 * functions walked from the top for each sampled point. The bounding box is worked out separately
 * beside the field and not derived from it, so a change to a shape's geometry has to be made in
 * both.
 */
#include "tools/zentrapix-assets/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zentrapix {

using engine::Vec2;

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// With y down a positive angle turns clockwise on screen: (1, 0) turned by 90 degrees becomes (0,
// 1), which points down.
Vec2 Turned(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.f;
}

// Here h is how far along a-b the nearest point lies, clamped so that points beyond an end measure
// to that end. For p (3, 4) and a segment from (0, 0) to (10, 0), h is 30 / 100 = 0.3 and the
// distance 4. A segment of no length takes h = 0 and measures to a, so a capsule with equal ends
// is a circle.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float lengthSquared = Dot(ba, ba);
    const float h = lengthSquared > 0 ? std::clamp(Dot(pa, ba) / lengthSquared, 0.f, 1.f) : 0.f;
    return (pa - ba * h).Length();
}

// Needs at least one point, since the box starts from the first.
PixelBounds BoundsOf(const std::vector<Vec2>& points) {
    PixelBounds b{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Vec2& p : points)
        b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    return b;
}

}  // namespace

PixelBounds PixelBounds::Joined(const PixelBounds& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
}

// Boxes that do not meet give left > right or top > bottom; the result is not normalised, so such
// a box means empty.
PixelBounds PixelBounds::Overlap(const PixelBounds& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
}

Shape::Shape(Field field, PixelBounds bounds)
    : m_Field(std::make_shared<const Field>(std::move(field))), m_Bounds(bounds) {}

Shape Shape::RoundedRect(float x, float y, float width, float height, float radius) {
    const Vec2 half{width / 2, height / 2};
    const Vec2 centre{x + half.x, y + half.y};
    // A radius above half the shorter side would make the inner rectangle negative: 100 x 40 with
    // radius 30 is drawn with 20.
    const float r = std::clamp(radius, 0.f, std::min(half.x, half.y));
    const Vec2 inner{half.x - r, half.y - r};
    return Shape(
        [=](Vec2 p) {
            // The absolute values fold the point into one quadrant, and qx, qy measure from the
            // inner rectangle whose corners are the centres of the round corners. Outside it the
            // length counts, inside it the larger (less negative) of the two. For 100 x 40 with
            // radius 10 the centre has qx = -40 and qy = -10, which gives 0 - 10 - 10 = -20, the
            // distance to the long sides.
            const float qx = std::abs(p.x - centre.x) - inner.x, qy = std::abs(p.y - centre.y) - inner.y;
            const float outside = Vec2(std::max(qx, 0.f), std::max(qy, 0.f)).Length();
            return outside + std::min(std::max(qx, qy), 0.f) - r;
        },
        {x, y, x + width, y + height});
}

Shape Shape::Circle(Vec2 centre, float radius) {
    return Shape([=](Vec2 p) { return (p - centre).Length() - radius; },
                 {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
    if (radii.x == radii.y)
        return Circle(centre, radii.x);
    // The nearest point of the edge by a few fixed-point steps along the ellipse's evolute (a
    // trigonometry-free iteration that converges from anywhere, inside or out); the distance to it is
    // then exact to well under a hundredth of a pixel.
    const double a = radii.x, b = radii.y;
    return Shape(
        [=](Vec2 p) {
            // The ellipse is symmetric, so only the quadrant with positive x and y is solved.
            const double px = std::abs(static_cast<double>(p.x - centre.x));
            const double py = std::abs(static_cast<double>(p.y - centre.y));
            // (tx, ty) is a unit vector that stands for the edge point (a * tx, b * ty); the
            // search starts on the diagonal.
            double tx = std::numbers::sqrt2 / 2, ty = std::numbers::sqrt2 / 2;
            for (int step = 0; step < 4; ++step) {
                // (ex, ey) is the centre of curvature at the current edge point, r the radius of
                // curvature and q the point's distance from that centre. The next guess goes from
                // the centre towards the point by r, then is clamped to the quadrant and scaled
                // back to unit length.
                const double ex = (a * a - b * b) * tx * tx * tx / a;
                const double ey = (b * b - a * a) * ty * ty * ty / b;
                const double rx = a * tx - ex, ry = b * ty - ey;
                const double qx = px - ex, qy = py - ey;
                const double r = std::hypot(rx, ry), q = std::hypot(qx, qy);
                // On the centre of curvature there is no direction to follow and q would divide by
                // zero, so the current guess stands.
                if (q <= 0)
                    break;
                tx = std::clamp((qx * r / q + ex) / a, 0.0, 1.0);
                ty = std::clamp((qy * r / q + ey) / b, 0.0, 1.0);
                const double t = std::hypot(tx, ty);
                tx /= t, ty /= t;
            }
            const double distance = std::hypot(px - a * tx, py - b * ty);
            // The iteration yields only an unsigned distance; the sign comes from the ellipse
            // equation.
            const bool inside = (px * px) / (a * a) + (py * py) / (b * b) < 1;
            return static_cast<float>(inside ? -distance : distance);
        },
        {centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y});
}

Shape Shape::Capsule(Vec2 a, Vec2 b, float radius) {
    return Shape(
        [=](Vec2 p) { return SegmentDistance(p, a, b) - radius; },
        PixelBounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Grown(
            radius));
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    // Taken before the lambda's capture moves the points away.
    const PixelBounds bounds = BoundsOf(points);
    return Shape(
        [points = std::move(points)](Vec2 p) {
            // Squared distances are compared, so one square root at the end is enough.
            float nearest = Dot(p - points[0], p - points[0]);
            bool inside = false;
            // j trails i by one and starts at the last point, which includes the closing edge.
            // Neighbouring points must differ, as h divides by the edge's squared length.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vec2 e = points[j] - points[i], w = p - points[i];
                const float h = std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
                const Vec2 b = w - e * h;
                nearest = std::min(nearest, Dot(b, b));
                // Crossing test of a ray to the right, so the sign does not depend on the winding.
                const bool c1 = p.y >= points[i].y, c2 = p.y<points[j].y, c3 = e.x * w.y> e.y * w.x;
                // The three tests agree only if the edge spans the point's height and lies on the
                // counted side. One end is compared with >= and the other with <, so a corner
                // shared by two edges is not counted twice.
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
                    inside = !inside;
            }
            return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
        },
        bounds);
}

Shape Shape::Star(Vec2 centre, float outerRadius, float innerRadius, int points, float degrees) {
    // Folded into the half-sector between a tip and the next inner corner, where the edge is one
    // segment: the distance field costs the same for any number of points.
    const float half = std::numbers::pi_v<float> / static_cast<float>(std::max(points, 2));
    const float up = Radians(degrees) - std::numbers::pi_v<float> / 2;  // the first tip's angle
    // The box is grown by outerRadius alone, so innerRadius must not exceed it.
    const Vec2 tip{outerRadius, 0}, corner = Vec2(std::cos(half), std::sin(half)) * innerRadius;
    return Shape(
        [=](Vec2 p) {
            const Vec2 q = p - centre;
            // fmod keeps the sign of its input, hence the correction below. With five tips a
            // sector is 72 degrees: -10 becomes 62, which is past the half of 36 and mirrors to
            // 10.
            float angle = std::fmod(std::atan2(q.y, q.x) - up, 2 * half);
            if (angle < 0)
                angle += 2 * half;
            if (angle > half)
                angle = 2 * half - angle;
            const Vec2 folded = Vec2(std::cos(angle), std::sin(angle)) * q.Length();
            const float distance = SegmentDistance(folded, tip, corner);
            const Vec2 edge = corner - tip, offset = folded - tip;
            const bool inside = edge.x * offset.y - edge.y * offset.x > 0;  // on the centre's side
            return inside ? -distance : distance;
        },
        PixelBounds{centre.x, centre.y, centre.x, centre.y}.Grown(outerRadius));
}

Shape Shape::Arc(Vec2 centre, float radius, float thickness, float fromDegrees, float toDegrees) {
    const float half = thickness / 2;
    // From 300 to 60 degrees gives -240, then 120. Equal angles, or a full turn apart, give 0 and
    // so the whole ring.
    float span = std::fmod(toDegrees - fromDegrees, 360.f);
    if (span <= 0)
        span += 360.f;
    const Vec2 startCap =
        centre + Vec2(std::cos(Radians(fromDegrees)), std::sin(Radians(fromDegrees))) * radius;
    const Vec2 endCap = centre + Vec2(std::cos(Radians(toDegrees)), std::sin(Radians(toDegrees))) * radius;
    // The box is that of the whole ring, even for a short arc.
    return Shape(
        [=](Vec2 p) {
            const Vec2 q = p - centre;
            float angle = std::atan2(q.y, q.x) * 180.f / std::numbers::pi_v<float> - fromDegrees;
            // The second fmod brings negative angles into 0 to 360: -390 becomes -30, then 330.
            angle = std::fmod(std::fmod(angle, 360.f) + 360.f, 360.f);
            if (angle <= span)
                return std::abs(q.Length() - radius) - half;
            return std::min((p - startCap).Length(), (p - endCap).Length()) - half;
        },
        PixelBounds{centre.x, centre.y, centre.x, centre.y}.Grown(radius + half));
}

Shape Shape::Heart(Vec2 centre, float size) {
    // A square standing on a corner with a circle on each of its two upper sides.
    const float a = size / (1.f + std::numbers::sqrt2_v<float> / 2);
    // The lobes sit on the midpoints of the upper sides, with the side as their diameter. For size
    // 100, a is about 58.6 and lobeOffset 20.7, so the width is 2 * (20.7 + 29.3) = 100.
    const float lobeOffset = a / (2 * std::numbers::sqrt2_v<float>);
    // Centre the outline's box: it reaches a/2 + lobeOffset above the square's centre, a/sqrt2 below.
    const Vec2 middle = centre + Vec2(0, (a / 2 + lobeOffset - a / std::numbers::sqrt2_v<float>) / 2);
    const Shape body = RoundedRect(middle.x - a / 2, middle.y - a / 2, a, a, a * 0.04f).Rotated(45, middle);
    const Shape left = Circle(middle + Vec2(-lobeOffset, -lobeOffset), a / 2);
    const Shape right = Circle(middle + Vec2(lobeOffset, -lobeOffset), a / 2);
    return body | left | right;
}

// The minimum may understate the depth where the shapes overlap, but does not overstate it, which
// is what ScanShape relies on to skip or fill whole tiles.
Shape Shape::operator|(const Shape& o) const {
    return Shape([a = m_Field, b = o.m_Field](Vec2 p) { return std::min((*a)(p), (*b)(p)); },
                 m_Bounds.Joined(o.m_Bounds));
}

Shape Shape::operator&(const Shape& o) const {
    return Shape([a = m_Field, b = o.m_Field](Vec2 p) { return std::max((*a)(p), (*b)(p)); },
                 m_Bounds.Overlap(o.m_Bounds));
}

// Negating o's field swaps its inside and outside. Removing something cannot extend the shape, so
// the box stays.
Shape Shape::operator-(const Shape& o) const {
    return Shape([a = m_Field, b = o.m_Field](Vec2 p) { return std::max((*a)(p), -(*b)(p)); }, m_Bounds);
}

// A negative amount leaves the box as it was: larger than needed, but still covering the shape.
Shape Shape::Grown(float by) const {
    return Shape([a = m_Field, by](Vec2 p) { return (*a)(p)-by; }, m_Bounds.Grown(std::max(by, 0.f)));
}

Shape Shape::Outline(float width) const {
    return Shape([a = m_Field, half = width / 2](Vec2 p) { return std::abs((*a)(p)) - half; },
                 m_Bounds.Grown(width / 2));
}

// The field itself cannot move, so the sampled point is shifted the opposite way.
Shape Shape::Moved(Vec2 offset) const {
    return Shape([a = m_Field, offset](Vec2 p) { return (*a)(p - offset); },
                 {m_Bounds.left + offset.x, m_Bounds.top + offset.y, m_Bounds.right + offset.x,
                  m_Bounds.bottom + offset.y});
}

// The new box encloses the turned corners of the old box, not the shape itself, so it loosens with
// repeated turns: a box of side 10 turned by 45 degrees has side 14.1, and turned back it has 20.
Shape Shape::Rotated(float degrees, Vec2 pivot) const {
    const float radians = Radians(degrees);
    std::vector<Vec2> corners;
    for (Vec2 corner : {Vec2(m_Bounds.left, m_Bounds.top), Vec2(m_Bounds.right, m_Bounds.top),
                        Vec2(m_Bounds.left, m_Bounds.bottom), Vec2(m_Bounds.right, m_Bounds.bottom)})
        corners.push_back(pivot + Turned(corner - pivot, radians));
    return Shape([a = m_Field, radians, pivot](Vec2 p) { return (*a)(pivot + Turned(p - pivot, -radians)); },
                 BoundsOf(corners));
}

}  // namespace zentrapix
