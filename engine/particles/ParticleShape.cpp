#include "engine/particles/ParticleShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.f;

// The unit vector `degrees` counter-clockwise from the axis, which itself points along +y.
Vec2 FromAxis(float axisDegrees, float degrees) {
    const float a = (90 + axisDegrees + degrees) * kDegrees;
    return {std::cos(a), std::sin(a)};
}
}  // namespace

ParticleShape::Sample ParticleShape::Emit(ParticleRandom& random) const {
    const float halfArc = std::clamp(arc, 0.f, 360.f) / 2;
    switch (type) {
        case Type::Point:
            return {{}, FromAxis(rotation, random.Range(-halfArc, halfArc))};
        case Type::Circle: {
            const Vec2 outward = FromAxis(rotation, random.Range(-halfArc, halfArc));
            // The square root spreads points evenly over the disc rather than crowding the centre.
            const float distance = emitFromEdge ? radius : radius * std::sqrt(random.Next01());
            return {outward * distance, outward};
        }
        case Type::Cone: {
            const float spread = std::clamp(angle, 0.f, 90.f);
            const float offset = random.Range(-1, 1);
            const Vec2 across = FromAxis(rotation, -90);
            // Like a cone's surface: particles from the rim lean out the most, those from the centre
            // go straight; a point-sized base sprays across the whole angle.
            const float lean = radius > 0 ? offset * spread : random.Range(-spread, spread);
            return {across * (offset * radius), FromAxis(rotation, -lean)};
        }
    }
    return {{}, FromAxis(rotation, 0)};
}

}  // namespace engine
