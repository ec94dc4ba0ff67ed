/*
 * Letters a text back to front: shadow, then outline, then the gradient fill, since each layer
 * covers part of the one before.
 */
#include "tools/zentrapix-assets/Lettering.h"

#include <cmath>

namespace zentrapix {

void Lettering::Draw(PictureCanvas& canvas, const TextStamp& text, engine::Vec2 centre) const {
    const int width = canvas.Width(), height = canvas.Height();
    const Coverage glyphs = text.Placed(width, height, centre);
    const bool outlined = outline.a > 0 && outlineWidth > 0;
    // The outline is a grown copy of the glyphs, and the shadow is cast from that larger body.
    const Coverage body = outlined ? glyphs.Dilated(outlineWidth) : glyphs;
    if (shadow.a > 0) {
        const Coverage moved = body.Shifted(static_cast<int>(std::lround(shadowOffset.x)),
                                            static_cast<int>(std::lround(shadowOffset.y)));
        canvas.Fill(shadowBlur > 0 ? moved.Blurred(shadowBlur) : moved, Paint::Solid(shadow));
    }
    if (outlined)
        canvas.Fill(body, Paint::Solid(outline));
    // The gradient spans the ink, not the canvas: ink 40 high centred on y 100 runs from 80 to
    // 120.
    const float inkTop = centre.y - static_cast<float>(text.Height()) / 2;
    canvas.Fill(glyphs,
                Paint::Linear({0, inkTop}, {0, inkTop + static_cast<float>(text.Height())}, top, bottom));
}

}  // namespace zentrapix
