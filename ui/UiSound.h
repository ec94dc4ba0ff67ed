#pragma once

#include <string>

namespace zentrapix {

// Plays one of the interface's short sounds ("audio/common_audio_btn") once, over whatever plays.
// The one place the view layer starts a sound, so that the player's sound switch, which belongs to
// the sound manager, can be honoured here when that manager lands. A missing clip is logged by the
// resources and nothing plays.
void PlayInterfaceSound(const std::string& path);

}  // namespace zentrapix
