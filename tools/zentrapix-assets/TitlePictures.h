#pragma once

#include <string>
#include <vector>

#include "tools/zentrapix-assets/PictureFonts.h"
#include "tools/zentrapix-assets/PictureRecipe.h"

namespace zentrapix {

// The lettered pictures: the combo banners for combos 2 ... 11 ("combo<n>", each hotter than the one
// before, with a word of praise), the game's logo title and the new-record badge. Shared by the skins.
class TitlePictures {
  public:
    static constexpr int kFirstCombo = 2;
    static constexpr int kLastCombo = 11;

    static std::string ComboPath(int combo) {
        return skins::PathIn(skins::kDay, "combo" + std::to_string(combo));
    }
    static std::vector<PictureRecipe> Recipes(const PictureFonts& fonts);
};

}  // namespace zentrapix
