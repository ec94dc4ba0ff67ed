#pragma once

#include <memory>
#include <string_view>

#include "ui/SkinType.h"

namespace engine {
class Sprite;
}

namespace zentrapix {

// Loads a skin's picture by name ("note64", "bg_game"). Most skins draw only some pictures and fall
// back to another skin for the rest, so a picture that the folder lacks is an ordinary miss: with
// `Miss::Quiet` it is null without a log line; with `Miss::Logged` the resources log it as missing.
enum class Miss { Quiet, Logged };
std::shared_ptr<engine::Sprite> LoadSkinPicture(SkinType skin, std::string_view picture, Miss miss);

}  // namespace zentrapix
