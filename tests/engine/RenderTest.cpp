/*
 * Builds small UI scenes, draws them headlessly and checks single pixels, raycast hits and
 * renderer counters. A test adds canvases and boxes to the active scene, then Frame() steps the
 * engine once and captures the result, so a change to the scene shows only after another Frame().
 * Layout and probes use a 1080x1920 screen with y pointing up from the bottom left. The first
 * group covers draw order, cameras, masks, input and screenshots; the second checks that the
 * renderer's shortcuts give the expected pixels.
 */
#include <SDL_image.h>

#include <functional>

#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SortingLayer.h"
#include "tests/engine/RenderFixture.h"

namespace {

using namespace engine;
using testing_support::Near;

// Colours come in two forms: floats from 0 to 1 for what a box is given, and bytes (the Px names)
// for what a captured frame holds.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Rgba kRedPx{255, 0, 0, 255};
constexpr Rgba kGreenPx{0, 255, 0, 255};
constexpr Rgba kBluePx{0, 0, 255, 255};
constexpr Rgba kBlackPx{0, 0, 0, 255};
// Half of 1080x1920. Boxes placed directly on a full-screen canvas with this position cover the
// pixel that CenterPixel() reads.
constexpr Vec2 kCenter{540, 960};

// Adds cameras to the shared fixture of the same name. The helpers are public because the
// OrderCase lambdas call them from outside the class.
class RenderTest : public testing_support::RenderTest {
  public:
    Camera& MakeCamera(const std::string& name, Color background = Color::Black()) {
        auto& camera = ActiveScene().CreateNode(name).AddComponent<Camera>();
        camera.SetBackgroundColor(background);
        return camera;
    }
    // Starts as an overlay canvas and is then switched to camera mode. The camera sits on a node
    // of its own, so moving it does not move the canvas node.
    Node& CameraCanvas(const std::string& name, Camera& camera, int sortingOrder = 0) {
        Node& node = OverlayCanvas(name, sortingOrder);
        auto* canvas = node.GetComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(&camera);
        return node;
    }
    // Steps a frame at each call, so it reflects changes made since the last one.
    Rgba CenterPixel() { return Frame().At(540, 960); }
};

// Two overlapping boxes at the centre of the screen; the case says which must end up on top.
struct OrderCase {
    // Becomes part of the gtest name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::function<void(RenderTest&, Scene&)> build;
    Rgba top;
};

// Joins the drawing fixture with gtest's parameter support; a fresh fixture, and so a fresh scene,
// is made for each case.
class DrawOrderTest : public RenderTest, public ::testing::WithParamInterface<OrderCase> {};

// The boxes are opaque, so the top one decides the pixel alone and exact equality holds.
TEST_P(DrawOrderTest, TopMostColourWins) {
    GetParam().build(*this, ActiveScene());
    EXPECT_EQ(CenterPixel(), GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(
        OrderCase{"OverlayAboveCameraCanvasWhateverTheOrder",
                  [](RenderTest& t, Scene&) {
                      // The overlay has the lower order (-5 against 100) and is created first, so
                      // neither rule could put it on top; only its render mode can.
                      Node& overlay = t.OverlayCanvas("Overlay", -5);
                      Node& world = t.CameraCanvas("World", t.MakeCamera("Camera"), 100);
                      RenderTest::Box(world, "Red", kCenter, {100, 100}, kRed);
                      RenderTest::Box(overlay, "Green", kCenter, {100, 100}, kGreen);
                  },
                  kGreenPx},
        OrderCase{"HigherSortingOrderOnTop",
                  [](RenderTest& t, Scene&) {
                      // A is created first, so hierarchy order alone would leave green on top.
                      // Order 3 against 1 has to overrule it.
                      RenderTest::Box(t.OverlayCanvas("A", 3), "Red", kCenter, {100, 100}, kRed);
                      RenderTest::Box(t.OverlayCanvas("B", 1), "Green", kCenter, {100, 100}, kGreen);
                  },
                  kRedPx},
        OrderCase{"SortingLayerBeforeSortingOrder",
                  [](RenderTest& t, Scene&) {
                      Node& front = t.OverlayCanvas("Front", 0);
                      // The named layer must win although this canvas has order 0 and the other
                      // has 50.
                      front.GetComponent<Canvas>()->SetSortingLayerName("ForwardUI");
                      RenderTest::Box(front, "Red", kCenter, {100, 100}, kRed);
                      RenderTest::Box(t.OverlayCanvas("Back", 50), "Green", kCenter, {100, 100}, kGreen);
                  },
                  kRedPx},
        OrderCase{"EqualCanvasesInHierarchyOrder",
                  [](RenderTest& t, Scene&) {
                      // Both canvases have order 0, so the tie falls to creation order and the
                      // later one covers the earlier.
                      RenderTest::Box(t.OverlayCanvas("First"), "Red", kCenter, {100, 100}, kRed);
                      RenderTest::Box(t.OverlayCanvas("Second"), "Green", kCenter, {100, 100}, kGreen);
                  },
                  kGreenPx},
        OrderCase{"LaterSiblingOnTop",
                  [](RenderTest& t, Scene&) {
                      Node& canvas = t.OverlayCanvas("Canvas");
                      RenderTest::Box(canvas, "Red", kCenter, {100, 100}, kRed);
                      RenderTest::Box(canvas, "Green", kCenter, {100, 100}, kGreen);
                  },
                  kGreenPx},
        OrderCase{
            "SiblingIndexChangesOrder",
            [](RenderTest& t, Scene&) {
                Node& canvas = t.OverlayCanvas("Canvas");
                RenderTest::Box(canvas, "Red", kCenter, {100, 100}, kRed);
                // Green is added last and would win as in the case before; moving it to the front
                // of the sibling list makes it draw first, under red.
                RenderTest::Box(canvas, "Green", kCenter, {100, 100}, kGreen).GetNode().SetAsFirstSibling();
            },
            kRedPx},
        OrderCase{"ChildAboveParent",
                  [](RenderTest& t, Scene&) {
                      Node& canvas = t.OverlayCanvas("Canvas");
                      Node& parent = RenderTest::Box(canvas, "Green", kCenter, {300, 300}, kGreen).GetNode();
                      // The position counts from the parent's lower left corner. The parent spans
                      // 390 to 690 across and 810 to 1110 up, so {150, 150} is again the screen
                      // centre.
                      RenderTest::Box(parent, "Red", {150, 150}, {50, 50}, kRed);
                  },
                  kRedPx},
        OrderCase{"NestedCanvasOverridingSortsOnItsOwn",
                  [](RenderTest& t, Scene&) {
                      Node& low = t.OverlayCanvas("Low", 0);
                      Node& nested = low.AddChild("Popup");
                      // Anchors from corner to corner with no size delta stretch the node over its
                      // parent, so kCenter inside it is still the screen centre.
                      nested.SetAnchors({0, 0}, {1, 1});
                      nested.SetSizeDelta({0, 0});
                      auto& canvas = nested.AddComponent<Canvas>();
                      // With the override, the popup competes with its own 10 against High's 5;
                      // its root's 0 no longer counts.
                      canvas.SetOverrideSorting(true);
                      canvas.SetSortingOrder(10);
                      RenderTest::Box(nested, "Red", kCenter, {100, 100}, kRed);
                      RenderTest::Box(t.OverlayCanvas("High", 5), "Green", kCenter, {100, 100}, kGreen);
                  },
                  kRedPx},
        OrderCase{"NestedCanvasWithoutOverrideDrawsWithItsRoot",
                  [](RenderTest& t, Scene&) {
                      Node& low = t.OverlayCanvas("Low", 0);
                      Node& nested = low.AddChild("Panel");
                      nested.SetAnchors({0, 0}, {1, 1});
                      nested.SetSizeDelta({0, 0});
                      // The same order of 10 but no override: the panel stays with Low at 0, so
                      // High at 5 covers it.
                      nested.AddComponent<Canvas>().SetSortingOrder(10);
                      RenderTest::Box(nested, "Red", kCenter, {100, 100}, kRed);
                      RenderTest::Box(t.OverlayCanvas("High", 5), "Green", kCenter, {100, 100}, kGreen);
                  },
                  kGreenPx},
        OrderCase{
            "CamerasDrawByDepth",
            [](RenderTest& t, Scene&) {
                Camera& front = t.MakeCamera("Front");
                // Front is created first and its canvas has the lower order (0 against 99), so
                // only the camera depth can bring red on top.
                front.SetDepth(1);
                front.SetClearFlags(CameraClearFlags::Depth);
                Camera& back = t.MakeCamera("Back");
                RenderTest::Box(t.CameraCanvas("FrontCanvas", front), "Red", kCenter, {100, 100}, kRed);
                RenderTest::Box(t.CameraCanvas("BackCanvas", back, 99), "Green", kCenter, {100, 100}, kGreen);
            },
            kRedPx}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, CameraDrawsOnlyLayersInItsCullingMask) {
    Camera& camera = MakeCamera("UICamera", kBlue);
    camera.SetCullingMask(Layer::Mask(Layer::ForwardUI));
    Node& canvas = CameraCanvas("Canvas", camera);
    Image& shown = Box(canvas, "Shown", {300, 960}, {100, 100}, kGreen);
    // Only the box is moved to the layer, not its canvas: the mask is tested against the node of
    // each graphic.
    shown.GetNode().SetLayer(Layer::ForwardUI);
    Image& hidden = Box(canvas, "Hidden", {700, 960}, {100, 100}, kRed);
    hidden.GetNode().SetLayer(Layer::OutUI);

    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(300, 960), kGreenPx);
    // The camera's own background shows where the culled box would be.
    EXPECT_EQ(frame.At(700, 960), kBluePx);
    EXPECT_TRUE(Eng().Ui().RaycastAll({700, 960}).empty())
        << "a node the camera does not draw takes no input";

    // Same node, same place: the layer alone decides whether it is drawn.
    hidden.GetNode().SetLayer(Layer::ForwardUI);
    EXPECT_EQ(Frame().At(700, 960), kRedPx);
}

TEST_F(RenderTest, CanvasGroupAlphaMultipliesDownTheTree) {
    Node& canvas = OverlayCanvas("Canvas");
    Node& outer = canvas.AddChild("Outer");
    outer.SetAnchors({0, 0}, {1, 1});
    outer.SetSizeDelta({0, 0});
    // Halves everything below it. The boxes are white on black, so a probed byte is simply 255
    // times the effective alpha.
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& single = Box(outer, "Single", {200, 960}, {100, 100}, Color::White());
    Node& inner = Box(outer, "Inner", {500, 960}, {100, 100}, Color::White()).GetNode();
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Node& fresh = Box(outer, "Fresh", {800, 960}, {100, 100}, Color::White()).GetNode();
    auto& ignoring = fresh.AddComponent<CanvasGroup>();
    // Its own alpha stays at the default, so the box comes out at full white instead of half.
    ignoring.SetIgnoreParentGroups(true);
    // 0.5 from the colour times 0.5 from the outer group is 0.25, and 255 * 0.25 is about 64. The
    // inner box reaches the same value through two groups.
    single.SetColor(Color::White().WithAlpha(0.5f));

    const PixelBuffer frame = Frame();
    EXPECT_TRUE(Near(frame.At(200, 960), {64, 64, 64, 255})) << "colour alpha times group alpha";
    EXPECT_TRUE(Near(frame.At(500, 960), {64, 64, 64, 255})) << "nested groups multiply";
    EXPECT_EQ(frame.At(800, 960), (Rgba{255, 255, 255, 255})) << "a group that ignores its parents";

    // The state computed for the node must agree with the drawn pixel: 0.5 * 0.5.
    const CanvasGroup::State state = CanvasGroup::Effective(inner);
    EXPECT_FLOAT_EQ(state.alpha, 0.25f);
}

TEST_F(RenderTest, MasksClipTheirChildren) {
    Node& canvas = OverlayCanvas("Canvas");
    Node& viewport = Box(canvas, "Viewport", kCenter, {200, 200}, kBlue).GetNode();
    viewport.AddComponent<RectMask2D>();
    // The viewport spans 440 to 640 across, while this band would run from 140 to 940 and must be
    // cut at both sides.
    Box(viewport, "Wide", {100, 100}, {800, 50}, kRed);
    Node& masked = Box(canvas, "Masked", {540, 400}, {200, 200}, kBlue).GetNode();
    // The mask's own blue is hidden, yet its 200x200 area still limits the child.
    masked.AddComponent<Mask>().SetShowMaskGraphic(false);
    Box(masked, "Wide", {100, 100}, {800, 50}, kGreen);

    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(540, 960), kRedPx);
    // 635 lies just inside the right edge at 640. The next probe, 650, is outside but still within
    // the unclipped band, so black there proves the clipping.
    EXPECT_EQ(frame.At(540 + 95, 960), kRedPx);
    EXPECT_EQ(frame.At(540 + 110, 960), kBlackPx) << "outside the mask";
    // Inside the viewport but below the 50 high band: a RectMask2D leaves the node's own picture
    // visible.
    EXPECT_EQ(frame.At(540, 900), kBluePx);
    EXPECT_EQ(frame.At(540, 400), kGreenPx);
    EXPECT_EQ(frame.At(540, 350), kBlackPx) << "a hidden mask graphic still clips but is not drawn";
    EXPECT_EQ(frame.At(700, 400), kBlackPx);
}

TEST_F(RenderTest, CameraViewportAndConversions) {
    Camera& camera = MakeCamera("Camera", kBlue);
    camera.GetNode().SetPosition({100, 50});
    EXPECT_EQ(camera.WorldToScreenPoint({100, 50}), kCenter) << "the camera looks at its position";
    // At the default size one world unit is one pixel, so 30 right and 20 down of the centre gives
    // {100 + 30, 50 - 20}.
    EXPECT_EQ(camera.ScreenToWorldPoint({540 + 30, 960 - 20}), (Vec2{130, 30}));
    EXPECT_EQ(camera.ViewportToScreenPoint({1, 1}), (Vec2{1080, 1920}));

    // The camera now has the right half of the screen, x from 540 to 1080, and its centre moves to
    // {810, 960}.
    camera.SetViewportRect({0.5f, 0, 0.5f, 1});
    camera.SetOrthographicSize(480);  // twice the magnification
    EXPECT_EQ(camera.ViewportToScreenPoint({0, 0}), (Vec2{540, 0}));
    // (810 - 540) / 540 is 0.5 and 480 / 1920 is 0.25: viewport points are fractions of the
    // camera's rectangle, not of the screen.
    EXPECT_EQ(camera.ScreenToViewportPoint({810, 480}), (Vec2{0.5f, 0.25f}));
    // 10 units right of the camera at two pixels per unit is 20 pixels right of the viewport
    // centre, 810 + 20.
    EXPECT_EQ(camera.WorldToScreenPoint({110, 50}), (Vec2{830, 960}));
    const Vec2 roundTrip = camera.ScreenToWorldPoint(camera.WorldToScreenPoint({-7, 13}));
    EXPECT_NEAR(roundTrip.x, -7, 1e-3);
    EXPECT_NEAR(roundTrip.y, 13, 1e-3);

    // Its canvas covers the viewport wherever the camera stands; it clears only the viewport.
    Node& canvas = CameraCanvas("Canvas", camera);
    // Sits in the canvas's lower left corner, which must land at x = 540. The probes at 545 and
    // 535 straddle that edge.
    Box(canvas, "Corner", {25, 25}, {50, 50}, kRed);
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(100, 960), kBlackPx);
    EXPECT_EQ(frame.At(700, 960), kBluePx);
    EXPECT_EQ(frame.At(545, 5), kRedPx);
    EXPECT_EQ(frame.At(535, 5), kBlackPx);
}

