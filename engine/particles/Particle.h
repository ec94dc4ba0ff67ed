#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {

// One live particle, in its system's simulation space.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation = 0;  // degrees
    float startSize = 1;
    Color startColor = Color::White();
    float age = 0;
    float lifetime = 1;

    float LifeFraction() const { return lifetime > 0 ? age / lifetime : 1; }
};

}  // namespace engine
