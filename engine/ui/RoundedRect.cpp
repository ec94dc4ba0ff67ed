/*
 * Draws the node's rectangle as a nine-slice of a corner sprite requested by radius in screen
 * pixels, or as one untextured quad when that radius rounds to nothing.
 */
#include "engine/ui/RoundedRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void RoundedRect::Draw(const DrawContext& context) {
    const Color color = DrawColor(context);
    if (color.a <= 0)
        return;
    const Rect rect = GetNode().LocalRect();
    // The corner picture is made at screen resolution, so its edge is one smooth pixel wide.
    const float scale = std::max(context.toScreen.ScaleX(), context.toScreen.ScaleY());
    // A radius of 16 at scale 1.5 asks for a 24 pixel corner.
    const int radiusPixels = static_cast<int>(std::lround(m_Radius * scale));
    // Past this return scale is positive, which the division below relies on.
    if (radiusPixels < 1 || scale <= 0) {
        const TexturedQuad quad{rect, {}};
        context.renderer.DrawQuads(nullptr, {&quad, 1}, context.toScreen, color);
        return;
    }
    const auto sprite = Engine::Instance().Ui().RoundedCornerSprite(radiusPixels);
    if (!sprite)
        return;
    std::vector<TexturedQuad> quads;
    // Dividing by scale turns sprite pixels back into local units: 24 becomes 16.
    AppendNineSlice(rect, sprite->TextureRect(), sprite->Border(), 1.f / scale, true, quads);
    context.renderer.DrawQuads(sprite->GetTexture().get(), quads, context.toScreen, color,
                               Renderer::Stretch::Uniform);
}

}  // namespace engine
