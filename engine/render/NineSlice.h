#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Appends the quads that draw `source` (texels) into `rect` (local units) as a nine-slice: the
// corners keep their size (shrunk together when the rect is too small for them), the edges stretch
// along their side and the middle both ways. `unitsPerTexel` sizes the insets in local units.
void AppendNineSlice(const Rect& rect, const Rect& source, const SpriteBorder& border, float unitsPerTexel,
                     bool fillCenter, std::vector<TexturedQuad>& out);

}  // namespace engine
