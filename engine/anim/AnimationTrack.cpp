/*
 * Holds the keys of one track and computes its value at a given time. The constructor sorts the
 * keys, forces steps for the active flag and fills in automatic tangents; Evaluate relies on that
 * order for its binary search and on the tangents for smooth segments. The key at the end of a
 * segment decides how the segment is shaped.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>

namespace engine {

AnimationTrack::AnimationTrack(std::string path, PropertyChannels channels, std::vector<AnimationKey> keys)
    : m_Path(std::move(path)), m_Channels(channels), m_Keys(std::move(keys)) {
    // Stable, so keys with equal times keep their listed order and can form a jump. Sorting must
    // come before the tangents, which are taken from neighbouring keys.
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    if (m_Channels.property == AnimatedProperty::Active)
        for (AnimationKey& key : m_Keys)
            key.interpolation = KeyInterpolation::Step;
    ComputeAutoTangents();
}

void AnimationTrack::ComputeAutoTangents() {
    // Clamped automatic tangents: the slope through both neighbours, flat at the ends and at turning
    // points, so that a smooth curve never overshoots its keys.
    const size_t n = m_Keys.size();
    for (size_t i = 0; i < n; ++i) {
        AnimationKey& key = m_Keys[i];
        if (!key.autoTangents)
            continue;
        for (int c = m_Channels.first; c < m_Channels.first + m_Channels.count; ++c) {
            float slope = 0;
            if (i > 0 && i + 1 < n) {
                const AnimationKey& prev = m_Keys[i - 1];
                const AnimationKey& next = m_Keys[i + 1];
                const float before = key.value[c] - prev.value[c];
                const float after = next.value[c] - key.value[c];
                const float span = next.time - prev.time;
                // The product is positive only when both sides rise or both fall. Values 0, 1, 3
                // at times 0, 1, 2 give the middle key (3 - 0) / 2 = 1.5, while 0, 1, 0 gives 0.
                if (before * after > 0 && span > 0)
                    slope = (next.value[c] - prev.value[c]) / span;
            }
            key.inTangent[c] = key.outTangent[c] = slope;
        }
    }
}

// Holds the first value before the keys and the last one after them; without keys the result is
// all zeros.
ChannelValues AnimationTrack::Evaluate(float time) const {
    if (m_Keys.empty())
        return {};
    if (time <= m_Keys.front().time)
        return m_Keys.front().value;
    if (time >= m_Keys.back().time)
        return m_Keys.back().value;
    // The first key after `time`; there is one before it, since time is inside the keys' span.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                       [](float t, const AnimationKey& key) { return t < key.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    const float span = b.time - a.time;
    // A step holds the earlier value until just before b's time. At that time itself the search
    // has moved on, so b's value applies.
    if (span <= 0 || b.interpolation == KeyInterpolation::Step)
        return a.value;
    const float u = (time - a.time) / span;

    ChannelValues out{};
    const int first = m_Channels.first, last = m_Channels.first + m_Channels.count;
    switch (b.interpolation) {
        case KeyInterpolation::Linear:
        case KeyInterpolation::Eased: {
            const float k = b.interpolation == KeyInterpolation::Eased ? EaseValue(b.ease, u) : u;
            for (int c = first; c < last; ++c)
                out[c] = a.value[c] + (b.value[c] - a.value[c]) * k;
            break;
        }
        case KeyInterpolation::Smooth: {
            // The cubic Hermite weights. The tangents are slopes per second, so they are scaled by
            // `span` to suit u, which runs from 0 to 1. Halfway, the weights are 0.5, 0.125, 0.5
            // and -0.125, so flat tangents give the mean of both values.
            const float u2 = u * u, u3 = u2 * u;
            const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
            const float h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
            for (int c = first; c < last; ++c)
                out[c] = h00 * a.value[c] + h10 * span * a.outTangent[c] + h01 * b.value[c] +
                         h11 * span * b.inTangent[c];
            break;
        }
        case KeyInterpolation::Step:
            break;
    }
    return out;
}

}  // namespace engine
