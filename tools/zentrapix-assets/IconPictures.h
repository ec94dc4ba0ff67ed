#pragma once

#include <vector>

#include "tools/zentrapix-assets/PictureFonts.h"
#include "tools/zentrapix-assets/PictureRecipe.h"

namespace zentrapix {

// The icons: round candy buttons with a white symbol (pause, play, settings, home, help, back, close,
// arrows, sound, music and vibration on and off, video, battle), and the standalone objects (heart,
// empty heart, coin, crown, magnet, the red packet and its open button, the tutorial hand and its tap
// ripple, and the white particle sprites that effects tint). Shared by the skins.
class IconPictures {
  public:
    static std::vector<PictureRecipe> Recipes(const PictureFonts& fonts);
};

}  // namespace zentrapix
