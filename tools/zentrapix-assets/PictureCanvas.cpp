/*
 * Holds a picture as premultiplied float colours, paints shapes and coverages onto it and turns
 * the result into PNG bytes. Painting goes through Blend, which lays each colour over what is
 * already there, so the order of the calls matters. For output, ToSurface divides the alpha out
 * again and dithers to 8 bits, and EncodePng lets SDL_image write that surface into a vector
 * through ByteSink. The floats keep their full precision until that last step, so many soft layers
 * do not add up rounding errors of 8 bits.
 */
#include "tools/zentrapix-assets/PictureCanvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/zentrapix-assets/ShapeScan.h"

namespace zentrapix {

using engine::Color;
using engine::Vec2;

namespace {

// SDL2 has no growing memory stream; this one appends what SDL_image writes to a vector.
struct ByteSink {
    // SDL counts in objects, not bytes: size * count bytes are appended, and returning count
    // reports that nothing was cut short.
    static size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
        auto& bytes = *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
        const auto* begin = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), begin, begin + size * count);
        return count;
    }
    static Sint64 Size(SDL_RWops* stream) {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1)->size());
    }
    // Writers only ask where they are; the stream is never rewound.
    static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
        return (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) ? Size(stream) : -1;
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    // The stream structure alone is released; the vector belongs to EncodePng.
    static int Close(SDL_RWops* stream) {
        SDL_FreeRW(stream);
        return 0;
    }
};

// 4 x 4 Bayer thresholds, centred on zero, in units of one 8-bit step.
float DitherOffset(int x, int y) {
    // The offsets run from -0.46875 to 0.46875, so they stay short of half a step.
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16.f - 0.5f;
}

// Adding 0.5 before the cut rounds to nearest, and the dither shifts that limit: 0.5 becomes 127
// on half of the pixels and 128 on the others. As the dither is below half a step, 0 stays 0 and 1
// stays 255 everywhere, which the opaque test in EncodePng needs.
uint32_t ToByte(float value, float dither) {
    return static_cast<uint32_t>(std::clamp(value * 255.f + dither + 0.5f, 0.f, 255.f));
}

}  // namespace

// The sizes are clamped because the pixels are allocated before the body can check them; a
// negative size cast to size_t would ask for a huge buffer instead of reaching the exception.
PictureCanvas::PictureCanvas(int width, int height)
    : m_Width(width),
      m_Height(height),
      m_Pixels(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), Color::Clear()) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a picture needs a positive size");
}

// Source over destination in premultiplied form. Alpha 0.5 at amount 0.5 on an empty pixel gives
// 0.25; the same again gives 0.25 + 0.25 * 0.75 = 0.4375.
void PictureCanvas::Blend(int x, int y, const Color& premultiplied, float amount) {
    Color& dst = At(x, y);
    const float keep = 1.f - premultiplied.a * amount;
    dst = {premultiplied.r * amount + dst.r * keep, premultiplied.g * amount + dst.g * keep,
           premultiplied.b * amount + dst.b * keep, premultiplied.a * amount + dst.a * keep};
}

void PictureCanvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
    // Straight from the distances, without a coverage buffer of the whole picture.
    const PixelBounds b = shape.Bounds().Grown(1);
    const auto centre = [](int x, int y) {
        return Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    };
    // The range is clipped to the canvas, so a shape may run past the picture's edge. The right
    // and bottom ends are exclusive, hence the + 1.
    ScanShape(
        shape, std::max(0, static_cast<int>(std::floor(b.left))),
        std::max(0, static_cast<int>(std::floor(b.top))),
        std::min(m_Width, static_cast<int>(std::ceil(b.right)) + 1),
        std::min(m_Height, static_cast<int>(std::ceil(b.bottom)) + 1), 0.5f,
        [&](int x, int y, float distance) {
            // Distances are negative inside. A pixel centre on the edge is half covered, one 0.5
            // inside fully and one 0.5 outside not at all, which smooths the edge over one pixel.
            // The second callback has no distance and paints at full coverage.
            const float amount = std::clamp(0.5f - distance, 0.f, 1.f) * opacity;
            if (amount > 0)
                Blend(x, y, paint.At(centre(x, y)), amount);
        },
        [&](int x, int y) { Blend(x, y, paint.At(centre(x, y)), opacity); });
}

