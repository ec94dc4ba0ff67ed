/*
 * Turns text into a coverage mask cropped to its visible pixels. Render does the drawing under a
 * process-wide lock, Fit calls it repeatedly to search for a size, and Placed copies the finished
 * mask into a larger picture.
 */
#include "tools/zentrapix-assets/TextStamp.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/render/SdlPtr.h"

namespace zentrapix {

namespace {
// SDL_ttf shares one FreeType library between all faces and fonts open their faces lazily, so glyphs
// are rasterised one text at a time while the recipes around them draw in parallel.
std::mutex& FontLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

TextStamp TextStamp::Render(engine::Font& font, int pixelSize, std::string_view utf8,
                            engine::FontStyle style) {
    // Held until Render returns, since finding the face and drawing with it both need the lock.
    // Fit must not take it as well: the mutex is not recursive.
    const std::lock_guard lock(FontLock());
    TTF_Font* face = font.Face(pixelSize, style);
    if (!face)
        throw std::runtime_error("font " + font.Name() + " has no face of size " + std::to_string(pixelSize));
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string text(utf8);
    engine::SurfacePtr rendered(TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255}));
    // ARGB8888 puts alpha in the top byte, where the lambda below reads it. A failed render passes
    // null on, so one check covers both steps.
    engine::SurfacePtr surface(
        rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!surface)
        throw std::runtime_error("font " + font.Name() + " cannot draw \"" + text + "\": " + TTF_GetError());

    const auto alpha = [&](int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            y * surface->pitch);
        return static_cast<float>(row[x] >> 24) / 255.f;
    };
    // The box starts inside out, so the first inked pixel sets all four sides.
    int left = surface->w, top = surface->h, right = -1, bottom = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alpha(x, y) > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0)  // only blanks: no ink to place
        return TextStamp(Coverage(1, 1));
    // Both bounds are inclusive: ink in columns 3 to 7 is 5 wide.
    Coverage ink(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink.Set(x - left, y - top, alpha(x, y));
    return TextStamp(std::move(ink));
}

TextStamp TextStamp::Fit(engine::Font& font, std::string_view utf8, int maxSize, float maxWidth,
                         float maxHeight, engine::FontStyle style) {
    constexpr int kSmallest = 6;
    const auto fits = [&](const TextStamp& stamp) {
        return static_cast<float>(stamp.Width()) <= maxWidth &&
               static_cast<float>(stamp.Height()) <= maxHeight;
    };
    // Ink grows with the size, so the largest size that fits is found by halving the range.
    int low = kSmallest, high = std::max(maxSize, kSmallest);
    // The largest size is tried first, so text that already fits costs one render.
    TextStamp best = Render(font, high, utf8, style);
    if (fits(best))
        return best;
    best = Render(font, low, utf8, style);
    // Here high is known not to fit and best is the stamp of size low. From 6 and 46 the first try
    // is 26; if it fits, the next is 36.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        TextStamp stamp = Render(font, middle, utf8, style);
        if (fits(stamp)) {
            low = middle;
            best = std::move(stamp);
        } else {
            high = middle;
        }
    }
    return best;
}

Coverage TextStamp::Placed(int width, int height, engine::Vec2 centre) const {
    Coverage out(width, height);
    // A stamp 5 wide centred on 10 starts at 7.5, rounded to 8.
    const int left = static_cast<int>(std::lround(centre.x - static_cast<float>(Width()) / 2));
    const int top = static_cast<int>(std::lround(centre.y - static_cast<float>(Height()) / 2));
    // The ranges are clipped to the picture, so ink beyond its edges is dropped.
    for (int y = std::max(0, top); y < std::min(height, top + Height()); ++y)
        for (int x = std::max(0, left); x < std::min(width, left + Width()); ++x)
            out.Set(x, y, m_Ink.At(x - left, y - top));
    return out;
}

}  // namespace zentrapix
