/*
 * Checks how a canvas fits itself to the screen or to a camera's viewport, and when it draws. The
 * parameterized cases set a screen size, then compare the scaler's factor, the canvas rect and a
 * stretched child's screen rect. The fixture tests start from an overlay canvas, change its node,
 * camera, sorting layer or enabled flag, and read back rects, pixels or the draw list, with a
 * frame in between where the change needs one.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/RenderFixture.h"

namespace {

using namespace engine;

struct ScalerCase {
    const char* name;
    Vec2 screen;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float scale;
};

class CanvasScalerTest : public testing_support::EngineTest,
                         public ::testing::WithParamInterface<ScalerCase> {};

// The results are read with no Step in between, so scale and rect must be current as soon as the
// setters return. Dividing by the scale gives canvas units: a 1536x2048 screen at scale 2048/1920
// is a canvas 1440 wide and 1920 high.
TEST_P(CanvasScalerTest, ScaleAndCanvasRectFollowTheScreen) {
    const ScalerCase& c = GetParam();
    Eng().Ui().SetScreenSize(c.screen);
    Node& node = ActiveScene().CreateNode("Canvas");
    auto& canvas = node.AddComponent<Canvas>();
    auto& scaler = node.AddComponent<CanvasScaler>();
    scaler.SetScreenMatchMode(c.mode);
    scaler.SetMatchWidthOrHeight(c.match);

    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4);
    // The canvas covers the screen in canvas units; a stretched child covers it on screen.
    EXPECT_NEAR(node.LocalRect().width, c.screen.x / c.scale, 1e-2);
    EXPECT_NEAR(node.LocalRect().height, c.screen.y / c.scale, 1e-2);
    Node& full = node.AddChild("Full");
    // Anchors at opposite corners with a zero size delta make the child's rect equal its parent's,
    // so its screen rect shows whether scale and origin are both right.
    full.SetAnchors({0, 0}, {1, 1});
    full.SetSizeDelta({0, 0});
    const Rect onScreen = RectTransformUtility::ScreenRect(full);
    EXPECT_NEAR(onScreen.x, 0, 1e-2);
    EXPECT_NEAR(onScreen.y, 0, 1e-2);
    EXPECT_NEAR(onScreen.width, c.screen.x, 1e-2);
    EXPECT_NEAR(onScreen.height, c.screen.y, 1e-2);
}

using Mode = CanvasScaler::ScreenMatchMode;
// At 1536x2048 the width ratio is 1536/1080 = 1.422 and the height ratio 2048/1920 = 1.067. Expand
// takes the smaller, Shrink the larger, and a match of 0.5 their geometric mean, about 1.232, not
// the arithmetic mean 1.244.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScalerTest,
    ::testing::Values(ScalerCase{"ReferenceScreen", {1080, 1920}, Mode::Expand, 0, 1},
                      ScalerCase{"TallPhoneExpands", {1080, 2340}, Mode::Expand, 0, 1},
                      ScalerCase{"TabletExpands", {1536, 2048}, Mode::Expand, 0, 2048.f / 1920},
                      ScalerCase{"TabletShrinks", {1536, 2048}, Mode::Shrink, 0, 1536.f / 1080},
                      ScalerCase{"MatchWidth", {1536, 2048}, Mode::MatchWidthOrHeight, 0, 1536.f / 1080},
                      ScalerCase{"MatchHeight", {1536, 2048}, Mode::MatchWidthOrHeight, 1, 2048.f / 1920},
                      ScalerCase{"MatchHalfway",
                                 {1536, 2048},
                                 Mode::MatchWidthOrHeight,
                                 0.5f,
                                 std::sqrt(1536.f / 1080 * 2048.f / 1920)},
                      ScalerCase{"SmallWindow", {540, 960}, Mode::Expand, 0, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

class CanvasTest : public testing_support::RenderTest {};

TEST_F(CanvasTest, RootCanvasKeepsCoveringTheScreenAndItsCamera) {
    Node& node = OverlayCanvas("Canvas");
    auto& canvas = *node.GetComponent<Canvas>();
    // Whatever was done to its node, the root canvas takes the screen back before drawing.
    node.SetAnchoredPosition({300, -200});
    node.SetLocalScale({3, 3, 1});
    Frame();
    EXPECT_EQ(RectTransformUtility::WorldRect(node), (Rect{0, 0, 1080, 1920}));

    auto& camera = ActiveScene().CreateNode("Camera").AddComponent<Camera>();
    camera.GetNode().SetPosition({-500, 40});
    camera.SetViewportRect({0, 0.5f, 1, 0.5f});
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    // The viewport's lower edge is 0.5 * 1920 = 960 and its height is also 960, so the canvas
    // fills the upper half.
    EXPECT_EQ(canvas.PixelRect(), (Rect{0, 960, 1080, 960}));
    const Rect onScreen = RectTransformUtility::ScreenRect(node);
    EXPECT_NEAR(onScreen.y, 960, 1e-2);
    EXPECT_NEAR(onScreen.height, 960, 1e-2);
    EXPECT_EQ(node.Position().xy(), (Vec2{-500, 40})) << "centred on the camera in world space";

    // A camera canvas whose camera is gone draws as an overlay.
    Destroy(camera.GetNode());
    Step();
    // The component behind the camera reference was destroyed above, so it must not be used from
    // here on.
    EXPECT_EQ(canvas.DrawingCamera(), nullptr);
    EXPECT_EQ(canvas.PixelRect(), (Rect{0, 0, 1080, 1920}));
}

TEST_F(CanvasTest, UnknownSortingLayerIsRefusedAndLogged) {
    auto& canvas = *OverlayCanvas("Canvas").GetComponent<Canvas>();
    EXPECT_TRUE(canvas.SetSortingLayerName("ForwardUI"));
    EXPECT_FALSE(canvas.SetSortingLayerName("Foreground"));
    EXPECT_EQ(canvas.SortingLayerName(), "ForwardUI");
    EXPECT_TRUE(LoggedContaining("Unknown sorting layer \"Foreground\""));
}

TEST_F(CanvasTest, DisabledCanvasDrawsNothing) {
    Node& node = OverlayCanvas("Canvas");
    Box(node, "Box", {540, 960}, {100, 100}, Color::White());
    node.GetComponent<Canvas>()->SetEnabled(false);
    // The pixel is the centre of the white box, so black here means the box was not drawn.
    EXPECT_EQ(Frame().At(540, 960), (Rgba{0, 0, 0, 255}));
    EXPECT_TRUE(Eng().Ui().BuildDrawList().items.empty());
}

}  // namespace
