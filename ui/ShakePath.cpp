/*
 * Builds the jolt points once, in the constructor, and then samples them by straight-line
 * interpolation. The random draws all happen while building, so At gives the same offset for the
 * same time.
 */
#include "ui/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zentrapix {

ShakePath::ShakePath(engine::Vec2 strength, float duration, int vibrato, float randomness, bool fadeOut,
                     std::minstd_rand& random) {
    // Ten jolts a second over 0.25 seconds is 2.5, rounded to 3.
    const int jolts = std::max(1, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
    const float spread = std::clamp(randomness, 0.f, 180.f) * std::numbers::pi_v<float> / 180;
    std::uniform_real_distribution<float> turn(-spread, spread);
    std::uniform_real_distribution<float> start(0, 2 * std::numbers::pi_v<float>);

    // Two extra points for the zero offsets at both ends.
    m_Points.reserve(static_cast<size_t>(jolts) + 2);
    m_Points.push_back({});
    float angle = start(random);
    for (int i = 1; i <= jolts; ++i) {
        if (i > 1)
            angle += std::numbers::pi_v<float> + turn(random);
        // With four jolts the factors are 1, 0.75, 0.5 and 0.25.
        const float fade = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1;
        m_Points.push_back({std::cos(angle) * strength.x * fade, std::sin(angle) * strength.y * fade});
    }
    m_Points.push_back({});
}

engine::Vec2 ShakePath::At(float t) const {
    if (m_Points.size() < 2)
        return {};
    const float x = std::clamp(t, 0.f, 1.f) * static_cast<float>(m_Points.size() - 1);
    // At t = 1, x is the last index; the cap keeps i + 1 in range and the blend then gives the
    // last point.
    const size_t i = std::min(static_cast<size_t>(x), m_Points.size() - 2);
    return engine::Vec2::Lerp(m_Points[i], m_Points[i + 1], x - static_cast<float>(i));
}

}  // namespace zentrapix
