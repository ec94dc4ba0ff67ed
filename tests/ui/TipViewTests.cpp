/*
 * Follows a tip from the push to its disappearance by stepping frames and reading the view, the
 * context and the stack. A tip waits for a short start delay, counts its duration, fades out and
 * hides, and then its `completed` callback runs. Its context remains on the stack until another
 * tip replaces it. Time checks stop a frame or two on either side of each change, so they hold
 * despite frame rounding.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DialogFixture.h"
#include "ui/TipContext.h"
#include "ui/TipView.h"

namespace {

using namespace zentrapix;
using dialog_test::DialogTest;

class TipViewTest : public DialogTest {
  protected:
    TipView& Tip(const UIType& type = UIType::TipView()) { return *ViewComponent<TipView>(type); }
    // Null when the stack is empty or its top is some other kind of context.
    std::shared_ptr<TipContext> Top() { return std::dynamic_pointer_cast<TipContext>(Stack().PeekOrNull()); }
    int TipsOnStack() {
        int tips = 0;
        for (const ContextPtr& context : Stack().Contexts())
            tips += dynamic_cast<const TipContext*>(context.get()) != nullptr;
        return tips;
    }
    engine::Node& Panel(const UIType& type = UIType::TipView()) { return *View(type)->Find("Panel"); }
};

TEST_F(TipViewTest, CountsItsDurationFromTheStartThenFadesOutAndHides) {
    ContextManager::PushTip("Saved", 2);
    const std::shared_ptr<TipContext> tip = Top();
    ASSERT_TRUE(tip);
    int completions = 0;
    // Attached after the push, which is early enough because the callback runs when the tip goes
    // away.
    tip->completed = [&completions] { ++completions; };
    const double pushedAt = Eng().GetTime().time();
    ASSERT_TRUE(Shown(UIType::TipView()));
    EXPECT_EQ(TextAt(UIType::TipView(), "Panel/Text"), "Saved");

    Step(FramesFor(TipView::kStartDelay) - 1);
    EXPECT_FALSE(Tip().isStart) << "counting starts after the short start";
    Step(2);
    ASSERT_TRUE(Tip().isStart);
    EXPECT_NEAR(Tip().showTime - pushedAt, TipView::kStartDelay, 1.0 / 60);

    // Together with the frames above, this ends one frame before the delay plus two seconds; the
    // three steps below go two frames past it.
    Step(FramesFor(2) - 2);
    EXPECT_TRUE(Tip().isStart) << "not before its two seconds";
    Step(3);
    EXPECT_FALSE(Tip().isStart);
    EXPECT_TRUE(Shown(UIType::TipView())) << "fading out";
    EXPECT_EQ(completions, 0);

    Step(FramesFor(Tip().exitAnimationLength) + 1);
    EXPECT_FALSE(Shown(UIType::TipView()));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Top(), tip) << "the context stays until the next tip";
    Step(60);
    // A second of further frames must not run the callback again.
    EXPECT_EQ(completions, 1);
}

TEST_F(TipViewTest, TheSecondOfTwoTipsReplacesTheFirstAndGetsItsFullTime) {
    ContextManager::PushTip("first", 2);
    int firstDone = 0;
    Top()->completed = [&firstDone] { ++firstDone; };
    // Half a second of the first tip is used up. If that time carried over, the second tip would
    // vanish 30 frames early.
    Step(30);

    ContextManager::PushTip("second", 2);
    const std::shared_ptr<TipContext> second = Top();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->content, "second");
    EXPECT_EQ(TipsOnStack(), 1);
    EXPECT_EQ(firstDone, 1) << "a replaced tip counts as gone";
    EXPECT_EQ(TextAt(UIType::TipView(), "Panel/Text"), "second");
    EXPECT_GT(second->id, 0);

    // Counted from the second push, with two frames to spare.
    Step(FramesFor(TipView::kStartDelay + 2) - 2);
    EXPECT_TRUE(Shown(UIType::TipView()));
    EXPECT_TRUE(Tip().isStart);
    Step(4 + FramesFor(Tip().exitAnimationLength));
    EXPECT_FALSE(Shown(UIType::TipView()));
    // The first tip was completed when it was replaced; the end of the second must not complete it
    // again.
    EXPECT_EQ(firstDone, 1);
}

TEST_F(TipViewTest, ThePanelFitsShortTextsAndWrapsLongOnes) {
    ContextManager::PushTip("好", 2);
    // A frame runs before measuring so that the panel can take the size of its new text.
    Step();
    const float shortWidth = Panel().LocalRect().width;
    const float shortHeight = Panel().LocalRect().height;
    EXPECT_LT(shortWidth, 400);

    ContextManager::PushTip("恭喜合成2048！方块下落速度提升，继续加油！再合成一个更大的数字吧！", 2);
    Step();
    const engine::Node* label = View(UIType::TipView())->Find("Panel/Text");
    // Long text is held at the maximum width and wraps, so further length adds height.
    EXPECT_FLOAT_EQ(label->LocalRect().width, Tip().maxTextWidth);
    EXPECT_GT(Panel().LocalRect().width, shortWidth);
    EXPECT_LE(Panel().LocalRect().width, 1080);
    EXPECT_GT(Panel().LocalRect().height, shortHeight * 1.3f) << "two lines";
}

// The stack enters its top view again when a context of the same class is pushed over it; a tip
// that has already faded out must not come back that way.
TEST_F(TipViewTest, AFadedTipIsNotShownAgain) {
    ContextManager::PushTip("gone", 0.5f);
    // Start delay, duration and fade, plus three frames of margin.
    Step(FramesFor(TipView::kStartDelay + 0.5f + Tip().exitAnimationLength) + 3);
    ASSERT_FALSE(Shown(UIType::TipView()));
    ContextManager::PushGameTip("SPEEDLEVELUP", 2);
    Step();
    EXPECT_FALSE(Shown(UIType::TipView()));
}

TEST_F(TipViewTest, GameTipsUseTheirOwnView) {
    ContextManager::PushGameTip("SPEEDLEVELUP", 2);
    ASSERT_TRUE(Shown(UIType::GameTipView()));
    EXPECT_EQ(TextAt(UIType::GameTipView(), "Panel/Text"), "SPEEDLEVELUP");
    // The game tip's view has the same TipView component, so the same delay and fade apply.
    Step(FramesFor(TipView::kStartDelay + 2 + Tip(UIType::GameTipView()).exitAnimationLength) + 3);
    EXPECT_FALSE(Shown(UIType::GameTipView()));
}

}  // namespace
