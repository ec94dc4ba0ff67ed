#pragma once

#include <string>
#include <vector>

#include "tools/zentrapix-assets/AssetBaker.h"

namespace zentrapix {

// One PNG that shows every baked picture, for looking at them together: the bricks of each skin in a
// row at their real size, then everything else scaled to fit a cell, nine-slices also drawn stretched.
// It decodes the baked bytes and draws them with the engine's offscreen renderer, so it shows what the
// game's sprite loader will get.
class PictureContactSheet {
  public:
    struct Options {
        std::string only;  // only pictures whose path contains this (empty: all)
        int zoom = 0;      // every picture drawn this many times its size (0: scaled to fit a cell)
    };
    // Throws std::runtime_error if a picture does not decode or the sheet cannot be drawn or saved.
    static void Write(const std::vector<BakedFile>& files, const std::string& pngPath,
                      const Options& options);
};

}  // namespace zentrapix