void PictureCanvas::Fill(const Coverage& coverage, const Paint& paint, float opacity) {
    if (coverage.Width() != m_Width || coverage.Height() != m_Height)
        throw std::invalid_argument("coverage of another picture size");
    // Only the touched region is visited, so a small text on a large canvas stays cheap.
    const Coverage::Region& r = coverage.Touched();
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const float amount = coverage.At(x, y) * opacity;
            if (amount > 0)
                Blend(x, y, paint.At({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), amount);
        }
}

// A blur needs neighbouring pixels, so this goes through a coverage buffer, unlike the shape Fill.
// The area under the shape is not cut out: call this before filling the shape itself, or the
// shadow darkens it.
void PictureCanvas::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
    Fill(Cover(shape.Moved(offset)).Blurred(blur), Paint::Solid(color));
}

Color PictureCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return Color::Clear();
    const Color& p = At(x, y);
    // Without alpha there is no colour to recover, and the division below would be by zero.
    // Otherwise a stored red of 0.25 at alpha 0.5 comes back as 0.5.
    if (p.a <= 0)
        return Color::Clear();
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

engine::SurfacePtr PictureCanvas::ToSurface() const {
    engine::SurfacePtr surface = engine::MakeSurface(m_Width, m_Height);
    if (!surface)
        throw std::runtime_error(std::string("cannot make a picture surface: ") + SDL_GetError());
    for (int y = 0; y < m_Height; ++y) {
        // Rows are stepped by the pitch in bytes, which can be larger than the width times 4.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < m_Width; ++x) {
            const float dither = DitherOffset(x, y);
            const uint32_t alpha = ToByte(At(x, y).a, dither);
            if (alpha == 0) {
                row[x] = 0;  // fully transparent pixels carry no colour, which keeps the PNG small
                continue;
            }
            const Color c = Pixel(x, y);
            // Colours go out unpremultiplied, as PNG expects, with alpha in the top byte, where
            // EncodePng looks for it. The four channels share one dither offset, so a grey stays
            // grey.
            row[x] = alpha << 24 | ToByte(c.r, dither) << 16 | ToByte(c.g, dither) << 8 | ToByte(c.b, dither);
        }
    }
    return surface;
}

std::vector<uint8_t> PictureCanvas::EncodePng() const {
    engine::SurfacePtr surface = ToSurface();
    // An opaque picture is written without its alpha channel: a quarter less to compress and load.
    bool opaque = true;
    for (int y = 0; y < m_Height && opaque; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            y * surface->pitch);
        opaque = std::all_of(row, row + m_Width, [](uint32_t p) { return p >> 24 == 0xFF; });
    }
    // The conversion reads the old surface before reset releases it. A failed conversion leaves
    // null, caught just below.
    if (opaque)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!surface)
        throw std::runtime_error(std::string("cannot convert a picture surface: ") + SDL_GetError());
    std::vector<uint8_t> bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        throw std::runtime_error(std::string("cannot open a memory stream: ") + SDL_GetError());
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream only points at the vector, so bytes has to stay in place until the save is over.
    stream->hidden.unknown.data1 = &bytes;
    stream->write = ByteSink::Write;
    stream->read = ByteSink::Read;
    stream->seek = ByteSink::Seek;
    stream->size = ByteSink::Size;
    stream->close = ByteSink::Close;
    // The final 1 makes SDL_image close the stream, which frees it through ByteSink::Close, so it
    // must not be used or closed after this call.
    if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0)
        throw std::runtime_error(std::string("cannot encode a PNG: ") + IMG_GetError());
    return bytes;
}

}  // namespace zentrapix
