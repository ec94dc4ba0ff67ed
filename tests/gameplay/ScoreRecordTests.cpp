/*
 * Follows the score, the best score and the fireworks, first by setting the score directly and
 * then through a real shot and merge. The best score is taken when a game starts, and a score
 * above it is the record of that game.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayFixture.h"
#include "engine/ui/Text.h"
#include "gameplay/BoardGeometry.h"
#include "gameplay/EffectManager.h"
#include "gameplay/ScoreHitManager.h"
#include "gameplay/ScoreTweener.h"

namespace {

// The score texts and the new-record fireworks over the real board and merge rules.
class ScoreRecordTest : public testing_support::PlayTest {
  protected:
    // The base constructor has already started a game by now, so the new texts get their content
    // from a later start or refresh.
    ScoreRecordTest() {
        engine::Node& texts = ActiveScene().CreateNode("ScoreTexts");
        Play().m_ScoreText = &texts.AddChild("Score").AddComponent<engine::Text>();
        Play().m_MaxScoreText = &texts.AddChild("Best").AddComponent<engine::Text>();
    }
    // A game whose best score at the start was `best`.
    void StartWithBest(int best) {
        // Has to come before the start, which reads it as the score to beat.
        Data().m_MaxScore = best;
        StartGame();
    }
    std::string ScoreText() { return Play().m_ScoreText->GetText(); }
    std::string BestText() { return Play().m_MaxScoreText->GetText(); }
    engine::Node& Fireworks() { return *zentrapix::EffectManager::Instance()->m_FireEffect; }
    engine::Node& Marks() { return zentrapix::ScoreHitManager::Instance()->GetNode(); }
    // Skips the merge and sets the score by hand; RefreshScore then updates the texts and looks
    // for a record.
    void SetScore(int score) {
        Play().m_Score = score;
        Play().RefreshScore();
    }
};

TEST_F(ScoreRecordTest, PassingTheBestScoreOfTheStartIsARecordOncePerGame) {
    StartWithBest(100);
    EXPECT_EQ(BestText(), "100");

    SetScore(100);
    EXPECT_FALSE(Play().NewRecordScore()) << "reaching the best is no record";
    EXPECT_FALSE(Fireworks().ActiveSelf());
    EXPECT_EQ(ScoreText(), "100");

    SetScore(101);
    EXPECT_TRUE(Play().NewRecordScore());
    EXPECT_TRUE(Fireworks().ActiveSelf());
    EXPECT_EQ(BestText(), "101");
    // The effect's length in frames at 60 a second, plus one to get past its end.
    Step(static_cast<int>(zentrapix::EffectManager::kEffectSeconds * 60) + 1);
    EXPECT_FALSE(Fireworks().ActiveSelf());

    SetScore(180);
    EXPECT_FALSE(Fireworks().ActiveSelf()) << "no second fireworks in the same game";
    EXPECT_EQ(BestText(), "180") << "the best text follows the score";

    // The best text goes back to 100, so the 180 reached above was not stored as the best score by
    // SetScore.
    StartGame();
    EXPECT_FALSE(Play().NewRecordScore()) << "a new game has not beaten anything yet";
    EXPECT_EQ(BestText(), "100");
}

TEST_F(ScoreRecordTest, TheFirstMergeOfAFirstGameIsARecordAndItsMarkShowsThePlusNumber) {
    StartWithBest(0);
    LayOut({{}, {32}, {}, {}, {}});
    // Taken before the shot; the descent is frozen, so the root stays here while the bricks move.
    const engine::Vec2 root = Play().ContentRoot()->LocalPosition().xy();
    Play().Selected(1, 32);
    // Stops at the first frame that has a mark, because a mark is destroyed after its flight.
    ASSERT_TRUE(Eng().StepUntil([&] { return Marks().ChildCount() > 0; }, 5));
    auto* mark = Marks().Child(0)->GetComponent<zentrapix::ScoreTweener>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->m_Score->GetText(), "+64");
    // At the absorbing brick (the upper one), in the frame of the content root's parent.
    const engine::Vec2 at = mark->GetNode().LocalPosition().xy();
    // A slot is relative to the content root and the mark is not, so the root's position is added.
    EXPECT_NEAR(at.x, zentrapix::BoardGeometry::Slot(1, 0).x + root.x, 0.5f);
    EXPECT_NEAR(at.y, zentrapix::BoardGeometry::Slot(1, 0).y + root.y, 0.5f);
    EXPECT_TRUE(Play().NewRecordScore());
    EXPECT_TRUE(Fireworks().ActiveSelf());

    ASSERT_TRUE(StepUntilRest());
    EXPECT_EQ(Numbers()[1], std::vector<int>{64});
    EXPECT_EQ(ScoreText(), "64");
    EXPECT_EQ(BestText(), "64");
}

}  // namespace
