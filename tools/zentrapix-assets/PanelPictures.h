#pragma once

#include <vector>

#include "tools/zentrapix-assets/PictureRecipe.h"

namespace zentrapix {

// The chrome of the views, all nine-sliceable so one picture serves every size: dialog panels, the
// title ribbon, inset wells, list rows and the tip toast; the candy buttons in green, yellow, red, blue
// and grey; the progress bar frame and fill; the on/off switch and the page dots. Shared by the skins.
class PanelPictures {
  public:
    static std::vector<PictureRecipe> Recipes();
};

}  // namespace zentrapix