TEST_F(RenderTest, RaycastFindsTopMostTargetsThroughGroups) {
    Node& world = CameraCanvas("World", MakeCamera("Camera"));
    Image& below = Box(world, "Below", kCenter, {300, 300}, kBlue);
    Node& overlay = OverlayCanvas("Overlay");
    Image& back = Box(overlay, "Back", kCenter, {200, 200}, kGreen);
    Image& front = Box(overlay, "Front", kCenter, {100, 100}, kRed);

    // Lists the hits in the order returned, front to back, so one comparison checks both which
    // nodes are hit and their order.
    auto names = [this](Vec2 at) {
        std::vector<std::string> out;
        for (const RaycastHit& hit : Eng().Ui().RaycastAll(at))
            out.push_back(hit.graphic->GetNode().Name());
        return out;
    };
    EXPECT_EQ(names(kCenter), (std::vector<std::string>{"Front", "Back", "Below"}));
    // 615 is beyond Front, which ends at 590, but inside Back, which ends at 640, and Below, which
    // ends at 690.
    EXPECT_EQ(names({540 + 75, 960}), (std::vector<std::string>{"Back", "Below"}));

    front.SetRaycastTarget(false);
    auto& group = back.GetNode().AddComponent<CanvasGroup>();
    // A group that is not interactable still takes the hit and is reported as such; it does not
    // let the ray pass as if it were absent.
    group.SetInteractable(false);
    std::vector<RaycastHit> hits = Eng().Ui().RaycastAll(kCenter);
    // Stops the test here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].graphic, &back);
    EXPECT_FALSE(hits[0].interactable);
    EXPECT_EQ(hits[1].graphic, &below);
    EXPECT_TRUE(hits[1].interactable);

    // This setting, unlike the one above, removes the group's graphics from the hits altogether.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(names(kCenter), (std::vector<std::string>{"Below"}));
}

