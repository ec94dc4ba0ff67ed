/*
 * Checks how an Image draws by rendering whole frames and reading their pixels back. A test writes
 * small pictures, sometimes with a JSON file beside them, into the fixture's resource folder,
 * loads them as sprites by path, puts images on an overlay canvas and takes a frame. Files have to
 * exist before the load, and settings have to be made before the frame that should show them.
 * Screen coordinates start at the bottom left of a 1080 by 1920 frame, while the generated
 * pictures count their rows from the top.
 */
#include <array>
#include <fstream>
#include <optional>

#include "engine/render/Sprite.h"
#include "tests/engine/RenderFixture.h"

namespace {

using namespace engine;
using testing_support::FindInk;
using testing_support::Near;

// The background colour: the ink checks count pixels against it.
constexpr Rgba kBlack{0, 0, 0, 255};
// Middle of the frame, so a 200 by 200 box here covers x 440 to 640 and y 860 to 1060.
constexpr Vec2 kCenter{540, 960};

class ImageTest : public testing_support::RenderTest {
  public:
    // The path goes without an extension. A picture that is missing or can't be decoded gives a
    // null pointer.
    std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
        return Eng().GetResources().Load<Sprite>(path);
    }
    // Quarters of colour: red top left, green top right, blue bottom left, white bottom right. (Large
    // enough for the software renderer, which maps triangles to whole texels.)
    std::shared_ptr<Sprite> Quadrants() {
        WritePng("UI/quadrants", 64, 64, [](int x, int y) {
            constexpr uint32_t colours[2][2] = {{0xFFFF0000u, 0xFF00FF00u}, {0xFF0000FFu, 0xFFFFFFFFu}};
            // Integer division picks the quarter: x = 40, y = 10 gives colours[0][1], green at the
            // top right.
            return colours[y / 32][x / 32];
        });
        return LoadSprite("UI/quadrants");
    }
    void WriteFile(const std::string& path, const std::string& text) {
        // The path needs its extension here. Opening the stream creates no folders, so the parent
        // folder has to exist already.
        std::ofstream(resources.File(path), std::ios::binary) << text;
    }
};

// Probes at the centres of the image's quarters: top left, top right, bottom left, bottom right.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::array<std::optional<Rgba>, 4> quarters;  // nullopt: the fill edge passes through the probe
};

class ImageFillTest : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, CoversItsShareFromTheOrigin) {
    const FillCase& c = GetParam();
    Image& image = Box(OverlayCanvas("Canvas"), "Pie", kCenter, {200, 200}, Color::White());
    image.SetSprite(Quadrants());
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);

    const PixelBuffer frame = Frame();
    // Each probe is 50 px from the box's centre along both axes, the middle of a 100 px quarter.
    const Vec2 probes[4] = {{490, 1010}, {590, 1010}, {490, 910}, {590, 910}};
    for (int i = 0; i < 4; ++i) {
        if (!c.quarters[i])
            continue;
        const Rgba got = frame.At(int(probes[i].x), int(probes[i].y));
        EXPECT_TRUE(Near(got, *c.quarters[i], 8))
            << "quarter " << i << " is " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
    // The margin is 2% of the box, 800 of 40000 pixels, so a half fill must paint between 19200
    // and 20800.
    const int ink = FindInk(frame, {440, 860, 200, 200}, kBlack).count;
    EXPECT_NEAR(ink, 200 * 200 * c.amount, 200 * 200 * 0.02) << "covers its share of the rectangle";
    EXPECT_EQ(FindInk(frame, {0, 0, 1080, 1920}, kBlack).count, ink) << "nothing outside the rectangle";
}

using F = Image::FillMethod;
constexpr Rgba R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255}, W{255, 255, 255, 255}, K = kBlack;
// Clockwise from the bottom goes up the left side, so half a turn shows red and blue, and the
// other direction green and white. Half of Radial90 is 45 degrees from the bottom left corner: its
// edge runs along the diagonal through (490, 910) and (590, 1010), hence the two nullopt probes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFillTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", F::Horizontal, Image::Left, true, 0.5f, {R, K, B, K}},
        FillCase{"HorizontalFromRight", F::Horizontal, Image::Right, true, 0.5f, {K, G, K, W}},
        FillCase{"VerticalFromBottom", F::Vertical, Image::Bottom, true, 0.5f, {K, K, B, W}},
        FillCase{"VerticalFromTop", F::Vertical, Image::Top, true, 0.5f, {R, G, K, K}},
        FillCase{"RadialFromBottomClockwise", F::Radial360, Image::Bottom360, true, 0.5f, {R, K, B, K}},
        FillCase{"RadialFromBottomAnticlockwise", F::Radial360, Image::Bottom360, false, 0.5f, {K, G, K, W}},
        FillCase{"RadialQuarterFromTop", F::Radial360, Image::Top360, true, 0.25f, {K, G, K, K}},
        FillCase{"Radial180FromBottom", F::Radial180, Image::Bottom180, true, 0.5f, {R, K, B, K}},
        FillCase{"Radial90FromBottomLeft",
                 F::Radial90,
                 Image::BottomLeft,
                 true,
                 0.5f,
                 {R, std::nullopt, std::nullopt, K}},
        FillCase{"Nothing", F::Horizontal, Image::Left, true, 0.f, {K, K, K, K}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTest, SlicedKeepsBordersWhileSimpleStretchesThem) {
    WritePng("UI/frame", 32, 32,
             [](int x, int y) { return x < 8 || y < 8 || x >= 24 || y >= 24 ? 0xFFFF0000u : 0xFF0000FFu; });
    // The settings share the picture's name and take effect as the sprite loads, so they are
    // written before LoadSprite.
    WriteFile("UI/frame.json", R"({"border": [8, 8, 8, 8]})");
    auto sprite = LoadSprite("UI/frame");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Border(), (SpriteBorder{8, 8, 8, 8}));

    Node& canvas = OverlayCanvas("Canvas");
    Image& sliced = Box(canvas, "Sliced", {540, 1200}, {320, 120}, Color::White());
    sliced.SetSprite(sprite);
    sliced.SetType(Image::Type::Sliced);
    Box(canvas, "Simple", {540, 700}, {320, 120}, Color::White()).SetSprite(sprite);

    const PixelBuffer frame = Frame();
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // 4 px in from the left edge is border in both; 20 px in only the stretched one is still border.
    EXPECT_EQ(frame.At(380 + 4, 1200), red);
    EXPECT_EQ(frame.At(380 + 20, 1200), blue);
    // The box is 120 px tall with its top edge at 1260: 1256 is inside the 8 px border, 1248 is
    // past it.
    EXPECT_EQ(frame.At(540, 1200 + 60 - 4), red);
    EXPECT_EQ(frame.At(540, 1200 + 60 - 12), blue);
    // Simple scales 32 px up to 320, ten times, so the left border is 80 px wide and still covers
    // x = 400.
    EXPECT_EQ(frame.At(380 + 20, 700), red);
}

