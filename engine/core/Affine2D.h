/*
 * Supplies the matrix maths for moving points between spaces: building a transform from its parts,
 * chaining, inverting and reading parts back, along with a rectangle for bounds tests.
 */
#pragma once

#include <cmath>

#include "engine/core/Vector.h"

namespace engine {

// A 2D affine transform: [a c tx; b d ty]. Composes node transforms into world space.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale applies first, then rotation, then translation: with 90 degrees, scale (2, 1) and
    // translation (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and then (5, 2).
    static Affine2D Trs(Vec2 translation, float rotationDegrees, Vec2 scale) {
        const float radians = rotationDegrees * 3.14159265358979f / 180.f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }

    // The right operand applies first, so a parent's transform goes on the left of its child's.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    Affine2D Inverse() const {
        const float det = a * d - b * c;
        // A transform that flattens space, such as one with scale 0, has no inverse; the result is
        // then the identity.
        if (det == 0)
            return {};
        const float id = 1.f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    float RotationDegrees() const { return std::atan2(b, a) * 180.f / 3.14159265358979f; }
};

// An axis-aligned rectangle: position of its lower-left corner and size (y grows upward in node space).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const {
        // The right and top edges are outside, so a point on the border of two touching rectangles
        // is in just one.
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
