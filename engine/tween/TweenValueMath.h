#pragma once

// The arithmetic value tweens need on every type they animate, with interpolation exact at both
// ends so a finished tween writes precisely its end value.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine::tween_detail {

inline float Sum(float a, float b) {
    return a + b;
}
inline Vec2 Sum(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Sum(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Sum(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Difference(float a, float b) {
    return a - b;
}
inline Vec2 Difference(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec3 Difference(Vec3 a, Vec3 b) {
    return a - b;
}
inline Color Difference(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline float Scaled(float v, float s) {
    return v * s;
}
inline Vec2 Scaled(Vec2 v, float s) {
    return v * s;
}
inline Vec3 Scaled(Vec3 v, float s) {
    return v * s;
}
inline Color Scaled(const Color& v, float s) {
    return {v.r * s, v.g * s, v.b * s, v.a * s};
}

template <class T>
T Interpolate(const T& from, const T& to, float t) {
    if (t == 0)
        return from;
    if (t == 1)
        return to;
    return Sum(from, Scaled(Difference(to, from), t));
}

}  // namespace engine::tween_detail
