#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/GlobalGameManager.h"
#include "app/HomeContext.h"
#include "app/LocalGlobalSetting.h"
#include "app/standins/BattleBaseContext.h"
#include "engine/templates/TemplateBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseView.h"
#include "ui/DialogContext.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"

namespace {

using testing::ElementsAre;
using namespace zentrapix;

// Reads the play-state messages of the bus.
class PlayStates {
  public:
    // The bus is handed `this`, so the destructor has to unregister the same object and method
    // before the object goes away.
    PlayStates() { Message::AddListener(MsgType::GAME_PLAY_STATE, MessageListener(this, &PlayStates::On)); }
    ~PlayStates() {
        Message::RemoveListener(MsgType::GAME_PLAY_STATE, MessageListener(this, &PlayStates::On));
    }
    std::vector<MsgSubType> seen;

  private:
    // The cast throws std::bad_any_cast when the payload holds another type, so a wrongly typed
    // message fails the case instead of being skipped.
    void On(const std::any& payload) { seen.push_back(std::any_cast<MsgSubType>(payload)); }
};

class GlobalManager : public testing_support::ShellTest {
  protected:
    GlobalGameManager& Manager() { return *GlobalGameManager::Instance(); }
    // Gives null when the context found is not a HomeContext, which callers assert on before
    // reading its fields. The raw pointer keeps nothing alive, so use it before the stack changes
    // again.
    HomeContext* HomeOnTop() {
        return dynamic_cast<HomeContext*>(Contexts().PeekOrNull<TipContext>().get());
    }
    void StepThroughLoad() {
        Eng().StepUntil([&] { return TopView() != "SceneLoadingView"; }, 5);
    }
};

// --- the back key -----------------------------------------------------------------------------------

TEST_F(GlobalManager, BackKeyAtHomeOpensOneExitDialogWhoseOkQuits) {
    ASSERT_TRUE(LaunchToHomeScreen());
    PressKey(engine::Key::Escape);
    ASSERT_EQ(TopView(), "ExitAffirmView");
    // Taken with the dialog already open, so an equal count after the second Escape proves that no
    // second dialog was stacked.
    const int depth = Contexts().GetCount();

    PressKey(engine::Key::Escape);  // re-enters the open dialog
    EXPECT_EQ(Contexts().GetCount(), depth);
    EXPECT_EQ(TopView(), "ExitAffirmView");

    engine::Node* view = UIManager::Instance().FindSingleUI(UIType::ExitAffirmView());
    ASSERT_NE(view, nullptr);
    const auto* dialog = view->GetComponent<BaseView>();
    // The button is looked up by the view's field name rather than by its place in the node tree,
    // so moving it in the template does not break the case.
    engine::Node* ok = engine::TemplateBindings::BoundNode(*dialog, "btnOk");
    engine::Node* center = engine::TemplateBindings::BoundNode(*dialog, "btnCenter");
    ASSERT_TRUE(ok && center);
    EXPECT_EQ(ok->GetComponentInChildren<engine::Text>()->GetText(), GlobalGameManager::kExitOkText);
    EXPECT_EQ(center->GetComponentInChildren<engine::Text>()->GetText(), GlobalGameManager::kExitCenterText);

    // Guards the check below: the quit request has to come from the press, not from opening the
    // dialog.
    EXPECT_FALSE(Eng().App().QuitRequested());
    ASSERT_TRUE(ok->GetComponent<engine::Button>()->Press());
    // The dialog quits once its exit animation has played.
    Eng().StepUntil([&] { return Eng().App().QuitRequested(); }, 1);
    EXPECT_TRUE(Eng().App().QuitRequested());
}

TEST_F(GlobalManager, ContinueClosesTheExitDialogAndResumesHome) {
    ASSERT_TRUE(LaunchToHomeScreen());
    PressKey(engine::Key::Escape);
    engine::Node* view = UIManager::Instance().FindSingleUI(UIType::ExitAffirmView());
    engine::Node* center = engine::TemplateBindings::BoundNode(*view->GetComponent<BaseView>(), "btnCenter");
    ASSERT_TRUE(center->GetComponent<engine::Button>()->Press());
    // The node is fetched before the press and still read afterwards: closing is expected to hide
    // the view, not destroy it.
    Eng().StepUntil([&] { return !view->ActiveInHierarchy(); }, 1);  // after its exit animation
    EXPECT_EQ(TopView(), "HomeView");
    EXPECT_FALSE(view->ActiveInHierarchy());
    EXPECT_FALSE(Eng().App().QuitRequested());
}

TEST_F(GlobalManager, BackKeyClosesABattleViewInsteadOfAskingToQuit) {
    ASSERT_TRUE(LaunchToHomeScreen());
    // The battle context is pushed by hand while the Home scene stays loaded, so the back key is
    // judged by the contexts on the stack and not by a scene change.
    Contexts().Push(std::make_shared<standins::BattleBaseContext>(UIType::BattleMainView()), true);
    ContextManager::PushTip("tip above the battle", 2);  // tips are looked past
    const int depth = Contexts().GetCount();
    PressKey(engine::Key::Escape);
    // The depth was counted after the tip was pushed, so a drop of exactly one, with the battle
    // view gone, means nothing else was closed.
    EXPECT_EQ(Contexts().GetCount(), depth - 1);
    EXPECT_EQ(Contexts().GetUIType(UIType::BattleMainView()), nullptr);
    EXPECT_EQ(TopView(), "HomeView");
    EXPECT_EQ(Contexts().GetUIType(UIType::ExitAffirmView()), nullptr);
}

TEST_F(GlobalManager, BackKeyInTheGameSceneIsLeftToTheGameScreen) {
    ASSERT_TRUE(LaunchToHomeScreen());
    Manager().StartGame("HomeView", 0);
    ASSERT_TRUE(StepUntilTop("GameView"));
    // The scene is what separates this case from the one at home, so it is asserted before the key
    // is pressed.
    ASSERT_EQ(SceneName(), LocalGlobalSetting::SCENE_MAIN);
    const int depth = Contexts().GetCount();
    PressKey(engine::Key::Escape);
    // Not the quit dialog: the game screen's own leave-game confirmation.
    EXPECT_EQ(Contexts().GetCount(), depth + 1);
    EXPECT_EQ(TopView(), "ExitAffirmView");
    // The quit dialog at home uses the same view type, so the view name alone would not tell the
    // two apart.
    EXPECT_TRUE(DialogContext::isOpenExit());
}

// --- scene transitions --------------------------------------------------------------------------------

TEST_F(GlobalManager, StartGameAndToHomeGoThroughTheLoadingView) {
    ASSERT_TRUE(LaunchToHomeScreen());
    ContextManager::PushTip("a tip", 1);
    Manager().StartGame("HomeView", 0);
    // Checked without stepping: the loading view replaces the stack, tip included, within the
    // StartGame call itself.
    EXPECT_EQ(TopView(), "SceneLoadingView");
    EXPECT_EQ(Contexts().GetCount(), 1) << "everything but the loading view is popped";
    ASSERT_TRUE(StepUntilTop("GameView"));
    EXPECT_EQ(SceneName(), "Main");
    EXPECT_EQ(Contexts().GetCount(), 1);
    ASSERT_EQ(Analytics().Named("GameStart").size(), 1u);
    EXPECT_EQ(Analytics().Named("GameStart")[0].params, (AnalyticsParams{{"source", "HomeView"}}));

    // Created only after the game has started, so messages sent during that start are not recorded
    // and GAME_STOP can be expected alone.
    PlayStates states;
    Manager().ToHome("GAME_HOME", 0);
    // No step has run yet, so the stop message must be sent by ToHome itself, before the home
    // scene is loaded.
    EXPECT_THAT(states.seen, ElementsAre(MsgSubType::GAME_STOP));
    ASSERT_TRUE(StepUntilTop("HomeView"));
    EXPECT_EQ(SceneName(), "Home");
    ASSERT_NE(HomeOnTop(), nullptr);
    EXPECT_FALSE(HomeOnTop()->needStartIntAd);
    // A superset match leaves room for requests made by the screens themselves; what matters is
    // one request naming the source of each transition.
    EXPECT_THAT(Ads().requests, testing::IsSupersetOf({standins::AdTool::Request{"Default", "HomeView"},
                                                       standins::AdTool::Request{"Default", "GAME_HOME"}}));
}

TEST_F(GlobalManager, RestartAndRevivalStayInTheScene) {
    ASSERT_TRUE(LaunchToHomeScreen());
    const int hearts = Data().GetItemCnt(IGameData::ItemType::Heart);
    int revivals = 0;
    // A listener needs an object and a method, which a local struct supplies. Its method takes no
    // payload, unlike PlayStates::On, since only the number of messages counts.
    struct Counter {
        int& n;
        void On() { ++n; }
    } counter{revivals};
    Message::AddListener(MsgType::REVIVE_GAME, MessageListener(&counter, &Counter::On));

    Manager().RestartGame("PauseView", 3);
    Manager().ResurrectionGame();
    Step();
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_EQ(Game().restarts, 1);
    EXPECT_EQ(Game().continues, 1);
    EXPECT_EQ(revivals, 1);
    // Restart and revival together cost one heart, measured against the count read before both
    // calls.
    EXPECT_EQ(Data().GetItemCnt(IGameData::ItemType::Heart), hearts - 1);
    EXPECT_EQ(Analytics().Named("GameRestart")[0].params, (AnalyticsParams{{"source", "PauseView"}}));
    EXPECT_EQ(Analytics().Named("GameResurrection").size(), 1u);
    EXPECT_TRUE(Analytics().Named("GameResurrection")[0].params.empty());
    EXPECT_EQ(Ads().requests.back(), (standins::AdTool::Request{"Default", "ReviveGame"}));
}

TEST_F(GlobalManager, LaunchToHomeAsksForTheStartInterstitialOnlyFromTheConfiguredStartCount) {
    struct Case {
        int starts;
        bool needStartIntAd;
    };
    // 2147483646 is one below the largest 32-bit int and still gives false, while the configured
    // constant itself gives true.
    for (const Case c :
         {Case{1, false}, Case{2147483646, false}, Case{LocalGlobalSetting::INT_AD_APP_START_CNT, true}}) {
        Eng().Prefs().SetInt(standins::GameData::kStartAppCntKey, c.starts);
        const int heartbeats = Battle().heartStarts;
        Manager().LaunchToHome();
        ASSERT_TRUE(StepUntilTop("HomeView"));
        ASSERT_NE(HomeOnTop(), nullptr);
        EXPECT_EQ(HomeOnTop()->needStartIntAd, c.needStartIntAd) << c.starts;
        EXPECT_EQ(Battle().heartStarts, heartbeats + 1);
    }
}

// --- first and later runs ------------------------------------------------------------------------------

TEST_F(GlobalManager, AFirstRunGoesFromTheGuideIntoAGameAndTheNextRunHome) {
    ASSERT_TRUE(RunLaunch());
    EXPECT_EQ(TopView(), "LaunchGuideView");
    EXPECT_EQ(SceneName(), "GameLauncher");
    EXPECT_EQ(Battle().heartStarts, 1);
    EXPECT_EQ(Data().startAppCnt(), 1);

    engine::Node* guide = UIManager::Instance().FindSingleUI(UIType::LaunchGuideView());
    engine::Node* skip = engine::TemplateBindings::BoundNode(*guide->GetComponent<BaseView>(), "passBtn");
    ASSERT_TRUE(skip->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(StepUntilTop("GameView"));
    EXPECT_EQ(SceneName(), "Main");
    EXPECT_EQ(Analytics().Named("GameStart")[0].params, (AnalyticsParams{{"source", "Launch"}}));
    // The tutorial's first shot finishes it.
    Eng().Injector().Press({540, 1000});
    Step();
    Eng().Injector().Release({540, 1000});
    ASSERT_TRUE(Eng().StepUntil([this] { return Data().HasFinishTutorial(); }, 5));
    // Quitting saves the player's data, so it has to come before RestartRun: the second run must
    // find the finished tutorial and a start count of 1, which it raises to 2.
    Eng().NotifyQuit();

    RestartRun();
    ASSERT_TRUE(RunLaunch());
    ASSERT_TRUE(StepUntilTop("HomeView"));
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_EQ(Data().startAppCnt(), 2);
    EXPECT_EQ(Battle().heartStarts, 1);
}

TEST_F(GlobalManager, TheHomeStartButtonStartsOneGame) {
    ASSERT_TRUE(LaunchToHomeScreen());
    engine::Node* home = UIManager::Instance().FindSingleUI(UIType::HomeView());
    auto* start = engine::TemplateBindings::BoundNode(*home->GetComponent<BaseView>(), "startBtn")
                      ->GetComponent<engine::Button>();
    ASSERT_TRUE(start->Press());
    // The second press comes before any step, so the button must be disabled within the first
    // press and not when loading begins.
    EXPECT_FALSE(start->Press()) << "the first tap disables the button";
    ASSERT_TRUE(StepUntilTop("GameView"));
    EXPECT_EQ(Analytics().Named("GameStart").size(), 1u);
    EXPECT_EQ(Analytics().Named("GameStart")[0].params, (AnalyticsParams{{"source", "HomeView"}}));
}

// --- background, foreground and quit ----------------------------------------------------------------

TEST_F(GlobalManager, GoingToTheBackgroundSavesAndPausesComingBackResumesAndRetriesTheRemoteConfiguration) {
    ASSERT_TRUE(LaunchToHomeScreen());
    PlayStates states;
    // These baselines are read after the launch, whose own saves, fetches and log-ins would
    // otherwise be counted.
    const int saves = Data().saves;
    const int fetches = RemoteConfigClient().fetches;
    const int logIns = RedPackets().initCalls;  // the home screen logs the account in as it shows

    Eng().NotifyBackground(true);
    EXPECT_EQ(Data().saves, saves + 1);
    EXPECT_EQ(Sdk().calls.back(), "OnPause");
    Step();
    Eng().NotifyBackground(false);
    EXPECT_EQ(Sdk().calls.back(), "OnResume");
    EXPECT_THAT(states.seen, ElementsAre(MsgSubType::GAME_PAUSE, MsgSubType::GAME_RESUME));
    // Not logged in and no remote configuration: fetch it again.
    EXPECT_EQ(RemoteConfigClient().fetches, fetches + 1);
    EXPECT_EQ(RedPackets().initCalls, logIns);

    // With the configuration loaded, the account logs in instead.
    RemoteConfig().inited = true;
    Eng().NotifyBackground(true);
    Eng().NotifyBackground(false);
    // Still measured from the baselines taken before the first trip: fetches + 1 means this return
    // added no fetch, and logIns + 1 is the log-in it made instead.
    EXPECT_EQ(RemoteConfigClient().fetches, fetches + 1);
    EXPECT_EQ(RedPackets().initCalls, logIns + 1);
}

TEST_F(GlobalManager, QuittingSaves) {
    ASSERT_TRUE(LaunchToHomeScreen());
    const int saves = Data().saves;
    Eng().NotifyQuit();
    EXPECT_EQ(Data().saves, saves + 1);
}

TEST_F(GlobalManager, TheResumeInterstitialDependsOnTheTimeAwayAndOnAdsOnScreen) {
    struct Case {
        double secondsAway;
        bool adOnScreenWhenPaused;
        bool requested;
        bool shown;
    };
    const Case cases[] = {
        {4, false, true, false},  // below APP_RESUME_TIME_AD (5 s): asked for, not shown
        {6, false, true, true},   // above it: shown
        {5, false, true, true},   // at least that long counts
        {6, true, false, false},  // the ad itself sent the app away: nothing at all
    };
    ASSERT_TRUE(LaunchToHomeScreen());
    // The times in the table are chosen around a limit of 5 s, so a different configured value
    // stops the case here instead of failing row by row.
    ASSERT_FLOAT_EQ(RemoteConfig().APP_RESUME_TIME_AD(), 5);
    for (const Case& c : cases) {
        Ads().requests.clear();
        Ads().shows.clear();
        // The ad is on screen only while the app is being paused and is gone before the return, so
        // the fourth row passes only if the state at the pause is remembered.
        Ads().showing = c.adOnScreenWhenPaused;
        Eng().NotifyBackground(true);
        Ads().showing = false;
        // Time away is simulated at 60 frames a second: 4 s is 240 frames, 5 s is 300 and 6 s is
        // 360.
        Step(static_cast<int>(c.secondsAway * 60));
        Eng().NotifyBackground(false);

        const bool requested = !Ads().requests.empty();
        EXPECT_EQ(requested, c.requested) << c.secondsAway << " s away";
        if (requested) {
            EXPECT_EQ(Ads().requests, (std::vector<standins::AdTool::Request>{{"Int", "AppResume"}}));
        }
        const std::vector<standins::AdTool::Show> shown{{IAdTool::IntType::CDT123, "AppResume"}};
        EXPECT_EQ(Ads().shows, c.shown ? shown : std::vector<standins::AdTool::Show>{})
            << c.secondsAway << " s away";
    }
}

TEST_F(GlobalManager, AnAdOnScreenAtTheReturnAlsoSkipsTheInterstitial) {
    ASSERT_TRUE(LaunchToHomeScreen());
    Eng().NotifyBackground(true);
    // 600 frames are 10 s, twice the limit, so time alone would allow the interstitial and only
    // the ad on screen can hold it back.
    Step(600);
    Ads().showing = true;
    Eng().NotifyBackground(false);
    // The list is not cleared after the launch, so requests of other kinds may remain and only the
    // last is examined. The size test comes first because back() must not be called on an empty
    // vector.
    EXPECT_TRUE(Ads().requests.size() == 0 || Ads().requests.back().kind != "Int");
    EXPECT_TRUE(Ads().shows.empty());
}

}  // namespace