TEST_F(ImageTest, BrokenSpriteSettingsAreLoggedAndIgnored) {
    WritePng("UI/plain", 4, 4, [](int, int) { return 0xFFFFFFFFu; });
    // With two numbers instead of four the whole border falls back to zero; the two given are not
    // used.
    WriteFile("UI/plain.json", R"({"border": [1, 2]})");
    auto sprite = LoadSprite("UI/plain");
    ASSERT_TRUE(sprite) << "the picture itself is fine";
    EXPECT_TRUE(sprite->Border().IsZero());
    EXPECT_TRUE(LoggedContaining("Sprite border must be four non-negative numbers"));
}

TEST_F(ImageTest, MissingOrBrokenPictureIsALoggedNull) {
    EXPECT_EQ(LoadSprite("UI/nothing_here"), nullptr);
    EXPECT_TRUE(LoggedContaining("Resource not found: UI/nothing_here"));

    // No picture has been written in this test, and WriteFile can't create the folder itself.
    std::filesystem::create_directories(resources.Path() / "UI");
    WriteFile("UI/broken.png", "this is not a picture");
    EXPECT_EQ(LoadSprite("UI/broken"), nullptr);
    EXPECT_TRUE(LoggedContaining("Picture UI/broken could not be decoded"));

    // An image left without its sprite still draws, as a plain rectangle of its colour.
    Image& image = Box(OverlayCanvas("Canvas"), "Image", kCenter, {100, 100}, Color{1, 0, 0, 1});
    image.SetSprite(LoadSprite("UI/broken"));
    EXPECT_EQ(Frame().At(540, 960), (Rgba{255, 0, 0, 255}));
}

TEST_F(ImageTest, GreyMaterialDesaturates) {
    WritePng("UI/red", 4, 4, [](int, int) { return 0xFFFF0000u; });
    Node& canvas = OverlayCanvas("Canvas");
    Image& sprite = Box(canvas, "Sprite", {300, 960}, {100, 100}, Color::White());
    sprite.SetSprite(LoadSprite("UI/red"));
    sprite.SetMaterial(GraphicMaterial::Grey);
    Image& solid = Box(canvas, "Solid", {700, 960}, {100, 100}, Color{1, 0, 0, 1});
    solid.SetMaterial(GraphicMaterial::Grey);

    const PixelBuffer frame = Frame();
    // Pure red ends as 76 in each channel, about 30% of 255, whether it comes from the texture or
    // from the image's own colour.
    EXPECT_TRUE(Near(frame.At(300, 960), {76, 76, 76, 255}));
    EXPECT_TRUE(Near(frame.At(700, 960), {76, 76, 76, 255}));
    sprite.SetMaterial(GraphicMaterial::Default);
    EXPECT_EQ(Frame().At(300, 960), (Rgba{255, 0, 0, 255}));
}

TEST_F(ImageTest, NativeSizeAndPreservedAspect) {
    WritePng("UI/wide", 40, 20, [](int, int) { return 0xFFFFFFFFu; });
    Image& image = Box(OverlayCanvas("Canvas"), "Wide", kCenter, {200, 200}, Color::White());
    image.SetSprite(LoadSprite("UI/wide"));
    EXPECT_EQ(image.PreferredWidth(), 40);

    image.SetPreserveAspect(true);
    PixelBuffer frame = Frame();
    // The 2:1 picture keeps the full width of the square box, so it is 200 by 100 and centred: y
    // starts at 960 - 50 = 910.
    EXPECT_EQ(FindInk(frame, {0, 0, 1080, 1920}, kBlack).bounds, (Rect{440, 910, 200, 100}));

    // Resizes the node itself to 40 by 20. Preserved aspect is still on but changes nothing, as
    // the box now has the picture's own ratio.
    image.SetNativeSize();
    EXPECT_EQ(image.GetNode().LocalRect().Size(), (Vec2{40, 20}));
    frame = Frame();
    EXPECT_EQ(FindInk(frame, {0, 0, 1080, 1920}, kBlack).bounds, (Rect{520, 950, 40, 20}));
}

}  // namespace
