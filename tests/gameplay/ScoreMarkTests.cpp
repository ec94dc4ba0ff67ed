/*
 * Checks the numbers that rise from a merge. ShowScore makes a mark from a template under the
 * manager's node, and the mark's tweener moves the text inside it until the mark is destroyed.
 */
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "engine/core/Handle.h"
#include "gameplay/ScoreHitManager.h"
#include "gameplay/ScoreTweener.h"

namespace {

using effect_test::EffectTest;
using zentrapix::ScoreHitManager;
using zentrapix::ScoreTweener;

class ScoreMarkTest : public EffectTest {
  protected:
    ScoreMarkTest() : marks(canvas->AddChild("ScoreHitManager").AddComponent<ScoreHitManager>()) {}

    ScoreHitManager& marks;
};

TEST_F(ScoreMarkTest, AMarkShowsItsNumberWithAPlusWhereTheMergeWasThenFliesAndGoes) {
    ScoreTweener* mark = marks.ShowScore(64, {182, -300});
    ASSERT_NE(mark, nullptr);
    // The handle turns false once the node is destroyed, so it can still be asked at the end, when
    // the raw mark pointer no longer may be used.
    engine::Handle<engine::Node> node(mark->GetNode());
    EXPECT_EQ(node->Parent(), &marks.GetNode());
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(mark->m_Score->GetText(), "+64");
    for (const auto& shadow : mark->m_Shadows)
        EXPECT_EQ(shadow->GetText(), "+64");
    EXPECT_EQ(node->LocalPosition().xy(), engine::Vec2(182, -300));
    EXPECT_EQ(node->LocalScale(), engine::Vec3::One());

    const engine::Vec3 start = mark->m_Score->GetNode().LocalPosition();
    const engine::Vec3 offset = mark->m_Offset;
    ASSERT_GT(offset.y, 0) << "the template lets the mark rise";
    Step(FramesFor(mark->m_time / 2));
    const float halfway = mark->m_Score->GetNode().LocalPosition().y;
    EXPECT_GT(halfway, start.y);
    EXPECT_LT(halfway, start.y + offset.y);
    EXPECT_EQ(node->LocalPosition().xy(), engine::Vec2(182, -300)) << "the text flies inside its mark";

    // The mark's time is read before the steps run, while the mark still exists.
    Step(FramesFor(mark->m_time / 2) + 1);
    EXPECT_FALSE(node) << "the mark is destroyed when its flight ends";
}

TEST_F(ScoreMarkTest, MarksOfOneMergePassFlyTogetherAndAMissingTemplateShowsNone) {
    ASSERT_NE(marks.ShowScore(8, {0, 0}), nullptr);
    ASSERT_NE(marks.ShowScore(16, {182, 0}), nullptr);
    EXPECT_EQ(marks.GetNode().ChildCount(), 2u);

    // The template path is looked up at the next ShowScore, so changing it here affects the calls
    // below.
    marks.m_ScoreHit = "Prefabs/NoSuchMark";
    EXPECT_EQ(marks.ShowScore(32, {0, 0}), nullptr);
    marks.m_ScoreHit = "Prefabs/Money";  // a template without a ScoreTweener
    EXPECT_EQ(marks.ShowScore(32, {0, 0}), nullptr);
    // Two children after a step mean that the failed calls left no node behind and that the first
    // two marks are still flying.
    Step();
    EXPECT_EQ(marks.GetNode().ChildCount(), 2u);
}

}  // namespace
