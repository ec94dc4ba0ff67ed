/*
 * Keeps a picture's pixels in system memory and derives everything else from them: opacity
 * answers, tinted and grey copies, and the renderer's texture. The constructor brings the surface
 * to one 32-bit format and measures its opacity once, so the later pixel loops can read whole ARGB
 * words. Derived results are built on first request and kept without invalidation, which holds
 * only while the pixels stay unchanged after construction. Even the const region queries fill
 * caches and take no lock, so calls on one texture must not overlap between threads.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Texels with full alpha, out of all.
double OpaqueShare(const SDL_Surface& surface) {
    size_t opaque = 0;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are found through the pitch, since a surface may pad them beyond width times four
        // bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                                            y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            opaque += (row[x] >> 24) == 0xFF;
    }
    const size_t all = static_cast<size_t>(surface.w) * surface.h;
    // A surface without pixels yields 0, so it never counts as opaque.
    return all ? static_cast<double>(opaque) / static_cast<double>(all) : 0.0;
}
}  // namespace

Texture::Texture(SurfacePtr surface) {
    if (!surface)
        return;
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        m_Surface = std::move(surface);
    } else {
        m_Surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!m_Surface)
            return;
    }
    const double share = OpaqueShare(*m_Surface);
    // The exact comparison is sound: equal counts divide to exactly 1.0, and a single translucent
    // texel keeps the counts apart.
    m_Opaque = share == 1.0;
    m_MostlyOpaque = share >= 0.5;
}

Texture::~Texture() {
    // An expired token means the renderer is gone and has freed its textures already; destroying
    // this one again would be a double free.
    if (m_Uploaded && !m_UploadedBy.expired())
        SDL_DestroyTexture(m_Uploaded);
}

std::unique_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, on failure too. The stream reads the caller's bytes
    // in place, so they need to last only for this call.
    SurfacePtr surface(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (!surface) {
        error = IMG_GetError();
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(std::move(surface));
    if (texture->Empty()) {
        error = SDL_GetError();
        return nullptr;
    }
    return texture;
}

bool Texture::IsOpaque(const Rect& region) const {
    if (m_Opaque)
        return true;
    if (!m_Surface)
        return false;
    const int w = m_Surface->w, h = m_Surface->h;
    // Rounds outward so that partly touched texels count: x 1.5 with width 2 covers columns 1 to
    // 3. Parts outside the picture are cut off, and a region with nothing left is reported as not
    // opaque.
    const int x0 = std::clamp(static_cast<int>(std::floor(region.x)), 0, w);
    const int y0 = std::clamp(static_cast<int>(std::floor(region.y)), 0, h);
    const int x1 = std::clamp(static_cast<int>(std::ceil(region.x + region.width)), 0, w);
    const int y1 = std::clamp(static_cast<int>(std::ceil(region.y + region.height)), 0, h);
    if (x1 <= x0 || y1 <= y0)
        return false;
    // The extra row and column of zeros let regions at the left or top edge use the same formula
    // as the rest.
    const size_t stride = static_cast<size_t>(w) + 1;
    if (m_TranslucentSums.empty()) {
        m_TranslucentSums.assign(stride * (static_cast<size_t>(h) + 1), 0);
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch);
            uint32_t rowSum = 0;
            for (int x = 0; x < w; ++x) {
                rowSum += (row[x] >> 24) != 0xFF;
                // Entry (x + 1, y + 1) counts the translucent texels above and left of that
                // corner: the total of the rows above plus this row so far.
                m_TranslucentSums[(y + 1) * stride + x + 1] = m_TranslucentSums[y * stride + x + 1] + rowSum;
            }
        }
    }
    const auto at = [&](int x, int y) { return m_TranslucentSums[static_cast<size_t>(y) * stride + x]; };
    // Takes away the strips left of and above the region, then adds back the corner removed twice.
    // Unsigned wrap-around in between cancels out, so zero means exactly that no translucent texel
    // lies inside.
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0;
}

Rect Texture::OpaqueCore(const Rect& region) const {
    if (IsOpaque(region))
        return region;
    if (!m_MostlyOpaque)
        return {};
    // Only an identical rectangle hits the cache; empty cores are stored too, so a fruitless
    // search is not repeated.
    for (const auto& [known, core] : m_Cores)
        if (known == region)
            return core;
    // Whole texels inside the region; a uniform inset first, then each side relaxed on its own.
    const float x0 = std::ceil(region.x), y0 = std::ceil(region.y);
    const float x1 = std::floor(region.x + region.width), y1 = std::floor(region.y + region.height);
    const auto opaque = [&](float l, float t, float r, float b) {
        // The size check comes first because insets that meet or cross leave no rectangle to test.
        return x0 + l < x1 - r && y0 + t < y1 - b &&
               IsOpaque({x0 + l, y0 + t, x1 - r - x0 - l, y1 - b - y0 - t});
    };
    // The smallest inset in [lo, hi] for which test(inset) holds (tests get easier as insets grow).
    const auto smallest = [](int lo, int hi, const auto& test) {
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (test(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    Rect core{};
    const int half = static_cast<int>(std::min(x1 - x0, y1 - y0)) / 2;
    // The search returns its upper bound untested when no inset passes, hence the repeated test
    // below.
    const int d = smallest(0, half, [&](int i) { return opaque(i, i, i, i); });
    if (opaque(d, d, d, d)) {
        float l = d, t = d, r = d, b = d;
        // Each side is relaxed with the others at their current insets, so the order can affect
        // the result. With only the left 3 columns of a 100 x 40 region translucent, d is 3; left
        // stays 3, the others drop to 0, and the core is 97 x 40.
        l = smallest(0, d, [&](int i) { return opaque(i, t, r, b); });
        t = smallest(0, d, [&](int i) { return opaque(l, i, r, b); });
        r = smallest(0, d, [&](int i) { return opaque(l, t, i, b); });
        b = smallest(0, d, [&](int i) { return opaque(l, t, r, i); });
        core = {x0 + l, y0 + t, x1 - r - x0 - l, y1 - b - y0 - t};
        if (core.width * core.height < 0.5f * region.width * region.height)
            core = {};
    }
    if (m_Cores.size() >= 64)
        m_Cores.clear();  // regions that keep changing (a fill running) must not pile up
    m_Cores.emplace_back(region, core);
    return core;
}

Texture* Texture::Tinted(uint8_t r, uint8_t g, uint8_t b) {
    const uint32_t key = (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    for (auto& [tint, texture] : m_Tints)
        if (tint == key)
            return texture.get();
    // Tints already made are still found above once four exist. The caller must handle null, which
    // also covers an empty picture.
    if (m_Tints.size() >= 4 || !m_Surface)
        return nullptr;
    SurfacePtr tinted = MakeSurface(m_Surface->w, m_Surface->h);
    if (!tinted)
        return nullptr;
    for (int y = 0; y < m_Surface->h; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(m_Surface->pixels) +
                                                           y * m_Surface->pitch);
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(tinted->pixels) + y * tinted->pitch);
        for (int x = 0; x < m_Surface->w; ++x) {
            const uint32_t p = in[x];
            // The same arithmetic as SDL's modulation, so the two paths give the same pixels.
            out[x] = (p & 0xFF000000u) | ((((p >> 16) & 0xFF) * r / 255) << 16) |
                     ((((p >> 8) & 0xFF) * g / 255) << 8) | ((p & 0xFF) * b / 255);
        }
    }
    m_Tints.emplace_back(key, std::make_unique<Texture>(std::move(tinted)));
    // The copy stays owned here; growth of the list moves only the owning pointers, so pointers
    // handed out earlier remain valid.
    return m_Tints.back().second.get();
}

SDL_Texture* Texture::Upload(Renderer& renderer) {
    if (!m_Surface)
        return nullptr;
    // Holding the token keeps it from expiring between the checks below.
    const auto owner = m_UploadedBy.lock();
    if (m_Uploaded && owner == renderer.Token())
        return m_Uploaded;
    // The previous renderer still exists, so its copy has to be freed here; had it gone, the copy
    // would have gone with it.
    if (m_Uploaded && owner)
        SDL_DestroyTexture(m_Uploaded);
    m_Uploaded = SDL_CreateTextureFromSurface(renderer.Sdl(), m_Surface.get());
    // Recorded even when creation failed: the null texture makes the next call try again.
    m_UploadedBy = renderer.Token();
    if (!m_Uploaded) {
        Log::Error(std::string("Cannot upload a picture to the renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(m_Uploaded, SDL_ScaleModeLinear);
    return m_Uploaded;
}

Texture& Texture::Grey() {
    if (m_Grey)
        return *m_Grey;
    SurfacePtr grey;
    if (m_Surface) {
        grey = MakeSurface(m_Surface->w, m_Surface->h);
        // The loop also ends at once if the new surface could not be made.
        for (int y = 0; grey && y < m_Surface->h; ++y) {
            const auto* in = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch);
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(grey->pixels) + y * grey->pitch);
            for (int x = 0; x < m_Surface->w; ++x) {
                const uint32_t p = in[x];
                // Rec. 601 luma in fixed point (weights sum to 256).
                const uint32_t luma =
                    (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
                // Alpha is kept and luma fills all three channels: white stays 255, pure red
                // becomes 255 * 77 >> 8 = 76.
                out[x] = (p & 0xFF000000u) | (luma << 16) | (luma << 8) | luma;
            }
        }
    }
    // Without a surface this stores an empty texture, so callers get a valid reference in every
    // case.
    m_Grey = std::make_unique<Texture>(std::move(grey));
    return *m_Grey;
}

}  // namespace engine
