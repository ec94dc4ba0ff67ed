#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/AdTool.h"
#include "ads/DefaultWrapper.h"
#include "ads/IMopubWrapper.h"
#include "ads/MopubWrapper.h"
#include "app/AppServices.h"
#include "app/BuildSettings.h"
#include "app/GameSetup.h"
#include "app/standins/AnalyticsTool.h"
#include "app/standins/NumberConfig.h"
#include "data/PrefsKeys.h"
#include "data/PrefsManager.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/templates/TemplateSceneSource.h"
#include "support/EngineFixture.h"
#include "support/StandInServices.h"
#include "ui/ContextManager.h"
#include "ui/EventManager.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"
#include "ui/UIManager.h"
#include "ui/ViewAnalytics.h"

// The ad subsystem as the game runs it: the baked templates, the game's component registry, the
// real facade in the adTool slot over either the desktop's simulated SDK or a scripted bridge, and
// stand-ins for the remote configuration and analytics so tests can set and read them.
namespace ad_test {

// AdTest's constructor puts these ids into the build settings, so they return as the key in
// recorded calls, as in LoadInterstitial(IntUnit000001), and a test's callback names the same id
// as its unitId.
inline constexpr char kIntUnit[] = "IntUnit000001";
inline constexpr char kRewardUnit[] = "RewardUnit001";
inline constexpr char kBannerUnit[] = "BannerUnit001";

// An SDK bridge the test drives: it records every call, answers readiness from `loaded`, and the
// test sends the plugin's callback texts itself.
class ScriptedBridge final : public zentrapix::IMopubWrapper {
  public:
    // The wrapper is kept by reference, so it has to outlive the bridge.
    explicit ScriptedBridge(zentrapix::MopubWrapper& wrapper) : m_Wrapper(wrapper) {}

    // The plugin's callback, as its text would arrive.
    void Send(const std::string& method, const std::string& json) { m_Wrapper.SendMessage(method, json); }
    // Compares the whole text with its key: "ShowBanner(BannerUnit001)" can match, the bare method
    // name cannot.
    size_t Count(const std::string& call) const {
        size_t n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }

    // In order of arrival, with Init and the readiness queries among them, so a check on the size
    // or the last entry has to allow for queries too.
    std::vector<std::string> calls;
    // Keys that answer as ready, whatever the ad type. The bridge itself does not change the set:
    // a load adds nothing and a show uses nothing up, so the test inserts and erases keys to play
    // the SDK's part.
    std::set<std::string> loaded;
    // A query that throws, as a broken plugin would.
    bool throwOnQuery = false;

    void Init(const std::string& key) override { Note("Init", key); }
    void LoadInterstitial(const std::string& key) override { Note("LoadInterstitial", key); }
    void ShowInterstitial(const std::string& key) override { Note("ShowInterstitial", key); }
    bool IsInterstitialLoaded(const std::string& key) override { return Query("IsInterstitialLoaded", key); }
    void LoadRewardVideo(const std::string& key) override { Note("LoadRewardVideo", key); }
    void ShowRewardVideo(const std::string& key) override { Note("ShowRewardVideo", key); }
    bool IsRewardVideoLoaded(const std::string& key) override { return Query("IsRewardVideoLoaded", key); }
    void LoadNativeBanner(const std::string& key) override { Note("LoadNativeBanner", key); }
    // The rectangle is dropped here; only ShowBanner and ShowNativeCard store theirs.
    void ShowNativeBanner(const std::string& key, engine::Rect) override { Note("ShowNativeBanner", key); }
    bool IsNativeBannerLoaded(const std::string& key) override { return Query("IsNativeBannerLoaded", key); }
    void HideNativeBanner(const std::string& key) override { Note("HideNativeBanner", key); }
    void LoadBanner(const std::string& key) override { Note("LoadBanner", key); }
    void ShowBanner(const std::string& key, engine::Rect rect) override {
        Note("ShowBanner", key);
        lastRect = rect;
    }
    bool IsBannerLoaded(const std::string& key) override { return Query("IsBannerLoaded", key); }
    void HideBanner(const std::string& key) override { Note("HideBanner", key); }
    void LoadNativeFull(const std::string& key) override { Note("LoadNativeFull", key); }
    void ShowNativeFull(const std::string& key) override { Note("ShowNativeFull", key); }
    bool IsNativeFullLoaded(const std::string& key) override { return Query("IsNativeFullLoaded", key); }
    void HideNativeFull(const std::string& key) override { Note("HideNativeFull", key); }
    void SetMaxNativeFullClick(int count) override { Note("SetMaxNativeFullClick", std::to_string(count)); }
    void LoadNativeCard(const std::string& key) override { Note("LoadNativeCard", key); }
    void ShowNativeCard(const std::string& key, engine::Rect rect) override {
        Note("ShowNativeCard", key);
        lastRect = rect;
    }
    bool IsNativeCardLoaded(const std::string& key) override { return Query("IsNativeCardLoaded", key); }
    void HideNativeCard(const std::string& key) override { Note("HideNativeCard", key); }

