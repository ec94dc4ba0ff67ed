#include <gtest/gtest.h>

#include <string>

#include "AdFixture.h"
#include "ads/AdCardView.h"
#include "app/GlobalGameManager.h"
#include "app/standins/ThirdSDK.h"
#include "ui/TipContext.h"

// The ad facade: when interstitials may show, that their callers always go on, and rewarded videos
// with the board paused around them.
namespace {

using namespace zentrapix;
using ad_test::AdTest;
using ad_test::Json;
using ad_test::kIntUnit;
using ad_test::kRewardUnit;
using IntType = IAdTool::IntType;

class AdToolTest : public AdTest {
  protected:
    // Shows an interstitial of `type`; when the bridge was asked to show one, the plugin reports
    // its impression and its close (twice, as a flaky plugin may). Returns how often onClose ran.
    int ShowAndClose(IntType type, bool& shown) {
        int closes = 0;
        const size_t before = scripted->Count(std::string("ShowInterstitial(") + kIntUnit + ")");
        Ads().ShowIntAd(
            type, "TEST", [&closes] { ++closes; }, nullptr);
        shown = scripted->Count(std::string("ShowInterstitial(") + kIntUnit + ")") > before;
        if (shown) {
            EXPECT_TRUE(Ads().IsShowing());
            scripted->Send("OnInterstitialImpression", Json({"unitId", kIntUnit}));
            scripted->Send("OnInterstitialClose", Json({"unitId", kIntUnit}));
            scripted->Send("OnInterstitialClose", Json({"unitId", kIntUnit}));
        }
        Step(3);
        return closes;
    }
};

TEST_F(AdToolTest, ShowIntAdCallsOnCloseExactlyOnceOnEveryPath) {
    struct Case {
        const char* name;
        bool unlocked;
        int cdt45Level;
        IntType type;
        bool ready;
        bool shown;
    };
    const Case cases[] = {
        {"before the tutorial", false, 0, IntType::CDT123, true, false},
        {"dialog type switched off", true, 1, IntType::CDT45, true, false},
        {"other types go on while the dialog type is off", true, 1, IntType::CDT123, true, true},
        {"none ready", true, 0, IntType::CDT123, false, false},
        {"ready and allowed", true, 0, IntType::CDT45, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unlocked)
            AdsUnlockedBefore();
        else
            PrefsManager::SetValue<bool>(PrefsKeys::SaveFile::APP_IS_AD_UNLOCK, false);
        Remote().ad.cdt45Level = c.cdt45Level;
        UseScriptedSdk();
        if (c.ready)
            scripted->loaded.insert(kIntUnit);

        bool shown = false;
        EXPECT_EQ(ShowAndClose(c.type, shown), 1);
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(Ads().IsShowing());
        // Showing never starts a load of its own.
        EXPECT_EQ(scripted->Count(std::string("LoadInterstitial(") + kIntUnit + ")"), 0u);
    }
}

TEST_F(AdToolTest, InterstitialsKeepTheirIntervalByBalanceAndAskForTheNextOneAFifthOfASecondLater) {
    AdsUnlockedBefore();
    Remote().adTimeDt = 60;
    int balanceFen = 1000;  // 10 yuan: below every step, so intAdTimeDt counts
    UseScriptedSdk().SetBalanceSource([&balanceFen] { return balanceFen; });
    scripted->loaded.insert(kIntUnit);
    const std::string load = std::string("LoadInterstitial(") + kIntUnit + ")";

    bool shown = false;
    ASSERT_EQ(ShowAndClose(IntType::CDT123, shown), 1);
    ASSERT_TRUE(shown);
    // The close handler ran in the first of those frames; the follow-up load waits 0.1 s.
    EXPECT_EQ(scripted->Count(load), 0u);
    scripted->loaded.erase(kIntUnit);
    Step(5);
    EXPECT_EQ(scripted->Count(load), 1u);
    scripted->loaded.insert(kIntUnit);

    StepSeconds(59 - 7.0 / 60);
    EXPECT_EQ(ShowAndClose(IntType::CDT123, shown), 1);
    EXPECT_FALSE(shown) << "59 s after the last one";
    StepSeconds(2);
    EXPECT_EQ(ShowAndClose(IntType::CDT123, shown), 1);
    EXPECT_TRUE(shown) << "61 s after the last one";

    // Above the third step (28 yuan) its value, 0 s, holds nothing back.
    balanceFen = 3000;
    EXPECT_EQ(Ads().intLimitTime(), 0);
    Step(1);
    EXPECT_EQ(ShowAndClose(IntType::CDT123, shown), 1);
    EXPECT_TRUE(shown);
}

TEST_F(AdToolTest, ShowVideoWithoutAVideoShowsTheLoadingTipAndCallsNothing) {
    LoadHomeScene();
    ad_test::PlayStates states;
    UseScriptedSdk();
    int calls = 0;
    auto count = [&calls] { ++calls; };
    EXPECT_FALSE(Ads().ShowVideo("TEST", count, count, count, count, true));
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(states.seen.empty());
    EXPECT_FALSE(Ads().IsShowing());
    auto tip = std::dynamic_pointer_cast<TipContext>(ContextManager::Instance().PeekOrNull());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->content, "正在加载视频，请稍等。");
}

