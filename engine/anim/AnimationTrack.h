#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/tween/Ease.h"

namespace engine {

using ChannelValues = std::array<float, 4>;

// How the curve runs from the key before into this one.
enum class KeyInterpolation {
    Linear,
    Smooth,  // cubic Hermite through the keys' tangents
    Step,    // holds the previous key's value until this key's time
    Eased,   // the previous value to this one along a named ease
};

struct AnimationKey {
    float time = 0;
    ChannelValues value{};
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    Ease ease = Ease::Linear;  // for Eased
    // Slopes in value per second, for Smooth segments; computed from the neighbours when not given.
    ChannelValues inTangent{};
    ChannelValues outTangent{};
    bool autoTangents = true;
};

// Keys over time for some channels of one property of the node at `path` (relative to the
// animator's node, "" for the node itself).
class AnimationTrack {
  public:
    // Sorts the keys by time and fills in automatic tangents. Active tracks always step.
    AnimationTrack(std::string path, PropertyChannels channels, std::vector<AnimationKey> keys);

    const std::string& Path() const { return m_Path; }
    const PropertyChannels& Channels() const { return m_Channels; }
    const std::vector<AnimationKey>& Keys() const { return m_Keys; }
    float EndTime() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }

    // The animated channels at a time (held at the first and last keys outside them), placed at
    // their channel index; the other entries are zero.
    ChannelValues Evaluate(float time) const;

  private:
    void ComputeAutoTangents();

    std::string m_Path;
    PropertyChannels m_Channels;
    std::vector<AnimationKey> m_Keys;
};

}  // namespace engine
