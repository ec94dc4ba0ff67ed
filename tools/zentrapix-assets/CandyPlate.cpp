/*
 * Paints a raised plate in layers from back to front, so the order of the fills matters: shadow,
 * outline, body, face, rim light and gloss. The shades are derived from the base colour, with
 * white for the highlights, and drawing leaves the plate's settings unchanged, so one plate can be
 * drawn repeatedly.
 */
#include "tools/zentrapix-assets/CandyPlate.h"

#include <algorithm>

#include "tools/zentrapix-assets/PictureColors.h"

namespace zentrapix {

using engine::Color;
using engine::Vec2;

Shape CandyPlate::Draw(PictureCanvas& canvas, float left, float top, float width, float height) const {
    // The face ends above the bottom by the lip, which shows the body as a darker edge: a height
    // of 168 with a lip of 11 leaves a face of 157.
    const float bottom = top + height, faceBottom = bottom - lip;
    const Shape whole = Shape::RoundedRect(left, top, width, height, radius);
    const Shape face = Shape::RoundedRect(left, top, width, height - lip, radius);

    if (shadowOpacity > 0)
        canvas.Shadow(whole, shadowOffset, shadowBlur,
                      colors::Alpha(colors::Darker(base, 0.75f), shadowOpacity));
    // Drawn before the body, which then covers all of it but the grown edge.
    if (outline > 0)
        canvas.Fill(whole.Grown(outline), Paint::Solid(colors::Darker(base, 0.55f)));
    // The gradient starts one radius above the face's bottom, because the body already shows
    // beside the face's rounded lower corners from there down.
    canvas.Fill(whole, Paint::Linear({0, faceBottom - radius}, {0, bottom}, colors::Darker(base, 0.22f),
                                     colors::Darker(base, 0.38f)));
    canvas.Fill(
        face,
        Paint::Linear({0, top}, {0, faceBottom},
                      {{0, colors::Lighter(base, 0.28f)}, {0.55f, base}, {1, colors::Darker(base, 0.06f)}}));

    // The rim catches the light along the top and fades out before the middle.
    const Color white = Color::White();
    canvas.Fill(face.Grown(-2.5f).Outline(2.5f) & face,
                Paint::Linear({0, top}, {0, top + (faceBottom - top) * 0.5f}, colors::Alpha(white, 0.6f),
                              colors::Alpha(white, 0)));
    if (gloss > 0) {
        // The gloss keeps clear of the rounded corners: radius 32 gives an inset of 11.2, and
        // radii below about 17 use the minimum of 6.
        const float inset = std::max(radius * 0.35f, 6.f);
        const float glossHeight = (faceBottom - top) * 0.42f;
        const Shape band = Shape::RoundedRect(left + inset, top + inset * 0.55f, width - 2 * inset,
                                              glossHeight, radius * 0.7f) &
                           face;
        canvas.Fill(band, Paint::Linear({0, top}, {0, top + inset * 0.55f + glossHeight},
                                        colors::Alpha(white, gloss), colors::Alpha(white, gloss * 0.12f)));
    }
    // The returned shape is the face without the lip, for callers that place or clip content on
    // the raised part.
    return face;
}

}  // namespace zentrapix
