#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "tools/zentrapix-assets/PictureCanvas.h"
#include "tools/zentrapix-assets/TextStamp.h"

namespace zentrapix {

// How a recipe letters text: a fill that runs from `top` to `bottom` over the ink, an optional outline
// around the glyphs and an optional shadow of glyphs and outline together.
struct Lettering {
    engine::Color top = engine::Color::White();
    engine::Color bottom = engine::Color::White();
    engine::Color outline = engine::Color::Clear();
    float outlineWidth = 0;
    engine::Color shadow = engine::Color::Clear();
    engine::Vec2 shadowOffset{0, 3};
    float shadowBlur = 0;

    // Draws the text with its ink centred on `centre`.
    void Draw(PictureCanvas& canvas, const TextStamp& text, engine::Vec2 centre) const;
};

}  // namespace zentrapix
