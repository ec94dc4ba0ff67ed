/*
 * Plays whole games through the game manager: start, stacking up to the line, revival, end,
 * restart, continue and tutorial. The fixture installs the manager in its service slot and starts
 * a game; tests then arrange bricks, hearts and the video offer, and step the engine until the
 * play controller reacts. Results are read from three places that must agree: the controller's
 * state, the context on top of the view stack, and the stored game data. Where a view would act on
 * a button, the tests make its calls themselves, popping the context first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PlayFixture.h"
#include "app/GlobalGameManager.h"
#include "gameplay/ContinueGameContext.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameManagerService.h"
#include "gameplay/GameOverContext.h"
#include "gameplay/ResurrectionContext.h"

namespace {

using zentrapix::GameManager;
using zentrapix::GameState;
using ItemType = zentrapix::IGameData::ItemType;

// The game manager over the real play controller, reached as the app reaches it: through its
// service slot.
class GameManagerTest : public testing_support::PlayTest {
  protected:
    GameManagerTest() {
        // The slot is filled first because Instance is how the next line finds the manager.
        zentrapix::AppServices::Instance().gameManager = std::make_unique<zentrapix::GameManagerService>();
        Game().GameStart();
        // Zeroed after the start, so that the board moves only as far as a test makes it.
        SetSpeeds(0);
    }
    GameManager& Game() { return *GameManager::Instance(); }
    int Hearts() { return PlayerData().GetItemCnt(ItemType::Heart); }
    // The data interface takes a difference: going from 2 hearts to 0 passes -2.
    void SetHearts(int count) { PlayerData().ChangeItemCnt(ItemType::Heart, count - Hearts()); }
    template <class T>
    T* Top() {
        // Null both for an empty stack and for a context of another type. The raw pointer owns
        // nothing, so it is read before its context is popped.
        return dynamic_cast<T*>(zentrapix::ContextManager::Instance().PeekOrNull().get());
    }
    // Seven rows in column 0 reach the game-over line; nothing on them merges.
    void StackToTheLine() {
        Board board(5);
        // Alternating values keep equal neighbours apart. Column 3 holds four different values, so
        // the clearing after a revival has more than one column to shorten.
        board[0] = {2, 4, 2, 4, 2, 4, 2};
        board[3] = {8, 16, 32, 64};
        LayOut(board);
        // The controller notices the full column during a frame, not when the board is laid out.
        Step();
    }
    // The content can be missing, which counts as not shown.
    bool BoardShown() { return Play().m_Content && Play().m_Content->ActiveSelf(); }
    // The game-over view pauses the board as it opens, which records the state it paused.
    bool Ended() {
        return Play().State() == GameState::GameOver ||
               (Play().State() == GameState::Pause && Play().StateWhenPause() == GameState::GameOver);
    }
};

TEST_F(GameManagerTest, TheRevivalChainOffersEachHeartAndEndsTheGameWhenTheOfferIsDeclined) {
    // An offer needs a ready video as well as a heart; the next test takes away one of them at a
    // time.
    Ads().rewardReady = true;
    ASSERT_EQ(Hearts(), GameManager::kHeartsPerGame);

    StackToTheLine();
    EXPECT_EQ(Play().State(), GameState::ContinueWait);
    auto* offer = Top<zentrapix::ResurrectionContext>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->heartCount, 2);

    // The revival view pays with a video; the app-wide manager spends the heart and continues.
    zentrapix::ContextManager::Instance().Pop(zentrapix::UIType::ResurrectionView());
    zentrapix::GlobalGameManager::Instance()->ResurrectionGame();
    EXPECT_EQ(Hearts(), 1);
    // The revival takes effect over several frames, so the wait is for the state to change and
    // then for the board to settle.
    ASSERT_TRUE(Eng().StepUntil([&] { return Play().State() != GameState::ContinueWait; }, 3));
    ASSERT_TRUE(StepUntilRest());
    // Column 0 had seven rows and column 3 four; both must be down to three at most.
    for (const auto& column : Numbers())
        EXPECT_LE(column.size(), 3u);
    EXPECT_EQ(Play().DownValue(), 0.0f);
    EXPECT_TRUE(Play().BoolContinueGame());
    EXPECT_EQ(Play().State(), GameState::Handle);

    // The second offer reports the heart that is left, which shows that the first one was really
    // spent.
    StackToTheLine();
    offer = Top<zentrapix::ResurrectionContext>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->heartCount, 1);

    // Set by hand, so the score that reaches the view and the store is known.
    Play().m_Score = 96;
    zentrapix::ContextManager::Instance().Pop(zentrapix::UIType::ResurrectionView());
    // Declining ends the game although one heart remains.
    Game().ContinueToGameOver();
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(BoardShown());
    auto* over = Top<zentrapix::GameOverContext>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->score, 96);
    EXPECT_EQ(Data().m_MaxScore, 96) << "the final score is stored as the best";
}

TEST_F(GameManagerTest, WithoutAHeartOrAVideoTheGameEndsAtOnceWithTheBestOfItsStart) {
    struct Case {
        int hearts;
        bool video;
    };
    // One missing condition is enough: a video without hearts, then two hearts without a video.
    for (const Case c : {Case{0, true}, Case{2, false}}) {
        SCOPED_TRACE(testing::Message() << c.hearts << " hearts, video " << c.video);
        // The first round leaves an ended game behind, so each round starts a new one and zeroes
        // the speeds again.
        Game().GameStart();
        SetSpeeds(0);
        SetHearts(c.hearts);
        Ads().rewardReady = c.video;
        Play().m_MaxScore = 200;
        Play().m_Score = 300;
        Play().RefreshScore();

        StackToTheLine();
        EXPECT_TRUE(Ended());
        auto* over = Top<zentrapix::GameOverContext>();
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->score, 300);
        // The view is given 200, the best before this game, while the data already stores the new
        // 300.
        EXPECT_EQ(over->hightScore, 200);
        EXPECT_TRUE(over->newHighScore);
        EXPECT_EQ(Data().m_MaxScore, 300);
        EXPECT_EQ(Data().m_BrickCount, 0) << "an ended game leaves no saved board";
    }
}

TEST_F(GameManagerTest, ARestartGivesTwoHeartsAgainAndDropsTheRunningGameWithoutCountingIt) {
    LayOut({{2, 4}, {8}, {}, {}, {}});
    Play().m_Score = 40;
    SetHearts(0);
    // Undone on purpose, so that the check for a finished tutorial depends on the restart.
    PlayerData().SetHasFinishTutorial(false);
    const int gamesBefore = Data().m_NormalMaxGameTimes;

    zentrapix::GlobalGameManager::Instance()->RestartGame("PAUSE_RESTART", 0);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_EQ(Data().m_NormalMaxGameTimes, gamesBefore) << "an abandoned game is not counted";
    // The running score of 40 would have beaten the empty record had it been saved.
    EXPECT_EQ(Data().m_MaxScore, 0) << "nor is its score";
    EXPECT_TRUE(Data().Course()) << "a restart finishes the tutorial";
    EXPECT_FLOAT_EQ(Data().m_DownSpeed, GameManager::kDownSpeed);
    EXPECT_FLOAT_EQ(Data().m_HitValue, GameManager::kHitValue);
    EXPECT_EQ(Play().Score(), 0);
    // Five columns, all empty.
    EXPECT_EQ(Numbers(), Board(5));
    EXPECT_EQ(Play().State(), GameState::StartWait);
    EXPECT_TRUE(BoardShown());
}

TEST_F(GameManagerTest, InitGameOnASavedBoardWaitsPausedUnderTheContinueView) {
    // The count has to go with the columns, as it is what marks a saved board; three matches 2, 4
    // and 8.
    Data().m_BrickCount = 3;
    Data().m_BricksInfo = {{0, {2, 4}}, {1, {}}, {2, {8}}, {3, {}}, {4, {}}};
    // A different rate beforehand shows that InitGame sets its own.
    Eng().GetTime().setTargetFrameRate(30);

    Game().InitGame();
    EXPECT_EQ(Eng().GetTime().targetFrameRate(), GameManager::kFrameRate);
    EXPECT_TRUE(Game().m_Resume);
    EXPECT_EQ(Play().State(), GameState::Pause);
    ASSERT_NE(Top<zentrapix::ContinueGameContext>(), nullptr);
    EXPECT_EQ(Numbers(), (Board{{2, 4}, {}, {8}, {}, {}}));

    // Unlike a plain start, this leaves the pause without clearing the columns.
    Game().GameStartForContinue();
    EXPECT_EQ(Play().State(), GameState::StartWait);
    EXPECT_EQ(Numbers(), (Board{{2, 4}, {}, {8}, {}, {}})) << "the saved board is played on";
}

TEST_F(GameManagerTest, AFreshGameStartsWithoutTheContinueView) {
    Game().m_Resume = false;
    Game().InitGame();
    EXPECT_FALSE(Game().m_Resume);
    EXPECT_EQ(Play().State(), GameState::StartWait);
    // An empty stack: no offer to continue was pushed.
    EXPECT_EQ(zentrapix::ContextManager::Instance().PeekOrNull(), nullptr);
}

TEST_F(GameManagerTest, TheTutorialShotCompletesTheCourseAndHidesTheHand) {
    PlayerData().SetHasFinishTutorial(false);
    Data().m_ProcessFirstShoot = 0;
    // Started again because the fixture's own start ran before the tutorial was marked unfinished.
    Game().GameStart();
    ASSERT_EQ(Play().State(), GameState::CourseHandle);
    ASSERT_TRUE(Play().hand->ActiveSelf());

    Game().StopCourse();
    EXPECT_FALSE(Play().hand->ActiveSelf());
    // StopCourse has just hidden the hand, so it is shown again to check that CompleteCourse hides
    // it by itself.
    Play().SetHand(true);
    Game().CompleteCourse();
    EXPECT_TRUE(Data().Course());
    EXPECT_EQ(Data().m_ProcessFirstShoot, 1);
    EXPECT_FALSE(Play().hand->ActiveSelf());
}

TEST_F(GameManagerTest, TheFirstReleaseAnywhereIsRecordedOnce) {
    Data().m_isFirstTouch = 0;
    // Frames without input must not count as a touch.
    Step(3);
    EXPECT_EQ(Data().m_isFirstTouch, 0);
    Tap(OverColumn(2, 0.95f));
    EXPECT_EQ(Data().m_isFirstTouch, 1);
    // The flag is in the store as well as in memory, with no save call in between.
    EXPECT_EQ(Eng().Prefs().GetInt(zentrapix::GameDataManager::FIRSTTOUCH, 0), 1);
}

}  // namespace