TEST_F(RenderTest, ScreenshotIsTheLastFrameAsPng) {
    Box(OverlayCanvas("Canvas"), "Red", {100, 1800}, {50, 50}, kRed);
    // The screenshot saves what was last drawn, so a frame has to come first.
    Frame();
    const std::string path = dataDir.File("shot.png");
    std::string error;
    ASSERT_TRUE(renderer->SaveScreenshot(path, error)) << error;
    SurfacePtr png(IMG_Load(path.c_str()));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    // The loaded picture may use another pixel layout; converting it lets each pixel be read as
    // one 32-bit ARGB value.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const auto* pixels = static_cast<const uint32_t*>(argb->pixels);
    // Layout y 1800 is row 120 from the top. The pitch is in bytes, hence the division by 4 to
    // step in pixels.
    EXPECT_EQ(pixels[(1920 - 1800) * argb->pitch / 4 + 100], 0xFFFF0000u)
        << "y up in layout, rows top first in PNG";
    EXPECT_EQ(pixels[0], 0xFF000000u);

    // A missing folder must give false and a message, not a created folder or a crash.
    EXPECT_FALSE(renderer->SaveScreenshot(dataDir.File("no/such/folder/shot.png"), error));
    EXPECT_FALSE(error.empty());
}

TEST_F(RenderTest, PicturesOutliveTheRendererThatShowedThem) {
    WritePng("UI/dot", 8, 8, [](int, int) { return 0xFF00FF00u; });
    auto sprite = Eng().GetResources().Load<Sprite>("UI/dot");
    ASSERT_TRUE(sprite);
    // White is the neutral tint, so the picture's own green reaches the screen unchanged.
    Box(OverlayCanvas("Canvas"), "Dot", kCenter, {80, 80}, Color::White()).SetSprite(sprite);
    EXPECT_EQ(CenterPixel(), kGreenPx);

    // A new renderer (a window recreated, say) uploads the picture again.
    renderer = Renderer::CreateHeadless();
    // The fixture's draw callback looks up `renderer` at each frame, so this frame already goes to
    // the new one while the sprite is the same object as before.
    EXPECT_EQ(CenterPixel(), kGreenPx);
}

}  // namespace

