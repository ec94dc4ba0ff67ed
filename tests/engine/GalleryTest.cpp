// The widget gallery scene: it loads cleanly from the baked resources, holds every widget type, and
// draws what the golden picture shows. Set ZENTRAPIX_UPDATE_GOLDEN=1 to rewrite the golden after an
// intended change of the scene or the renderer (and look at it before committing).

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimTemplateReaders.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleTemplateReaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPtr.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/templates/TemplateSceneSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTemplateReaders.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kGoldenWidth = 270;
constexpr int kGoldenHeight = 480;
// 0.75 s in: the burst is spread out but alive and the pulse is past its peak; with the fixed step
// and the particles' fixed seed every run reaches exactly the same picture.
constexpr int kFramesBeforeCapture = 45;
// A pixel counts as off when a channel differs by more than this (of 255).
constexpr int kChannelThreshold = 24;

const fs::path kGoldenFile = fs::path(ZENTRAPIX_SOURCE_DIR) / "tests/fixtures/gallery/gallery-270x480.png";
// Where a failed comparison or an update leaves what it saw, next to the build's other outputs.
const fs::path kActualFile = fs::path(ZENTRAPIX_BINARY_DIR) / "gallery-actual-270x480.png";
const fs::path kFullFrameFile = fs::path(ZENTRAPIX_BINARY_DIR) / "gallery-actual-1080x1920.png";

// A picture as top-first rows of ARGB8888 pixels, like PixelBuffer::Argb().
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
};

int Channel(uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

// Box filter: each output pixel is the mean of the block of the frame it covers.
Picture Downsample(const PixelBuffer& frame, int width, int height) {
    const int bw = frame.Width() / width;
    const int bh = frame.Height() / height;
    Picture out{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < bh; ++dy)
                for (int dx = 0; dx < bw; ++dx) {
                    const uint32_t p =
                        frame.Argb()[static_cast<size_t>(y * bh + dy) * frame.Width() + x * bw + dx];
                    sum[0] += Channel(p, 16);
                    sum[1] += Channel(p, 8);
                    sum[2] += Channel(p, 0);
                }
            const int n = bw * bh;
            const auto mean = [n](int s) { return static_cast<uint32_t>((s + n / 2) / n); };
            out.argb[static_cast<size_t>(y) * width + x] =
                0xFF000000u | mean(sum[0]) << 16 | mean(sum[1]) << 8 | mean(sum[2]);
        }
    return out;
}

bool SavePng(const Picture& picture, const fs::path& file, std::string& error) {
    SurfacePtr surface = MakeSurface(picture.width, picture.height);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.argb.begin() + static_cast<ptrdiff_t>(y) * picture.width, picture.width,
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch));
    fs::create_directories(file.parent_path());
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

std::optional<Picture> LoadPng(const fs::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded)
        return std::nullopt;
    SurfacePtr surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface)
        return std::nullopt;
    Picture picture{surface->w, surface->h,
                    std::vector<uint32_t>(static_cast<size_t>(surface->w) * surface->h)};
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                      y * surface->pitch),
                    surface->w, picture.argb.begin() + static_cast<ptrdiff_t>(y) * surface->w);
    return picture;
}

struct Difference {
    double meanAbsolute = 0;  // per channel, 0..255
    double shareOff = 0;      // of pixels with a channel off by more than the threshold
};

Difference Compare(const Picture& a, const Picture& b, int threshold) {
    long total = 0;
    long off = 0;
    for (size_t i = 0; i < a.argb.size(); ++i) {
        int worst = 0;
        for (const int shift : {16, 8, 0}) {
            const int d = std::abs(Channel(a.argb[i], shift) - Channel(b.argb[i], shift));
            total += d;
            worst = std::max(worst, d);
        }
        off += worst > threshold;
    }
    const auto pixels = static_cast<double>(a.argb.size());
    return {static_cast<double>(total) / (3 * pixels), static_cast<double>(off) / pixels};
}

// The gallery loaded the way the game loads scenes, drawn on the headless renderer every frame.
class GalleryTest : public testing_support::EngineTest {
  protected:
    GalleryTest() {
        Eng().GetResources().SetRoot(ZENTRAPIX_BINARY_DIR "/assets-baked");
        auto registry = std::make_shared<ComponentRegistry>();
        RegisterUiTemplateReaders(*registry);
        RegisterAnimTemplateReaders(*registry, Eng().GetResources());
        RegisterParticleTemplateReaders(*registry);
        RegisterTemplateLoader(Eng().GetResources(), registry);
        InstallTemplateSceneSource(Eng().Scenes());

        renderer = Renderer::CreateHeadless();
        Eng().SetRenderer([this] { renderer->RenderFrame(Eng().Ui()); });
        Eng().Scenes().LoadScene("Gallery");
        Step(kFramesBeforeCapture);
    }
    ~GalleryTest() override { Eng().SetRenderer(nullptr); }

