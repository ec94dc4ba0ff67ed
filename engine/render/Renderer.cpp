/*
 * Draws frames of UI through SDL, either into a memory surface or into a frame texture that is
 * then scaled onto a window. RenderFrame walks the draw list between BeginFrame and EndFrame, and
 * the graphics draw themselves with the context it gives them. Callers use an origin at the bottom
 * left with y up; the flip to SDL's top-left origin happens where coordinates are passed to SDL.
 * The clip in force is remembered in m_Clip and work is counted in m_Stats. Several branches exist
 * to spare the software renderer costly blending and filling.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Clamping comes first, as a value outside 0..1 would wrap in the byte. Halves round up: 0.5 gives
// 127.5 and so 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Touching edges count as inside, so a rectangle contains an equal one; a full-screen picture
// depends on this to replace a clear.
bool Contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

// Null means no limit, so the other rectangle wins. Rectangles that do not meet get size 0 instead
// of a negative one: 0..10 and 20..30 give x0 = 20, x1 = 10 and width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a)
        return b;
    if (!b)
        return a;
    const float x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
    const float x1 = std::min(a->x + a->width, b->x + b->width),
                y1 = std::min(a->y + a->height, b->y + b->height);
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->m_Width = width;
    r->m_Height = height;
    // The software renderer draws straight into this surface's memory, so the surface must outlive
    // it; Capture reads the same memory.
    r->m_Surface = MakeSurface(width, height);
    if (r->m_Surface)
        r->m_Renderer.reset(SDL_CreateSoftwareRenderer(r->m_Surface.get()));
    if (!r->m_Renderer) {
        Log::Error(std::string("Cannot create the offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    r->m_Software = true;
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, int width, int height) {
    if (!window)
        return nullptr;
    std::unique_ptr<Renderer> r(new Renderer());
    r->m_Window = window;
    r->m_Width = width;
    r->m_Height = height;
    // SDL may have no accelerated driver, so a software renderer is tried second. Both need render
    // targets, because the frame is drawn into a texture before it reaches the window.
    r->m_Renderer.reset(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!r->m_Renderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        r->m_Renderer.reset(
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!r->m_Renderer) {
        Log::Error(std::string("Cannot create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    r->FitTargetToWindow();
    if (!r->m_Target)
        return nullptr;
    SDL_RendererInfo info{};
    // SDL is asked which kind it really made, since this flag selects the cheaper paths in
    // DrawQuads.
    r->m_Software =
        SDL_GetRendererInfo(r->m_Renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    Log::Info("Renderer: " + r->BackendName());
    return r;
}

Renderer::~Renderer() = default;

std::string Renderer::BackendName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_Renderer.get(), &info) != 0 || !info.name)
        return "unknown";
    return info.name;
}

// Sizes the frame texture to what the window can show, never larger than the frame itself. A frame
// of 1080 x 1920 in a window of 540 x 1200 gives ratios 0.5 and 0.625, so the smaller one makes
// the texture 540 x 960. Without m_DrawAtWindowSize, or when the output size is unknown, the
// texture has the full frame size.
void Renderer::FitTargetToWindow() {
    SDL_Renderer* sdl = m_Renderer.get();
    int width = m_Width, height = m_Height;
    int outW = 0, outH = 0;
    if (m_DrawAtWindowSize && SDL_GetRendererOutputSize(sdl, &outW, &outH) == 0 && outW > 0 && outH > 0) {
        const float scale =
            std::min(1.0f, std::min(static_cast<float>(outW) / m_Width, static_cast<float>(outH) / m_Height));
        width = std::max(1, static_cast<int>(std::lround(m_Width * scale)));
        height = std::max(1, static_cast<int>(std::lround(m_Height * scale)));
    }
    if (m_Target && width == m_TargetWidth && height == m_TargetHeight)
        return;
    // The new texture is created before the old one is destroyed, so a failure leaves the old one
    // in use.
    SDL_Texture* target =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        Log::Error(std::string("Cannot create the frame texture: ") + SDL_GetError());
        return;
    }
    if (m_Target)
        SDL_DestroyTexture(m_Target);
    m_Target = target;
    m_TargetWidth = width;
    m_TargetHeight = height;
    // A whole frame is shown smaller than it is drawn; filter it rather than drop pixels.
    SDL_SetTextureScaleMode(m_Target, SDL_ScaleModeLinear);
}

void Renderer::BeginFrame(std::optional<Color> clear) {
    if (m_Target) {
        FitTargetToWindow();
        SDL_SetRenderTarget(m_Renderer.get(), m_Target);
        // Everything is placed in frame pixels; SDL maps them onto the texture's own size.
        SDL_RenderSetScale(m_Renderer.get(), static_cast<float>(m_TargetWidth) / m_Width,
                           static_cast<float>(m_TargetHeight) / m_Height);
    }
    // The clip is reset at SDL directly: SetClip would skip the call if m_Clip were already empty.
    m_Clip.reset();
    SDL_RenderSetClipRect(m_Renderer.get(), nullptr);
    if (clear)
        Clear(*clear);
    ++m_Stats.frames;
}

void Renderer::EndFrame() {
    SetClip(std::nullopt);
    if (IsHeadless()) {
        // SDL queues its drawing; the flush makes the pixels arrive in the surface, which needs no
        // presenting.
        SDL_RenderFlush(m_Renderer.get());
        return;
    }
    Present();
}

void Renderer::Present() {
    SDL_Renderer* sdl = m_Renderer.get();
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetScale(sdl, 1, 1);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl, &outW, &outH);
    // The smaller ratio keeps the whole frame visible, and the black clear above forms the bars. A
    // 1080 x 1920 frame in a 1920 x 1080 window gets scale 0.5625, so it is 608 x 1080 and starts
    // at x = 656.
    const float scale = std::min(static_cast<float>(outW) / m_Width, static_cast<float>(outH) / m_Height);
    // A window without area gives scale 0, and the frame copy is left out.
    if (scale > 0) {
        const int w = static_cast<int>(std::lround(m_Width * scale)),
                  h = static_cast<int>(std::lround(m_Height * scale));
        const SDL_Rect dst{(outW - w) / 2, (outH - h) / 2, w, h};
        SDL_RenderCopy(sdl, m_Target, nullptr, &dst);
    }
    SDL_RenderPresent(sdl);
}

void Renderer::RenderFrame(UiSystem& ui) {
    ui.SetScreenSize(Size());
    const DrawList list = ui.BuildDrawList();
    const Rect frame{0, 0, Size().x, Size().y};
    // A clear waits until something draws: when that is an opaque picture over the whole cleared
    // region (a full-screen background), the clear is skipped; filling the frame costs as much as
    // copying a picture over it on the software renderer.
    std::optional<std::pair<Color, Rect>> pendingClear{{Color::Black(), frame}};
    // The clip is dropped first, because the waiting region may be larger than the last item's
    // clip. Calling this with nothing waiting does nothing.
    const auto flushClear = [&] {
        if (!pendingClear)
            return;
        SetClip(std::nullopt);
        Clear(pendingClear->first, pendingClear->second);
        pendingClear.reset();
    };
    BeginFrame(std::nullopt);
    for (const DrawPass& pass : list.passes) {
        std::optional<Rect> passClip;
        if (pass.camera) {
            const Rect viewport = pass.camera->PixelRect();
            if (pass.camera->ClearFlags() == CameraClearFlags::SolidColor) {
                // A camera's clear may replace the waiting one only if its viewport covers that
                // region. Otherwise the older clear is drawn first: with a camera on the left
                // half, black fills the whole frame and then the background colour waits for the
                // left half alone.
                if (!pendingClear || !Contains(viewport, pendingClear->second))
                    flushClear();
                pendingClear = {pass.camera->BackgroundColor(), viewport};
            }
            passClip = viewport;
        }
        for (size_t i = pass.begin; i < pass.end; ++i) {
            const DrawItem& item = list.items[i];
            if (!item.visible)
                continue;
            const std::optional<Rect> clip = Intersect(passClip, item.clip);
            // Empty clips must stop here, since SetClip widens them to one pixel. Skipped items
            // also leave a waiting clear untouched.
            if (clip && (clip->width <= 0 || clip->height <= 0))
                continue;
            DrawContext context{*this, item.worldToScreen * item.graphic->GetNode().LocalToWorld(),
                                item.alpha, item.pixelsPerUnit};
            if (pendingClear) {
                // The clip must contain the region too: where it cuts the picture off, the
                // previous frame's pixels would remain.
                const bool covers = (!clip || Contains(*clip, pendingClear->second)) &&
                                    item.graphic->CoversOpaquely(context, pendingClear->second);
                if (covers)
                    pendingClear.reset();
                else
                    flushClear();
            }
            SetClip(clip);
            item.graphic->Draw(context);
        }
    }
    // When no item settled the last clear, as in a frame with nothing visible, it is drawn now so
    // that old pixels do not stay.
    flushClear();
    EndFrame();
}

void Renderer::Clear(Color color, const std::optional<Rect>& region) {
    SDL_Renderer* sdl = m_Renderer.get();
    const SDL_Color c = ToSdl(color);
    // Without blending the colour replaces what is there. Fills obey SDL's clip, unlike
    // SDL_RenderClear, so the clip must be dropped before calling this.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);  // the frame itself is always opaque
    if (!region) {
        SDL_RenderFillRect(sdl, nullptr);
    } else {
        // The top edge in SDL's coordinates is the region's upper edge measured from above: in a
        // height of 1920, y = 100 and height 200 give 1920 - 100 - 200 = 1620.
        const SDL_FRect r{region->x, m_Height - region->y - region->height, region->width, region->height};
        SDL_RenderFillRectF(sdl, &r);
    }
    ++m_Stats.clears;
    ++m_Stats.drawCalls;
}

// Repeated requests for the same clip cost no SDL call. This holds only while m_Clip matches SDL's
// state, so code that changes the clip directly must update m_Clip as well.
void Renderer::SetClip(const std::optional<Rect>& clip) {
    if (clip == m_Clip)
        return;
    m_Clip = clip;
    if (!clip) {
        SDL_RenderSetClipRect(m_Renderer.get(), nullptr);
        return;
    }
    // Whole pixels that the rectangle covers at least half of, as the rasteriser decides coverage.
    const int x0 = static_cast<int>(std::lround(clip->x)),
              x1 = static_cast<int>(std::lround(clip->x + clip->width));
    // Edges are rounded rather than sizes, so clips that share an edge still meet. From x = 10.4
    // with width 5.2, the edges 10.4 and 15.6 become 10 and 16, a width of 6.
    const int top = static_cast<int>(std::lround(m_Height - clip->y - clip->height));
    const int bottom = static_cast<int>(std::lround(m_Height - clip->y));
    const SDL_Rect r{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
    SDL_RenderSetClipRect(m_Renderer.get(), &r);
}

// Picks one of three ways to draw the quads: triangles for a rotated or skewed matrix, plain fills
// without a texture, and texture copies for the rest. A texture that cannot be uploaded draws
// nothing, rather than turning into a solid rectangle.
void Renderer::DrawQuads(Texture* texture, std::span<const TexturedQuad> quads, const Affine2D& toScreen,
                         Color color, Stretch stretch) {
    if (quads.empty() || color.a <= 0)
        return;
    SDL_Texture* sdlTexture = texture ? texture->Upload(*this) : nullptr;
    if (texture && !sdlTexture)
        return;
    const SDL_Color c = ToSdl(color);
    // An alpha such as 0.001 passes the first test but rounds to byte 0, which would be invisible.
    if (c.a == 0)
        return;

    const bool axisAligned = toScreen.b == 0 && toScreen.c == 0;
    if (!axisAligned) {
        // Rotated or skewed: two triangles per quad through the geometry path.
        std::vector<ScreenVertex> vertices;
        std::vector<int> indices;
        vertices.reserve(quads.size() * 4);
        indices.reserve(quads.size() * 6);
        for (const TexturedQuad& q : quads) {
            const int base = static_cast<int>(vertices.size());
            const Vec2 lo = q.local.Min(), hi = q.local.Max();
            const float s0 = q.source.x, s1 = q.source.x + q.source.width;
            const float t0 = q.source.y + q.source.height, t1 = q.source.y;  // texel rows run downward
            vertices.push_back({toScreen.Apply({lo.x, lo.y}), color, {s0, t0}});
            vertices.push_back({toScreen.Apply({hi.x, lo.y}), color, {s1, t0}});
            vertices.push_back({toScreen.Apply({hi.x, hi.y}), color, {s1, t1}});
            vertices.push_back({toScreen.Apply({lo.x, hi.y}), color, {s0, t1}});
            // Both triangles share the diagonal from corner 0 (lo) to corner 2 (hi); base moves
            // the indices to this quad's own four vertices.
            for (int i : {0, 1, 2, 0, 2, 3})
                indices.push_back(base + i);
        }
        DrawTriangles(texture, vertices, indices);
        return;
    }

    SDL_Renderer* sdl = m_Renderer.get();
    if (!sdlTexture) {
        SDL_SetRenderDrawBlendMode(sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        for (const TexturedQuad& q : quads)
            CopyQuad(nullptr, q, toScreen, false);
        return;
    }
    // The software renderer modulates while blending several times slower than it blends: it draws
    // a copy of the picture tinted once instead (the same pixels).
    Uint8 modR = c.r, modG = c.g, modB = c.b;
    if (m_Software && (c.r != 255 || c.g != 255 || c.b != 255)) {
        if (Texture* copy = texture->Tinted(c.r, c.g, c.b)) {
            if (SDL_Texture* uploaded = copy->Upload(*this)) {
                texture = copy;
                sdlTexture = uploaded;
                // The copy already carries the tint, so modulating again would darken it. If the
                // copy or its upload fails, the original texture and the colour modulation stay in
                // use.
                modR = modG = modB = 255;
            }
        }
    }
    SDL_SetTextureColorMod(sdlTexture, modR, modG, modB);
    SDL_SetTextureAlphaMod(sdlTexture, c.a);

    const bool nearestForUniform = stretch == Stretch::Uniform && m_Software;
    // Starting from an invalid mode forces the first copy to set the blend mode; later copies set
    // it only when it changes.
    SDL_BlendMode textureBlend = SDL_BLENDMODE_INVALID;
    const auto copy = [&](const TexturedQuad& q, SDL_BlendMode mode) {
        if (mode != textureBlend) {
            SDL_SetTextureBlendMode(sdlTexture, mode);
            textureBlend = mode;
        }
        // Blended stretches stay filtered: SDL's nearest path blends them slower.
        CopyQuad(sdlTexture, q, toScreen, nearestForUniform && mode == SDL_BLENDMODE_NONE);
    };
    // A plain copy where the pixels are opaque, a blend elsewhere.
    const auto drawPart = [&](const TexturedQuad& q) {
        // Both conditions are needed: a faded colour makes even an opaque picture see-through.
        copy(q, c.a == 255 && texture->IsOpaque(q.source) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    };

    for (const TexturedQuad& q : quads) {
        // In software, the opaque middle of a part (of a frame, a brick) is copied and only the rim
        // around it blended.
        const Rect core = m_Software && c.a == 255 ? texture->OpaqueCore(q.source) : Rect{};
        const Rect& s = q.source;
        // Each extra part costs a call; below a thousand pixels or so the blend is cheaper.
        const float coreOnScreen = core.width / s.width * q.local.width * std::abs(toScreen.a) * core.height /
                                   s.height * q.local.height * std::abs(toScreen.d);
        // With a core of 80 x 80 texels in a source of 100 x 100, a quad of 50 x 50 pixels has a
        // core of 40 x 40 = 1600 and is split; at 30 x 30 it is 24 x 24 = 576 and drawn whole. A
        // core equal to the source needs no split, as drawPart then copies it plainly.
        if (core.width <= 0 || core.height <= 0 || core == q.source || coreOnScreen < 1024) {
            drawPart(q);
            continue;
        }
        // Texel rectangle -> local rectangle, along the quad's own linear mapping (texel rows run down).
        const auto part = [&](float tx0, float ty0, float tx1, float ty1) {
            // The local y comes from v1, the lower texel edge. For the top 10 of 100 rows in a
            // quad 50 high, v0 = 0 and v1 = 0.1, so the strip starts at 45 and is 5 high.
            const float u0 = (tx0 - s.x) / s.width, u1 = (tx1 - s.x) / s.width;
            const float v0 = (ty0 - s.y) / s.height, v1 = (ty1 - s.y) / s.height;
            const Rect local{q.local.x + u0 * q.local.width, q.local.y + (1 - v1) * q.local.height,
                             (u1 - u0) * q.local.width, (v1 - v0) * q.local.height};
            return TexturedQuad{local, {tx0, ty0, tx1 - tx0, ty1 - ty0}};
        };
        const float sx1 = s.x + s.width, sy1 = s.y + s.height, cx1 = core.x + core.width,
                    cy1 = core.y + core.height;
        // The core is followed by full-width strips over and under it, then side strips only as
        // high as the core. The parts must not overlap, because a blended pixel drawn twice would
        // come out too dense. Strips without thickness are skipped.
        drawPart(part(core.x, core.y, cx1, cy1));
        if (core.y > s.y)
            drawPart(part(s.x, s.y, sx1, core.y));
        if (sy1 > cy1)
            drawPart(part(s.x, cy1, sx1, sy1));
        if (core.x > s.x)
            drawPart(part(s.x, core.y, core.x, cy1));
        if (sx1 > cx1)
            drawPart(part(cx1, core.y, sx1, cy1));
    }
}

// Uses only the scale and offset of the matrix, so it is right only for the unrotated, unskewed
// matrices that DrawQuads sends here. A negative scale swaps the edges, which the min and max
// below put back in order.
void Renderer::CopyQuad(SDL_Texture* texture, const TexturedQuad& q, const Affine2D& toScreen, bool nearest) {
    const float x0 = toScreen.a * q.local.x + toScreen.tx;
    const float x1 = toScreen.a * (q.local.x + q.local.width) + toScreen.tx;
    const float y0 = toScreen.d * q.local.y + toScreen.ty;
    const float y1 = toScreen.d * (q.local.y + q.local.height) + toScreen.ty;
    // Edges snap to whole pixels so that neighbouring quads (nine-slice parts) meet without seams;
    // a picture drawn at its own size keeps it exactly, so texts and icons stay crisp.
    const int left = static_cast<int>(std::lround(std::min(x0, x1)));
    int right = static_cast<int>(std::lround(std::max(x0, x1)));
    const int top = static_cast<int>(std::lround(m_Height - std::max(y0, y1)));
    int bottom = static_cast<int>(std::lround(m_Height - std::min(y0, y1)));
    // An edge pair from 10.4 to 110.6 rounds to 10 and 111, which would stretch a 100 texel
    // picture to 101 pixels. As 100.2 is within half a pixel of 100, right becomes 110 instead.
    if (texture && std::abs(std::abs(x1 - x0) - q.source.width) < 0.5f)
        right = left + static_cast<int>(std::lround(q.source.width));
    if (texture && std::abs(std::abs(y1 - y0) - q.source.height) < 0.5f)
        bottom = top + static_cast<int>(std::lround(q.source.height));
    // Quads that round to no pixels are left out and not counted as draw calls.
    if (right <= left || bottom <= top)
        return;
    const SDL_Rect dst{left, top, right - left, bottom - top};
    ++m_Stats.drawCalls;
    SDL_Renderer* sdl = m_Renderer.get();
    if (!texture) {
        SDL_RenderFillRect(sdl, &dst);
        return;
    }
    const SDL_Rect src{static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
                       std::max(1, static_cast<int>(std::lround(q.source.width))),
                       std::max(1, static_cast<int>(std::lround(q.source.height)))};
    const SDL_ScaleMode wanted = nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    // Filtering matters only when the size changes, so copies at the picture's own size leave the
    // mode alone and avoid the flush.
    if ((src.w != dst.w || src.h != dst.h) && SDL_GetTextureScaleMode(texture, &current) == 0 &&
        current != wanted) {
        // The mode is read when queued copies run, not when they are queued: run those first.
        SDL_RenderFlush(sdl);
        SDL_SetTextureScaleMode(texture, wanted);
    }
    // Swapped edges mean a mirrored matrix, and the picture must be mirrored with it. An upright
    // quad needs no vertical flip, since texel rows and SDL's pixel rows both run downward.
    const int flip = (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (y1 < y0 ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0)
        SDL_RenderCopy(sdl, texture, &src, &dst);
    else
        SDL_RenderCopyEx(sdl, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Draws a batch of triangles, three indices each, with positions in screen units and texture
// positions in texels. SDL wants the latter as fractions, so texel 50 of a 200 wide picture
// becomes 0.25.
void Renderer::DrawTriangles(Texture* texture, std::span<const ScreenVertex> vertices,
                             std::span<const int> indices) {
    if (vertices.empty() || indices.empty())
        return;
    SDL_Texture* sdlTexture = texture ? texture->Upload(*this) : nullptr;
    if (texture && !sdlTexture)
        return;
    // Without a texture, or with one of zero width, the factor is 0, which avoids a division by
    // zero and puts the fractions at 0.
    const float invW = texture && texture->Width() ? 1.f / texture->Width() : 0.f;
    const float invH = texture && texture->Height() ? 1.f / texture->Height() : 0.f;
    std::vector<SDL_Vertex> sdlVertices;
    sdlVertices.reserve(vertices.size());
    for (const ScreenVertex& v : vertices)
        // SDL refuses the whole batch if a coordinate strays outside 0..1, even by a rounding error.
        sdlVertices.push_back(
            {{v.position.x, m_Height - v.position.y},
             ToSdl(v.color),
             {std::clamp(v.texel.x * invW, 0.f, 1.f), std::clamp(v.texel.y * invH, 0.f, 1.f)}});
    if (sdlTexture) {
        // The vertex colours carry the tint here.
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        // DrawQuads leaves its own tint and alpha on a texture, and SDL would multiply them into
        // the vertex colours if they were not reset.
        SDL_SetTextureAlphaMod(sdlTexture, 255);
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(m_Renderer.get(), SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(m_Renderer.get(), sdlTexture, sdlVertices.data(), static_cast<int>(sdlVertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    ++m_Stats.drawCalls;
}

// Copies the current frame out of the surface or the frame texture. For a window the result has
// the texture's size, which is smaller than the frame when FitTargetToWindow has scaled it down.
PixelBuffer Renderer::Capture() {
    const int width = IsHeadless() ? m_Width : m_TargetWidth;
    const int height = IsHeadless() ? m_Height : m_TargetHeight;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    SDL_Renderer* sdl = m_Renderer.get();
    // Drawing still in SDL's queue has to run first, or it would be missing from the copy.
    SDL_RenderFlush(sdl);
    if (IsHeadless()) {
        // Rows are copied one at a time because the surface's pitch, in bytes, may exceed the
        // width times 4.
        for (int y = 0; y < m_Height; ++y)
            std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(m_Surface->pixels) +
                                                          y * m_Surface->pitch),
                        m_Width, pixels.begin() + static_cast<ptrdiff_t>(y) * m_Width);
    } else {
        // The target in use is put back afterwards, so later drawing goes where it went before.
        SDL_Texture* previous = SDL_GetRenderTarget(sdl);
        SDL_SetRenderTarget(sdl, m_Target);
        // If reading fails, the error is logged and the caller still gets a buffer of the right
        // size.
        if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
            Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        SDL_SetRenderTarget(sdl, previous);
    }
    return PixelBuffer(width, height, std::move(pixels));
}

bool Renderer::SaveScreenshot(const std::string& path, std::string& error) {
    PixelBuffer frame = Capture();
    std::vector<uint32_t> pixels = frame.Argb();
    // Alpha is forced to 255 so that the picture is saved opaque, whatever alpha the drawing left
    // in the frame.
    for (uint32_t& p : pixels)
        p |= 0xFF000000u;
    // The surface borrows the memory of pixels instead of copying it, so the vector must stay
    // alive and unresized until the picture is saved.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), frame.Width(), frame.Height(), 32,
                                                          frame.Width() * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
