/*
 * Runs the launch and checks the order of its service calls, the percentage it shows and the way
 * it ends. For the order, UseJournal() puts fakes in place of the services before RunLaunch(), and
 * they all write into the one Journal of the fixture. The other launch tests watch the live
 * LaunchView frame by frame or look at the scene and the analytics afterwards. The last test
 * builds an engine of its own, to try the view without a launch around it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/LaunchView.h"
#include "app/SceneMgr.h"
#include "engine/ui/Text.h"
#include "ui/AudioManager.h"

namespace {

using testing::ElementsAre;
using namespace zentrapix;

// Fakes of the launch's services that write every call into one journal, with the percentage the
// launch had announced by then, so that the order of the whole launch can be read back.
class Journal {
  public:
    // Joins the call and the announced target, as in "GameData.Init@10". The part after the @ is
    // "-" once no launch view is live.
    void Note(const std::string& call) {
        const LaunchView* view = LaunchView::Live();
        entries.push_back(call + "@" + (view ? std::to_string(view->targetProgress()) : std::string("-")));
    }
    std::vector<std::string> entries;
};

struct JournalConfig : IVelmorConfig {
    Journal& j;
    explicit JournalConfig(Journal& j) : j(j) {}
    void Init(std::function<void()> complete) override {
        j.Note("VelmorConfig.Init");
        // Completes inside Init(), so the launch need not wait for a later frame before it goes on
        // to the next service.
        complete();
    }
};
struct JournalLang : ILangProxy {
    Journal& j;
    explicit JournalLang(Journal& j) : j(j) {}
    void Init(std::function<void()> onComplete) override {
        j.Note("LangProxy.Init");
        onComplete();
    }
};
struct JournalSdk : IThirdSDK {
    Journal& j;
    explicit JournalSdk(Journal& j) : j(j) {}
    void Init() override { j.Note("ThirdSDK.Init"); }
    void OnPause() override {}
    void OnResume() override {}
};
struct JournalAds : IAdTool {
    Journal& j;
    explicit JournalAds(Journal& j) : j(j) {}
    void Init() override { j.Note("AdTool.Init"); }
    void RequestDefault(const std::string& source) override {
        j.Note("AdTool.RequestDefault(" + source + ")");
    }
    // Left out of the journal, as are the other calls with empty bodies, so they cannot disturb
    // the exact list the order test expects.
    void RequestIntDefault(const std::string&) override {}
    // Closes at once, so a caller that waits for the interstitial to end is not left hanging.
    void ShowIntAd(IntType, const std::string&, std::function<void()> onClose,
                   std::function<void()>) override {
        if (onClose)
            onClose();
    }
    bool IsRewardAvaiable(bool) override { return false; }
    bool ShowVideo(const std::string&, std::function<void()>, std::function<void()>, std::function<void()>,
                   std::function<void()>, bool) override {
        return false;
    }
    bool IsShowing() const override { return false; }
    void UnlockAd() override {}
};
struct JournalRemoteConfig : INumberHelper {
    Journal& j;
    explicit JournalRemoteConfig(Journal& j) : j(j) {}
    // A plain function and not a coroutine, so the request is noted at the call itself, whenever
    // the returned routine gets to run. The callback is not used: the end of the routine alone
    // tells the launch that the fetch is over.
    engine::Routine RequestRemoteConfig(std::function<void()>) override {
        j.Note("NumberHelper.RequestRemoteConfig");
        return Fetch(j);
    }
    // A fetch that takes a few frames, as a real one does.
    static engine::Routine Fetch(Journal& j) {
        for (int i = 0; i < 3; ++i)
            co_await engine::NextFrame{};
        // This entry has to come before PrefsManager.Initialize in the list, which proves that the
        // launch waits for the fetch to end.
        j.Note("RemoteConfig fetched");
    }
};
struct JournalPrefs : standins::PrefsManager {
    Journal& j;
    explicit JournalPrefs(Journal& j) : j(j) {}
    // Notes that a codeword was passed without writing the codeword itself. The expected
    // "PrefsManager.Initialize(false)" therefore says two things: autosave is off and no codeword
    // was given.
    void Initialize(bool autoSave, const std::optional<std::string>& codeword) override {
        j.Note(std::string("PrefsManager.Initialize(") + (autoSave ? "true" : "false") +
               (codeword ? ", codeword" : "") + ")");
    }
};
struct JournalData : IGameData {
    Journal& j;
    // Chooses where the launch ends: false leads to the guide, true to the home screen.
    bool finished;
    JournalData(Journal& j, bool finished) : j(j), finished(finished) {}
    void Init() override { j.Note("GameData.Init"); }
    void SaveData(bool) override {}
    bool HasFinishTutorial() const override { return finished; }
    void SetHasFinishTutorial(bool f) override { finished = f; }
    int startAppCnt() const override { return 1; }
    void ChangeItemCnt(ItemType, int) override {}
    int GetItemCnt(ItemType) const override { return 0; }
};
struct JournalSkins : IConfigeManager {
    Journal& j;
    explicit JournalSkins(Journal& j) : j(j) {}
    void Initialize() override {
        // The view layer must exist by now.
        const bool framework = UIManager::Exists() && ContextManager::Exists() && EventManager::Exists() &&
                               SceneMgr::Existing() && AudioManager::Existing();
        j.Note(std::string("ConfigeManager.Initialize") + (framework ? "" : " WITHOUT THE VIEW LAYER"));
    }
};
struct JournalGameData : IGameDataManager {
    Journal& j;
    // 0 means that the opening is not recorded yet. GAOpen() sets it to 1, and a test can set it
    // beforehand to pose as a player whose opening is recorded.
    int opened = 0;
    explicit JournalGameData(Journal& j) : j(j) {}
    void Initialize() override { j.Note("GameDataManager.Initialize"); }
    int m_ProcessOpen() const override { return opened; }
    void GAOpen() override {
        j.Note("GameDataManager.GAOpen");
        opened = 1;
    }
};
struct JournalBattle : IBattleManager {
    Journal& j;
    explicit JournalBattle(Journal& j) : j(j) {}
    void StartHeart() override { j.Note("BattleManager.StartHeart"); }
};

class LaunchSequence : public testing_support::ShellTest {
  protected:
    // Must run before the launch, which calls the services it finds in place. It replaces every
    // service the order test expects an entry from.
    void UseJournal(bool tutorialDone) {
        AppServices& s = Services();
        s.velmorConfig = std::make_unique<JournalConfig>(journal);
        s.langProxy = std::make_unique<JournalLang>(journal);
        s.thirdSDK = std::make_unique<JournalSdk>(journal);
        s.adTool = std::make_unique<JournalAds>(journal);
        s.numberHelper = std::make_unique<JournalRemoteConfig>(journal);
        s.prefsManager = std::make_unique<JournalPrefs>(journal);
        s.gameData = std::make_unique<JournalData>(journal, tutorialDone);
        s.configeManager = std::make_unique<JournalSkins>(journal);
        s.gameDataManager = std::make_unique<JournalGameData>(journal);
        s.battleManager = std::make_unique<JournalBattle>(journal);
    }
    Journal journal;
};

TEST_F(LaunchSequence, CallsEveryServiceInTheContractOrderWithItsProgress) {
    UseJournal(false);
    ASSERT_TRUE(RunLaunch());
    // The list is exact: a missing, extra or swapped call fails, and so does a right call at the
    // wrong percentage. No service is called at 60%, hence the jump from @10 to @80.
    EXPECT_THAT(journal.entries,
                ElementsAre("VelmorConfig.Init@5", "LangProxy.Init@5", "ThirdSDK.Init@7", "AdTool.Init@7",
                            // The first ad set goes out before the step announces its progress.
                            "AdTool.RequestDefault(GameLaunch)@7", "NumberHelper.RequestRemoteConfig@8",
                            "RemoteConfig fetched@8", "PrefsManager.Initialize(false)@10", "GameData.Init@10",
                            "ConfigeManager.Initialize@80", "GameDataManager.Initialize@80",
                            "GameDataManager.GAOpen@80",
                            // First run: the guide, then the heartbeat; the launch view is gone by then.
                            "BattleManager.StartHeart@-"));
    EXPECT_EQ(TopView(), "LaunchGuideView");
    EXPECT_EQ(SceneName(), "GameLauncher");
    EXPECT_EQ(Eng().GetTime().targetFrameRate(), GameLaunch::kTargetFrameRate);
}

TEST_F(LaunchSequence, AnOpeningAlreadyRecordedIsNotRecordedAgain) {
    UseJournal(true);
    // The cast holds because UseJournal() has just installed a JournalGameData there.
    static_cast<JournalGameData&>(*Services().gameDataManager).opened = 1;
    ASSERT_TRUE(RunLaunch());
    EXPECT_THAT(journal.entries, testing::Not(testing::Contains("GameDataManager.GAOpen@80")));
}

TEST_F(LaunchSequence, ProgressCountsUpOneSecondPerLegFromTheNumberOnScreen) {
    std::vector<std::string> steps;
    // Set before the first frame, so that the first announcement is caught too. Lines without the
    // "Launch " prefix are passed over.
    engine::Log::SetObserver([&](engine::Log::Level, std::string_view line) {
        if (line.starts_with("Launch "))
            steps.emplace_back(line);
    });
    Step();
    LaunchView* view = LaunchView::Live();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->progressTxt && view->contextTxt);

    int shown = 0;
    // The last leg runs from the frame in which the target is first seen at 100 to the frame in
    // which counting stops. -1 means that the moment has not come yet.
    double legStart = -1, legEnd = -1;
    bool labelAlwaysLoading = true;
    // The limit of 600 frames ends the loop when the launch gets stuck. Otherwise it ends as soon
    // as the count is complete, while the view still stands on its full bar.
    for (int frame = 0; frame < 600 && legEnd < 0; ++frame) {
        Step();
        // The view pointer was taken before the loop, so it may be read only while the launch view
        // still exists.
        ASSERT_NE(LaunchView::Live(), nullptr);
        // atoi stops at the percent sign, so "42%" gives 42. Putting the text together again from
        // that number catches anything else in the label.
        const int onScreen = std::atoi(view->progressTxt->GetText().c_str());
        EXPECT_EQ(view->progressTxt->GetText(), std::to_string(onScreen) + "%");
        // A new leg goes on from the number on screen: the number only counts up.
        EXPECT_GE(onScreen, shown) << "frame " << frame;
        shown = onScreen;
        labelAlwaysLoading = labelAlwaysLoading && view->contextTxt->GetText() == LaunchView::kLoadingText;
        if (view->targetProgress() == 100 && legStart < 0)
            legStart = Eng().GetTime().time();
        if (legStart >= 0 && !view->IsCounting())
            legEnd = Eng().GetTime().time();
    }
    EXPECT_THAT(steps, ElementsAre("Launch 5%: 游戏初始化", "Launch 7%: 游戏SDK", "Launch 8%: 获取远程配置",
                                   "Launch 10%: 初始化本地存档", "Launch 60%: 初始化框架模块",
                                   "Launch 80%: 初始化2048游戏模块", "Launch 100%: 初始化完成,等待进入游戏"));
    EXPECT_TRUE(labelAlwaysLoading);
    EXPECT_EQ(shown, 100);
    // The last leg takes one second, give or take the frame it began in.
    EXPECT_NEAR(legEnd - legStart, 1.0, 1.0 / 60 + 1e-6);
}

TEST_F(LaunchSequence, EntersHomeAfterThePauseAndReportsTheLoadTime) {
    // With the tutorial done, the launch goes to the home screen and not to the guide.
    Data().SetHasFinishTutorial(true);
    ASSERT_TRUE(RunLaunch());
    EXPECT_EQ(LaunchView::Live(), nullptr);
    EXPECT_EQ(ActiveScene().Find("LaunchCanvas/Loading"), nullptr) << "the launch view is destroyed";
    ASSERT_TRUE(StepUntilTop("HomeView"));
    EXPECT_EQ(SceneName(), "Home");

    const auto finished = Analytics().Named("APP_LOAD_FINISH");
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_EQ(finished[0].params.size(), 1u);
    EXPECT_EQ(finished[0].params[0].first, "loadTime");
    // A handful of one-frame steps and 1.5 s on the full bar, in real seconds, as a float's text.
    const std::string loadTime = finished[0].params[0].second;
    EXPECT_GT(std::atof(loadTime.c_str()), 1.5);
    // Twelve frames of 1/60 s are allowed for the steps, so the upper limit is 1.7 s.
    EXPECT_LT(std::atof(loadTime.c_str()), 1.5 + 12.0 / 60);
    // Seven digits and the decimal point make eight characters, as in "1.616667".
    EXPECT_LE(loadTime.size(), 8u) << "up to 7 significant digits: " << loadTime;
}

TEST(LaunchViewAlone, WithoutALiveViewProgressDoesNothingAndWithoutTextsItStillCounts) {
    testing_support::TempDir data;
    engine::EngineConfig config;
    config.dataDir = data.Str();
    config.fixedStep = true;
    config.writeLogFile = false;
    config.headless = true;
    // No launch runs in this engine, so there is no live view until the test adds one.
    engine::Engine engine(config);
    LaunchView::SetProgress("x", 50);  // nothing to animate: no crash, nothing happens
    LaunchView::SetActive(false);

    engine::Node& node = engine.Scenes().ActiveScene().CreateNode("Launch");
    // The bare node has no text components, so the progress can be read only from curProgress().
    LaunchView& view = node.AddComponent<LaunchView>();
    ASSERT_EQ(LaunchView::Live(), &view);
    LaunchView::SetProgress("x", 40);
    // One second at 60 frames per second, and one frame more for the count to get going.
    engine.StepFrames(61);
    EXPECT_EQ(view.curProgress(), 40);

    LaunchView::SetActive(true);  // does nothing
    EXPECT_EQ(LaunchView::Live(), &view);
    LaunchView::SetActive(false);
    EXPECT_EQ(LaunchView::Live(), nullptr);
    // Live() is empty right after the call, but the node is looked for only once a frame has run.
    engine.Step();
    EXPECT_EQ(engine.Scenes().ActiveScene().Find("Launch"), nullptr);
}

}  // namespace