    // Shared by banners and native cards, so it holds the rectangle of whichever was shown last.
    engine::Rect lastRect;

  private:
    void Note(const std::string& call, const std::string& key) { calls.push_back(call + "(" + key + ")"); }
    bool Query(const std::string& call, const std::string& key) {
        // Noted before the throw, so a query that fails still appears in the call list.
        Note(call, key);
        if (throwOnQuery)
            throw std::runtime_error("the plugin is gone");
        return loaded.contains(key);
    }

    zentrapix::MopubWrapper& m_Wrapper;
};

// A callback text with string members: Json({"unitId", "x", "errorMsg", "y"}).
inline std::string Json(std::initializer_list<std::string_view> pairs) {
    // Strings alternate between name and value: for "unitId", "x", "errorMsg", "y" the flag adds a
    // colon after each name, and the size check puts a comma before each name but the first,
    // giving {"unitId":"x","errorMsg":"y"}. An empty list gives {}. Nothing is escaped, so the
    // strings must hold no quotes or backslashes, and they must come in pairs or the text ends in
    // a colon.
    std::string text = "{";
    bool name = true;
    for (std::string_view p : pairs) {
        if (name && text.size() > 1)
            text += ",";
        text += "\"" + std::string(p) + "\"";
        text += name ? ":" : "";
        name = !name;
    }
    return text + "}";
}

// Reads the play-state messages of the bus.
class PlayStates {
  public:
    // The bus gets a listener bound to this object, so only states sent during its lifetime are
    // seen; a test creates it before the action it wants to observe.
    PlayStates() {
        zentrapix::Message::AddListener(zentrapix::MsgType::GAME_PLAY_STATE,
                                        zentrapix::MessageListener(this, &PlayStates::On));
    }
    ~PlayStates() {
        // A fresh listener value built from the same object and method stands for the one added in
        // the constructor. Without the removal the bus would go on calling a destroyed object.
        zentrapix::Message::RemoveListener(zentrapix::MsgType::GAME_PLAY_STATE,
                                           zentrapix::MessageListener(this, &PlayStates::On));
    }
    int Count(zentrapix::MsgSubType state) const {
        int n = 0;
        for (auto s : seen)
            n += s == state;
        return n;
    }
    std::vector<zentrapix::MsgSubType> seen;

