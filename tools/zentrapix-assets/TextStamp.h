#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/render/Font.h"
#include "engine/render/FontStyle.h"
#include "tools/zentrapix-assets/Coverage.h"

namespace zentrapix {

// A line of text rasterised by the engine's font (SDL_ttf, light hinting) and cropped to its ink, so
// recipes centre what the eye sees rather than the font's line box, and then outline, shadow and paint
// it like any shape.
class TextStamp {
  public:
    // Throws std::runtime_error if the font cannot draw the text. Safe to call from several threads.
    static TextStamp Render(engine::Font& font, int pixelSize, std::string_view utf8,
                            engine::FontStyle style = engine::FontStyle::Normal);
    // The largest size up to `maxSize` whose ink fits the box (size 6 if none does).
    static TextStamp Fit(engine::Font& font, std::string_view utf8, int maxSize, float maxWidth,
                         float maxHeight, engine::FontStyle style = engine::FontStyle::Normal);

    int Width() const { return m_Ink.Width(); }
    int Height() const { return m_Ink.Height(); }
    const Coverage& Ink() const { return m_Ink; }

    // The ink as coverage of a `width` x `height` picture, centred on `centre`.
    Coverage Placed(int width, int height, engine::Vec2 centre) const;

  private:
    explicit TextStamp(Coverage ink) : m_Ink(std::move(ink)) {}

    Coverage m_Ink;
};

}  // namespace zentrapix
