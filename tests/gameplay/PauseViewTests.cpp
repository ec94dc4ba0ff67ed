/*
 * Drives the pause view through its buttons in a running game and checks what each choice leaves
 * behind in the ads, the view stack, the play state and the player's records. The constructor
 * enters the game, sets the scores and opens the view, so each test starts paused. Tests step
 * frames after a choice, because the view stays shown until its exit has played.
 */
#include <gtest/gtest.h>

#include <string>

#include "InGameViewFixture.h"
#include "engine/core/Scene.h"
#include "gameplay/GameState.h"
#include "gameplay/PauseView.h"
#include "ui/DialogContext.h"

// The pause view opened by the game screen's pause button: continue and restart after an
// interstitial; home through the leave-game confirmation, which counts the game as ended.
namespace {

using namespace zentrapix;
using ingame_test::InGameViewTest;

class PauseViewTest : public InGameViewTest {
  protected:
    PauseViewTest() {
        EnterGame();
        // The score lies above the best of 300, so a game wrongly counted with its score would
        // raise the best and be noticed.
        Play().m_Score = 500;
        Data().m_MaxScore = 300;
        Play().m_MaxScore = 300;
        OpenPause();
    }
    // A separate void method because the ASSERT macros return on failure, which a constructor does
    // not allow.
    void OpenPause() {
        ASSERT_TRUE(Tap(UIType::GameView(), "SafeArea/TopBar/PauseBtn"));
        Step(30);  // the enter animation
        ASSERT_TRUE(Shown(UIType::PauseView()));
    }
    // Steps until the pause view has played its exit.
    bool Closed() {
        // Hidden is not enough: the view must also have left the stack. If it is still shown when
        // the wait runs out, the result is false.
        return Eng().StepUntil([this] { return !Shown(UIType::PauseView()); }, 2) &&
               !OnStack(UIType::PauseView());
    }
    bool ShowedInterstitial(const std::string& source) {
        for (const auto& [type, shown] : Ads().interstitials)
            if (shown == source && type == IAdTool::IntType::CDT123)
                return true;
        return false;
    }
    const UIType& Pause() { return UIType::PauseView(); }
};

TEST_F(PauseViewTest, ContinueShowsTheBoardAgainAndPlaysOn) {
    // Set before the tap; otherwise the interstitial would close within the request and the
    // waiting view could not be observed.
    Ads().holdInterstitials = true;
    ASSERT_TRUE(Tap(Pause(), "Panel/BtnContinue"));
    EXPECT_TRUE(ShowedInterstitial("PAUSE_CONTINUE"));
    EXPECT_TRUE(Shown(Pause())) << "the pause view waits for the interstitial";
    ASSERT_TRUE(Tap(Pause(), "Panel/BtnRestart")) << "the panel is still there";
    // Tap reports only that the button took the touch. The count staying at one shows that the
    // second choice requested no further ad.
    EXPECT_EQ(Ads().interstitials.size(), 1u) << "one choice per opening";

    Ads().CloseInterstitial();

    ASSERT_TRUE(Closed());
    EXPECT_TRUE(Play().m_Content->ActiveSelf());
    // Which state play resumes in is left open; it only has to be out of Pause.
    EXPECT_NE(Play().State(), GameState::Pause);
    EXPECT_EQ(Play().Score(), 500) << "the same game goes on";
}

TEST_F(PauseViewTest, RestartStartsANewGameWithoutCountingTheOldOne) {
    const int games = Data().m_NormalMaxGameTimes;
    ASSERT_TRUE(Tap(Pause(), "Panel/BtnRestart"));

    // Nothing is held here, so the interstitial closes inside its own request and the restart goes
    // ahead without CloseInterstitial.
    EXPECT_TRUE(ShowedInterstitial("PAUSE_RESTART"));
    ASSERT_TRUE(Closed());
    const auto restarts = Analytics().Named("GameRestart");
    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_EQ(restarts[0].params, (AnalyticsParams{{"source", "PAUSE_RESTART"}}));
    EXPECT_EQ(Play().Score(), 0);
    EXPECT_EQ(Data().m_NormalMaxGameTimes, games);
    EXPECT_TRUE(Play().m_Content->ActiveSelf());
}

TEST_F(PauseViewTest, LeavingCountsTheGameWithoutItsScore) {
    // Read before leaving, so the test can show that the count is unchanged at the confirmation
    // and one higher after it.
    const int games = Data().m_NormalMaxGameTimes;
    ASSERT_TRUE(Tap(Pause(), "Panel/BtnHome"));
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(Shown(UIType::ExitAffirmView()));
    EXPECT_TRUE(Play().m_Content->ActiveSelf()) << "the board shows under the confirmation";
    EXPECT_EQ(Data().m_NormalMaxGameTimes, games) << "nothing is counted before the player confirms";

    ASSERT_TRUE(Tap(UIType::ExitAffirmView(), "Panel/BtnOk"));

    EXPECT_EQ(Data().m_NormalMaxGameTimes, games + 1);
    EXPECT_EQ(Data().m_MaxScore, 300) << "the score of a game left does not count";
    EXPECT_EQ(Data().m_BrickCount, 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Eng().Prefs().GetInt(GameDataManager::SCORE, -1), 0);
    EXPECT_TRUE(Eng().StepUntil([this] { return Eng().Scenes().ActiveScene().Name() == "Home"; }, 10));
}

TEST_F(PauseViewTest, DecliningToLeavePlaysOnWithTheBoardShown) {
    ASSERT_TRUE(Tap(Pause(), "Panel/BtnHome"));
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(Shown(UIType::ExitAffirmView()));
    EXPECT_EQ(Play().State(), GameState::Pause) << "the game stays paused under the confirmation";

    ASSERT_TRUE(Tap(UIType::ExitAffirmView(), "Panel/BtnCenter"));
    // Gives the confirmation time to play its exit before the stack is checked.
    Step(30);

    EXPECT_FALSE(OnStack(UIType::ExitAffirmView()));
    EXPECT_TRUE(Play().m_Content->ActiveSelf());
    EXPECT_NE(Play().State(), GameState::Pause);
    EXPECT_EQ(Play().Score(), 500);
}

}  // namespace
