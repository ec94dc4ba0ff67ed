#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/SdlPtr.h"
#include "tools/zentrapix-assets/Coverage.h"
#include "tools/zentrapix-assets/Paint.h"
#include "tools/zentrapix-assets/Shape.h"

namespace zentrapix {

// The pixels a picture recipe paints on: float colour, premultiplied, composited source-over, starting
// transparent. Pixel coordinates have y down, like the PNG it becomes.
class PictureCanvas {
  public:
    PictureCanvas(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    void Fill(const Shape& shape, const Paint& paint, float opacity = 1);
    void Fill(const Coverage& coverage, const Paint& paint, float opacity = 1);
    // A soft shadow (or, with no offset, a glow) of a shape: the shape moved and blurred.
    void Shadow(const Shape& shape, engine::Vec2 offset, float blur, engine::Color color);
    // Straight colour of a pixel (transparent outside).
    engine::Color Pixel(int x, int y) const;
    // Coverage of a new mask of this canvas's size (what the recipes build shapes into).
    Coverage Cover(const Shape& shape) const { return Coverage::Of(shape, m_Width, m_Height); }

    // Eight bits per channel, straight alpha, ARGB8888 as the engine keeps pictures. Gradients are
    // ordered-dithered so they do not band; the pattern is fixed, so the pixels are reproducible.
    engine::SurfacePtr ToSurface() const;
    // PNG bytes through SDL_image; throws if it cannot encode.
    std::vector<uint8_t> EncodePng() const;

  private:
    engine::Color& At(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    const engine::Color& At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    void Blend(int x, int y, const engine::Color& premultiplied, float amount);

    int m_Width;
    int m_Height;
    std::vector<engine::Color> m_Pixels;
};

}  // namespace zentrapix