    template <class T>
    T* Find(const std::string& path) {
        Node* node = ActiveScene().Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<Renderer> renderer;
};

TEST_F(GalleryTest, LoadsEveryWidgetWithoutTemplateFaults) {
    ASSERT_EQ(ActiveScene().Name(), "Gallery");
    // Faults of a template are warnings or errors naming the template; a misspelt field is one too.
    EXPECT_TRUE(logged.empty()) << "first of " << logged.size() << ": " << logged.front();

    const Scene& scene = ActiveScene();
    const std::pair<const char*, bool> present[] = {
        {"Camera", scene.FindComponent<Camera>(true) != nullptr},
        {"Canvas", scene.FindComponent<Canvas>(true) != nullptr},
        {"CanvasScaler", scene.FindComponent<CanvasScaler>(true) != nullptr},
        {"CanvasGroup", scene.FindComponent<CanvasGroup>(true) != nullptr},
        {"EventSystem", scene.FindComponent<EventSystem>(true) != nullptr},
        {"Image", scene.FindComponent<Image>(true) != nullptr},
        {"Text", scene.FindComponent<Text>(true) != nullptr},
        {"RoundedRect", scene.FindComponent<RoundedRect>(true) != nullptr},
        {"Mask", scene.FindComponent<Mask>(true) != nullptr},
        {"RectMask2D", scene.FindComponent<RectMask2D>(true) != nullptr},
        {"Button", scene.FindComponent<Button>(true) != nullptr},
        {"Toggle", scene.FindComponent<Toggle>(true) != nullptr},
        {"ToggleGroup", scene.FindComponent<ToggleGroup>(true) != nullptr},
        {"InputField", scene.FindComponent<InputField>(true) != nullptr},
        {"ScrollRect", scene.FindComponent<ScrollRect>(true) != nullptr},
        {"VerticalLayoutGroup", scene.FindComponent<VerticalLayoutGroup>(true) != nullptr},
        {"ContentSizeFitter", scene.FindComponent<ContentSizeFitter>(true) != nullptr},
        {"Animator", scene.FindComponent<Animator>(true) != nullptr},
        {"ParticleSystem", scene.FindComponent<ParticleSystem>(true) != nullptr},
        {"ParticleSystemRenderer", scene.FindComponent<ParticleSystemRenderer>(true) != nullptr},
    };
    for (const auto& [type, found] : present)
        EXPECT_TRUE(found) << "no " << type << " in the gallery";
}

// The states the gallery is there to show, read back from the widgets rather than the pixels, so
// that a fault names the widget.
TEST_F(GalleryTest, WidgetsShowTheirAdvertisedStates) {
    auto* group = Find<ToggleGroup>("GalleryCanvas/Toggles/Group");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Toggles().size(), 3u);
    ASSERT_EQ(group->ActiveToggles().size(), 1u);
    EXPECT_EQ(group->ActiveToggles().front()->GetNode().Name(), "Toggle1");

    auto* disabled = Find<Button>("GalleryCanvas/Buttons/Disabled");
    auto* normal = Find<Button>("GalleryCanvas/Buttons/Normal");
    ASSERT_TRUE(disabled && normal);
    EXPECT_FALSE(disabled->IsInteractable());
    EXPECT_TRUE(normal->IsInteractable());

    auto* filled = Find<InputField>("GalleryCanvas/Inputs/Filled");
    auto* empty = Find<InputField>("GalleryCanvas/Inputs/Empty");
    ASSERT_TRUE(filled && empty);
    EXPECT_EQ(filled->TextComponent()->GetText(), filled->GetText());
    EXPECT_FALSE(filled->Placeholder()->IsActiveAndEnabled());
    EXPECT_TRUE(empty->GetText().empty());
    EXPECT_TRUE(empty->Placeholder()->IsActiveAndEnabled());

    // The list is longer than its viewport, so the clipping is visible.
    auto* scroll = Find<ScrollRect>("GalleryCanvas/Scroll/ScrollView");
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE(scroll->Content() && scroll->Viewport());
    EXPECT_GT(scroll->Content()->LocalRect().height, scroll->Viewport()->LocalRect().height);

    auto* animator = Find<Animator>("GalleryCanvas/Pulse/Heart");
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Pulse"));
    EXPECT_NE(ActiveScene().Find("GalleryCanvas/Pulse/Heart/Core")->LocalScale().x, 1.0f);

    auto* burst = Find<ParticleSystem>("GalleryCanvas/Particles/Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(burst->ParticleCount(), 0);
}

TEST_F(GalleryTest, DrawsTheGoldenPicture) {
    const Picture actual = Downsample(renderer->Capture(), kGoldenWidth, kGoldenHeight);
    std::string error;
    if (const char* update = std::getenv("ZENTRAPIX_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_TRUE(SavePng(actual, kGoldenFile, error)) << error;
        ASSERT_TRUE(renderer->SaveScreenshot(kFullFrameFile.string(), error)) << error;
        GTEST_SKIP() << "golden rewritten: " << kGoldenFile << "; full size: " << kFullFrameFile;
    }

    const std::optional<Picture> golden = LoadPng(kGoldenFile);
    ASSERT_TRUE(golden) << "cannot read " << kGoldenFile << " (" << IMG_GetError()
                        << "); run with ZENTRAPIX_UPDATE_GOLDEN=1 to make it";
    ASSERT_EQ(golden->width, kGoldenWidth);
    ASSERT_EQ(golden->height, kGoldenHeight);

    // Loose enough for edges that shift by a subpixel, tight enough that one fill bar a quarter off
    // (some 70 of the 129,600 pixels) fails.
    const Difference difference = Compare(actual, *golden, kChannelThreshold);
    const bool matches = difference.meanAbsolute < 1.0 && difference.shareOff < 0.0005;
    if (!matches) {
        SavePng(actual, kActualFile, error);
        renderer->SaveScreenshot(kFullFrameFile.string(), error);
    }
    EXPECT_TRUE(matches) << "mean absolute difference " << difference.meanAbsolute << ", "
                         << difference.shareOff * 100 << "% of pixels off by more than " << kChannelThreshold
                         << "; this run drew " << kActualFile;
}

}  // namespace
