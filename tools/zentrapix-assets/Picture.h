#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "tools/zentrapix-assets/PictureCanvas.h"

namespace zentrapix {

// A drawn picture: what its recipe made, ready to be encoded.
struct Picture {
    std::string path;  // resource path without extension
    std::string description;
    PictureCanvas canvas;
    std::optional<engine::SpriteBorder> nineSlice;
};

}  // namespace zentrapix
