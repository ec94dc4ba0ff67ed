#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zentrapix::velmor {

// The interface sounds. A sound's name is also its resource file name under "audio/".
enum class eAudioId {
    common_audio_btn,        // button click
    common_audio_pause_in,   // an animated view flies in
    common_audio_pause_out,  // an animated view flies out
    common_bgm,              // background music
    common_Congrats,         // success jingle
    common_Fail,             // failure jingle
    NONE,                    // no sound
};

inline constexpr std::array<std::string_view, 7> kAudioIdNames = {
    "common_audio_btn",
    "common_audio_pause_in",
    "common_audio_pause_out",
    "common_bgm",
    "common_Congrats",
    "common_Fail",
    "NONE",
};

constexpr std::string_view ToString(eAudioId id) {
    const auto index = static_cast<size_t>(id);
    return index < kAudioIdNames.size() ? kAudioIdNames[index] : std::string_view{};
}

// The sound of that name ("common_bgm"), if there is one.
constexpr std::optional<eAudioId> AudioIdFromName(std::string_view name) {
    for (size_t i = 0; i < kAudioIdNames.size(); ++i)
        if (kAudioIdNames[i] == name)
            return static_cast<eAudioId>(i);
    return std::nullopt;
}

}  // namespace zentrapix::velmor
