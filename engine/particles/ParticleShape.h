#pragma once

#include "engine/core/Vector.h"
#include "engine/particles/ParticleRandom.h"

namespace engine {

// Where new particles appear and which way they start moving, in the system's own space. The axis
// is the node's up (+y), turned by `rotation`.
struct ParticleShape {
    enum class Type {
        Point,   // at the centre, in a direction within `arc` (360: every direction)
        Circle,  // inside the circle of `radius` (on its rim with emitFromEdge), moving outward, within `arc`
        Cone,    // across a base of `radius` either side of the centre, within `angle` of the axis
    };

    Type type = Type::Cone;
    float radius = 0;
    float angle = 25;  // degrees either side of the axis
    float arc = 360;   // degrees, centred on the axis
    float rotation = 0;
    bool emitFromEdge = false;

    struct Sample {
        Vec2 position;
        Vec2 direction;  // unit length
    };
    Sample Emit(ParticleRandom& random) const;
};

}  // namespace engine
