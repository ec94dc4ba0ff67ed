/*
 * Checks the number and bar tweens and the rectangle helpers on a single node that carries a text
 * and an image. Tweens move on with the engine's frames, so those tests step and then read the
 * label, the bar or a callback. The setters take effect at once and are read back without a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/UIExtension.h"

namespace {

using engine::Vec2;
using zentrapix::UIExtension;

class UIExtensionTest : public testing_support::EngineTest {
  protected:
    // The node is declared before the text and image, so it exists by the time they are added to
    // it.
    UIExtensionTest()
        : node(ActiveScene().CreateNode("Label")),
          text(node.AddComponent<engine::Text>()),
          image(node.AddComponent<engine::Image>()) {}

    // Every text the label showed, one per frame.
    std::vector<std::string> TextsOver(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // Steps first and reads after, so entry i holds the text after i + 1 frames, and entry
            // 59 is exactly one second.
            Step();
            seen.push_back(text.GetText());
        }
        return seen;
    }

    engine::Node& node;
    engine::Text& text;
    engine::Image& image;
};

TEST_F(UIExtensionTest, IntValueTweenCountsUpInWholeNumbersOverASecond) {
    UIExtension::DoIntValueTween(text, 0, 250);
    // Six frames beyond the second, to catch a value that runs past the end.
    const std::vector<std::string> seen = TextsOver(66);
    // Below the starting value, so that a first text of "0" passes.
    int previous = -1;
    for (const std::string& shown : seen) {
        const int value = std::stoi(shown);
        // Converting back rejects forms such as "12.0" or "007", which stoi would accept.
        EXPECT_EQ(shown, std::to_string(value)) << "plain decimals";
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NE(seen[30], "250") << "still counting half way";
    EXPECT_EQ(seen[59], "250") << "there after a second";
}

TEST_F(UIExtensionTest, IntValueTweenVariants) {
    // Equal ends: there at once.
    UIExtension::DoIntValueTween(text, 7, 7);
    Step();
    EXPECT_EQ(text.GetText(), "7");

    // Counts down over 30 frames, and each {0} in the pattern is replaced.
    UIExtension::DoIntValueTween(text, 10, 0, 0.5f, "+{0} / {0}");
    Step(30);
    EXPECT_EQ(text.GetText(), "+0 / 0");

    std::vector<std::string> reported;
    text.SetText("untouched");
    // With a callback the values go there and the label is left alone.
    UIExtension::DoIntValueTween(text, 1, 3, [&](const std::string& value) { reported.push_back(value); });
    Step(60);
    EXPECT_EQ(text.GetText(), "untouched");
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), "3");

    UIExtension::DoIntValueTween(text, 0, 100, 2.0f);
    Step(60);
    EXPECT_NE(text.GetText(), "100");
    Step(60);
    EXPECT_EQ(text.GetText(), "100");
}

TEST_F(UIExtensionTest, IntValueTweenStopsWithItsLabel) {
    engine::Node& other = ActiveScene().CreateNode("Gone");
    auto& label = other.AddComponent<engine::Text>();
    engine::Tween tween = UIExtension::DoIntValueTween(label, 0, 100);
    Step(10);
    engine::Destroy(other);
    Step(2);
    // The handle is asked here, since the label no longer exists; a tween still running would
    // write to it.
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(UIExtensionTest, SliderValueTweenFillsTheBarAndReportsTheEnd) {
    UIExtension::DoSliderValueTween(image, 0.2f, 0.6f);
    // The default of 0.8 seconds is 48 frames: 24 is half way, and the 25 below end one frame past
    // it.
    Step(24);
    EXPECT_LT(image.FillAmount(), 0.6f);
    Step(25);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.6f) << "0.8 seconds";

    int done = 0;
    // A quarter of a second is 15 frames, so the callback is still due after 10 and has run after
    // 20.
    UIExtension::DoSliderValueTween(image, 1, 0, 0.25f, [&] { ++done; });
    Step(10);
    EXPECT_EQ(done, 0);
    Step(10);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0);
}

TEST_F(UIExtensionTest, RectangleSetters) {
    UIExtension::SetAnchoredPosition3D(node, {10, 20, 5});
    EXPECT_EQ(node.AnchoredPosition(), (Vec2{10, 20}));
    EXPECT_FLOAT_EQ(node.LocalPosition().z, 5);
    UIExtension::SetAnchoredPosition3D_X(node, -3);
    UIExtension::SetAnchoredPosition3D_Y(node, 40);
    UIExtension::AddAnchoredPosition3D_Y(node, 2.5f);
    // 40 plus 2.5 gives 42.5. The single-axis calls leave the other axis alone, and the depth of 5
    // as well.
    EXPECT_EQ(node.AnchoredPosition(), (Vec2{-3, 42.5f}));
    EXPECT_FLOAT_EQ(node.LocalPosition().z, 5);

    node.SetSizeDelta({300, 80});
    UIExtension::SetHeight(node, 120);
    // The width of 300 is kept.
    EXPECT_EQ(node.SizeDelta(), (Vec2{300, 120}));
}

TEST_F(UIExtensionTest, OffsetsMoveOneEdgePairAndKeepTheOther) {
    engine::Node& parent = ActiveScene().CreateNode("Parent");
    parent.SetSizeDelta({1000, 2000});
    engine::Node& child = parent.AddChild("Child");
    child.SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot, so that offsets which held just for a centred one would show up.
    child.SetPivot({0.3f, 0.8f});
    child.SetSizeDelta({0, 0});
    UIExtension::SetOffsetMin(child, {10, 100});
    UIExtension::SetOffsetMax(child, {-20, -50});
    // Read after the maximum was set, to prove that moving one corner leaves the other in place.
    EXPECT_EQ(UIExtension::OffsetMin(child), (Vec2{10, 100}));
    EXPECT_EQ(UIExtension::OffsetMax(child), (Vec2{-20, -50}));
    // The child stretches with its parent, so the insets come off the parent's size: 970 wide here
    // and 1850 high below.
    EXPECT_FLOAT_EQ(child.LocalRect().width, 1000 - 10 - 20);
    EXPECT_FLOAT_EQ(child.LocalRect().height, 2000 - 100 - 50);
}

TEST(UIExtensionItemPosition, StartPlusIndexTimesStride) {
    const std::vector<int> items(4);
    // The stride is 100 + 20 = 120, so index 3 gives 30 + 3 * 120 = 390. The overload that takes
    // the list gives the same result.
    for (const auto& [index, expected] : std::vector<std::pair<int, float>>{{0, 30}, {1, 150}, {3, 390}}) {
        EXPECT_FLOAT_EQ(UIExtension::GetItemPosition(index, 30, 100, 20), expected);
        EXPECT_FLOAT_EQ(UIExtension::GetItemPosition(items, index, 30, 100, 20), expected);
    }
}

}  // namespace
