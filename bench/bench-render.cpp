// One 1080 x 1920 frame on the software renderer: a full-screen background, 30 bricks at their own
// size, a nine-sliced panel and 8 icons (40 images), 60 text labels that do not change between frames
// and 200 small solid quads standing in for particles, on three overlay canvases. The baseline, measured in
// the same run on the same renderer, copies one full-screen texture: the fill-rate floor. Prints per-frame
// costs, the glyph runs of the timed frames (unchanged texts must render none) and, last, `ratio=<frame /
// baseline>`.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// CPU time of this thread: other work on the machine does not stretch it the way it stretches the
// wall clock.
double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}
constexpr int kFramesPerSample = 30;
constexpr int kSamples = 7;
constexpr int kParticles = 200;

// A picture made in memory: `shade(x, y)` gives ARGB.
template <class Shade>
std::shared_ptr<engine::Sprite> MakeSprite(int w, int h, Shade shade, engine::SpriteBorder border = {}) {
    engine::SurfacePtr surface = engine::MakeSurface(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] = shade(x, y);
    return engine::Sprite::Whole(std::make_shared<engine::Texture>(std::move(surface)), border);
}

uint32_t Disc(int x, int y, int size, uint32_t rgb) {
    const float r = size / 2.f, d = std::hypot(x + 0.5f - r, y + 0.5f - r);
    const float coverage = std::clamp(r - d, 0.f, 1.f);
    return (static_cast<uint32_t>(coverage * 255) << 24) | rgb;
}

engine::Node& Place(engine::Node& parent, engine::Vec2 center, engine::Vec2 size) {
    engine::Node& node = parent.AddChild("n");
    node.SetAnchors({0, 0}, {0, 0});
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(center);
    return node;
}

// Moves the particle quads a little every frame, as a burst would.
class Drift : public engine::Component {
  public:
    std::vector<engine::Node*> particles;

  protected:
    void Update() override {
        const float t = static_cast<float>(engine::Engine::Instance().GetTime().time());
        for (size_t i = 0; i < particles.size(); ++i) {
            const float a = t * 2 + static_cast<float>(i);
            particles[i]->SetAnchoredPosition(
                {540 + std::cos(a) * (100 + i * 2.f), 960 + std::sin(a) * (100 + i * 3.f)});
        }
    }
};

void BuildScene(engine::Engine& engine) {
    engine::Scene& scene = engine.Scenes().ActiveScene();
    auto background = MakeSprite(1080, 1920, [](int x, int y) {
        return 0xFF000000u | (static_cast<uint32_t>(20 + y / 16) << 16) |
               (static_cast<uint32_t>(30 + x / 12) << 8) | 90u;
    });
    // A brick as the asset baker draws it: a rounded plate at cell size, shown at its own size.
    auto brick = MakeSprite(190, 190, [](int x, int y) {
        const float dx = std::max({20.f - x, x - 169.f, 0.f}), dy = std::max({20.f - y, y - 169.f, 0.f});
        const float coverage = std::clamp(20.5f - std::hypot(dx, dy), 0.f, 1.f);
        const uint32_t shade = y < 160 ? 0x4080F0u : 0x2050B0u;  // the plate's lip
        return (static_cast<uint32_t>(coverage * 255) << 24) | shade;
    });
    // A panel frame, stretched by nine-slicing.
    auto frame = MakeSprite(
        64, 64,
        [](int x, int y) {
            const float dx = std::max({12.f - x, x - 51.f, 0.f}), dy = std::max({12.f - y, y - 51.f, 0.f});
            const float coverage = std::clamp(12.5f - std::hypot(dx, dy), 0.f, 1.f);
            return (static_cast<uint32_t>(coverage * 255) << 24) | 0x302848u;
        },
        {16, 16, 16, 16});
    auto icon = MakeSprite(96, 96, [](int x, int y) { return Disc(x, y, 96, 0xFFC030u); });

    // Board: the background, 30 bricks in five columns, each with its number, and the bottom panel.
    engine::Node& board = scene.CreateNode("Board");
    board.AddComponent<engine::Canvas>().SetSortingOrder(0);
    Place(board, {540, 960}, {1080, 1920}).AddComponent<engine::Image>().SetSprite(background);
    for (int i = 0; i < 30; ++i) {
        engine::Node& node = Place(board, {120.f + (i % 5) * 210, 265.f + (i / 5) * 210}, {190, 190});
        auto& image = node.AddComponent<engine::Image>();
        image.SetSprite(brick);
        engine::Node& label = node.AddChild("Label");
        label.SetAnchors({0, 0}, {1, 1});
        label.SetSizeDelta({0, 0});
        auto& text = label.AddComponent<engine::Text>();
        text.SetText(std::to_string(2 << (i % 12)));
        text.SetFontSize(64);
        text.SetFontStyle(engine::FontStyle::Bold);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
    }
    auto& panel = Place(board, {540, 80}, {1040, 140}).AddComponent<engine::Image>();
    panel.SetSprite(frame);
    panel.SetType(engine::Image::Type::Sliced);

    // HUD: 8 icons and 30 labels.
    engine::Node& hud = scene.CreateNode("Hud");
    hud.AddComponent<engine::Canvas>().SetSortingOrder(1);
    for (int i = 0; i < 8; ++i)
        Place(hud, {80.f + i * 130, 1820}, {96, 96}).AddComponent<engine::Image>().SetSprite(icon);
    for (int i = 0; i < 30; ++i) {
        auto& text = Place(hud, {112.f + (i % 5) * 214, 1720.f - (i / 5) * 34}, {210, 34})
                         .AddComponent<engine::Text>();
        text.SetText(i % 2 ? "今日提现 ¥" + std::to_string(i * 3) + ".50" : "Combo x" + std::to_string(i));
        text.SetFontSize(26);
        text.SetColor(engine::Color::FromBytes(255, 240, 200));
    }

    // Particles.
    engine::Node& effects = scene.CreateNode("Effects");
    effects.AddComponent<engine::Canvas>().SetSortingOrder(2);
    auto& drift = effects.AddComponent<Drift>();
    for (int i = 0; i < kParticles; ++i) {
        engine::Node& node = Place(effects, {540, 960}, {24, 24});
        node.AddComponent<engine::Image>().SetColor(engine::Color{1, 0.8f, 0.3f, 0.9f});
        drift.particles.push_back(&node);
    }
}

