#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/app/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
bool AllOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                                            y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] >> 24) != 0xFF)
                return false;
    }
    return true;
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
    m_Opaque = AllOpaque(*m_Surface);
}

Texture::~Texture() {
    if (m_Uploaded && !m_UploadedBy.expired())
        SDL_DestroyTexture(m_Uploaded);
}

std::unique_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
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

SDL_Texture* Texture::Upload(Renderer& renderer) {
    if (!m_Surface)
        return nullptr;
    const auto owner = m_UploadedBy.lock();
    if (m_Uploaded && owner == renderer.Token())
        return m_Uploaded;
    if (m_Uploaded && owner)
        SDL_DestroyTexture(m_Uploaded);
    m_Uploaded = SDL_CreateTextureFromSurface(renderer.Sdl(), m_Surface.get());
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
        for (int y = 0; grey && y < m_Surface->h; ++y) {
            const auto* in = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch);
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(grey->pixels) + y * grey->pitch);
            for (int x = 0; x < m_Surface->w; ++x) {
                const uint32_t p = in[x];
                // Rec. 601 luma in fixed point (weights sum to 256).
                const uint32_t luma =
                    (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
                out[x] = (p & 0xFF000000u) | (luma << 16) | (luma << 8) | luma;
            }
        }
    }
    m_Grey = std::make_unique<Texture>(std::move(grey));
    return *m_Grey;
}

}  // namespace engine
