#pragma once

#include <functional>
#include <string>

namespace zentrapix {

// Small steps the in-game views share.
namespace ingame {

// An interstitial of the in-game pacing (CDT123) for `source`; `onClose` runs exactly once, after
// it closes or at once when none shows.
void ShowInterstitial(const std::string& source, std::function<void()> onClose);

// GAME_PLAY_STATE with GAME_PAUSE.
void PauseGame();
// GAME_PLAY_STATE with GAME_RESUME, but only when the game screen is the top view again: a view
// that ends its exit animation after another one (the leave confirmation, the loading cover of a
// scene change) took the top must not start the game behind it.
void ResumeGameIfOnTop();

}  // namespace ingame

}  // namespace zentrapix