TEST_F(AdToolTest, ARewardedVideoPausesTheBoardAndRewardsOnlyWhenWatchedToTheEnd) {
    struct Case {
        double closeAfter;
        bool isResume;
        bool rewarded;
    };
    for (const Case c : {Case{5.2, true, true}, Case{2, false, false}}) {
        SCOPED_TRACE(c.closeAfter);
        ad_test::PlayStates states;
        UseSimulatedSdk();
        Ads().RequestReward("TEST");
        StepSeconds(DefaultWrapper::kLoadLatency + 0.1);
        ASSERT_TRUE(Ads().IsRewardAvaiable(false));

        int rewards = 0, closes = 0, shows = 0;
        ASSERT_TRUE(Ads().ShowVideo(
            "TEST", [&] { ++rewards; }, [&] { ++closes; }, [&] { ++shows; }, nullptr, c.isResume));
        EXPECT_TRUE(Ads().IsShowing());
        EXPECT_EQ(states.seen, std::vector<MsgSubType>{MsgSubType::GAME_PAUSE});
        Step(2);
        AdCardView* card = simulated->ShownCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetMode(), AdCardView::Mode::RewardedVideo);
        EXPECT_EQ(shows, 1);

        StepSeconds(c.closeAfter);
        card->btnClose->OnClick().Invoke();
        Step(3);
        EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(states.Count(MsgSubType::GAME_RESUME), c.isResume ? 1 : 0);
        EXPECT_FALSE(Ads().IsShowing());
        EXPECT_EQ(simulated->ShownCard(), nullptr);
        // The next video is asked for 0.1 s after the close and is ready after the latency.
        StepSeconds(0.1 + DefaultWrapper::kLoadLatency + 0.1);
        EXPECT_TRUE(Ads().IsRewardAvaiable(false));
    }
}

