#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/WidgetFixture.h"

namespace {

using namespace engine;

// --- signal --------------------------------------------------------------------------------------

TEST(SignalTest, ListenersMayRemoveThemselvesAndOthersWhileItRuns) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Signal<int>::ListenerId self = 0, victim = 0;
    signal.AddListener([&](int v) { calls.push_back("first" + std::to_string(v)); });
    self = signal.AddListener([&](int v) {
        calls.push_back("once" + std::to_string(v));
        signal.RemoveListener(self);
        signal.RemoveListener(victim);
        signal.AddListener([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    victim = signal.AddListener([&](int v) { calls.push_back("victim" + std::to_string(v)); });

    signal.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "once1"}))
        << "removed ones stop at once, added wait";
    signal.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "once1", "first2", "late2"}));
    EXPECT_EQ(signal.ListenerCount(), 2u);
    EXPECT_FALSE(signal.RemoveListener(self));
    signal.RemoveAllListeners();
    signal.Invoke(3);
    EXPECT_EQ(calls.size(), 4u);
}

// --- button --------------------------------------------------------------------------------------

class ButtonTest : public testing_support::WidgetTest {
  protected:
    ButtonTest() : node(Box(canvas, "Button", {500, 500}, {300, 120})), button(node.AddComponent<Button>()) {
        Box(node, "Label", {150, 60}, {200, 60});  // hit first; the click bubbles to the button
        button.OnClick().AddListener([this] { ++clicks; });
        Step();
    }
    Color Tint() const { return node.GetComponent<Image>()->Tint(); }

    Node& node;
    Button& button;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickRunsTheListeners) {
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
    Tap({900, 900});  // elsewhere
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressedLookWhileHeldOverIt) {
    button.SetPressedScale(0.9f);
    const Color pressed = button.Colors().pressedColor;
    EXPECT_EQ(Tint(), Color::White());

    Inject().Press({500, 500});
    Step();
    EXPECT_EQ(Tint(), pressed);
    EXPECT_EQ(node.LocalScale(), (Vec3{0.9f, 0.9f, 1}));
    // Sliding off shows the normal look (releasing there will not click); coming back presses again.
    Inject().Move({500, 800});
    Step();
    EXPECT_EQ(Tint(), Color::White());
    EXPECT_EQ(node.LocalScale(), Vec3::One());
    Inject().Move({640, 555});  // inside the rest size, outside the pressed one
    Step();
    EXPECT_EQ(Tint(), pressed);
    Inject().Release({640, 555});
    Step();
    EXPECT_EQ(Tint(), Color::White());
    EXPECT_EQ(node.LocalScale(), Vec3::One());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DisabledLookAndNoClickWhenNotInteractable) {
    const Color disabled = button.Colors().disabledColor;
    button.SetInteractable(false);
    EXPECT_EQ(Tint(), disabled);
    Tap({500, 500});
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(clicks, 0);

    // A group above that forbids interaction does the same.
    button.SetInteractable(true);
    auto& group = canvas.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Step();
    EXPECT_EQ(Tint(), disabled);
    EXPECT_FALSE(button.Press());
    group.SetInteractable(true);
    Step();
    EXPECT_EQ(Tint(), Color::White());
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);

    // Inactive buttons cannot be pressed by script either.
    node.SetActive(false);
    EXPECT_FALSE(button.Press());
}

// --- toggles -------------------------------------------------------------------------------------

class ToggleTest : public testing_support::WidgetTest {
  protected:
    ToggleTest() : group(Place(canvas, "Tabs", {540, 960}, {1080, 300}).AddComponent<ToggleGroup>()) {
        for (int i = 0; i < 3; ++i) {
            Node& node = Box(group.GetNode(), "Tab" + std::to_string(i), {200.f + 300 * i, 150}, {200, 100});
            Node& check = Box(node, "Check", {100, 50}, {40, 40});
            check.GetComponent<Image>()->SetRaycastTarget(false);
            Toggle& toggle = node.AddComponent<Toggle>();
            toggle.SetGraphic(check.GetComponent<Image>());
            toggle.SetGroup(&group);
            toggle.OnValueChanged().AddListener(
                [this, i](bool on) { changes.push_back("Tab" + std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&toggle);
        }
    }
    Vec2 TabCenter(int i) const { return {200.f + 300 * i, 960}; }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (const Toggle* t : toggles)
            on.push_back(t->IsOn());
        return on;
    }

    ToggleGroup& group;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    Step();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false})) << "the group turns the first on";
    EXPECT_TRUE(toggles[0]->GetGraphic()->Enabled());
    EXPECT_FALSE(toggles[1]->GetGraphic()->Enabled());

    changes.clear();
    Tap(TabCenter(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab0-", "Tab2+"}));
    EXPECT_FALSE(toggles[0]->GetGraphic()->Enabled());
    EXPECT_TRUE(toggles[2]->GetGraphic()->Enabled());

    // Clicking the one that is on leaves it on, as does switching it off by code.
    Tap(TabCenter(2));
    toggles[2]->SetIsOn(false);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[2]});

    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
}

TEST_F(ToggleTest, SwitchingOffWhenTheGroupAllowsIt) {
    group.SetAllowSwitchOff(true);
    Step();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false})) << "none need be on";
    Tap(TabCenter(1));
    Tap(TabCenter(1));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab1+", "Tab1-"}));

    toggles[0]->SetIsOn(true);
    group.SetAllTogglesOff(false);
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(changes.back(), "Tab0+") << "switched off without notifying";
}

TEST_F(ToggleTest, AToggleOutsideAGroupJustFlips) {
    toggles[1]->SetGroup(nullptr);
    Step();
    Tap(TabCenter(1));
    Tap(TabCenter(0));  // the group's own member stays on
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false}));
    Tap(TabCenter(1));
    EXPECT_FALSE(toggles[1]->IsOn());
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab0+", "Tab1+", "Tab1-"}));
}

}  // namespace
