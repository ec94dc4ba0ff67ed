/*
 * Checks how play moves between its states: the descent to the line, game over, the revival, pause
 * and resume, and the first-shot wait. The fixture freezes the descent, so a test that needs it
 * calls SetSpeeds. Pauses and ads arrive as messages and take effect at once, while the descent
 * and the line are checked as frames are stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "ui/LocalizedText.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"
#include "ui/UIType.h"

namespace {

using zentrapix::GameState;
using zentrapix::Message;
using zentrapix::MsgSubType;
using zentrapix::MsgType;

class StateTest : public testing_support::PlayTest {
  protected:
    // Twos and fours alternate so that no neighbours are equal and a merge pass leaves the height
    // as it is; three rows give 2, 4, 2.
    static Board Column0(int rows) {
        Board board(5);
        for (int i = 0; i < rows; ++i)
            board[0].push_back(i % 2 ? 4 : 2);
        return board;
    }
    void SendPlayState(MsgSubType type) { Message::Send(MsgType::GAME_PLAY_STATE, type); }
    // The game manager ended the game: it counted it and opened the game-over view (which pauses
    // the board as it enters).
    bool GameEnded() {
        const auto top = zentrapix::ContextManager::Instance().PeekOrNull();
        // The singletons are fresh, so a count of 1 means that exactly one game has ended. The
        // view type is compared by address, not by content.
        return Data().m_NormalMaxGameTimes == 1 && top &&
               &top->ViewType == &zentrapix::UIType::GameOverView();
    }
};

TEST_F(StateTest, SevenRowsEndTheGameAndSixShowTheWarningFrame) {
    LayOut(Column0(5));
    Step();
    EXPECT_FALSE(Play().WarningShown()) << "five rows are 101 units above the line";
    // An empty board has 1111 units above the line. Six rows of 182 take 1092 and leave 19; a
    // seventh goes 163 past it.
    LayOut(Column0(6));
    Step();
    EXPECT_TRUE(Play().WarningShown()) << "six rows are 19 units above the line";
    EXPECT_EQ(Play().State(), GameState::Handle);
    LayOut(Column0(7));
    Step();
    EXPECT_TRUE(GameEnded()) << "no heart, no revival";
}

TEST_F(StateTest, APauseAndResumeOverAnEndedGameLeaveItEnded) {
    // The app going to the background and back while the game-over view is open.
    LayOut(Column0(7));
    Step();
    ASSERT_TRUE(GameEnded());
    const int views = zentrapix::ContextManager::Instance().GetCount();
    SendPlayState(MsgSubType::GAME_PAUSE);
    SendPlayState(MsgSubType::GAME_RESUME);
    // A second of frames, so that a late second ending would show in the count or the view stack.
    Eng().StepFrames(60);
    EXPECT_EQ(Play().State(), GameState::GameOver);
    EXPECT_EQ(Data().m_NormalMaxGameTimes, 1) << "the game is counted once";
    EXPECT_EQ(zentrapix::ContextManager::Instance().GetCount(), views) << "no second game-over view";
}

TEST_F(StateTest, SixRowsEndTheGameOnceTheBoardHasComeDownNineteenUnits) {
    LayOut(Column0(6));
    SetSpeeds(2.4f);
    // 14.4 units a second: 19 units take about 1.3 s (and the board follows its target smoothly).
    ASSERT_TRUE(Eng().StepUntil([&] { return GameEnded(); }, 3));
    // The descent itself must have used up the 19 units, so the game did not end early.
    EXPECT_GE(Play().DownValue(), 19.0f);
}

TEST_F(StateTest, WithAHeartAndAVideoTheStackAtTheLineOpensTheRevivalOfferAndTheRevivalKeepsThreeRows) {
    // The offer needs both the heart and a ready video; with neither, the same stack ends the
    // game.
    PlayerData().ChangeItemCnt(zentrapix::IGameData::ItemType::Heart, 1);
    Ads().rewardReady = true;
    Board board = Column0(7);
    // A second column of another height shows that the cut is made in each column and not at one
    // brick count for the board.
    board[3] = {8, 16, 32, 64};
    LayOut(board);
    Step();
    ASSERT_EQ(Play().State(), GameState::ContinueWait);

    // Called directly, without the offer view. The down value is zero at once, but the rows and
    // the root's position are checked only after play has left ContinueWait and come to rest.
    Play().ContinueGame();
    EXPECT_EQ(Play().DownValue(), 0.0f);
    ASSERT_TRUE(Eng().StepUntil([&] { return Play().State() != GameState::ContinueWait; }, 3));
    ASSERT_TRUE(StepUntilRest());
    // Columns are listed top first, so the lower rows go: 8, 16, 32 stay and 64 is removed.
    EXPECT_EQ(Numbers()[0], (std::vector<int>{2, 4, 2}));
    EXPECT_EQ(Numbers()[3], (std::vector<int>{8, 16, 32}));
    EXPECT_TRUE(Play().BoolContinueGame());
    EXPECT_EQ(Play().ContentRoot()->LocalPosition().y, 0.0f);
    EXPECT_EQ(Play().State(), GameState::Handle);
}

TEST_F(StateTest, PauseStopsTheDescentAndResumeContinuesWithAMergePass) {
    LayOut({{2}, {}, {}, {}, {}});
    SetSpeeds(2.4f);
    // Lets the board come down a little, so the later comparisons do not start from zero.
    Step(10);
    SendPlayState(MsgSubType::GAME_PAUSE);
    EXPECT_EQ(Play().State(), GameState::Pause);
    EXPECT_EQ(Play().StateWhenPause(), GameState::Handle);
    EXPECT_TRUE(Play().IsPaused());
    const float down = Play().DownValue();
    Step(30);
    EXPECT_EQ(Play().DownValue(), down);
    // If the second pause were recorded, Pause itself would become the state to return to and
    // Handle would be lost.
    SendPlayState(MsgSubType::GAME_PAUSE);
    EXPECT_EQ(Play().StateWhenPause(), GameState::Handle) << "a second pause changes nothing";

    SendPlayState(MsgSubType::GAME_RESUME);
    EXPECT_EQ(Play().State(), GameState::Check);
    EXPECT_EQ(Play().StateWhenPause(), GameState::None);
    EXPECT_FALSE(Play().IsPaused());
    // A single brick has nothing to merge with, so one frame takes Check back to Handle, and the
    // descent moves on in that same frame.
    Step();
    EXPECT_EQ(Play().State(), GameState::Handle);
    EXPECT_GT(Play().DownValue(), down);

    SendPlayState(MsgSubType::GAME_STOP);
    EXPECT_EQ(Play().State(), GameState::None);
}

TEST_F(StateTest, AGameWaitingForItsFirstShotWaitsOnAfterAPauseWithTheResumeHint) {
    ASSERT_EQ(Play().State(), GameState::StartWait);
    SendPlayState(MsgSubType::GAME_PAUSE);
    EXPECT_EQ(Play().State(), GameState::Pause);
    // Starting the wait also ends the pause, with no resume message needed.
    Play().GameStartForWait();
    EXPECT_EQ(Play().State(), GameState::StartWait);
    EXPECT_FALSE(Play().IsPaused());
    EXPECT_EQ(Play().m_HitText->TextID(), "LB_RESUME_HINT");

    // Covered and uncovered again (help, the app in the background, a restart under the closing
    // game-over view): the board stays up until the player shoots.
    for (bool pauseFirst : {true, false}) {
        SCOPED_TRACE(pauseFirst);
        if (pauseFirst)
            SendPlayState(MsgSubType::GAME_PAUSE);
        // In the second round no pause came before, and a resume on its own must not set the board
        // going.
        SendPlayState(MsgSubType::GAME_RESUME);
        const float down = Play().DownValue();
        Step(30);
        EXPECT_EQ(Play().State(), GameState::StartWait);
        EXPECT_EQ(Play().DownValue(), down);
    }
}

TEST_F(StateTest, AnAdOverTheGameScreenPausesAndResumesTheBoard) {
    LayOut({{2}, {}, {}, {}, {}});
    Message::Send(MsgType::ADS_WATCH_CHANGE, true);
    EXPECT_EQ(Play().State(), GameState::Handle) << "only over the game screen";

    zentrapix::ContextManager::Instance().Push(
        std::make_shared<zentrapix::BaseContext>(zentrapix::UIType::GameView()));
    Step(2);
    // Laid out again after the view has entered, which puts play back in Handle before the ad
    // message.
    LayOut({{2}, {}, {}, {}, {}});
    Message::Send(MsgType::ADS_WATCH_CHANGE, true);
    EXPECT_EQ(Play().State(), GameState::Pause);
    Message::Send(MsgType::ADS_WATCH_CHANGE, false);
    EXPECT_EQ(Play().State(), GameState::Check);
}

TEST_F(StateTest, TheBoardFollowsTheWholeUnitsOfItsDescentByThreeTenthsOfTheWayEachFrame) {
    LayOut({{2}, {}, {}, {}, {}});
    SetSpeeds(2.4f);
    Step();
    // The speed counts six units a second for each 1, so a frame adds 2.4 * 6 / 60 = 0.24.
    EXPECT_NEAR(Play().DownValue(), 2.4f * 6 / 60, 1e-4f);
    EXPECT_EQ(Play().ContentRoot()->LocalPosition().y, 0.0f) << "fractions of a unit stay in the down value";
    Step(3);
    ASSERT_NEAR(Play().DownValue(), 0.96f, 1e-4f);
    // The fifth frame brings the down value to 1.2. Its whole part, 1, is the first target other
    // than 0, and three tenths of the way there is -0.3.
    Step();
    EXPECT_NEAR(Play().ContentRoot()->LocalPosition().y, -0.3f, 1e-4f);
    EXPECT_EQ(Play().ContentRoot()->LocalPosition().x, 455.0f);
}

TEST_F(StateTest, AnEmptyBoardEndsOnceItsTopEdgeReachesTheLine) {
    LayOut({{}, {}, {}, {}, {}});
    SetSpeeds(2.4f);
    ASSERT_TRUE(Eng().StepUntil([&] { return GameEnded(); }, 90));
    // 1111 / 14.4 ≈ 77 s, plus the smoothing of the follow.
    EXPECT_NEAR(Eng().GetTime().timeSinceLevelLoad(), 77.2, 1.0);
}

}  // namespace
