#pragma once

#include "engine/core/Color.h"
#include "engine/particles/ParticleRandom.h"

namespace engine {

// A start value of a particle: a constant, or a random pick between two constants.
struct MinMaxFloat {
    float min = 0;
    float max = 0;

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}
    constexpr MinMaxFloat(float low, float high) : min(low), max(high) {}

    float Pick(ParticleRandom& random) const { return min == max ? min : random.Range(min, max); }
    constexpr bool operator==(const MinMaxFloat&) const = default;
};

struct MinMaxColor {
    Color min = Color::White();
    Color max = Color::White();

    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color constant) : min(constant), max(constant) {}
    constexpr MinMaxColor(Color low, Color high) : min(low), max(high) {}

    // One blend of the two, so that a pick between two hues stays on the line between them.
    Color Pick(ParticleRandom& random) const {
        return min == max ? min : Color::Lerp(min, max, random.Next01());
    }
    constexpr bool operator==(const MinMaxColor&) const = default;
};

}  // namespace engine
