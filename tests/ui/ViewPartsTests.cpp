/*
 * Checks the small components that views are built from: pulses, spins, press feedback, the
 * scrolling notice line, two-state buttons and state images. Each test puts components on nodes
 * under the fixture's canvas, steps the engine by whole frames and compares scale, position or
 * picture with worked-out values. Timed checks rest on 60 frames to the second, and press checks
 * send input at the centre of a placed box. The last test builds the same components from a
 * template, which shows that their fields and references can be read from data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplateReaders.h"
#include "tests/engine/WidgetFixture.h"
#include "ui/AnimTemplateReaders.h"
#include "ui/AutoRotation.h"
#include "ui/ButtonSwitchObj.h"
#include "ui/ButtonSwitchSprite.h"
#include "ui/LoopText.h"
#include "ui/Rotate.h"
#include "ui/ScaleTweener.h"
#include "ui/StatuImage.h"
#include "ui/UIEffect.h"

namespace {

using engine::Vec3;

// Adds time in seconds and throwaway sprites to the widget fixture, which supplies the canvas, the
// boxes and the injected input.
class ViewPartsTest : public testing_support::WidgetTest {
  protected:
    // Rounds to the nearest frame because a product such as 0.9 * 60 may come out just under a
    // whole number, and cutting it off would lose a frame.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
    // Makes a sprite in memory that is known by its path alone. Tests compare the shared pointers,
    // so two calls with the same path give different pictures.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
        return std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 8, 8}, engine::SpriteBorder{},
                                                1.f, path);
    }
};

// --- pulses and spins --------------------------------------------------------------------------------

TEST_F(ViewPartsTest, ScaleTweenerPulsesWhileShownAndRestartsFromOne) {
    engine::Node& node = canvas.AddChild("Glow");
    // A scale of 3 is neither end of the pulse, so reading 1 after showing proves that the
    // component set it.
    node.SetLocalScale({3, 3, 3});
    // Kept inactive while the component is added and its fields are set; the pulse starts on
    // activation and would otherwise start with the defaults.
    node.SetActive(false);
    auto& pulse = node.AddComponent<zentrapix::ScaleTweener>();
    pulse.MaxScale = 1.5f;
    pulse.time = 0.5f;
    node.SetActive(true);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
    // The time field covers one direction only: 0.5 seconds up to 1.5 and another 0.5 back to 1,
    // so a full pulse takes one second.
    StepSeconds(0.5);
    EXPECT_NEAR(node.LocalScale().x, 1.5f, 1e-4);
    StepSeconds(0.5);
    EXPECT_NEAR(node.LocalScale().x, 1, 1e-4) << "and back";
    // Stops halfway up, where the scale differs from both ends, so that holding still and
    // restarting can be told apart.
    StepSeconds(0.25);
    const float hiddenAt = node.LocalScale().x;

    node.SetActive(false);
    // Hiding removes the tween and does not merely pause it. The scale stays where it was until
    // the node is shown again.
    EXPECT_FALSE(Eng().Tweens().IsTweening(&node));
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(node.LocalScale().x, hiddenAt);
    node.SetActive(true);
    // Back to 1 as soon as it is shown, with no frame in between.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
    StepSeconds(0.5);
    EXPECT_NEAR(node.LocalScale().x, 1.5f, 1e-4);
}

TEST_F(ViewPartsTest, RotateTurnsAboutTheVerticalAxis) {
    engine::Node& coin = canvas.AddChild("Coin");
    // The turn is shown by multiplying the x scale by the cosine of the angle, so with a width of
    // 2 it runs from 2 through 0 to -2 and back.
    coin.SetLocalScale({2, 2, 1});
    coin.SetLocalRotation(10);
    coin.AddComponent<zentrapix::Rotate>();
    Step();  // starts, and turns 100/60 degrees
    // One frame has been used already, so 53 more make 54, and 54 times 100/60 degrees is 90. The
    // cosine is 0 there, which is why the coin has no width.
    StepSeconds(0.9 - 1.0 / 60);
    EXPECT_NEAR(coin.LocalScale().x, 0, 0.01f) << "edge-on after 90 degrees";
    EXPECT_FLOAT_EQ(coin.LocalScale().y, 2);
    EXPECT_FLOAT_EQ(coin.LocalRotation(), 10) << "its turn in the screen plane stays";
    // Another 54 frames add 90 degrees, and the cosine of 180 is -1.
    StepSeconds(0.9);
    EXPECT_NEAR(coin.LocalScale().x, -2, 0.01f) << "its back after 180";
    // 108 frames add the remaining 180 degrees of the circle.
    StepSeconds(1.8);
    EXPECT_NEAR(coin.LocalScale().x, 2, 0.01f) << "round once";
}

TEST_F(ViewPartsTest, AutoRotationTurnsInTheScreenPlaneEitherWay) {
    // From 30 degrees at 70 degrees a second, one second forward gives 100. Backward gives -40,
    // which is read back as 320.
    for (const auto& [forward, expected] : std::vector<std::pair<bool, float>>{{true, 100}, {false, 320}}) {
        engine::Node& node = canvas.AddChild("Spinner");
        node.SetLocalRotation(30);
        auto& spin = node.AddComponent<zentrapix::AutoRotation>();
        spin.speed = 70;
        spin.isForward = forward;
        StepSeconds(1);
        EXPECT_NEAR(node.LocalRotation(), expected, 0.01f) << (forward ? "forward" : "backward");
    }
}

// --- press feedback ----------------------------------------------------------------------------------

enum class Neighbour { None, ButtonAfter, ButtonBefore };

// The parameter says whether a Button shares the node and which of the two components was added
// first. A press has to reach both in either order.
class UIEffectTest : public ViewPartsTest, public ::testing::WithParamInterface<Neighbour> {};

// The node starts at a scale of 2 and not 1, so the shrink must be a factor of its own size and
// the release must return to that size.
TEST_P(UIEffectTest, ZoomShrinksWhileHeldAndSnapsBackOnRelease) {
    engine::Node& node = Box(canvas, "Btn", {500, 500}, {200, 100});
    node.SetLocalScale({2, 2, 1});
    engine::Button* button = nullptr;
    if (GetParam() == Neighbour::ButtonBefore)
        button = &node.AddComponent<engine::Button>();
    // Added between the two possible places for the button, which is what makes ButtonBefore and
    // ButtonAfter differ.
    auto& effect = node.AddComponent<zentrapix::UIEffect>();
    effect.type = zentrapix::UIEffect::Type::Zoom;
    if (GetParam() == Neighbour::ButtonAfter)
        button = &node.AddComponent<engine::Button>();
    int clicks = 0;
    if (button)
        button->OnClick().AddListener([&] { ++clicks; });
    // Runs a frame before the press, so that the new components have started by the time input
    // arrives.
    Step();

    Inject().Press({500, 500});
    // Halfway through the 0.2 seconds the scale must lie between both ends, which shows a gradual
    // shrink and not a jump.
    StepSeconds(0.1);
    EXPECT_LT(node.LocalScale().x, 2);
    EXPECT_GT(node.LocalScale().x, 1.6f);
    // With the 0.1 seconds above this makes 0.25, past the end of the shrink: 2 times 0.8 is 1.6.
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.6f) << "0.8 of its size after 0.2 seconds";
    // All axes shrink, so z goes from 1 to 0.8.
    EXPECT_FLOAT_EQ(node.LocalScale().z, 0.8f);
    if (button) {
        EXPECT_TRUE(button->IsHeld()) << "the button beside it is pressed as well";
    }

    Inject().Release({500, 500});
    // A single frame is enough, as the way back is not animated.
    Step();
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2) << "released: back at once";
    EXPECT_FLOAT_EQ(node.LocalScale().z, 1);
    // The effect must not swallow the press: a button on the same node still gets exactly one
    // click.
    EXPECT_EQ(clicks, button ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Neighbours, UIEffectTest,
                         ::testing::Values(Neighbour::None, Neighbour::ButtonAfter, Neighbour::ButtonBefore),
                         [](const auto& info) {
                             // Turns the parameter into the test's name suffix; googletest wants
                             // these unique and made of letters and digits.
                             switch (info.param) {
                                 case Neighbour::None:
                                     return std::string("Alone");
                                 case Neighbour::ButtonAfter:
                                     return std::string("ButtonAfter");
                                 case Neighbour::ButtonBefore:
                                     // Leaves the switch for the return below it, so the function
                                     // returns a name on every path.
                                     break;
                             }
                             return std::string("ButtonBefore");
                         });

TEST_F(ViewPartsTest, UIEffectOfTypeNoneLeavesThePartAlone) {
    engine::Node& node = Box(canvas, "Btn", {500, 500}, {200, 100});
    // The type is left unset, so this also pins None as the default.
    node.AddComponent<zentrapix::UIEffect>();
    Step();
    Inject().Press({500, 500});
    // Longer than the 0.2 seconds a zoom needs, so a shrink would be complete by now.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
    Inject().Release({500, 500});
    Step();
}

TEST_F(ViewPartsTest, AViewHiddenWhileItsButtonIsHeldGetsItBackAtFullSize) {
    engine::Node& node = Box(canvas, "Btn", {500, 500}, {200, 100});
    node.AddComponent<zentrapix::UIEffect>().type = zentrapix::UIEffect::Type::Zoom;
    Step();
    Inject().Press({500, 500});
    StepSeconds(0.3);
    // Hiding has to restore the size itself, since the release comes only after the node is
    // inactive. Otherwise the view would open again with a button at 0.8.
    node.SetActive(false);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
    Inject().Release({500, 500});
    Step();
}

// --- notice line -------------------------------------------------------------------------------------

class LoopTextTest : public ViewPartsTest {
  protected:
    // The strip is 600 wide and 91 high. Those numbers return below as the scroll limit and as the
    // distance the label rises.
    LoopTextTest() : strip(Place(canvas, "Strip", {540, 1800}, {600, 91})), label(strip.AddChild("Label")) {
        line = &strip.AddComponent<zentrapix::LoopText>();
        line->text = &label.AddComponent<engine::Text>();
        line->fitter = &label.AddComponent<engine::ContentSizeFitter>();
        line->canvasGroup = &strip.AddComponent<engine::CanvasGroup>();
        line->root = &strip;
        // An offset that matches none of the expected positions, so the zeros and the 91s below
        // must come from the component.
        label.SetAnchoredPosition({35, 12});
        line->text->SetFontSize(40);
    }
    float Alpha() const { return line->canvasGroup->Alpha(); }
    float LabelY() const { return label.AnchoredPosition().y; }

    // Must stay declared before label: members are initialised in the order of declaration, and
    // label is created as a child of strip.
    engine::Node& strip;
    engine::Node& label;
    zentrapix::LoopText* line = nullptr;
};

TEST_F(LoopTextTest, InitFitsTheLabelToItsTextAtTheStart) {
    line->Init("限时红包活动开始啦", false);
    EXPECT_EQ(line->text->GetText(), "限时红包活动开始啦");
    // No frame has been stepped, so Init has already fitted the label when it returns.
    EXPECT_GT(label.LocalRect().width, 100);
    EXPECT_FLOAT_EQ(label.LocalRect().width, line->text->PreferredWidth());
    EXPECT_EQ(line->fitter->HorizontalFit(), engine::ContentSizeFitter::FitMode::PreferredSize);
    // Init moves the label from its offset of 35 to the start of the strip.
    EXPECT_FLOAT_EQ(label.AnchoredPosition().x, 0);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(label.AnchoredPosition().x, 0) << "a line that does not loop stays put";
}

TEST_F(LoopTextTest, ShowRisesInAndHideRisesOut) {
    line->Init("hello", false);
    int shown = 0, hidden = 0;
    line->Show([&] { ++shown; });
    // Show sets its starting state at once: transparent and one strip height below its place.
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(LabelY(), -91);
    // Showing takes 0.5 seconds, so at 0.25 it is partly visible, still below its place, and has
    // not called back.
    StepSeconds(0.25);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(LabelY(), 0);
    EXPECT_EQ(shown, 0);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(LabelY(), 0);
    EXPECT_EQ(shown, 1);

    line->Hide([&] { ++hidden; });
    // Hiding takes longer than showing: after 0.5 seconds the label is moving up but the callback
    // is still to come, and after a full second it is done.
    StepSeconds(0.5);
    EXPECT_GT(LabelY(), 0);
    EXPECT_EQ(hidden, 0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(LabelY(), 91);
    EXPECT_EQ(hidden, 1);
    // Hiding must not call the callback of the earlier Show again.
    EXPECT_EQ(shown, 1);
}

TEST_F(LoopTextTest, ALoopingLineWiderThanItsStripScrollsToItsEnd) {
    line->Init("这是一条很长很长很长很长很长很长很长很长很长的滚动公告", true);
    // The part that does not fit in the strip. A label 900 wide would leave 300, so its x could go
    // down to -300 and no further.
    const float overflow = label.LocalRect().width - 600;
    // If the text fitted, there would be nothing to scroll and the checks below would mean
    // nothing.
    ASSERT_GT(overflow, 0);
    float lowest = 0;
    // 1200 frames, which is 20 seconds. The limit is checked on every frame, because a brief
    // overshoot would not show at the end.
    for (int i = 0; i < 60 * 20; ++i) {
        Step();
        lowest = std::min(lowest, label.AnchoredPosition().x);
        ASSERT_GE(label.AnchoredPosition().x, -overflow - 0.01f);
    }
    // Comes within 5 units of the far end; with an overflow of 300 that means below -295.
    EXPECT_LT(lowest, -overflow + 5) << "it reaches its end";
}

// --- two-state buttons and state images ---------------------------------------------------------------

TEST_F(ViewPartsTest, ButtonSwitchObjShowsTheObjectOfItsState) {
    engine::Node& arrow = Box(canvas, "Arrow", {100, 100}, {80, 80});
    auto& button = arrow.AddComponent<engine::Button>();
    auto& sw = arrow.AddComponent<zentrapix::ButtonSwitchObj>();
    sw.onGo = &arrow.AddChild("On");
    sw.offGo = &arrow.AddChild("Off");
    // Starts and ends with false, so that the switch is seen in both directions.
    for (bool enable : {false, true, false}) {
        sw.SetButtonEnable(enable);
        EXPECT_EQ(button.Interactable(), enable);
        EXPECT_EQ(sw.onGo->ActiveSelf(), enable);
        EXPECT_EQ(sw.offGo->ActiveSelf(), !enable);
    }
    // The test never sets btn, so the component has looked it up itself.
    EXPECT_EQ(sw.btn.Get(), &button) << "taken from its own node";

    engine::Node& bare = canvas.AddChild("NoButton");
    auto& lone = bare.AddComponent<zentrapix::ButtonSwitchObj>();
    lone.onGo = &bare.AddChild("On");
    // Without a button the call changes nothing, so the On object stays active although false was
    // passed.
    lone.SetButtonEnable(false);
    EXPECT_TRUE(lone.onGo->ActiveSelf()) << "nothing happens without a button";
}

TEST_F(ViewPartsTest, ButtonSwitchSpriteShowsThePictureOfItsState) {
    engine::Node& node = Box(canvas, "Toggle", {100, 100}, {80, 80});
    auto& button = node.AddComponent<engine::Button>();
    auto& sw = node.AddComponent<zentrapix::ButtonSwitchSprite>();
    // The sprites are assigned after the component is added, so they are read when the state is
    // set.
    sw.spriteOn = Picture("Sprites/on");
    sw.spriteOff = Picture("Sprites/off");
    sw.SetButtonEnable(false);
    EXPECT_FALSE(button.Interactable());
    // The picture goes to the Image that Box put on the same node.
    EXPECT_EQ(node.GetComponent<engine::Image>()->GetSprite(), sw.spriteOff);
    sw.SetButtonEnable(true);
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(node.GetComponent<engine::Image>()->GetSprite(), sw.spriteOn);
}

TEST_F(ViewPartsTest, StatuImageShowsThePictureOfThatNameAndGreysOut) {
    engine::Node& node = Box(canvas, "State", {100, 100}, {80, 80});
    auto& image = *node.GetComponent<engine::Image>();
    auto& state = node.AddComponent<zentrapix::StatuImage>();
    const auto lock = Picture("Sprites/Icons/icon_lock");
    const auto open = Picture("Sprites/Icons/icon_open");
    // Only pictures in this list can be found by name.
    state.Sprites = {lock, open};

    // The last part of the path is enough: icon_open finds Sprites/Icons/icon_open.
    state.SetSprite("icon_open");
    EXPECT_EQ(image.GetSprite(), open);
    state.SetSprite("Sprites/Icons/icon_lock");
    EXPECT_EQ(image.GetSprite(), lock) << "the full path matches too";

    // Not in the list, but its last part is icon_lock. If the name were looked up again, the
    // listed picture would replace it.
    const auto sameName = Picture("Other/icon_lock");
    image.SetSprite(sameName);
    state.SetSprite("icon_lock");
    EXPECT_EQ(image.GetSprite(), sameName) << "already showing a picture of that name: left as it is";

    state.SetSprite("icon_missing");
    // An unknown name clears the image and does not keep the old picture.
    EXPECT_EQ(image.GetSprite(), nullptr);

    state.SetGray(true);
    EXPECT_EQ(image.Material(), engine::GraphicMaterial::Grey);
    state.SetGray(false);
    EXPECT_EQ(image.Material(), engine::GraphicMaterial::Default);
}

// --- templates -----------------------------------------------------------------------------------------

TEST_F(ViewPartsTest, ThePartsReadTheirFieldsFromATemplate) {
    // Holds both the engine's UI readers and the ones for these parts, since the template mixes
    // the two.
    auto registry = std::make_shared<engine::ComponentRegistry>();
    engine::RegisterUiTemplateReaders(*registry);
    zentrapix::RegisterUiAnimTemplateReaders(*registry);
    // References are paths from the template's root, with a dot for the root itself, so Btn writes
    // Btn/On for its own child. LoopText names a CanvasGroup listed after it and components on a
    // child, so a reference may point to something that comes later.
    const auto source = engine::TemplateReader::Read("Test/Parts", R"({
        "components": [{"type": "ScaleTweener", "MaxScale": 1.4, "time": 0.3},
                       {"type": "AutoRotation", "speed": 45, "isForward": true},
                       {"type": "LoopText", "text": "Label", "canvasGroup": ".", "fitter": "Label", "root": "."},
                       {"type": "CanvasGroup"}],
        "children": [
            {"name": "Label", "components": [{"type": "Text"}, {"type": "ContentSizeFitter"}]},
            {"name": "Btn", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "UIEffect", "effectType": "Zoom"},
                                            {"type": "ButtonSwitchObj", "onGo": "Btn/On", "offGo": "Btn/Off"},
                                            {"type": "ButtonSwitchSprite", "spriteOn": "", "spriteOff": ""},
                                            {"type": "StatuImage", "Sprites": []}],
             "children": [{"name": "On"}, {"name": "Off"}]},
            {"name": "Coin", "components": [{"type": "Rotate"}]}
        ]
    })",
                                                     registry);
    ASSERT_NE(source, nullptr);
    engine::Node& made = source->Instantiate(canvas);
    auto* pulse = made.GetComponent<zentrapix::ScaleTweener>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_FLOAT_EQ(pulse->MaxScale, 1.4f);
    EXPECT_FLOAT_EQ(pulse->time, 0.3f);
    EXPECT_FLOAT_EQ(made.GetComponent<zentrapix::AutoRotation>()->speed, 45);
    auto* line = made.GetComponent<zentrapix::LoopText>();
    // All four references must be filled in; a path that was not resolved would leave one of them
    // null.
    EXPECT_TRUE(line->text && line->canvasGroup && line->fitter && line->root);
    engine::Node& btn = *made.Find("Btn");
    EXPECT_EQ(btn.GetComponent<zentrapix::UIEffect>()->type, zentrapix::UIEffect::Type::Zoom);
    // Compares with the node of the new instance, so the reference points into the copy made here.
    EXPECT_EQ(btn.GetComponent<zentrapix::ButtonSwitchObj>()->offGo.Get(), made.Find("Btn/Off"));
    EXPECT_NE(made.Find("Coin")->GetComponent<zentrapix::Rotate>(), nullptr);
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
