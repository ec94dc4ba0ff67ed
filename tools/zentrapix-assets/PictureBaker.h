#pragma once

#include <filesystem>
#include <vector>

#include "tools/zentrapix-assets/AssetBaker.h"
#include "tools/zentrapix-assets/Picture.h"
#include "tools/zentrapix-assets/PictureFonts.h"
#include "tools/zentrapix-assets/PictureRecipe.h"

namespace zentrapix {

// The bake step of the pictures: every recipe drawn and written as "<path>.png", with the sidecar
// "<path>.json" {"border": [left, bottom, right, top]} that the sprite loader reads for nine-slices.
// Recipes are drawn and encoded on several threads; each picture depends only on its recipe, and the
// PNG writer adds no time, so every bake gives the same bytes (on machines with the same fonts).
class PictureBaker {
  public:
    // Every recipe of the game, in a fixed order.
    static std::vector<PictureRecipe> Recipes(const PictureFonts& fonts);
    // Every picture of the game, drawn, in the order of the recipes.
    static std::vector<Picture> DrawAll();
    // PNGs and sidecars of drawn pictures, in their order.
    static std::vector<BakedFile> Encode(const std::vector<Picture>& pictures);
    // The step's entry; the recipes are code, so nothing is read from the assets folder.
    static std::vector<BakedFile> Bake(const std::filesystem::path& assetsDir);
};

}  // namespace zentrapix
