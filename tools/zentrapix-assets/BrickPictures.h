#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "tools/zentrapix-assets/PictureFonts.h"
#include "tools/zentrapix-assets/PictureRecipe.h"

namespace zentrapix {

// The brick of every value 2 ... 8192 in each drawn skin, "UI/<SKIN>/note<value>": one cell of the
// board (182 x 182), each value in its own colour with its number centred and bold.
class BrickPictures {
  public:
    static constexpr int kCellSize = 182;   // the board's cell: a brick's height is its row pitch
    static constexpr int kValueCount = 13;  // 2 ... 8192
    using Palette = std::array<engine::Color, kValueCount>;

    // Sunny and candy-like: glossy raised bricks with white numbers.
    static const Palette& DayPalette();
    // Gel-pen inks: soft tinted paper cards with a hand-drawn ink border and ink numbers.
    static const Palette& NotebookPalette();

    static int ValueAt(int index) { return 2 << index; }
    static std::string PathOf(const std::string& skin, int value) {
        return skins::PathIn(skin, "note" + std::to_string(value));
    }

    static std::vector<PictureRecipe> Recipes(const PictureFonts& fonts);
    static PictureCanvas DrawDay(const PictureFonts& fonts, int value, engine::Color color);
    static PictureCanvas DrawNotebook(const PictureFonts& fonts, int value, engine::Color ink);
};

}  // namespace zentrapix
