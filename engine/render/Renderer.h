#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SdlPtr.h"

struct SDL_Window;
struct SDL_Texture;

namespace engine {

class Texture;
class UiSystem;

// A rectangle of a texture mapped onto a rectangle of some local space. `source` is in texels with
// the origin at the texture's top left; `local` has y growing upward like every node's space.
struct TexturedQuad {
    Rect local;
    Rect source;
};

// A vertex of drawn triangles: position in screen units, texel coordinates as in TexturedQuad.
struct ScreenVertex {
    Vec2 position;
    Color color;
    Vec2 texel;
};

// Draws the UI over SDL_Renderer into a fixed-size frame (the 1080 x 1920 layout by default).
// Windowed, the frame is a target texture shown scaled and letterboxed in the window; headless, it is
// a software renderer over a plain surface, with no video system at all. Primitives take screen units:
// layout pixels with the origin at the bottom left and y up.
class Renderer {
  public:
    static constexpr int kLayoutWidth = 1080;
    static constexpr int kLayoutHeight = 1920;

    static std::unique_ptr<Renderer> CreateHeadless(int width = kLayoutWidth, int height = kLayoutHeight);
    // Tries an accelerated renderer, then a software one. Null (logged) if neither works.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, int width = kLayoutWidth,
                                                     int height = kLayoutHeight);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const { return m_Window == nullptr; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }
    // The SDL backend in use ("software", "opengl", ...).
    std::string BackendName() const;

    // Draws one frame of everything the UI system shows and, in a window, presents it.
    void RenderFrame(UiSystem& ui);
    // The frame bracket RenderFrame uses; for drawing by hand (the bench, tools).
    void BeginFrame(std::optional<Color> clear = Color::Black());
    void EndFrame();

    // Windowed: when the window is smaller than the frame, draw the frame at the window's size (a
    // quarter of the pixels at 540 x 960) instead of drawing it whole and scaling it down. Captures
    // then have the drawn size, so runs that write screenshots leave this off.
    void SetDrawAtWindowSize(bool on) { m_DrawAtWindowSize = on; }

    // The last frame drawn, at the size it was drawn.
    PixelBuffer Capture();
    // The last frame as an opaque PNG of the frame's size.
    bool SaveScreenshot(const std::string& path, std::string& error);

    // --- primitives ---------------------------------------------------------------------------
    // Fills the whole frame or a region of it, replacing what was there.
    void Clear(Color color, const std::optional<Rect>& region = std::nullopt);
    // Later drawing stays inside this screen rectangle (none: the whole frame).
    void SetClip(const std::optional<Rect>& clip);
    // How stretched texels may be sampled. Uniform: the picture is flat along each stretch (the edges
    // and middle of a nine-slice), so the software renderer samples it nearest: the same pixels, three
    // times faster than filtering.
    enum class Stretch { Smooth, Uniform };
    // Draws quads of a texture (or solid quads when null) through a local-to-screen transform,
    // tinted by `color`. Axis-aligned transforms take SDL's copy path, others its geometry path.
    void DrawQuads(Texture* texture, std::span<const TexturedQuad> quads, const Affine2D& toScreen,
                   Color color, Stretch stretch = Stretch::Smooth);
    void DrawTriangles(Texture* texture, std::span<const ScreenVertex> vertices,
                       std::span<const int> indices);

    const RenderStats& Stats() const { return m_Stats; }
    void CountTextRender(int glyphRuns) {
        ++m_Stats.textRenders;
        m_Stats.glyphRuns += static_cast<uint64_t>(glyphRuns);
    }

    SDL_Renderer* Sdl() const { return m_Renderer.get(); }
    // Identifies this renderer to textures uploaded to it; expires with it.
    const std::shared_ptr<void>& Token() const { return m_Token; }

  private:
    Renderer() = default;
    void Present();
    // Gives the windowed frame texture the size it is drawn at this frame.
    void FitTargetToWindow();
    // One axis-aligned quad through SDL's copy (or fill, without a texture) path.
    void CopyQuad(SDL_Texture* texture, const TexturedQuad& quad, const Affine2D& toScreen, bool nearest);

    SDL_Window* m_Window = nullptr;
    SurfacePtr m_Surface;  // headless frame
    SdlRendererPtr m_Renderer;
    SDL_Texture* m_Target = nullptr;  // windowed frame; freed with the renderer
    int m_TargetWidth = 0;
    int m_TargetHeight = 0;
    bool m_DrawAtWindowSize = false;
    bool m_Software = false;
    int m_Width = 0;
    int m_Height = 0;
    std::optional<Rect> m_Clip;
    std::shared_ptr<void> m_Token = std::make_shared<int>(0);
    RenderStats m_Stats;
};

}  // namespace engine
