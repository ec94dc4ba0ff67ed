/*
 * Builds a running game for view tests in the fixture's constructor, then gives each test helpers
 * to find views, press their nodes and step frames. The log observer and services go in before the
 * game scene is set up, so log lines and ad requests made during loading are already recorded. A
 * derived test calls EnterGame to push the game screen, acts through Tap or BackKey, and reads the
 * results from the recorded vectors and the typed service accessors.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/AppServices.h"
#include "app/GameSetup.h"
#include "data/ConfigeManager.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "gameplay/GameContext.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GameManagerService.h"
#include "gameplay/GamePlayManager.h"
#include "support/EngineFixture.h"
#include "support/StandInServices.h"
#include "support/UiChecks.h"
#include "ui/ContextManager.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"
#include "ui/UIManager.h"
#include "ui/UIType.h"

// The in-game views as the game runs them: the game scene "Main" with its play controller, the
// real game manager and game data, the baked view templates loaded by the real view loader, and
// the game screen pushed as the app-wide manager pushes it. The other services are stand-ins; the
// ad facade is one whose interstitials and videos the test ends when it wants.
namespace ingame_test {

// Interstitials close at once unless held; videos stay on screen until the test ends them.
class TestAdTool final : public zentrapix::IAdTool {
  public:
    // One accepted video request. ShowVideo stores the callbacks here instead of running them, so
    // the test picks the moment and the outcome through EndVideo.
    struct Video {
        std::string source;
        std::function<void()> onReward;
        std::function<void()> onClosedOrFail;
        bool isResume = false;
    };

    void Init() override {}
    void RequestDefault(const std::string&) override {}
    void RequestIntDefault(const std::string&) override {}
    // The request is recorded before onClose can run, so code called from it already finds the
    // entry. Only one callback can be held, so a held ad has to be closed before the next is
    // requested.
    void ShowIntAd(IntType intType, const std::string& source, std::function<void()> onClose,
                   std::function<void()>) override {
        interstitials.push_back({intType, source});
        if (holdInterstitials)
            heldClose = std::move(onClose);
        else if (onClose)
            onClose();
    }
    // The isTip flag is recorded but does not affect the answer, which is rewardReady alone.
    bool IsRewardAvaiable(bool isTip) override {
        rewardAsks.push_back(isTip);
        return rewardReady;
    }
    // Unless rewardReady is set, the request is refused and leaves no entry in videos. The two
    // unnamed callbacks are dropped, so no test can make them fire.
    bool ShowVideo(const std::string& source, std::function<void()> onReward,
                   std::function<void()> onClosedOrFail, std::function<void()>, std::function<void()>,
                   bool isResume) override {
        if (!rewardReady)
            return false;
        videos.push_back({source, std::move(onReward), std::move(onClosedOrFail), isResume});
        return true;
    }
    // Counts only a held interstitial; a video waiting for EndVideo does not make this true.
    bool IsShowing() const override { return static_cast<bool>(heldClose); }
    void UnlockAd() override {}

    // The last video ends; watched to the end, it rewards first.
    void EndVideo(bool watched) {
        if (videos.empty())
            throw std::logic_error("no video on screen");
        // Moved into a local first: a callback may request another video, and the push_back could
        // reallocate the vector and leave a reference into it dangling. An unwatched video runs
        // onClosedOrFail alone.
        Video video = std::move(videos.back());
        if (watched && video.onReward)
            video.onReward();
        if (video.onClosedOrFail)
            video.onClosedOrFail();
    }
    void CloseInterstitial() {
        // The exchange empties heldClose before the callback runs, so IsShowing is already false
        // inside it and the callback may open another held interstitial. With nothing held this
        // does nothing.
        if (auto close = std::exchange(heldClose, nullptr))
            close();
    }

    // Requests in the order they came, including those closed at once.
    std::vector<std::pair<IntType, std::string>> interstitials;
    std::vector<bool> rewardAsks;
    std::vector<Video> videos;
    bool rewardReady = false;
    bool holdInterstitials = false;
    std::function<void()> heldClose;
};

class InGameViewTest : public testing_support::EngineTest {
  protected:
    InGameViewTest() {
        // Comes before InstallServices, so that the new services are not reset along with what an
        // earlier test left behind.
        ResetSingletons();
        InstallServices(zentrapix::AppServices::Instance());
        // Info lines go to infos and all other levels to logged, which the base class provides.
        // InfoContaining and TemplateFaultLogged therefore search separate lists.
        engine::Log::SetObserver([this](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Info)
                infos.emplace_back(line);
            else
                logged.emplace_back(line);
        });
        // The tool is looked up at each event, so events reach whichever one AppServices holds at
        // that moment.
        zentrapix::ViewAnalytics::SetSink([](const std::string& event, zentrapix::AnalyticsParams params) {
            zentrapix::AppServices::Instance().analyticsTool->EventBuild(event, std::move(params));
        });
        Eng().GetResources().SetRoot(std::string(ZENTRAPIX_BINARY_DIR) + "/assets-baked");
        zentrapix::SetUpGame(Eng(), "Main");
        // Play() dereferences the instance without a check, so the manager has to exist before a
        // test body uses it.
        Eng().StepUntil([] { return zentrapix::GamePlayManager::Instance() != nullptr; }, 5);
        zentrapix::ConfigeManager::Instance()->Initialize();
        zentrapix::GameDataManager::Instance()->Initialize();
        // Registered last, so playStates holds only states sent after the setup above.
        PlayStates();
    }
    ~InGameViewTest() override { ResetSingletons(); }

    // The game screen as the app-wide manager opens it once the game scene has loaded; with the
    // tutorial done unless told otherwise.
    void EnterGame(bool tutorialDone = true) {
        // Has to precede the push, so that the game screen finds the tutorial done when it opens.
        if (tutorialDone)
            Data().CompleteCourse();
        Stack().Push(std::make_shared<zentrapix::GameContext>(), true);
        Step(2);
    }

    // --- reaching things --------------------------------------------------------------------------
    zentrapix::ContextManager& Stack() { return zentrapix::ContextManager::Instance(); }
    zentrapix::GamePlayManager& Play() { return *zentrapix::GamePlayManager::Instance(); }
    zentrapix::GameDataManager& Data() { return *zentrapix::GameDataManager::Instance(); }
    zentrapix::AppServices& Services() { return zentrapix::AppServices::Instance(); }
    // The cast is unchecked and holds because InstallServices puts a TestAdTool there. A test that
    // installs another ad tool must not call this.
    TestAdTool& Ads() { return static_cast<TestAdTool&>(*Services().adTool); }
    zentrapix::standins::GameData& PlayerData() {
        return static_cast<zentrapix::standins::GameData&>(*Services().gameData);
    }
    zentrapix::standins::AnalyticsTool& Analytics() {
        return static_cast<zentrapix::standins::AnalyticsTool&>(*Services().analyticsTool);
    }

    engine::Node* View(const zentrapix::UIType& type) {
        return zentrapix::UIManager::Instance().FindSingleUI(type);
    }
    // Throws rather than returning null, which fails the test with the view's name. The message is
    // the same whether the view or its component is absent.
    template <class T>
    T& ViewOf(const zentrapix::UIType& type) {
        engine::Node* view = View(type);
        T* component = view ? view->GetComponent<T>() : nullptr;
        if (!component)
            throw std::logic_error("no live view " + type.Name);
        return *component;
    }
    // Needs a live view whose parents are active too, whereas OnStack asks only the context
    // manager. A closing view can differ between the two, so PauseViewTest::Closed checks both.
    bool Shown(const zentrapix::UIType& type) { return View(type) && View(type)->ActiveInHierarchy(); }
    bool OnStack(const zentrapix::UIType& type) { return Stack().GetUIType(type) != nullptr; }
    engine::Node& At(const zentrapix::UIType& type, const std::string& path) {
        engine::Node* node = View(type) ? View(type)->Find(path) : nullptr;
        if (!node)
            throw std::logic_error("no node " + path + " in " + type.Name);
        return *node;
    }
    // A node without a label gives a marker holding its path, so a failed comparison shows where
    // it looked. An absent view or node still throws from At.
    std::string TextAt(const zentrapix::UIType& type, const std::string& path) {
        auto* label = At(type, path).GetComponent<engine::Text>();
        return label ? label->GetText() : "<no label at " + path + ">";
    }

    // --- acting ---------------------------------------------------------------------------------
    // Presses and releases the pointer on the middle of a node, as a player's finger would; false
    // (and nothing pressed) when something else takes the touch there or the node is hidden.
    bool Tap(const zentrapix::UIType& type, const std::string& path) {
        // An absent node throws here, so a false result means only hidden or blocked. The active
        // check comes first and keeps a hidden node from being pressed.
        engine::Node& node = At(type, path);
        return node.ActiveInHierarchy() && testing_support::TapNode(Eng(), node);
    }
    void BackKey() {
        Eng().Injector().Tap(engine::Key::Escape);
        Step();
    }
    // Frames at 60 per second, rounded to the nearest: 0.33 s gives 19.8 + 0.5 = 20.3, so 20,
    // where plain truncation would give 19.
    static int FramesFor(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }
    void StepSeconds(double seconds) { Step(FramesFor(seconds)); }

    int PlayStateCount(zentrapix::MsgSubType state) const {
        int count = 0;
        for (zentrapix::MsgSubType seen : playStates)
            count += seen == state;
        return count;
    }
    bool InfoContaining(const std::string& part) const {
        for (const auto& line : infos)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    // With position 0, rfind can match only at the start of the line, so a line that mentions a
    // template further on does not count.
    bool TemplateFaultLogged() const {
        for (const auto& line : logged)
            if (line.rfind("Template '", 0) == 0)
                return true;
        return false;
    }

    std::vector<zentrapix::MsgSubType> playStates;
    std::vector<std::string> infos;

  private:
    void PlayStates() {
        zentrapix::Message::AddListener(zentrapix::MsgType::GAME_PLAY_STATE,
                                        zentrapix::MessageListener(this, &InGameViewTest::OnPlayState));
    }
    void OnPlayState(const std::any& payload) {
        // The pointer form of any_cast gives null for another payload type, so such messages are
        // skipped instead of throwing.
        if (const auto* state = std::any_cast<zentrapix::MsgSubType>(&payload))
            playStates.push_back(*state);
    }
    static void InstallServices(zentrapix::AppServices& s) {
        testing_support::InstallStandInServices(s);
        s.adTool = std::make_unique<TestAdTool>();
        s.gameManager = std::make_unique<zentrapix::GameManagerService>();
    }
    static void ResetSingletons() { testing_support::ResetAppSingletons(); }
};

}  // namespace ingame_test
