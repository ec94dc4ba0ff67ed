#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/render/SdlPtr.h"

struct SDL_Texture;

namespace engine {

class Renderer;

// A picture kept in memory (ARGB8888, straight alpha) and uploaded to the renderer on first use.
// Keeping the pixels lets it survive a change of renderer and make its desaturated twin.
class Texture {
  public:
    // Converts the surface to the texture format; null surface or conversion failure: an empty texture.
    explicit Texture(SurfacePtr surface);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes a PNG (or any format SDL_image reads). Null with `error` set if it cannot be read.
    static std::unique_ptr<Texture> Decode(std::span<const uint8_t> bytes, std::string& error);

    int Width() const { return m_Surface ? m_Surface->w : 0; }
    int Height() const { return m_Surface ? m_Surface->h : 0; }
    bool Empty() const { return !m_Surface; }
    // Every pixel fully opaque: such pictures are copied without blending.
    bool IsOpaque() const { return m_Opaque; }
    // Every texel that the region (texels, origin top left) touches is fully opaque. Parts of sliced and
    // filled images that are opaque are copied without blending, several times faster in software.
    bool IsOpaque(const Rect& region) const;
    // A large opaque rectangle inside the region (whole texels; empty when there is none covering at
    // least half of it). Software drawing copies that part and blends only the rim around it.
    Rect OpaqueCore(const Rect& region) const;
    // This picture with its colours multiplied by a tint, as SDL's colour modulation would give. The
    // software renderer blends a tinted copy several times faster than it modulates while blending.
    // Up to four tints are kept per picture; null once they are taken.
    Texture* Tinted(uint8_t r, uint8_t g, uint8_t b);
    const SDL_Surface* Surface() const { return m_Surface.get(); }

    // The renderer's copy; made on first use and again after the renderer changed. Null on failure.
    SDL_Texture* Upload(Renderer& renderer);
    // The same picture in grey (its luminance), made on first use.
    Texture& Grey();

  private:
    SurfacePtr m_Surface;
    bool m_Opaque = false;
    SDL_Texture* m_Uploaded = nullptr;  // owned by the renderer that m_UploadedBy names
    std::weak_ptr<void> m_UploadedBy;   // expires with that renderer, which frees its textures itself
    std::unique_ptr<Texture> m_Grey;
    // Summed-area table of translucent texels ((w + 1) x (h + 1)), built on the first region query.
    mutable std::vector<uint32_t> m_TranslucentSums;
    bool m_MostlyOpaque = false;                                         // worth looking for opaque cores
    mutable std::vector<std::pair<Rect, Rect>> m_Cores;                  // region -> core, as asked for
    std::vector<std::pair<uint32_t, std::unique_ptr<Texture>>> m_Tints;  // RGB tint -> tinted copy
};

}  // namespace engine
