/*
 * Starts the game over a board saved earlier and checks what each button of the resulting choice
 * does to the play state, the saved data and the game counter. The fixture plays the unfinished
 * game first and enters the game last, so each test begins with the choice already open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InGameViewFixture.h"
#include "engine/core/Scene.h"
#include "gameplay/ContinueGameView.h"
#include "gameplay/GameState.h"

// The choice the game offers when it starts over a saved board: play it on, start anew or go home.
namespace {

using namespace zentrapix;
using ingame_test::InGameViewTest;

using Board = std::vector<std::vector<int>>;

class ContinueGameViewTest : public InGameViewTest {
  protected:
    ContinueGameViewTest() {
        // A game left unfinished in an earlier run.
        Play().Initialize();
        Play().Show();
        // The board must be laid out before the save, which is what the game finds on entering.
        Play().LayOutBoard(kSaved);
        Data().SaveDataForGameOver(120, 0, false);
        // Read after the save and before entering, so the tests compare only what the choice
        // itself changes.
        games = Data().m_NormalMaxGameTimes;
        EnterGame();
    }
    const UIType& Choice() { return UIType::ContinueGameView(); }
    // Waits until the view is no longer shown and then also requires it to be off the view stack.
    bool Closed() {
        return Eng().StepUntil([this] { return !Shown(Choice()); }, 2) && !OnStack(Choice());
    }
    // Gives an empty string when no ad was shown, so a comparison fails cleanly instead of reading
    // the back of an empty list.
    std::string LastInterstitial() {
        return Ads().interstitials.empty() ? "" : Ads().interstitials.back().second;
    }

    // One list per column, top first. It is initialized before the constructor body that lays it
    // out.
    const Board kSaved = {{2, 4}, {8}, {}, {}, {16}};
    int games = 0;
};

TEST_F(ContinueGameViewTest, ASavedBoardOpensTheChoiceOverThePausedGame) {
    ASSERT_GT(Data().m_BrickCount, 0);
    EXPECT_TRUE(Shown(Choice()));
    EXPECT_EQ(Play().State(), GameState::Pause);
    EXPECT_EQ(Play().BoardNumbers(), kSaved);
}

TEST_F(ContinueGameViewTest, ContinuePlaysTheSavedBoardOn) {
    ASSERT_TRUE(Tap(Choice(), "Panel/BtnContinue"));
    EXPECT_EQ(LastInterstitial(), "ContinueGameView");
    ASSERT_TRUE(Closed());
    EXPECT_EQ(Play().State(), GameState::StartWait);
    EXPECT_EQ(Play().BoardNumbers(), kSaved);
}

TEST_F(ContinueGameViewTest, ANewGameDropsTheSavedBoardWithoutCountingIt) {
    ASSERT_TRUE(Tap(Choice(), "Panel/BtnNew"));
    EXPECT_EQ(LastInterstitial(), "ContinueGameView");
    ASSERT_TRUE(Closed());
    EXPECT_EQ(Play().BoardNumbers(), (Board{{}, {}, {}, {}, {}}));
    EXPECT_EQ(Data().m_BrickCount, 0);
    EXPECT_EQ(Data().m_NormalMaxGameTimes, games);
}

TEST_F(ContinueGameViewTest, HomeDropsTheSavedGameWithoutCountingIt) {
    ASSERT_TRUE(Tap(Choice(), "Panel/BtnHome"));
    EXPECT_EQ(LastInterstitial(), "ContinueGameView");
    // Going home changes the scene, so the test steps until the new one is active.
    EXPECT_TRUE(Eng().StepUntil([this] { return Eng().Scenes().ActiveScene().Name() == "Home"; }, 10));
    EXPECT_EQ(Data().m_BrickCount, 0);
    EXPECT_EQ(Data().m_NormalMaxGameTimes, games);
}

}  // namespace
