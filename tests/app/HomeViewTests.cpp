/*
 * Plays the home screen in a running game and checks what its buttons, score text and dialogs do.
 * A test first launches to the home screen, then taps through the fixture, and reads the outcome
 * from the view stack, the recorded analytics and the interstitials asked for. Interstitials taken
 * by HoldAds() stay open until Close(), so the state before and after an ad can be checked apart.
 * Loops over cases call FreshRun() first, because launches, ads and events would otherwise add up
 * from case to case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HomeScreensFixture.h"
#include "app/GlobalGameManager.h"
#include "app/HomeContext.h"
#include "app/HomeView.h"
#include "app/LocalGlobalSetting.h"
#include "gameplay/GameDataManager.h"

namespace {

using namespace zentrapix;
using home_test::HeldAdTool;
using home_test::HomeScreensTest;
using home_test::Messages;
using testing::ElementsAre;
using testing::IsEmpty;

class HomeViewTest : public HomeScreensTest {
  protected:
    const UIType& Home() { return UIType::HomeView(); }
    // Enters the home screen again (a push of its context while it is on top).
    void EnterHome() {
        Contexts().Push(std::make_shared<HomeContext>(), true);
        Step();
    }
    // Comes home from the launch again, on an app start that does or does not ask for the start
    // interstitial.
    bool LaunchHomeAgain(bool needStartIntAd) {
        // The stored count has to be in place before LaunchToHome(), which works out from it
        // whether the new home screen needs the interstitial.
        SetAppStarts(needStartIntAd ? LocalGlobalSetting::INT_AD_APP_START_CNT : 1);
        GlobalGameManager::Instance()->LaunchToHome();
        return Eng().StepUntil([&] { return TopView() == "HomeView" && Shown(Home()); }, 5);
    }
    // Writes the stored counter directly, so a test can pose as a later app start without going
    // through that many launches.
    void SetAppStarts(int starts) { Eng().Prefs().SetInt(standins::GameData::kStartAppCntKey, starts); }
    size_t GamesStarted() { return Analytics().Named("GameStart").size(); }
};

TEST_F(HomeViewTest, StartTappedTwiceStartsOneGameAtOnceOrWhenTheInterstitialCloses) {
    for (const bool needStartIntAd : {false, true}) {
        SCOPED_TRACE(needStartIntAd ? "with the start interstitial" : "without it");
        FreshRun();
        HeldAdTool& ads = HoldAds();
        ASSERT_TRUE(LaunchToHomeScreen());
        ASSERT_TRUE(LaunchHomeAgain(needStartIntAd));
        // Checks the setup itself: with the wrong flag on the view, the branches below would test
        // the other path.
        ASSERT_EQ(ViewOf<HomeView>(Home()).needStartIntAd, needStartIntAd);
        engine::Node& start = Field(Home(), "startBtn");
        ASSERT_TRUE(IsClickable(start));

        ASSERT_TRUE(Tap(start));
        EXPECT_FALSE(IsClickable(start)) << "the first tap disables the button";
        // The result is ignored because the button is disabled by now. The counts below show that
        // this tap added neither an ad nor a game.
        Tap(start);
        if (needStartIntAd) {
            ASSERT_THAT(ads.shows, ElementsAre(HeldAdTool::Show{IAdTool::IntType::CDT123, "HomeView"}))
                << "one interstitial for both taps";
            // Thirty frames give a game that starts too early the time to show itself.
            Step(30);
            EXPECT_EQ(TopView(), "HomeView") << "no game while the interstitial is on screen";
            EXPECT_EQ(GamesStarted(), 0u);
            ads.Close();
        } else {
            EXPECT_THAT(ads.shows, IsEmpty());
        }
        ASSERT_TRUE(StepUntilTop("GameView"));
        EXPECT_EQ(GamesStarted(), 1u);
        EXPECT_EQ(Analytics().Named("GameStart")[0].params, (AnalyticsParams{{"source", "HomeView"}}));
    }
}

TEST_F(HomeViewTest, StartingFromTheThirdAppStartOnAnnouncesTheReturnHome) {
    struct Case {
        int appStarts;
        bool announced;
    };
    // 2 and 3 sit on either side of the threshold. 40 is no multiple of 3, so it shows that the
    // announcement comes from the third start on and not at every third one.
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{40, true}}) {
        SCOPED_TRACE(c.appStarts);
        FreshRun();
        ASSERT_TRUE(LaunchToHomeScreen());
        // Set after the launch, so that nothing the launch stores in the counter can replace it.
        SetAppStarts(c.appStarts);
        Messages backHome(MsgType::BACK_HOME);

        ASSERT_TRUE(TapField(Home(), "startBtn"));
        // Read before waiting for the game, so the message must have arrived by the time the tap
        // returns.
        if (c.announced)
            EXPECT_THAT(backHome.As<std::string>(), ElementsAre("LaunchHome"));
        else
            EXPECT_THAT(backHome.seen, IsEmpty());
        EXPECT_TRUE(StepUntilTop("GameView"));
    }
}

TEST_F(HomeViewTest, ShowsTheBestScoreAndKeepsTheRedPacketButtonHiddenWhileTheFeatureIsOff) {
    GameDataManager::Instance()->m_MaxScore = 4096;
    ASSERT_TRUE(LaunchToHomeScreen());
    EXPECT_EQ(TextOf(Field(Home(), "bestScoreTxt")), "最高分：4096");
    EXPECT_FALSE(IsShown(Field(Home(), "btnRedPackage")));

    // A return home shows the score of the games played meanwhile, and logs the account in again.
    GameDataManager::Instance()->m_MaxScore = 8192;
    // The launch may have logged the account in already, so only the difference from here counts.
    const int logIns = RedPackets().initCalls;
    EnterHome();
    EXPECT_EQ(TextOf(Field(Home(), "bestScoreTxt")), "最高分：8192");
    EXPECT_FALSE(IsShown(Field(Home(), "btnRedPackage")));
    EXPECT_EQ(RedPackets().initCalls, logIns + 1);
}

TEST_F(HomeViewTest, SettingsAndHelpOpenAboveTheHomeScreenWhenTheirInterstitialCloses) {
    struct Case {
        const char* button;
        const char* adSource;
        const UIType& dialog;
    };
    for (const Case& c : {Case{"settingBtn", "HOME_SETTING", UIType::SettingView()},
                          Case{"helpBtn", "HOME_HELP", UIType::HelpView()}}) {
        SCOPED_TRACE(c.button);
        FreshRun();
        HeldAdTool& ads = HoldAds();
        ASSERT_TRUE(LaunchToHomeScreen());

        ASSERT_TRUE(TapField(Home(), c.button));
        ASSERT_THAT(ads.shows, ElementsAre(HeldAdTool::Show{IAdTool::IntType::CDT123, c.adSource}));
        EXPECT_FALSE(Shown(c.dialog)) << "the dialog waits for the interstitial";
        ads.Close();
        Step();
        EXPECT_EQ(TopView(), c.dialog.Name);
        EXPECT_TRUE(Shown(c.dialog));
        EXPECT_TRUE(Shown(Home())) << "a dialog leaves the home screen on screen beneath it";
    }
}

}  // namespace
