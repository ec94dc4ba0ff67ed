/*
 * Drives an AdManager directly over the scripted bridge, without the facade, and checks what its
 * placements do with each callback. A typical test loads and shows through a placement, sends the
 * plugin's answer as text, steps frames so that deferred handlers run, then compares recorded
 * calls, handler counts and analytics events. The last test swaps the scripted bridge for the
 * Android one over a recording host and checks the class, method and arguments of the calls it
 * makes.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "AdFixture.h"
#include "ads/ADDefine.h"
#include "ads/AdManager.h"
#include "ads/AdManagerBanner.h"
#include "ads/AdManagerInterstitial.h"
#include "ads/AdManagerNative.h"
#include "ads/AdManagerReward.h"
#include "ads/AndroidWrapper.h"

// The placements between the facade and the SDK: their answers to the plugin's callbacks, their
// bookkeeping and ad events, and the Android bridge's calls.
namespace {

using namespace zentrapix;
using ad_test::AdTest;
using ad_test::Json;
using ad_test::kBannerUnit;
using ad_test::kIntUnit;
using ad_test::kRewardUnit;

// A slot with a fixed screen rectangle.
class FixedSlot final : public INativeAdSlot {
  public:
    // Showing and hiding do nothing, since these tests need the slot only for its rectangle.
    void Show(BaseView&) override {}
    void Hide(BaseView&, bool) override {}
    // The y of 1750 is what the banner test expects to find in the bridge's lastRect.
    engine::Rect AdScreenRect() const override { return {10, 1750, 1080, 170}; }
};

// Owns its manager instead of filling the service slot, so the Use methods and Ads() of the base
// play no part here, while the base's scripted pointer is set to this manager's bridge.
class AdManagerTest : public AdTest {
  protected:
    AdManagerTest() {
        manager = std::make_unique<AdManager>([this](MopubWrapper& wrapper) {
            auto bridge = std::make_unique<ad_test::ScriptedBridge>(wrapper);
            scripted = bridge.get();
            return bridge;
        });
        manager->Init();
    }
    // The manager and its bridge go first, before the base fixture resets the services they may
    // report to.
    ~AdManagerTest() override { manager.reset(); }

    // Each call adds a new node to the active scene, which owns the component; the reference is
    // good while that node lives.
    FixedSlot& Slot() { return ActiveScene().CreateNode("slot").AddComponent<FixedSlot>(); }

    std::unique_ptr<AdManager> manager;
};

TEST_F(AdManagerTest, IsNativeLoadedAsksTheSdkOnlyForTheThreeNativeKeys) {
    // The unknown key is marked as loaded too, so a false answer for it can only come from the
    // wrapper and not from the bridge.
    scripted->loaded = {ADDefine::AD_UNIT_NATIVE_CARD, "AD_UNIT_SOMETHING"};
    EXPECT_FALSE(manager->Wrapper().IsNativeLoaded("AD_UNIT_SOMETHING"));
    // The call list still holds just the entry from Init, which proves that the unknown key never
    // reached the bridge.
    EXPECT_TRUE(scripted->calls.size() == 1) << "only Init";
    EXPECT_TRUE(manager->Wrapper().IsNativeLoaded(ADDefine::AD_UNIT_NATIVE_CARD));
    EXPECT_FALSE(manager->Wrapper().IsNativeLoaded(ADDefine::AD_UNIT_NATIVE_FULL));
    // This key is not in the loaded set, so the false above must be the bridge's own answer; the
    // recorded query shows that it was asked.
    EXPECT_EQ(scripted->calls.back(),
              std::string("IsNativeFullLoaded(") + ADDefine::AD_UNIT_NATIVE_FULL + ")");
}

TEST_F(AdManagerTest, ABannerHiddenBeforeItsImpressionIsClosedAgainWhenItArrives) {
    AdManager::Banner& banner = manager->GetBanner();
    const std::string hide = std::string("HideBanner(") + kBannerUnit + ")";
    int shows = 0;
    banner.Load("HOME");
    banner.Show(
        Slot(), "HOME", [&shows] { ++shows; }, nullptr);
    // The rectangle travels from the slot through the placement to the bridge unchanged.
    EXPECT_EQ(scripted->lastRect.y, 1750);
    banner.HideBanner("HOME");
    EXPECT_EQ(scripted->Count(hide), 1u);

    // The impression comes after the hide, as when the SDK finishes showing late. Hiding alone
    // would leave the banner on screen, so the placement must hide once more, which takes the
    // count from 1 to 2.
    scripted->Send("OnBannerImpression", Json({"unitId", kBannerUnit}));
    Step(2);
    EXPECT_EQ(scripted->Count(hide), 2u);
    // The late impression counts for nothing: neither the handler nor an AD_Show event may follow
    // from it.
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(Analytics().Named("AD_Show").empty());

    // Shown again and not hidden, its impression counts.
    banner.Show(
        Slot(), "HOME", [&shows] { ++shows; }, nullptr);
    // The second show has to clear the memory of the earlier hide. If it did not, this impression
    // would be answered with a third hide and the handler would stay silent.
    scripted->Send("OnBannerImpression", Json({"unitId", kBannerUnit}));
    Step(2);
    EXPECT_EQ(scripted->Count(hide), 2u);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(Analytics().Named("AD_Show").size(), 1u);
}

TEST_F(AdManagerTest, ARewardedCloseNotRewardedCallsTheRewardHandlerWithFalseThenTheCloseHandler) {
    std::vector<std::string> order;
    manager->GetReward().Load("TEST");
    manager->GetReward().Show(
        "TEST", [&order](bool rewarded) { order.push_back(rewarded ? "reward(true)" : "reward(false)"); },
        [&order] { order.push_back("close"); }, nullptr, nullptr);
    // The flag arrives as the text "false" and not as a JSON boolean, so it has to be parsed from
    // a string.
    scripted->Send("OnRewardAdClose", Json({"unitId", kRewardUnit, "isRewarded", "false"}));
    // Handlers never run inside the plugin's callback.
    EXPECT_TRUE(order.empty());
    Step(2);
    // The reward handler runs even when nothing was earned, and before the close handler, so a
    // caller knows the outcome by the time it closes.
    EXPECT_EQ(order, (std::vector<std::string>{"reward(false)", "close"}));
}

TEST_F(AdManagerTest, ANativeLoadKeepsOnlyTheLatestFinishHandler) {
    AdManager::Native& native = manager->GetNative();
    int finished = 0;
    native.Load(ADDefine::AD_UNIT_NATIVE_CARD, "A", [&finished](const std::string&, bool) { ++finished; });
    EXPECT_TRUE(native.HasLoadFinish());
    // A null handler also replaces the earlier one; the load for "A" loses its handler although no
    // answer has come yet.
    native.Load(ADDefine::AD_UNIT_NATIVE_CARD, "B", nullptr);
    EXPECT_FALSE(native.HasLoadFinish());
    // This callback's name starts with a small letter, unlike the others here, and must be spelled
    // this way to reach its listener.
    scripted->Send("onNativeLoad", Json({"unitId", ADDefine::AD_UNIT_NATIVE_CARD}));
    Step(2);
    EXPECT_EQ(finished, 0);
}

TEST_F(AdManagerTest, EveryStepIsLoggedAndReportedWithItsUnitSourceTimeAndReason) {
    AdManager::Interstitial& interstitial = manager->GetInterstitial();
    // An empty source is reported as the text "null", as the first two expected events show.
    interstitial.Load(kIntUnit, "");
    // Thirty frames pass between request and answer, which gives the loadTime of "0.5". The
    // rewarded load further down fails within the same frame and so reports "0".
    StepSeconds(0.5);
    scripted->Send("OnInterstitialLoad", Json({"unitId", kIntUnit}));
    // From here on the events carry the source of the show, not the one given at the load.
    interstitial.Show(kIntUnit, "PAUSE_RESTART", nullptr, nullptr);
    scripted->Send("OnInterstitialImpression", Json({"unitId", kIntUnit}));
    scripted->Send("OnInterstitialClick", Json({"unitId", kIntUnit}));
    manager->GetReward().Load("GameLaunch");
    scripted->Send("OnRewardAdFail", Json({"unitId", kRewardUnit, "errorMsg", "no fill"}));

    using Params = AnalyticsParams;
    // Both the order of events and the order of parameters count. No frame is stepped before the
    // comparison, so events have to be reported inside the callback itself, unlike the handlers,
    // which wait.
    const std::vector<std::pair<std::string, Params>> expected = {
        {"AD_Request", {{"adunit", kIntUnit}, {"source", "null"}, {"loadTime", "-0.001"}, {"msg", ""}}},
        {"AD_Response", {{"adunit", kIntUnit}, {"source", "null"}, {"loadTime", "0.5"}, {"msg", "success"}}},
        {"AD_Require", {{"adunit", kIntUnit}, {"source", "PAUSE_RESTART"}}},
        {"AD_Show", {{"adunit", kIntUnit}, {"source", "PAUSE_RESTART"}}},
        {"AD_Click", {{"adunit", kIntUnit}, {"source", "PAUSE_RESTART"}}},
        {"AD_Request",
         {{"adunit", kRewardUnit}, {"source", "GameLaunch"}, {"loadTime", "-0.001"}, {"msg", ""}}},
        {"AD_Response",
         {{"adunit", kRewardUnit}, {"source", "GameLaunch"}, {"loadTime", "0"}, {"msg", "no fill"}}},
    };
    // An assertion rather than an expectation, because the loop indexes the recorded events by the
    // expected count.
    ASSERT_EQ(Analytics().events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Analytics().events[i].name, expected[i].first) << i;
        EXPECT_EQ(Analytics().events[i].params, expected[i].second) << i;
    }
}

TEST_F(AdManagerTest, CallbackTextsFromAnyThreadReachTheirListenerOnTheMainThread) {
    std::vector<std::string> logLines;
    // The observer holds a reference to a local list, so it has to be removed before the test
    // returns, as the last line does.
    engine::Log::SetObserver(
        [&logLines](engine::Log::Level, std::string_view line) { logLines.emplace_back(line); });
    manager->GetInterstitial().Init();
    std::thread host([this] {
        manager->Wrapper().PostMessage("OnInterstitialLoad", Json({"unitId", kIntUnit}));
        manager->Wrapper().PostMessage("OnInterstitialLoad", "not json");
        manager->Wrapper().PostMessage("OnSomethingElse", "{}");
    });
    // Joining first means that all three texts are queued before the main thread looks, so the
    // empty log below shows waiting and not a race.
    host.join();
    auto logged = [&logLines](const std::string& part) {
        for (const auto& line : logLines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_FALSE(logged("Mopub Ad Interstitial load , unitId:"));
    Step(1);
    // One frame delivers the whole queue. The malformed text and the unknown method are each
    // logged and dropped, and neither stops the message after it.
    EXPECT_TRUE(logged(std::string("Mopub Ad Interstitial load , unitId:") + kIntUnit + "."));
    EXPECT_TRUE(logged("Mopub callback OnInterstitialLoad dropped: its text is not a JSON object"));
    EXPECT_TRUE(logged("Mopub callback dropped: no method OnSomethingElse"));
    engine::Log::SetObserver(nullptr);
}

// --- the Android host bridge ----------------------------------------------------------------------

class RecordingHost final : public IAndroidAdHost {
  public:
    struct Call {
        std::string javaClass, method;
        std::vector<Argument> args;
    };
    void CreateInstance(std::string_view javaClass) override { instances.emplace_back(javaClass); }
    void CallStatic(std::string_view javaClass, std::string_view method,
                    std::vector<Argument> args) override {
        calls.push_back({std::string(javaClass), std::string(method), std::move(args)});
    }
    // Queries go into the same list as plain calls, so their relative order shows, and the answer
    // is a fixed true.
    bool CallStaticBool(std::string_view javaClass, std::string_view method,
                        std::vector<Argument> args) override {
        calls.push_back({std::string(javaClass), std::string(method), std::move(args)});
        return true;
    }
    void SetMessageReceiver(MessageReceiver r) override { receiver = std::move(r); }

    std::vector<std::string> instances;
    std::vector<Call> calls;
    MessageReceiver receiver;
};

TEST_F(AdManagerTest, TheAndroidBridgeMakesThePluginsCallsOnTheMainThreadQueue) {
    auto owned = std::make_unique<RecordingHost>();
    // The reference is taken before the bridge becomes the owner, and stays good until the bridge
    // is destroyed.
    RecordingHost& host = *owned;
    // Declared before the bridge, so it is destroyed after the bridge that was given a reference
    // to it.
    MopubWrapper wrapper;
    AndroidWrapper android(wrapper, std::move(owned));
    EXPECT_EQ(host.instances.size(), 7u);

    EXPECT_TRUE(android.IsRewardVideoLoaded(kRewardUnit));  // queries at once
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].javaClass, "com.velmor.utils.mopub.RewardVideoAD");
    EXPECT_EQ(host.calls[0].method, "IsLoaded");

    // The values show the rounding, where halves go to the even number: 10.5 becomes 10 and 11.5
    // becomes 12, while 900.4 becomes 900 and 519.6 becomes 520.
    android.ShowNativeCard(ADDefine::AD_UNIT_NATIVE_CARD, {10.5f, 11.5f, 900.4f, 519.6f});
    android.ShowNativeFull(ADDefine::AD_UNIT_NATIVE_FULL);
    android.SetMaxNativeFullClick(3);
    EXPECT_EQ(host.calls.size(), 1u) << "calls wait for the main thread's queue";
    Step(1);
    // The earlier query plus the three queued calls, in the order they were made.
    ASSERT_EQ(host.calls.size(), 4u);
    EXPECT_EQ(host.calls[1].javaClass, "com.velmor.utils.mopub.NativeCardAd");
    EXPECT_EQ(std::get<std::string>(host.calls[1].args[1]),
              R"({"posX":"10","posY":"12","sizeX":"900","sizeY":"520"})");
    // The key of a full-screen native ad is sent with "|type1" appended.
    EXPECT_EQ(std::get<std::string>(host.calls[2].args[0]),
              std::string(ADDefine::AD_UNIT_NATIVE_FULL) + "|type1");
    EXPECT_EQ(host.calls[3].method, "SetMaxClickCnt");
    // The click count travels as an int argument, not as text.
    EXPECT_EQ(std::get<int>(host.calls[3].args[0]), 3);
}

}  // namespace
