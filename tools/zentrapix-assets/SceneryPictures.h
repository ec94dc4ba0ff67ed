#pragma once

#include <vector>

#include "tools/zentrapix-assets/PictureFonts.h"
#include "tools/zentrapix-assets/PictureRecipe.h"

namespace zentrapix {

// The large pictures behind the play: the full-screen backgrounds of the game and home screens and the
// board backdrop, each drawn for both skins (a sunny sky over hills; a notebook page with doodles),
// and the shared pieces over the board: the aimed column's highlight, the game-over line and the
// red warning frame that glows at the screen's edges as the bricks come close to that line.
class SceneryPictures {
  public:
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;
    static constexpr int kBoardWidth = 910;    // five columns of 182
    static constexpr int kBoardHeight = 1111;  // from the board's top edge to the game-over line

    static std::vector<PictureRecipe> Recipes(const PictureFonts& fonts);
};

}  // namespace zentrapix
