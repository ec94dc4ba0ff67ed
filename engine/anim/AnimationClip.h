#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"

namespace engine {

// A named piece of animation: tracks on properties of a node and its children, and a length.
// Clips are shared data; the animators that play them keep the time.
class AnimationClip {
  public:
    explicit AnimationClip(std::string name = {}) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    // The given length, else the time of the last key of any track.
    float Length() const;
    void SetLength(float seconds) { m_Length = seconds > 0 ? seconds : 0; }
    bool IsLooping() const { return m_Looping; }
    void SetLooping(bool looping) { m_Looping = looping; }

    const std::vector<AnimationTrack>& Tracks() const { return m_Tracks; }
    void AddTrack(AnimationTrack track) { m_Tracks.push_back(std::move(track)); }

    // Where in the clip a state that has run for `stateTime` seconds is: wrapped when looping,
    // otherwise held at the ends.
    float ClipTime(double stateTime) const;

  private:
    std::string m_Name;
    std::optional<float> m_Length;
    bool m_Looping = false;
    std::vector<AnimationTrack> m_Tracks;
};

}  // namespace engine
