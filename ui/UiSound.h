#pragma once

#include <string>

#include "ui/velmor/eAudioId.h"

namespace zentrapix {

// Plays one of the interface's short sounds once, over whatever plays, through the interface sound
// manager (made if need be, which starts the music). Silent while sound effects are muted.
void PlayInterfaceSound(velmor::eAudioId id);
// The same by resource path ("audio/common_audio_btn"); a path that names no interface sound plays
// that clip, also only while sound effects are on. A missing clip is logged and nothing plays.
void PlayInterfaceSound(const std::string& path);

}  // namespace zentrapix