namespace {

using namespace engine;

// Derives from the shared fixture directly, so these tests set up their cameras and canvases by
// hand.
class RenderSpeedPathTest : public testing_support::RenderTest {};

TEST_F(RenderSpeedPathTest, OpaqueFullScreenPictureReplacesTheClear) {
    auto& camera = ActiveScene().CreateNode("Camera").AddComponent<Camera>();
    camera.SetBackgroundColor({0, 0, 1, 1});
    Node& canvas = OverlayCanvas("Canvas");
    canvas.GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.GetComponent<Canvas>()->SetWorldCamera(&camera);
    Image& background = Box(canvas, "Background", {540, 960}, {1080, 1920}, {1, 0, 0, 1});

    // The counter runs on over all frames, so the checks compare against this starting value.
    const uint64_t before = renderer->Stats().clears;
    EXPECT_EQ(Frame().At(10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(renderer->Stats().clears, before) << "nothing to clear under an opaque full-screen picture";

    // Now the background shows through, so the clear is needed: half red over blue gives about
    // {128, 0, 127}, and the count rises by one.
    background.SetAlpha(0.5f);
    EXPECT_TRUE(testing_support::Near(Frame().At(10, 10), {128, 0, 127, 255}))
        << "half over the camera's blue";
    EXPECT_EQ(renderer->Stats().clears, before + 1);

    background.SetAlpha(1);
    // 1900 high around y = 960 covers 10 to 1910. The strip at 1915 is bare, so an opaque picture
    // alone is not enough to skip the clear.
    background.GetNode().SetSizeDelta({1080, 1900});
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(10, 1915), (Rgba{0, 0, 255, 255})) << "a picture short of the screen leaves the clear";
    EXPECT_EQ(renderer->Stats().clears, before + 2);
}

TEST_F(RenderSpeedPathTest, SplitCopiesLeaveNoSeams) {
    // A frame with soft, translucent edges around an opaque middle, sliced and stretched by an odd
    // factor: the middle is copied in parts and the rims blended; every inside pixel must be the middle.
    WritePng("UI/soft", 40, 40, [](int x, int y) {
        // Distance to the nearest side. The outer three rings are white with alpha 80, 160 and
        // 240; from distance 3 on the pixel is the opaque middle colour.
        const int edge = std::min({x, y, 39 - x, 39 - y});
        return edge < 3 ? (static_cast<uint32_t>(80 * (edge + 1)) << 24) | 0x00FFFFFFu : 0xFF336699u;
    });
    std::filesystem::create_directories(resources.Path() / "UI");
    // Written before the first Load of the sprite, and closed by the end of the statement. The
    // border of 10 holds the whole soft rim of 3.
    std::ofstream(resources.File("UI/soft.json")) << R"({"border": [10, 10, 10, 10]})";
    Node& canvas = OverlayCanvas("Canvas");
    // Fractional position and size make the edges of the slices fall between pixels, where a gap
    // or a doubled blend would show.
    Image& sliced = Box(canvas, "Sliced", {300.3f, 700.6f}, {333.3f, 257.7f}, Color::White());
    sliced.SetSprite(Eng().GetResources().Load<Sprite>("UI/soft"));
    sliced.SetType(Image::Type::Sliced);
    Image& simple = Box(canvas, "Simple", {750.5f, 1300.2f}, {137, 211}, Color::White());
    simple.SetSprite(Eng().GetResources().Load<Sprite>("UI/soft"));

    const PixelBuffer frame = Frame();
    const Rgba middle{0x33, 0x66, 0x99, 255};
    // Counts the pixels that differ at all from the middle colour; a single seam pixel makes the
    // result nonzero.
    const auto allMiddle = [&](Rect r) {
        int wrong = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                wrong += !(frame.At(x, y) == middle);
        return wrong;
    };
    // Slicing keeps the rim at its own 3 pixels, so an inset of 4 is enough to stay inside the
    // opaque part.
    EXPECT_EQ(allMiddle({300.3f - 166 + 4, 700.6f - 128 + 4, 333 - 8, 257 - 8}), 0);
    // Here the whole picture is stretched, 137 / 40 across and 211 / 40 up, so the rim grows to
    // about 10.3 and 15.8 pixels. Hence the insets of 12 and 16.
    EXPECT_EQ(allMiddle({750.5f - 68 + 12, 1300.2f - 105 + 16, 137 - 24, 211 - 32}), 0);
    // The left edge is at about 133.65, so column 134 is in the outermost ring: white at alpha 80
    // over black. The wide tolerance allows for filtering.
    EXPECT_TRUE(testing_support::Near(frame.At(int(300.3f - 166.6f) + 1, 700), {80, 80, 80, 255}, 40))
        << "the rim is blended";
}

TEST_F(RenderSpeedPathTest, TintsGiveTheSamePixelsAsModulation) {
    // Half white, half mid grey: white shows the tint itself, grey shows how the product is
    // rounded.
    WritePng("UI/white", 16, 16, [](int x, int) { return x < 8 ? 0xFFFFFFFFu : 0xFF808080u; });
    auto sprite = Eng().GetResources().Load<Sprite>("UI/white");
    Node& canvas = OverlayCanvas("Canvas");
    // More tints of one picture than the tinted copies kept: the rest are modulated as they draw.
    const std::vector<Color> tints = {{1, 0, 0, 1},          {0, 1, 0, 1},        {0, 0, 1, 1},
                                      {0.5f, 0.5f, 0.5f, 1}, {1, 0.5f, 0.25f, 1}, {0.2f, 0.4f, 0.6f, 1}};
    for (size_t i = 0; i < tints.size(); ++i)
        Box(canvas, "Tinted", {100.f + i * 150, 960}, {64, 64}, tints[i]).SetSprite(sprite);
    const PixelBuffer frame = Frame();
    // Rounds to the nearest byte, so 0.5 becomes 128.
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    for (size_t i = 0; i < tints.size(); ++i) {
        // The box is 64 wide, so 16 left and right of its centre is the middle of each half, away
        // from the filtered boundary.
        const Rgba white = frame.At(int(100 + i * 150) - 16, 960),
                   grey = frame.At(int(100 + i * 150) + 16, 960);
        EXPECT_EQ(white.r, byte(tints[i].r)) << i;
        EXPECT_EQ(white.b, byte(tints[i].b)) << i;
        // The product is cut, not rounded: for 0.5 it is 128 * 128 / 255 = 64. Exact equality
        // means a tinted copy and a modulated draw must agree to the last bit.
        EXPECT_EQ(grey.g, 0x80 * byte(tints[i].g) / 255) << i;
    }
}

}  // namespace
