#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "tools/zentrapix-assets/PictureCanvas.h"

namespace zentrapix {

// A picture of the packaged resources and the recipe that draws it. Drawing waits until the baker
// asks, so it can draw many pictures at once; a recipe depends on nothing but its own inputs.
struct PictureRecipe {
    std::string path;         // resource path without extension: "UI/DAY/note2"
    std::string description;  // what it is, for the picture table
    std::function<PictureCanvas()> draw;
    // Nine-slice insets in pixels (left, bottom, right, top), baked as the sidecar "<path>.json".
    std::optional<engine::SpriteBorder> nineSlice;
};

// The skin folders pictures live in; their names are the skins' names. DAY is the default skin every
// lookup falls back to, so it holds every picture; other skins hold only what they draw differently.
namespace skins {
inline constexpr const char* kDay = "DAY";
inline constexpr const char* kNotebook = "NOTEBOOK";

inline std::string PathIn(const std::string& skin, const std::string& name) {
    return "UI/" + skin + "/" + name;
}
}  // namespace skins

}  // namespace zentrapix
