#pragma once

#include <random>
#include <vector>

#include "engine/core/Vector.h"

namespace zentrapix {

// The path of a shake: random jolts in the plane, evenly spaced in time, starting and ending at no
// offset. Each jolt heads back across the previous one, turned by up to `randomness` degrees, so the
// motion reads as a shake and not a drift; x and y reach up to their own strength.
class ShakePath {
  public:
    ShakePath() = default;
    // `vibrato` jolts a second (at least one); with fadeOut they die down towards the end.
    ShakePath(engine::Vec2 strength, float duration, int vibrato, float randomness, bool fadeOut,
              std::minstd_rand& random);

    // The offset at 0..1 through the shake.
    engine::Vec2 At(float t) const;
    size_t JoltCount() const { return m_Points.size() < 2 ? 0 : m_Points.size() - 2; }

  private:
    std::vector<engine::Vec2> m_Points;
};

}  // namespace zentrapix