double FrameCost(engine::Engine& engine) {
    const double start = ThreadMicros();
    for (int i = 0; i < kFramesPerSample; ++i)
        engine.Step();
    return (ThreadMicros() - start) / kFramesPerSample;
}

double BaselineCost(engine::Renderer& renderer, engine::Texture& fullScreen) {
    SDL_Renderer* sdl = renderer.Sdl();
    SDL_Texture* texture = fullScreen.Upload(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const double start = ThreadMicros();
    for (int i = 0; i < kFramesPerSample; ++i) {
        SDL_RenderCopy(sdl, texture, nullptr, nullptr);
        SDL_RenderFlush(sdl);
    }
    return (ThreadMicros() - start) / kFramesPerSample;
}

double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

}  // namespace

// bench-render [--screenshot FILE]: the screenshot shows the measured frame.
int main(int argc, char** argv) {
    const std::string screenshot = argc > 2 && std::string(argv[1]) == "--screenshot" ? argv[2] : "";
    const auto dataDir = std::filesystem::temp_directory_path() / "zentrapix-bench-render";
    engine::EngineConfig config;
    config.dataDir = dataDir.string();
    config.fixedStep = true;
    config.writeLogFile = false;
    int status = 0;
    {
        engine::Engine engine(config);
        auto renderer = engine::Renderer::CreateHeadless();
        if (!renderer)
            return 1;
        engine.SetRenderer([&] { renderer->RenderFrame(engine.Ui()); });
        BuildScene(engine);
        auto fullScreen =
            MakeSprite(1080, 1920, [](int x, int y) { return 0xFF000000u | static_cast<uint32_t>(x ^ y); });

        engine.StepFrames(5);  // warm up: text pictures, uploads, caches
        BaselineCost(*renderer, *fullScreen->GetTexture());
        const engine::RenderStats before = renderer->Stats();
        std::vector<double> frames, baselines;
        for (int s = 0; s < kSamples; ++s) {
            frames.push_back(FrameCost(engine));
            baselines.push_back(BaselineCost(*renderer, *fullScreen->GetTexture()));
        }
        const engine::RenderStats timed = renderer->Stats() - before;
        const double frame = Fastest(frames), baseline = Fastest(baselines);
        const engine::DrawList list = engine.Ui().BuildDrawList();
        std::printf("renderer=%s graphics=%zu canvases=%zu\n", renderer->BackendName().c_str(),
                    list.items.size(), engine.Ui().RootCanvases().size());
        std::printf("frame_us=%.1f baseline_us=%.1f draw_calls_per_frame=%.0f\n", frame, baseline,
                    static_cast<double>(timed.drawCalls) / static_cast<double>(timed.frames));
        std::printf("unchanged texts over %llu frames: %llu glyph runs, %llu text renders\n",
                    static_cast<unsigned long long>(timed.frames),
                    static_cast<unsigned long long>(timed.glyphRuns),
                    static_cast<unsigned long long>(timed.textRenders));
        if (timed.glyphRuns != 0)
            status = 1;
        std::string error;
        if (!screenshot.empty())
            engine.Step();  // the baseline drew last
        if (!screenshot.empty() && !renderer->SaveScreenshot(screenshot, error)) {
            std::fprintf(stderr, "bench-render: cannot write %s: %s\n", screenshot.c_str(), error.c_str());
            status = 1;
        }
        std::printf("ratio=%.2f\n", frame / baseline);
        engine.SetRenderer(nullptr);
    }
    std::filesystem::remove_all(dataDir);
    return status;
}
