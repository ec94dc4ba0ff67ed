/*
 * Opens the revival offer inside a running game and checks how it ends: by the no button, by the
 * countdown or by a watched video. A test enters the game through the fixture, opens the offer
 * through the game manager or by pushing its context, then steps time and taps. The outcome is
 * read from the scene nodes, the view stack, the play state and the recorded ads and analytics.
 * Waits add up from the opening, so changing one shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "InGameViewFixture.h"
#include "engine/ui/Image.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameState.h"
#include "gameplay/ResurrectionContext.h"
#include "gameplay/ResurrectionView.h"

// The revival offer the game manager opens when the stack reaches the line: hearts, the no button a
// second late, the five-second countdown that an ad on screen holds, and the video that revives.
namespace {

using namespace zentrapix;
using ingame_test::InGameViewTest;

class ResurrectionViewTest : public InGameViewTest {
  protected:
    ResurrectionViewTest() { EnterGame(); }

    const UIType& Offer() { return UIType::ResurrectionView(); }
    // As the play controller does when the stack has reached the line and a revival is possible.
    void OpenOffer() {
        GameManager::Instance()->OpenContinuePanel();
        Step();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Shown(Offer()));
    }
    // The countdown starts when this animation ends, so tests add its length to their waits.
    float EnterSeconds() { return ViewOf<ResurrectionView>(Offer()).GetAnimationLength("OnEnter"); }
    bool NoButtonShown() { return At(Offer(), "Panel/BtnNo").ActiveInHierarchy(); }
    // The game manager ended the game: the board has gone and the game-over view is up.
    bool GameEnded() { return OnStack(UIType::GameOverView()) && !Play().m_Content->ActiveSelf(); }
    std::string Number() { return TextAt(Offer(), "Panel/Timer/Number"); }
    // The ring's fill is the fraction of the five seconds left, from 1 down to 0.
    float Ring() { return At(Offer(), "Panel/Timer/Fill").GetComponent<engine::Image>()->FillAmount(); }
};

class HeartCountTest : public ResurrectionViewTest, public testing::WithParamInterface<int> {};

TEST_P(HeartCountTest, OneHeartShowsPerRevivalLeft) {
    const int heartCount = GetParam();
    // Pushed directly, so the count comes from the parameter and not from the player's hearts.
    Stack().Push(std::make_shared<ResurrectionContext>(heartCount), true);
    Step();

    int shown = 0;
    // A null entry counts as not shown.
    for (const auto& heart : ViewOf<ResurrectionView>(Offer()).hearts)
        shown += heart && heart->ActiveInHierarchy();
    EXPECT_EQ(shown, heartCount);
}

INSTANTIATE_TEST_SUITE_P(Counts, HeartCountTest, testing::Values(0, 1, 2));

TEST_F(ResurrectionViewTest, TheOfferCountsTheHeartsThePlayerHolds) {
    OpenOffer();  // a game starts with two
    EXPECT_EQ(ViewOf<ResurrectionView>(Offer()).hearts.size(), 2u);
    EXPECT_TRUE(At(Offer(), "Panel/Hearts/Slot0/Heart").ActiveInHierarchy());
    EXPECT_TRUE(At(Offer(), "Panel/Hearts/Slot1/Heart").ActiveInHierarchy());
}

TEST_F(ResurrectionViewTest, TheNoButtonShowsAfterASecondAndDeclines) {
    OpenOffer();
    EXPECT_FALSE(NoButtonShown());
    // Measured from the opening with no allowance for the enter animation: hidden at 0.9 s, shown
    // at 1.1 s.
    StepSeconds(0.9);
    EXPECT_FALSE(NoButtonShown());
    StepSeconds(0.2);
    ASSERT_TRUE(NoButtonShown());

    ASSERT_TRUE(Tap(Offer(), "Panel/BtnNo"));

    EXPECT_FALSE(OnStack(Offer()));
    EXPECT_TRUE(GameEnded());
}

TEST_F(ResurrectionViewTest, WithNoTouchTheGameEndsFiveSecondsAfterTheEnterAnimation) {
    OpenOffer();
    EXPECT_EQ(Number(), "5");
    EXPECT_FLOAT_EQ(Ring(), 1);
    ASSERT_GT(EnterSeconds(), 0);

    // 5 - 1.5 leaves 3.5 s: the text drops the fraction and shows 3, while the ring keeps it at
    // 0.7.
    StepSeconds(EnterSeconds() + 1.5);
    EXPECT_EQ(Number(), "3") << "the whole seconds left";
    EXPECT_NEAR(Ring(), 3.5f / 5, 0.01f);

    // Now 4.8 s are used. The text already reads 0 with 0.2 s left, so a shown 0 does not mean the
    // offer is over; the next 0.4 s passes the end.
    StepSeconds(3.3);
    EXPECT_TRUE(OnStack(Offer()));
    EXPECT_EQ(Number(), "0");
    StepSeconds(0.4);
    EXPECT_FALSE(OnStack(Offer()));
    EXPECT_TRUE(GameEnded());
    StepSeconds(2);
    EXPECT_EQ(Analytics().Named("GameFinish").size(), 1u) << "the game ends once";
}

TEST_F(ResurrectionViewTest, AnAdOnScreenHoldsTheCountdown) {
    OpenOffer();
    StepSeconds(EnterSeconds() + 1);
    Message::Send(MsgType::ADS_WATCH_CHANGE, true);
    const std::string held = Number();
    StepSeconds(20);
    EXPECT_TRUE(OnStack(Offer()));
    EXPECT_EQ(Number(), held);

    // One second ran before the ad, so four remain: 3.9 s keeps the offer open and 0.2 s more ends
    // it.
    Message::Send(MsgType::ADS_WATCH_CHANGE, false);
    StepSeconds(3.9);
    EXPECT_TRUE(OnStack(Offer()));
    StepSeconds(0.2);
    EXPECT_TRUE(GameEnded());
}

TEST_F(ResurrectionViewTest, ContinueWithoutAVideoDoesNothingAndTheCountdownRunsOn) {
    Ads().rewardReady = false;
    OpenOffer();
    StepSeconds(EnterSeconds() + 1);

    ASSERT_TRUE(Tap(Offer(), "Panel/BtnRevive"));

    ASSERT_FALSE(Ads().rewardAsks.empty());
    EXPECT_TRUE(Ads().rewardAsks.back()) << "the facade may tip the player";
    EXPECT_TRUE(Ads().videos.empty());
    EXPECT_TRUE(OnStack(Offer()));
    // With the second before the tap this makes 5.1 s, so the failed tap neither stopped nor
    // restarted the countdown.
    StepSeconds(4.1);
    EXPECT_TRUE(GameEnded());
}

TEST_F(ResurrectionViewTest, AWatchedVideoSpendsAHeartAndRevives) {
    int revivals = 0;
    struct Counter {
        int* count;
        void On() { ++*count; }
    } counter{&revivals};
    Message::AddListener(MsgType::REVIVE_GAME, MessageListener(&counter, &Counter::On));
    Ads().rewardReady = true;
    OpenOffer();
    StepSeconds(EnterSeconds());

    ASSERT_TRUE(Tap(Offer(), "Panel/BtnRevive"));
    ASSERT_EQ(Ads().videos.size(), 1u);
    EXPECT_EQ(Ads().videos[0].source, "ResurrectionView");
    EXPECT_FALSE(Ads().videos[0].isResume);
    // No step follows before the checks, so closing the offer, spending the heart, the message and
    // the change to ContinueWait happen within this call.
    Ads().EndVideo(true);

    EXPECT_FALSE(OnStack(Offer()));
    EXPECT_EQ(PlayerData().GetItemCnt(IGameData::ItemType::Heart), 1);
    EXPECT_EQ(revivals, 1);
    EXPECT_EQ(Play().State(), GameState::ContinueWait);
    // Longer than the full five seconds, so a countdown still running would have ended the game by
    // now.
    StepSeconds(6);
    EXPECT_FALSE(OnStack(UIType::GameOverView())) << "the countdown of the taken offer never ends the game";
    Message::RemoveListener(MsgType::REVIVE_GAME, MessageListener(&counter, &Counter::On));
}

}  // namespace
