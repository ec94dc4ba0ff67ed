#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A value over a particle's life, from keys spread evenly from birth (first) to death (last): two
// keys make a simple fade. No keys means the neutral value (1, or white).
template <class T>
struct LifetimeCurve {
    bool enabled = false;
    std::vector<T> keys;

    T Evaluate(float lifeFraction, T neutral) const {
        if (!enabled || keys.empty())
            return neutral;
        if (keys.size() == 1)
            return keys.front();
        const float position = std::clamp(lifeFraction, 0.f, 1.f) * static_cast<float>(keys.size() - 1);
        const auto index = std::min(static_cast<size_t>(position), keys.size() - 2);
        return Lerp(keys[index], keys[index + 1], position - static_cast<float>(index));
    }

  private:
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
};

}  // namespace engine