  private:
    // The cast needs the payload to hold exactly a MsgSubType; any other type throws
    // std::bad_any_cast.
    void On(const std::any& payload) { seen.push_back(std::any_cast<zentrapix::MsgSubType>(payload)); }
};

class AdTest : public testing_support::EngineTest {
  protected:
    AdTest() {
        Eng().GetResources().SetRoot(ZENTRAPIX_BINARY_DIR "/assets-baked");
        engine::RegisterTemplateLoader(Eng().GetResources(), zentrapix::MakeComponentRegistry(Eng()));
        engine::InstallTemplateSceneSource(Eng().Scenes());
        zentrapix::ViewAnalytics::SetSink([](const std::string&, zentrapix::AnalyticsParams) {});
        // In place before a facade or bridge is built, because the unit ids that the ad code uses
        // come from these settings.
        zentrapix::BuildSettings::Install(zentrapix::BuildSettings::FromValues({
            {"AD_APPID", "AdTestApp00001"},
            {"AD_APPKEY", "0123456789abcdef0123456789abcdef"},
            {"AD_UNIT_BANNER", kBannerUnit},
            {"AD_UNIT_INT_NORMAL", kIntUnit},
            {"AD_UNIT_REWARD", kRewardUnit},
        }));
        zentrapix::AppServices& services = Services();
        services.numberConfig = std::make_unique<zentrapix::standins::NumberConfig>();
        services.analyticsTool = std::make_unique<zentrapix::standins::AnalyticsTool>();
    }
    // Runs after the destructors of derived fixtures and before that of EngineTest, so the
    // services are dropped while the engine still exists.
    ~AdTest() override { testing_support::ResetAppSingletons(); }

    zentrapix::AppServices& Services() { return zentrapix::AppServices::Instance(); }
    zentrapix::standins::NumberConfig& Remote() {
        return static_cast<zentrapix::standins::NumberConfig&>(*Services().numberConfig);
    }
    zentrapix::standins::AnalyticsTool& Analytics() {
        return static_cast<zentrapix::standins::AnalyticsTool&>(*Services().analyticsTool);
    }

    // The facade over a scripted bridge, started as the launch starts it.
    zentrapix::AdTool& UseScriptedSdk() {
        auto ads = std::make_unique<zentrapix::AdTool>([this](zentrapix::MopubWrapper& wrapper) {
            auto bridge = std::make_unique<ScriptedBridge>(wrapper);
            // The raw pointer is taken before ownership passes to the facade. Starting another
            // facade replaces the old one, and with it the bridge this pointed to.
            scripted = bridge.get();
            return bridge;
        });
        return Install(std::move(ads));
    }
    // The facade over the desktop's simulated SDK.
    zentrapix::AdTool& UseSimulatedSdk(
        zentrapix::DefaultWrapper::FillMode mode = zentrapix::DefaultWrapper::FillMode::Fill) {
        // The mode is handed over explicitly, so these tests do not depend on an ads mode in the
        // settings.
        auto ads = std::make_unique<zentrapix::AdTool>([this, mode](zentrapix::MopubWrapper& wrapper) {
            auto bridge = std::make_unique<zentrapix::DefaultWrapper>(wrapper, mode);
            simulated = bridge.get();
            return bridge;
        });
        return Install(std::move(ads));
    }
    // Valid only after one of the Use methods has filled the slot; the cast is unchecked.
    zentrapix::AdTool& Ads() { return static_cast<zentrapix::AdTool&>(*Services().adTool); }

    // The player has finished the first-run guide in an earlier run.
    void AdsUnlockedBefore() {
        // Tests call this before starting the facade, so that it starts with the flag already
        // stored.
        zentrapix::PrefsManager::SetValue<bool>(zentrapix::PrefsKeys::SaveFile::APP_IS_AD_UNLOCK, true);
    }
    // Turns seconds into frames at 60 a second, rounded to the nearest: 0.5 gives 30 frames.
    // Adding 0.5 before the cut keeps a product that lands just under a whole number, such as
    // 173.999, from losing a frame.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    // The home scene, for what needs the view root (tips, views).
    void LoadHomeScene() {
        Eng().Scenes().LoadScene("Home");
        Step(2);
    }

    // Null until a bridge of this kind is built. Fixtures that build their own manager set it as
    // well.
    ScriptedBridge* scripted = nullptr;
    zentrapix::DefaultWrapper* simulated = nullptr;

  private:
    zentrapix::AdTool& Install(std::unique_ptr<zentrapix::AdTool> ads) {
        // The reference is taken first because the move leaves the pointer empty.
        zentrapix::AdTool& ref = *ads;
        // The slot is filled before Init, so code that looks up the ad service during the start
        // finds the new facade. A facade already in the slot is destroyed here.
        Services().adTool = std::move(ads);
        ref.Init();
        return ref;
    }
};

}  // namespace ad_test
