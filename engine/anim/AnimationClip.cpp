/*
 * Works out a clip's length and maps a state's running time into it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationClip::Length() const {
    if (m_Length)
        return *m_Length;
    float end = 0;
    for (const AnimationTrack& track : m_Tracks)
        end = std::max(end, track.EndTime());
    return end;
}

float AnimationClip::ClipTime(double stateTime) const {
    const double length = Length();
    if (length <= 0)
        return 0;
    if (!m_Looping)
        return static_cast<float>(std::clamp(stateTime, 0.0, length));
    // fmod keeps the sign of its input, hence the shift: with length 0.5, 1.25 gives 0.25 and
    // -0.125 gives 0.375.
    const double wrapped = std::fmod(stateTime, length);
    return static_cast<float>(wrapped < 0 ? wrapped + length : wrapped);
}

}  // namespace engine
