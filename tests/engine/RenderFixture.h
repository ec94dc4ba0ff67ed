#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SdlPtr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A headless engine that draws every frame on the offscreen software renderer, with a scratch
// resource folder for pictures the tests make.
class RenderTest : public EngineTest {
  public:
    RenderTest() {
        renderer = engine::Renderer::CreateHeadless();
        Eng().SetRenderer([this] { renderer->RenderFrame(Eng().Ui()); });
        Eng().GetResources().SetRoot(resources.Str());
    }
    ~RenderTest() override { Eng().SetRenderer(nullptr); }

    // Steps one frame and returns what it drew.
    engine::PixelBuffer Frame() {
        Step();
        return renderer->Capture();
    }

    engine::Node& OverlayCanvas(const std::string& name, int sortingOrder = 0) {
        engine::Node& node = ActiveScene().CreateNode(name);
        node.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
        return node;
    }

    // A solid image centred at `center` (screen units on a 1:1 canvas).
    static engine::Image& Box(engine::Node& parent, const std::string& name, engine::Vec2 center,
                              engine::Vec2 size, engine::Color color) {
        engine::Node& node = parent.AddChild(name);
        node.SetAnchors({0, 0}, {0, 0});
        node.SetSizeDelta(size);
        node.SetAnchoredPosition(center);
        auto& image = node.AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }

    // Writes <resources>/<path>.png with pixels from argb(x, y) (y counted from the top row).
    void WritePng(const std::string& path, int width, int height,
                  const std::function<uint32_t(int, int)>& argb) {
        const std::filesystem::path file = resources.Path() / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        engine::SurfacePtr surface = engine::MakeSurface(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] = argb(x, y);
        ASSERT_EQ(IMG_SavePNG(surface.get(), file.string().c_str()), 0) << IMG_GetError();
    }

    TempDir resources;
    std::unique_ptr<engine::Renderer> renderer;
};

// Pixels of `frame` inside `region` (screen units) that differ from `background`, and their bounds.
struct Ink {
    int count = 0;
    engine::Rect bounds;
};
inline Ink FindInk(const engine::PixelBuffer& frame, engine::Rect region, engine::Rgba background) {
    Ink ink;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    for (int y = static_cast<int>(region.y); y < static_cast<int>(region.y + region.height); ++y)
        for (int x = static_cast<int>(region.x); x < static_cast<int>(region.x + region.width); ++x) {
            const engine::Rgba p = frame.At(x, y);
            if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) <
                24)
                continue;
            ++ink.count;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    if (ink.count)
        ink.bounds = {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    return ink;
}

// Channel-wise closeness, for probes through blending and filtering.
inline bool Near(engine::Rgba a, engine::Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace testing_support
