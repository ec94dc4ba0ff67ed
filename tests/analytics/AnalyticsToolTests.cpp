/*
 * Checks how event parameters travel from a sender through the analytics facade to the hub. Names
 * and values given as a list, as pairs or in the reusable map all end up as one ordered list of
 * texts, which a recording hub stores for comparison. The first fixture joins facade and hub
 * directly, while the last test goes through the game's service slots and swaps the hub there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/AnalyticsTool.h"
#include "analytics/ThirdSDK.h"
#include "app/AppServices.h"
#include "engine/app/Log.h"
#include "support/EngineFixture.h"

namespace zentrapix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// A hub that keeps what it is handed.
class RecordingHub final : public IThirdSDK {
  public:
    struct Sent {
        std::string name;
        AnalyticsParams params;
    };

    void Init() override {}
    void OnPause() override {}
    void OnResume() override {}
    void SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& parameters) override {
        // Copies both arguments, so an event already sent stays as it was when the sender empties
        // or refills its map.
        sent.push_back({eventName, parameters});
    }

    std::vector<Sent> sent;
};

class AnalyticsToolTest : public testing::Test {
  protected:
    AnalyticsToolTest() {
        // Keeps only lines above Info, copied into strings because the view need not outlive the
        // call.
        engine::Log::SetObserver([this](engine::Log::Level level, std::string_view line) {
            if (level != engine::Log::Level::Info)
                warnings.emplace_back(line);
        });
    }
    // The observer is global and writes into this fixture's warnings, so it must be gone before
    // they are.
    ~AnalyticsToolTest() override { engine::Log::SetObserver(nullptr); }

    RecordingHub hub;
    // Takes a function and not a hub, so the tool can ask for the hub at the time of sending.
    AnalyticsTool analytics{[this] { return &hub; }};
    // Senders reach the facade through its interface, as the game does.
    IAnalyticsTool& facade = analytics;
    std::vector<std::string> warnings;
};

TEST_F(AnalyticsToolTest, TheArrayFormPairsNamesWithValuesAndAnOddCountSendsNothing) {
    // One entry and three entries are both odd: each call sends nothing and leaves one warning.
    facade.EventBuild("X", std::vector<std::string>{"a"});
    facade.EventBuild("X", std::vector<std::string>{"a", "1", "b"});
    EXPECT_THAT(hub.sent, IsEmpty());
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[1], HasSubstr("Analytics event X not sent: 3 names and values do not pair up"));

    facade.EventBuild("X", std::vector<std::string>{"a", "1", "b", "2"});
    facade.EventBuild("Y", std::array<const char*, 2>{"source", "Home"});
    // Zero is an even count, so this event does go out, with no parameters.
    facade.EventBuild("Z", std::vector<std::string>{});
    ASSERT_EQ(hub.sent.size(), 3u);
    EXPECT_EQ(hub.sent[0].name, "X");
    EXPECT_THAT(hub.sent[0].params, ElementsAre(Pair("a", "1"), Pair("b", "2")));
    EXPECT_THAT(hub.sent[1].params, ElementsAre(Pair("source", "Home")));
    EXPECT_THAT(hub.sent[2].params, IsEmpty());
}

TEST_F(AnalyticsToolTest, TheMapFormSendsEveryValueAsTextInTheOrderItWasSet) {
    AnalyticsDictionary& dic = facade.GetTempDic();
    dic["adunit"] = "IntUnit0000001";
    // 38 / 15 has no end in decimals, so this pins where the text of a float is cut: 2.533333.
    dic["loadTime"] = 38.0f / 15.0f;
    dic["score"] = 2048;
    // Too large for 32 bits, so a narrowing on the way would change the digits.
    dic["total"] = std::int64_t{-12345678901};
    // Not exact in binary, yet it must read 0.1 with no stray digits.
    dic["ratio"] = 0.1;
    dic["msg"] = std::string("网络错误");
    facade.EventBuild("AD_Request", dic);

    ASSERT_EQ(hub.sent.size(), 1u);
    EXPECT_THAT(
        hub.sent[0].params,
        ElementsAre(Pair("adunit", "IntUnit0000001"), Pair("loadTime", "2.533333"), Pair("score", "2048"),
                    Pair("total", "-12345678901"), Pair("ratio", "0.1"), Pair("msg", "网络错误")));
}

TEST_F(AnalyticsToolTest, TheTempDicIsHandedOutEmptyEveryTime) {
    AnalyticsDictionary& first = facade.GetTempDic();
    first["source"] = "Home";
    facade.EventBuild("RED_GET", first);
    // Empties the map that first also refers to. A sender therefore has to send its event before
    // anyone asks for the map again, and must not hold on to the reference.
    AnalyticsDictionary& second = facade.GetTempDic();
    EXPECT_EQ(&first, &second) << "one reusable map";
    EXPECT_TRUE(second.Empty());
    facade.EventBuild("RED_OPEN_SEND", second);
    EXPECT_THAT(hub.sent[1].params, IsEmpty()) << "nothing left over from the last event";
}

TEST_F(AnalyticsToolTest, ANameGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    // The second value of a replaces the first in place: a=1, b=2, a=3 gives a=3, b=2. All three
    // forms must agree on this.
    facade.EventBuild("X", {{"a", "1"}, {"b", "2"}, {"a", "3"}});
    facade.EventBuild("Y", std::vector<std::string>{"a", "1", "a", "2"});
    AnalyticsDictionary& dic = facade.GetTempDic();
    dic["a"] = 1;
    dic["b"] = 2;
    dic["a"] = 3;
    facade.EventBuild("Z", dic);

    ASSERT_EQ(hub.sent.size(), 3u);
    EXPECT_THAT(hub.sent[0].params, ElementsAre(Pair("a", "3"), Pair("b", "2")));
    EXPECT_THAT(hub.sent[1].params, ElementsAre(Pair("a", "2")));
    EXPECT_THAT(hub.sent[2].params, ElementsAre(Pair("a", "3"), Pair("b", "2")));
}

class AnalyticsSlots : public testing_support::EngineTest {};

TEST_F(AnalyticsSlots, TheGameSendsThroughTheFacadeToTheHubInItsSlotWhateverItHoldsAtTheTime) {
    // Starts from the game's own wiring, whatever an earlier test left in the slots.
    AppServices::Reset();
    AppServices& services = AppServices::Instance();
    // The cast gives null for an empty slot as well as for another type, so one check covers both.
    ASSERT_NE(dynamic_cast<AnalyticsTool*>(services.analyticsTool.get()), nullptr);
    ASSERT_NE(dynamic_cast<ThirdSdk::ThirdSDK*>(services.thirdSDK.get()), nullptr);

    auto hub = std::make_unique<RecordingHub>();
    // Taken before the move empties the pointer. The hub itself stays where it is, so the
    // reference holds until the slot is reset below.
    RecordingHub& recording = *hub;
    services.thirdSDK = std::move(hub);
    services.analyticsTool->EventBuild("GameStart", {{"source", "Home"}});
    ASSERT_EQ(recording.sent.size(), 1u);
    EXPECT_EQ(recording.sent[0].name, "GameStart");

    services.thirdSDK.reset();
    services.analyticsTool->EventBuild("GameStart", {{"source", "Home"}});  // dropped, no crash
    // Puts the default services back, so the empty hub slot does not reach later tests.
    AppServices::Reset();
}

}  // namespace
}  // namespace zentrapix
