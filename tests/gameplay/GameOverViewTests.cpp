/*
 * Ends a running game with chosen scores and follows what the player gets: the panel, the
 * celebration or the failure sound, and the two ways out. Animation lengths are read from the
 * loaded views, so the timings follow the templates. Sounds are recognised by their log lines, and
 * adverts and analytics by what their test doubles recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "InGameViewFixture.h"
#include "engine/core/Scene.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameOverView.h"
#include "gameplay/GameState.h"
#include "gameplay/NewRecordView.h"

// The game-over view as the game manager opens it at the end of a game, with the new-record view
// over it on a new best score.
namespace {

using namespace zentrapix;
using ingame_test::InGameViewTest;

class GameOverViewTest : public InGameViewTest {
  protected:
    // Ends the running game with `score` against the best score `best` of its start.
    void EndGame(int score, int best) {
        // The game has to be running before its scores are replaced, as entering starts a new one.
        EnterGame();
        Play().m_Score = score;
        Play().m_MaxScore = best;
        // Scores assigned directly do not raise the record flag, so it is set by hand; an equal
        // score is no record.
        Play().playLiHua = score > best;
        GameManager::Instance()->GameOver();
        Step();
    }
    const UIType& Over() { return UIType::GameOverView(); }
    bool BadgeShown() { return At(Over(), "Panel/Badge").ActiveInHierarchy(); }
    // Usable only once the view is open, since the length comes from its own animator.
    float EnterSeconds() { return ViewOf<GameOverView>(Over()).GetAnimationLength("OnEnter"); }
};

TEST_F(GameOverViewTest, ANewRecordShowsTheBadgeTheNewScoreTwiceAndTheCelebrationForThreeSeconds) {
    EndGame(700, 300);

    ASSERT_TRUE(Shown(Over()));
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(TextAt(Over(), "Panel/Info/Scores/Score/Value"), "700");
    EXPECT_EQ(TextAt(Over(), "Panel/Info/Scores/Best/Value"), "700");
    const auto finished = Analytics().Named("GameFinish");
    ASSERT_EQ(finished.size(), 1u);
    // The event reports 300, the best before this game, although the panel already shows 700 as
    // the best.
    EXPECT_EQ(finished[0].params, (AnalyticsParams{{"score", "700"}, {"hightScore", "300"}}));
    EXPECT_GT(PlayStateCount(MsgSubType::GAME_PAUSE), 0);
    EXPECT_FALSE(OnStack(UIType::NewRecordView())) << "the celebration waits for the panel";

    // A small margin beyond the enter animation, whose end brings the celebration and the sound.
    StepSeconds(EnterSeconds() + 0.05);
    ASSERT_TRUE(Shown(UIType::NewRecordView()));
    EXPECT_TRUE(InfoContaining("play audio common_Congrats"));
    EXPECT_FALSE(InfoContaining("play audio common_Fail"));

    // Three seconds from the end of its own enter animation.
    const float celebrationEnter =
        ViewOf<NewRecordView>(UIType::NewRecordView()).GetAnimationLength("OnEnter");
    ASSERT_GT(celebrationEnter, 0);
    // 2.9 seconds after the enter the view is still there; 0.2 more make 3.1, past the limit of
    // three.
    StepSeconds(celebrationEnter + 2.9);
    EXPECT_TRUE(OnStack(UIType::NewRecordView()));
    StepSeconds(0.2);
    EXPECT_FALSE(OnStack(UIType::NewRecordView()));
    // The context leaves the stack first and the view disappears a little later, so the two are
    // checked separately.
    EXPECT_TRUE(Eng().StepUntil([this] { return !Shown(UIType::NewRecordView()); }, 1));
    EXPECT_TRUE(Shown(Over())) << "the game-over view stays";
}

TEST_F(GameOverViewTest, WithoutARecordTheBestScoreStaysAndTheFailureJinglePlays) {
    EndGame(40, 1200);
    StepSeconds(EnterSeconds() + 0.05);

    EXPECT_FALSE(BadgeShown());
    // The shorter score is padded with two spaces for each digit it lacks: 40 is two digits short
    // of 1200, hence four.
    EXPECT_EQ(TextAt(Over(), "Panel/Info/Scores/Score/Value"), "40    ");
    EXPECT_EQ(TextAt(Over(), "Panel/Info/Scores/Best/Value"), "1200");
    EXPECT_TRUE(InfoContaining("play audio common_Fail"));
    EXPECT_FALSE(OnStack(UIType::NewRecordView()));
}

TEST_F(GameOverViewTest, RestartAfterTheInterstitialStartsANewGame) {
    EndGame(40, 1200);
    // The panel finishes its enter before the tap.
    StepSeconds(EnterSeconds());
    ASSERT_TRUE(Tap(Over(), "Panel/BtnRestart"));

    ASSERT_EQ(Ads().interstitials.size(), 1u);
    // The second part of the record is the placement, which tells this advert from that of the
    // home button.
    EXPECT_EQ(Ads().interstitials[0].second, "GAMEOVER_RESTART");
    EXPECT_TRUE(Eng().StepUntil([this] { return !Shown(Over()); }, 2));
    EXPECT_FALSE(OnStack(Over()));
    // The new game begins from zero, not from the 40 that was just shown.
    EXPECT_EQ(Play().Score(), 0);
    EXPECT_TRUE(Play().m_Content->ActiveSelf());
}

TEST_F(GameOverViewTest, HomeAfterTheInterstitialLeavesForTheHomeScreen) {
    EndGame(40, 1200);
    StepSeconds(EnterSeconds());
    ASSERT_TRUE(Tap(Over(), "Panel/BtnHome"));

    ASSERT_EQ(Ads().interstitials.size(), 1u);
    EXPECT_EQ(Ads().interstitials[0].second, "GAMEOVER_HOME");
    // Changing scenes takes many frames, so up to ten seconds are allowed.
    EXPECT_TRUE(Eng().StepUntil([this] { return Eng().Scenes().ActiveScene().Name() == "Home"; }, 10));
    EXPECT_FALSE(OnStack(Over()));
}

}  // namespace
