/*
 * Tests how the interface adapts to screens with a cut-out, from the yes-or-no check through safe
 * areas, title bars, the camera and scaling to templates and the per-view config. Device tests
 * first select a simulated preset, then build nodes with the adapters and read the resulting
 * offsets, heights or scales. Order matters: the two rectangle adapters act when their node is
 * shown, so they must be shown again after a change, while the camera and scaling adapters are
 * given a Step first. Pure checks, such as the size table and the config, need no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiTemplateReaders.h"
#include "support/EngineFixture.h"
#include "ui/BaseView.h"
#include "ui/CutoutConfig.h"
#include "ui/CutoutSafeArea.h"
#include "ui/CutoutTemplateReaders.h"
#include "ui/CutoutTitleAdapter.h"
#include "ui/ScreenAdapt.h"
#include "ui/ScreenCutout.h"
#include "ui/ScreenCutoutCamera.h"
#include "ui/UIAdaptive.h"
#include "ui/UIExtension.h"

namespace {

using engine::Vec2;
using zentrapix::ScreenCutout;
using zentrapix::UIExtension;

// --- the cut-out test ------------------------------------------------------------------------------

struct ScreenCase {
    const char* name;
    int width, height;
    engine::Rect safeArea;
    bool cutout;
};

class CutoutScreenTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CutoutScreenTest, KnownPhonesAndShortSafeAreasHaveACutout) {
    const ScreenCase& c = GetParam();
    // This overload takes the screen's size and its usable area as arguments, so sizes can be
    // tried without selecting a device.
    EXPECT_EQ(ScreenCutout::IsCutoutScreen(c.width, c.height, c.safeArea), c.cutout);
}

// The first three rows have a full safe area, so just their size can make them cut-out screens.
// Rotating a known size loses the match. In the other rows the height decides: 2339 of 2340 is
// enough for a cut-out, whereas an area shifted by 10 but of full height is not.
INSTANTIATE_TEST_SUITE_P(
    Screens, CutoutScreenTest,
    ::testing::Values(ScreenCase{"Phone1125x2436FullSafeArea", 1125, 2436, {0, 0, 1125, 2436}, true},
                      ScreenCase{"Phone828x1792FullSafeArea", 828, 1792, {0, 0, 828, 1792}, true},
                      ScreenCase{"Phone1242x2688FullSafeArea", 1242, 2688, {0, 0, 1242, 2688}, true},
                      ScreenCase{"RotatedKnownSizeIsNotKnown", 2436, 1125, {0, 0, 2436, 1125}, false},
                      ScreenCase{"SafeAreaOnePixelShort", 1080, 2340, {0, 0, 1080, 2339}, true},
                      ScreenCase{"ShiftedButFullHeight", 1080, 1920, {0, 10, 1080, 1920}, false},
                      ScreenCase{"PlainScreen", 1080, 1920, {0, 0, 1080, 1920}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class CutoutDeviceTest : public testing_support::EngineTest {
  protected:
    // Selecting a preset does not by itself refresh adapters that are already shown, so call this
    // before creating them or show them again afterwards.
    void Select(const std::string& preset) { ASSERT_TRUE(Eng().GetDevice().SelectPreset(preset)) << preset; }
};

TEST_F(CutoutDeviceTest, EveryPhonePresetHasACutoutAndTheDesktopsNone) {
    const std::vector<std::pair<std::string, bool>> presets = {
        {"default", false}, {"tablet", false}, {"notch80", true}, {"notch100", true},
        {"notch126", true}, {"notch88", true}, {"notch132", true}};
    for (const auto& [name, cutout] : presets) {
        Select(name);
        EXPECT_EQ(ScreenCutout::IsCutoutScreen(), cutout) << name;
    }
    // The three phones the fixed sizes stand for can each be simulated.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1125, 2436}, {828, 1792}, {1242, 2688}}) {
        // Width and height must match in this order, since the check itself does not accept a
        // rotated size.
        bool found = false;
        for (const engine::DevicePreset& preset : engine::Device::Presets())
            found = found || (preset.width == w && preset.height == h);
        EXPECT_TRUE(found) << w << " x " << h;
    }
}

// --- rectangles ------------------------------------------------------------------------------------

// A 1080 x 1920 full-screen parent, as a view root under the reference-layout scaler has.
class CutoutRectTest : public CutoutDeviceTest {
  protected:
    // The reference is bound to a node created in the active scene. That works because the base
    // fixture is constructed before this member.
    CutoutRectTest() : screen(ActiveScene().CreateNode("Screen")) { screen.SetSizeDelta({1080, 1920}); }

    // A full-view rectangle, with horizontal insets the adapter must clear.
    engine::Node& FullView() {
        engine::Node& view = screen.AddChild("SafeArea");
        view.SetAnchors({0, 0}, {1, 1});
        UIExtension::SetOffsetMin(view, {20, 0});
        UIExtension::SetOffsetMax(view, {-20, 0});
        return view;
    }
    // Bottom and Top are distances from the anchors. For a view stretched over its parent, a
    // positive bottom and a negative top both move the edge inwards. For a bar anchored to the top
    // edge, both are measured from that edge.
    static float Bottom(const engine::Node& n) { return UIExtension::OffsetMin(n).y; }
    static float Top(const engine::Node& n) { return UIExtension::OffsetMax(n).y; }

    engine::Node& screen;
};

TEST_F(CutoutRectTest, TheSafeAreaKeepsClearOfTheCutoutWhenShown) {
    Select("notch126");
    engine::Node& view = FullView();
    // Adding the component to a visible node is enough for it to set the rectangle; no step is
    // needed.
    auto& safe = view.AddComponent<zentrapix::CutoutSafeArea>();
    EXPECT_FLOAT_EQ(Top(view), -90);
    EXPECT_FLOAT_EQ(Bottom(view), 102);
    EXPECT_EQ(UIExtension::OffsetMin(view).x, 0);
    EXPECT_EQ(UIExtension::OffsetMax(view).x, 0);
    // 1920 less 90 at the top and 102 at the bottom leaves 1728. The width is the parent's full
    // 1080, as the side insets of 20 were cleared.
    EXPECT_FLOAT_EQ(view.LocalRect().height, 1920 - 90 - 102);
    EXPECT_FLOAT_EQ(view.LocalRect().width, 1080);

    safe.SetOfficeBottom(150);
    // The banner's 150 is added to the bottom inset, 102 + 150 = 252, and the top does not move.
    EXPECT_FLOAT_EQ(Bottom(view), 252) << "a banner's room on top of the bottom inset";
    EXPECT_FLOAT_EQ(Top(view), -90);

    // Shown again on a screen without one: only the banner's room is left.
    Select("default");
    // The area looks at the screen when it is shown, so switching the node off and on is what
    // makes it notice the new preset. The banner's 150 is remembered across this.
    view.SetActive(false);
    view.SetActive(true);
    EXPECT_FLOAT_EQ(Top(view), 0);
    EXPECT_FLOAT_EQ(Bottom(view), 150);
}

TEST_F(CutoutRectTest, ASafeAreaThatIgnoresBannersKeepsItsBottom) {
    Select("notch88");
    engine::Node& view = FullView();
    auto& safe = view.AddComponent<zentrapix::CutoutSafeArea>();
    // Must be set before SetOfficeBottom, which consults it.
    safe.isDisposeBannerOffice = false;
    safe.SetOfficeBottom(150);
    // The height is not even stored, so it can't turn up later when the view is shown again. The
    // bottom stays at the inset of 102.
    EXPECT_FLOAT_EQ(safe.officeBottom, 0);
    EXPECT_FLOAT_EQ(Bottom(view), 102);
}

struct TitleCase {
    const char* name;
    const char* preset;
    float pivotY;
    float height;
    // How far the bar's upper edge ends up above the parent's top edge.
    float top;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class TitleAdapterTest : public CutoutRectTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleAdapterTest, TheBarGrowsUpIntoTheCutoutAndKeepsItsContentHeight) {
    const TitleCase& c = GetParam();
    Select(c.preset);
    engine::Node& bar = screen.AddChild("Title");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, c.pivotY});
    bar.SetSizeDelta({0, 50});
    auto& adapter = bar.AddComponent<zentrapix::CutoutTitleAdapter>();
    // The component was already enabled when it was added, before this value was there, so the bar
    // has to be hidden and shown again for it to count.
    adapter.defaultHeight = 120;
    bar.SetActive(false);
    bar.SetActive(true);  // shown with its height set, as a template's bar is

    // With a cut-out the height is 120 + 90 = 210 and the top lies at 90, so the bottom is 90 -
    // 210 = -120. Without one it is 0 - 120, the same place.
    EXPECT_FLOAT_EQ(bar.LocalRect().height, c.height);
    EXPECT_FLOAT_EQ(Top(bar), c.top);
    EXPECT_FLOAT_EQ(Bottom(bar), -120) << "the content below the cut-out keeps its place";
}

// The row with the centred pivot is there because a plain change of size would then grow the bar
// in both directions; the adapter has to shift it so that all the growth goes upwards.
INSTANTIATE_TEST_SUITE_P(Screens, TitleAdapterTest,
                         ::testing::Values(TitleCase{"Cutout", "notch126", 1, 210, 90},
                                           TitleCase{"CutoutCentredPivot", "notch132", 0.5f, 210, 90},
                                           TitleCase{"NoCutout", "default", 1, 120, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- camera and scaling ------------------------------------------------------------------------------

TEST_F(CutoutDeviceTest, TheCameraLeavesTwoPercentTopAndBottomOnACutoutScreen) {
    // On a cut-out screen the view starts at 0.02 and is 0.96 high, which leaves 0.02 at the other
    // end as well. Without a cut-out it fills the screen.
    for (const auto& [preset, expected] : std::vector<std::pair<std::string, engine::Rect>>{
             {"notch80", {0, 0.02f, 1, 0.96f}}, {"default", {0, 0, 1, 1}}}) {
        Select(preset);
        engine::Node& node = ActiveScene().CreateNode("Camera " + preset);
        auto& camera = node.AddComponent<engine::Camera>();
        auto& adapter = node.AddComponent<zentrapix::ScreenCutoutCamera>();
        Step();
        EXPECT_EQ(camera.ViewportRect(), expected) << preset;
        EXPECT_EQ(adapter.GetViewrectSize(), expected) << preset;
    }
}

TEST_F(CutoutDeviceTest, ScreenAdaptShrinksTheBlockOnlyAboveTheTrigger) {
    // A parent of 1300 gives 1136 / 1300, about 0.874. At 1140 the scale stays 1 although that is
    // already more than 1136, so the trigger lies above the height that is scaled to. At 900
    // nothing is enlarged.
    for (const auto& [parentHeight, scale] :
         std::vector<std::pair<float, float>>{{1300, 1136.f / 1300}, {1140, 1}, {900, 1}}) {
        engine::Node& parent = ActiveScene().CreateNode("Parent");
        parent.SetSizeDelta({1080, parentHeight});
        engine::Node& mine = parent.AddChild("Mine");
        auto& adapt = parent.AddComponent<zentrapix::ScreenAdapt>();
        // Both nodes must be set before the first step, which is when the adapter uses them.
        adapt.m_Parent = &parent;
        adapt.m_Mine = &mine;
        Step();
        EXPECT_FLOAT_EQ(mine.LocalScale().x, scale) << parentHeight;
        EXPECT_FLOAT_EQ(mine.LocalScale().y, scale) << parentHeight;
    }
}

TEST_F(CutoutDeviceTest, UIAdaptiveMatchesTheWidthOnNarrowScreens) {
    struct Case {
        const char* preset;
        float adjustor;
        float match;
    };
    // For notch126 the reference ratio 1080 / 1920 = 0.5625 is divided by the screen's 1125 /
    // 2436, about 0.462, which gives about 1.218 and a match of 0, the width. On the other two
    // presets the adjustor stays 0 and the match is 1, the height.
    for (const Case& c : {Case{"notch126", (1080.f / 1920) / (1125.f / 2436), 0}, Case{"default", 0, 1},
                          Case{"tablet", 0, 1}}) {
        Select(c.preset);
        engine::Node& node = ActiveScene().CreateNode(std::string("Canvas ") + c.preset);
        auto& scaler = node.AddComponent<engine::CanvasScaler>();
        // Starts in another mode, so the last check of the loop shows that the adapter switched
        // it.
        scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
        auto& adaptive = node.AddComponent<zentrapix::UIAdaptive>();
        Step();
        EXPECT_NEAR(adaptive.adjustor, c.adjustor, 1e-5) << c.preset;
        EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), c.match) << c.preset;
        EXPECT_EQ(scaler.GetScreenMatchMode(), engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    }
}

// --- views and templates -----------------------------------------------------------------------------

TEST_F(CutoutDeviceTest, AViewFindsItsSafeAreaAtCreationEvenWhenHidden) {
    engine::Node& root = ActiveScene().CreateNode("SomeView");
    engine::Node& safe = root.AddChild("Content").AddChild("Safe");
    auto& area = safe.AddComponent<zentrapix::CutoutSafeArea>();
    // Hidden before the view is added, so the view's search must include inactive nodes. The area
    // also lies two levels down, so looking at direct children would not find it.
    safe.SetActive(false);
    auto& view = root.AddComponent<zentrapix::BaseView>();
    EXPECT_EQ(view.safeArea.Get(), &area);
}

TEST_F(CutoutDeviceTest, TheAdaptersReadTheirFieldsFromATemplate) {
    Select("notch132");
    // The template names its components by text, so the readers for those names have to be
    // registered before the template is read.
    auto registry = std::make_shared<engine::ComponentRegistry>();
    engine::RegisterUiTemplateReaders(*registry);
    zentrapix::RegisterCutoutTemplateReaders(*registry);
    const auto source = engine::TemplateReader::Read("Test/Cutout", R"({
        "size": [1080, 1920],
        "components": [{"type": "CanvasScaler"}, {"type": "UIAdaptive", "standard_width": 720, "standard_height": 1280},
                       {"type": "ScreenAdapt", "m_Parent": ".", "m_Mine": "Block"}],
        "children": [
            {"name": "Safe", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
             "components": [{"type": "CutoutSafeArea", "isDisposeBannerOffice": false, "officeBottom": 30}]},
            {"name": "Title", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
             "components": [{"type": "CutoutTitleAdapter", "defaultHeight": 140}]},
            {"name": "Camera", "components": [{"type": "Camera"}, {"type": "ScreenCutoutCamera", "cutoutSize": [0, 0.1, 1, 0.8]}]},
            {"name": "Block"}
        ]
    })",
                                                     registry);
    ASSERT_NE(source, nullptr);
    engine::Node& made = source->Instantiate(ActiveScene());
    Step();
    auto* safe = made.Find("Safe")->GetComponent<zentrapix::CutoutSafeArea>();
    ASSERT_NE(safe, nullptr);
    EXPECT_FALSE(safe->isDisposeBannerOffice);
    // The banner flag is off, yet the 30 from the template counts: 102 + 30 = 132. The flag holds
    // back calls of SetOfficeBottom, not a value that was there from the start.
    EXPECT_FLOAT_EQ(UIExtension::OffsetMin(*made.Find("Safe")).y, 102 + 30);
    EXPECT_FLOAT_EQ(made.Find("Title")->LocalRect().height, 140 + 90);
    // The template's own rectangle replaces the default of 0.02 and 0.96 on this cut-out screen.
    EXPECT_EQ(made.Find("Camera")->GetComponent<engine::Camera>()->ViewportRect(),
              (engine::Rect{0, 0.1f, 1, 0.8f}));
    // The "." makes the template's root the parent, which is 1920 high, so the block shrinks to
    // 1136 / 1920, about 0.59.
    EXPECT_FLOAT_EQ(made.Find("Block")->LocalScale().x, 1136.f / 1920);
    EXPECT_FLOAT_EQ(made.GetComponent<zentrapix::UIAdaptive>()->standard_width, 720);
    // The streamed part is evaluated only when the check fails, which means there is a first entry
    // to show.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// --- the per-view config -------------------------------------------------------------------------------

TEST(CutoutConfigTest, PresetsAndTextForm) {
    using zentrapix::CutoutConfig;
    // A config made without arguments starts with the normal colour, whereas one made from an
    // image name starts fully transparent, as checked below. Whoever uses the second form has to
    // set a colour for it to be seen.
    EXPECT_EQ(CutoutConfig{}.colorForCutout, CutoutConfig::normalColor);
    EXPECT_EQ(CutoutConfig::BLACK_CUTOUTCONFIG.imgCutout, "");
    EXPECT_EQ(CutoutConfig::BLACK_CUTOUTCONFIG.colorForCutout, engine::Color::FromBytes(0x47, 0x4B, 0x4F));
    EXPECT_EQ(CutoutConfig::SHOP_CUTOUTCONFIG.imgCutout, "title-shop");
    EXPECT_EQ(CutoutConfig::SHOP_CUTOUTCONFIG.colorForCutout, CutoutConfig::normalColor);
    EXPECT_EQ(CutoutConfig("strip").colorForCutout, (engine::Color{0, 0, 0, 0}))
        << "the colour starts at zero";
    CutoutConfig strip("strip");
    // The addresses are compared because SetColor must return the object itself; a copy would lose
    // later changes in a chain of calls.
    EXPECT_EQ(&strip.SetColor(CutoutConfig::grayClolor), &strip) << "for chaining";
    EXPECT_EQ(strip.colorForCutout, CutoutConfig::grayClolor);
    // The text form rounds each channel to three decimals, so it suits logs and not an exact copy
    // of the colour.
    EXPECT_EQ(CutoutConfig::SHOP_CUTOUTCONFIG.ToString(),
              "imgCutout:title-shop,colorForCutout:RGBA(0.965, 0.965, 0.965, 1.000)");
}

}  // namespace