TEST_F(AdToolTest, AVideoFailingAfterItsShowResumesOnceAndLaterFailuresReachNobody) {
    ad_test::PlayStates states;
    UseScriptedSdk();
    scripted->loaded.insert(kRewardUnit);
    int failures = 0, rewards = 0, closes = 0;
    ASSERT_TRUE(Ads().ShowVideo(
        "TEST", [&] { ++rewards; }, [&] { ++closes; }, nullptr, [&] { ++failures; }, true));
    scripted->loaded.clear();
    scripted->Send("OnRewardAdFail", Json({"unitId", kRewardUnit, "errorMsg", "no fill"}));
    Step(3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(states.Count(MsgSubType::GAME_RESUME), 1);
    EXPECT_FALSE(Ads().IsShowing());

    // A later load of the next video fails too: the finished show hears nothing of it.
    Ads().RequestReward("TEST");
    scripted->Send("OnRewardAdFail", Json({"unitId", kRewardUnit, "errorMsg", "no fill"}));
    scripted->Send("OnRewardAdClose", Json({"unitId", kRewardUnit, "isRewarded", "true"}));
    Step(3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(states.Count(MsgSubType::GAME_RESUME), 1);
}

TEST_F(AdToolTest, UnlockingIsKeptAndAsksForTheWholeSet) {
    UseScriptedSdk();
    EXPECT_FALSE(Ads().IsAdUnlock());
    Ads().RequestDefault("GameLaunch");
    // Locked: the rewarded video, the card native and the normal interstitial are still asked for.
    EXPECT_EQ(scripted->Count(std::string("LoadBanner(") + ad_test::kBannerUnit + ")"), 0u);
    EXPECT_EQ(scripted->Count(std::string("LoadRewardVideo(") + kRewardUnit + ")"), 1u);

    Ads().UnlockAd();
    EXPECT_TRUE(PrefsManager::GetValue<bool>(PrefsKeys::SaveFile::APP_IS_AD_UNLOCK));
    EXPECT_EQ(scripted->Count(std::string("LoadBanner(") + ad_test::kBannerUnit + ")"), 1u);
    ASSERT_FALSE(Analytics().Named("AD_Request").empty());
    EXPECT_EQ(Analytics().Named("AD_Request").back().params[1],
              (std::pair<std::string, std::string>{"source", "FirstUnlock"}));

    // A new run reads the unlock back.
    UseScriptedSdk();
    EXPECT_TRUE(Ads().IsAdUnlock());
}

TEST_F(AdToolTest, AThrowingPluginCountsAsNotReady) {
    AdsUnlockedBefore();
    UseScriptedSdk();
    scripted->loaded.insert(kIntUnit);
    scripted->throwOnQuery = true;
    int closes = 0;
    Ads().ShowIntAd(
        IntType::CDT123, "TEST", [&closes] { ++closes; }, nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Ads().IsRewardAvaiable(false));
    EXPECT_TRUE(LoggedContaining("TryCatchAction"));
}

// The app-resume rule stays with the global manager (it owns the background and foreground
// notifications); with the real facade a return after 6 s shows the interstitial, after 4 s not.
TEST_F(AdToolTest, ComingBackAfterSixSecondsAwayShowsTheResumeInterstitialAfterFourItDoesNot) {
    AdsUnlockedBefore();
    Services().thirdSDK = std::make_unique<standins::ThirdSDK>();
    UseSimulatedSdk();
    LoadHomeScene();
    ASSERT_NE(GlobalGameManager::Instance(), nullptr);
    Ads().RequestIntDefault("GameLaunch");
    StepSeconds(DefaultWrapper::kLoadLatency + 0.1);
    ASSERT_TRUE(Ads().IsNormalAvaiable());

    for (const auto& [secondsAway, shown] : {std::pair{4.0, false}, std::pair{6.0, true}}) {
        SCOPED_TRACE(secondsAway);
        Eng().NotifyBackground(true);
        StepSeconds(secondsAway);
        Eng().NotifyBackground(false);
        Step(2);
        AdCardView* card = simulated->ShownCard();
        EXPECT_EQ(card != nullptr, shown);
        EXPECT_EQ(Ads().IsShowing(), shown);
        if (!card)
            continue;
        // The ad's own trip to the background on its close shows nothing more.
        Eng().NotifyBackground(true);
        StepSeconds(AdCardView::kCloseDelay + 6);
        Eng().NotifyBackground(false);
        card->Close();
        Step(3);
        EXPECT_EQ(simulated->ShownCard(), nullptr);
        EXPECT_FALSE(Ads().IsShowing());
    }
}

}  // namespace
