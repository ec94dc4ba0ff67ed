/*
 * Checks how big numbers on the board lead to notices, counters and a faster game, and how the
 * game mode changes that. The tests put numbers on the board and enter the check state directly,
 * without a shot, then step until play rests. A notice leaves play paused, so it has to be closed
 * before the merge passes can go on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/ui/Button.h"
#include "ui/DialogContext.h"
#include "ui/DialogView.h"
#include "ui/LangProxy.h"

namespace {

using zentrapix::GameState;

class DifficultyTest : public testing_support::PlayTest {
  protected:
    // The text of the notice on top of the view stack ("" without one).
    std::string NoticeOnTop() {
        // The shared pointer stays in scope while the raw dialog pointer is used. The cast gives
        // null for an empty stack or another kind of view, and both give the empty string.
        const auto top = zentrapix::ContextManager::Instance().PeekOrNull();
        const auto* dialog = dynamic_cast<const zentrapix::DialogContext*>(top.get());
        return dialog ? dialog->content : std::string();
    }
    // The player presses the notice's button.
    void CloseNotice() {
        // Notices are looked for in the persistent scene, not the active one, and views whose
        // button is inactive are skipped.
        for (zentrapix::DialogView* view :
             Eng().Scenes().PersistentScene().Root().GetComponentsInChildren<zentrapix::DialogView>())
            if (view->btnOk && view->btnOk->GetNode().ActiveInHierarchy()) {
                ASSERT_TRUE(view->btnOk->Press());
            }
    }
    // Lays out a pair of `n` and merges it; play rests in Pause when a notice opens.
    void MergePairOf(int n) {
        // Two neighbours of the same number merge into one of twice that number, so a pair of 1024
        // makes a 2048.
        LayOut({{n}, {n}, {}, {}, {}}, 0);
        Play().ChangeState(GameState::Check);
        StepUntilRest();
    }
};

TEST_F(DifficultyTest, TheAchievementNoticesComeInOrder) {
    // The pair of 2s merges, while the 4096 is merely present. The stage is still 0, so its notice
    // is not due.
    LayOut({{4096}, {2}, {2}, {}, {}}, 0);
    Play().ChangeState(GameState::Check);
    ASSERT_TRUE(StepUntilRest());
    EXPECT_EQ(Play().State(), GameState::Handle) << "a 4096 before the 2048 notice shows nothing";
    EXPECT_EQ(Data().m_isOpenAchieve, 0);

    // Each pair makes the value its notice is about: 2048, 4096 and 8192. The stage goes up by one
    // each time.
    const std::pair<int, const char*> steps[] = {
        {1024, "SPEEDLEVELUP"}, {2048, "SPEEDLEVELUP2"}, {4096, "SPEEDLEVELUP3"}};
    int stage = 0;
    for (const auto& [pair, key] : steps) {
        MergePairOf(pair);
        ++stage;
        ASSERT_EQ(Play().State(), GameState::Pause) << key;
        EXPECT_EQ(Data().m_isOpenAchieve, stage);
        EXPECT_EQ(NoticeOnTop(), zentrapix::LangProxy::Translate(key));
        CloseNotice();
        // Closing the notice (at the end of its exit animation) resumes the merge passes.
        ASSERT_TRUE(Eng().StepUntil([&] { return Play().State() != GameState::Pause; }, 5)) << key;
        ASSERT_TRUE(StepUntilRest());
        EXPECT_EQ(Play().State(), GameState::Handle);
    }
    // Makes a second 8192, which raises its counter to 2 without opening a notice.
    MergePairOf(4096);
    EXPECT_EQ(Play().State(), GameState::Handle) << "each notice once per game";
    EXPECT_EQ(Data().m_process2048, 1);
    EXPECT_EQ(Data().m_process4096, 1);
    EXPECT_EQ(Data().m_process8192, 2);
}

TEST_F(DifficultyTest, OnlyTheThreeBigValuesAreCountedAndAnOddOneInBetweenIsLogged) {
    // 1024 and 16384 lie outside the counted range and are passed over silently, while 3000 below
    // lies inside it and is logged.
    for (const int n : {1024, 16384, 2048, 4096, 8192, 8192})
        Play().gaProcessBigNumCount(n);
    EXPECT_EQ(Data().m_process2048, 1);
    EXPECT_EQ(Data().m_process4096, 1);
    EXPECT_EQ(Data().m_process8192, 2);
    EXPECT_FALSE(LoggedContaining("gaProcessBigNumCount error"));
    Play().gaProcessBigNumCount(3000);
    EXPECT_TRUE(LoggedContaining("GamePlayManager.gaProcessBigNumCount error"));
}

TEST_F(DifficultyTest, BeforeTheTutorialEveryNextValueIsTwo) {
    // The flag alone decides this; the twenty draws make a 2 by chance an unlikely explanation.
    PlayerData().SetHasFinishTutorial(false);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Play().NextValue(), 2);
}

TEST_F(DifficultyTest, ModeTwoShowsNoNotices) {
    Data().m_GameMode = 2;
    // The same pair opens the first notice in the test of the notice order.
    MergePairOf(1024);
    EXPECT_EQ(Play().State(), GameState::Handle);
    EXPECT_EQ(Data().m_isOpenAchieve, 0);
}

TEST_F(DifficultyTest, SpeedStepsInModeOneArmTheLevelUpTipWhichTheNextFirstShotShows) {
    Data().m_GameMode = 1;
    SetSpeeds(0.0f);
    // Set after the speeds are zeroed, so that the step starts from the default speed.
    Data().m_DownSpeed = Data().m_DownSpeedDef;
    Data().m_isOpenAchieve = 3;  // no notices in the way
    LayOut({{1024, 4096}, {}, {}, {}, {}});
    Play().ChangeState(GameState::Check);
    ASSERT_TRUE(StepUntilRest());
    // With a 4096 on the board the speed becomes 1.5 times 2.4, which is 3.6.
    EXPECT_FLOAT_EQ(Data().m_DownSpeed, 1.5f * 2.4f);
    EXPECT_TRUE(Play().LevelUpTipArmed());
    EXPECT_EQ(Play().LevelUpText(), zentrapix::LangProxy::Translate("SPEEDLEVELUPTIP2"))
        << "it skipped a step";
    ASSERT_FALSE(Play().m_levelBg->ActiveSelf());

    Play().ChangeState(GameState::StartWait);
    Tap(OverColumn(4));
    EXPECT_FALSE(Play().LevelUpTipArmed());
    EXPECT_TRUE(Play().m_levelBg->ActiveSelf());
    // 300 frames are five seconds at 60 frames a second, past the end of the fade.
    Step(5 * 60);
    EXPECT_FALSE(Play().m_levelBg->ActiveSelf()) << "it fades out after four seconds";
}

TEST_F(DifficultyTest, ModeZeroNeverChangesTheSpeed) {
    Data().m_DownSpeed = 2.4f;
    Data().m_isOpenAchieve = 3;
    // Big numbers lie on the board here too, but the speed stays at 2.4 and no tip is armed.
    LayOut({{8192, 4096}, {}, {}, {}, {}});
    Play().ChangeState(GameState::Check);
    ASSERT_TRUE(StepUntilRest());
    EXPECT_FLOAT_EQ(Data().m_DownSpeed, 2.4f);
    EXPECT_FALSE(Play().LevelUpTipArmed());
}

}  // namespace
