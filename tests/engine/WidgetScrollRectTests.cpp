#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/WidgetFixture.h"

namespace {

using namespace engine;

// A vertical list: a 600 x 800 view centred on the screen (y 560..1360) over 2000 units of content
// anchored at its top, so it can scroll 1200 units.
class ScrollRectTest : public testing_support::WidgetTest {
  protected:
    ScrollRectTest()
        : view(Place(canvas, "Scroll", {540, 960}, {600, 800})),
          viewport(view.AddChild("Viewport")),
          content(viewport.AddChild("Content")),
          scroll(view.AddComponent<ScrollRect>()) {
        viewport.SetAnchors({0, 0}, {1, 1});
        viewport.SetSizeDelta({0, 0});
        viewport.AddComponent<Image>().SetColor(Color::Clear());  // catches presses between rows
        viewport.AddComponent<RectMask2D>();
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 2000});
        for (int i = 0; i < 20; ++i) {
            Node& row = content.AddChild("Row" + std::to_string(i));
            row.SetAnchors({0, 1}, {1, 1});
            row.SetPivot({0.5f, 1});
            row.SetSizeDelta({0, 90});
            row.SetAnchoredPosition({0, -100.f * i});
            row.AddComponent<Image>();
        }
        scroll.SetContent(&content);
        scroll.SetViewport(&viewport);
        scroll.SetHorizontal(false);
        Step();
    }
    float Y() const { return content.AnchoredPosition().y; }
    // Steps until the list has stopped moving; false if it still moves after `seconds`.
    bool Settle(double seconds = 6) {
        float last = Y();
        return Eng().StepUntil(
            [&] {
                const bool still = Y() == last && scroll.Velocity() == Vec2{} && !scroll.IsDragging();
                last = Y();
                return still;
            },
            seconds);
    }

    Node& view;
    Node& viewport;
    Node& content;
    ScrollRect& scroll;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaCarriesItOnUntilItStops) {
    Inject().Press({540, 700});
    Step();
    for (int i = 1; i <= 10; ++i) {
        Inject().Move({540, 700 + 30.f * i});
        Step();
    }
    // The drag starts past the threshold, so the content follows all but the first step.
    EXPECT_FLOAT_EQ(Y(), 270);
    Inject().Release({540, 1000});
    Step();
    const float released = Y();
    EXPECT_GT(scroll.Velocity().y, 500) << "a quick flick";
    EXPECT_EQ(content.AnchoredPosition().x, 0) << "horizontal scrolling is off";

    Step(10);
    const float gliding = Y();
    EXPECT_GT(gliding, released + 50);
    ASSERT_TRUE(Settle());
    const float stopped = Y();
    EXPECT_GT(stopped, gliding);
    EXPECT_LE(stopped, 1200);
    Step(30);
    EXPECT_EQ(Y(), stopped) << "settled";
}

TEST_F(ScrollRectTest, APressStopsTheGlide) {
    DragAndRelease({540, 700}, {540, 1000}, 10);
    Step(5);
    Inject().Press({540, 900});
    Step();
    EXPECT_EQ(scroll.Velocity(), Vec2{});
    const float held = Y();
    Step(20);
    EXPECT_EQ(Y(), held);
    Inject().Release({540, 900});
    Step();
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastItsEndAndSpringsBack) {
    Inject().Press({540, 1000});
    Step();
    for (int i = 1; i <= 10; ++i) {
        Inject().Move({540, 1000 - 40.f * i});  // pulling the top of the list down by 400
        Step();
    }
    const float stretched = Y();
    EXPECT_LT(stretched, -50);
    EXPECT_GT(stretched, -360) << "the content lags behind the finger past its end";
    Inject().Release({540, 600});
    Step();
    ASSERT_TRUE(Settle(2));
    EXPECT_NEAR(Y(), 0, 0.01f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsBounds) {
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    DragAndRelease({540, 1000}, {540, 600}, 8);
    EXPECT_EQ(Y(), 0);

    // A hard flick towards the end stops at the end.
    float highest = 0;
    Inject().Press({540, 600});
    Step();
    for (int i = 1; i <= 6; ++i) {
        Inject().Move({540, 600 + 120.f * i});
        Step();
        highest = std::max(highest, Y());
    }
    Inject().Release({540, 1320});
    for (int i = 0; i < 240; ++i) {
        Step();
        highest = std::max(highest, Y());
    }
    EXPECT_NEAR(highest, 1200, 0.01f);
    EXPECT_NEAR(Y(), 1200, 0.01f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-4f) << "at the bottom";
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
    scroll.SetScrollSensitivity(50);
    Inject().Wheel({540, 960}, -2);  // towards the user: further down the list
    Step();
    EXPECT_FLOAT_EQ(Y(), 100);
    Inject().Wheel({540, 960}, 1);
    Step();
    EXPECT_FLOAT_EQ(Y(), 50);
    Inject().Wheel({100, 960}, -1);  // not over the list
    Step();
    EXPECT_FLOAT_EQ(Y(), 50);

    // Past the top: clamped stops there, elastic springs back.
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    Inject().Wheel({540, 960}, 3);
    Step();
    EXPECT_NEAR(Y(), 0, 0.01f);
    scroll.SetMovementType(ScrollRect::MovementType::Elastic);
    Inject().Wheel({540, 960}, 3);
    Step();
    EXPECT_LT(Y(), 0);
    ASSERT_TRUE(Settle(3));
    EXPECT_NEAR(Y(), 0, 0.01f);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTheBottomToTheTop) {
    std::vector<float> reported;
    scroll.OnValueChanged().AddListener([&](Vec2 at) { reported.push_back(at.y); });
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4f);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 1200, 0.01f);
    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 900, 0.01f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.25f, 1e-4f);
    Step();
    ASSERT_EQ(reported.size(), 1u) << "one report for the frame's movement";
    EXPECT_NEAR(reported[0], 0.25f, 1e-4f);
    Step();
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ScrollRectTest, ViewportClipsWhatIsHitAndButtonsStillClick) {
    // Row 9 sits at 900..990 units below the content's top: below the viewport until scrolled.
    Node& row9 = *content.Find("Row9");
    EXPECT_NE(Events().ObjectUnderPoint({540, 1300}), nullptr);
    EXPECT_EQ(Events().ObjectUnderPoint({540, 500}), nullptr) << "content outside the viewport is clipped";

    int clicks = 0;
    row9.AddComponent<Button>().OnClick().AddListener([&] { ++clicks; });
    scroll.SetVerticalNormalizedPosition(0.5f);  // 600 up: row 9 is 300..390 below the view's top
    Step();
    EXPECT_EQ(Events().ObjectUnderPoint({540, 1000}), &row9);
    Tap({540, 1000});
    EXPECT_EQ(clicks, 1);
    // Dragging from the button scrolls the list instead of clicking.
    DragAndRelease({540, 1000}, {540, 800}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(Y(), 600);
}

}  // namespace
