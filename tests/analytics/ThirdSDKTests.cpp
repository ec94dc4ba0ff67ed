/*
 * Drives the real hub and checks what each channel was told, by reading the record files it leaves
 * in the analytics folder and the log lines it writes. An event goes to the channels in a fixed
 * order, but what they do with it differs: TalkingData files each one, ReYun files only its start
 * and one special event, and AppsFlyer only leaves a log line. Init, OnPause and OnResume open and
 * close TalkingData sessions, while the other channels start once. The files are read while the
 * hub is still alive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChannelRecords.h"
#include "analytics/AnalyticsTool.h"
#include "analytics/SdkCallRecorder.h"
#include "analytics/ThirdSDK.h"
#include "app/BuildSettings.h"
#include "data/GameUtil.h"
#include "engine/app/Log.h"
#include "support/EngineFixture.h"

namespace zentrapix {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing_support::Calls;
using testing_support::ChannelRecords;
using testing_support::TrackedEvents;

// Given to the build settings by the fixture, so that an event carrying one of these ids can be
// matched to its ad type.
constexpr const char* kInterstitialUnit = "IntUnit0000001";
constexpr const char* kRewardUnit = "RewardUnit0001";

// The real hub over the engine's data folder, with every log line kept.
class ThirdSDKTest : public testing_support::EngineTest {
  protected:
    ThirdSDKTest() {
        engine::Log::SetObserver([this](engine::Log::Level level, std::string_view line) {
            lines.emplace_back(line);
            // A warning lands in both lists: lines keeps everything in order, warnings only what
            // is above Info.
            if (level != engine::Log::Level::Info)
                warnings.emplace_back(line);
        });
        // Comes after the hub is constructed, and some tests install other settings later still.
        // This works because the hub reads them when it needs them, not when it is made.
        BuildSettings::Install(BuildSettings::FromValues({
            {"AD_UNIT_INT_NORMAL", kInterstitialUnit},
            {"AD_UNIT_REWARD", kRewardUnit},
            {"BUGLY_APPID", "b0a1c2d3e4"},
            {"REYUN_APPKEY", "feedfacefeedfacefeedfacefeedface"},
            {"REYUN_CHANNEL_ID", "Release"},
            {"TKDATA_APPID", "C0FFEE00C0FFEE00C0FFEE00C0FFEE00"},
            {"TKDATA_CHANNEL_ID", "zaverezar"},
        }));
    }
    // The settings are global and would otherwise carry over into the next test.
    ~ThirdSDKTest() override { BuildSettings::Reset(); }

    std::vector<nlohmann::ordered_json> Records(const std::string& channel) const {
        return ChannelRecords(dataDir.Path(), channel);
    }
    // The result follows the order of the log, not that of the prefixes, which is what lets a test
    // check the order of the channels.
    std::vector<std::string> LinesStartingWith(const std::vector<std::string>& prefixes) const {
        std::vector<std::string> found;
        for (const auto& line : lines)
            for (const auto& prefix : prefixes)
                if (line.starts_with(prefix))
                    found.push_back(line);
        return found;
    }

    ThirdSdk::ThirdSDK sdk;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
};

TEST_F(ThirdSDKTest, InitStartsTheCrashReporterThenReYunThenATalkingDataSession) {
    // The clock is read on both sides of Init, so the record's time can be held between two
    // bounds. Equal values are allowed, as all this may fit into one millisecond.
    const auto before = GameUtil::Time::GetMillisecondsByUtcNow();
    sdk.Init();
    const auto after = GameUtil::Time::GetMillisecondsByUtcNow();

    EXPECT_THAT(lines, ElementsAre("Bugly SDK Inited", "ReYunSDK Inited", "TKData Inited"));
    const auto bugly = Records("bugly");
    ASSERT_EQ(bugly.size(), 1u);
    // Comparing the whole line pins the order of the keys too, which ordered_json preserves. The
    // time can't be known beforehand, so it is copied from the record itself.
    EXPECT_EQ(bugly[0].dump(),
              R"({"time":)" + std::to_string(bugly[0]["time"].get<std::int64_t>()) +
                  R"(,"call":"init","debugMode":false,"autoReportLogLevel":"error",)"
                  R"("closeAfterCrash":false,"logCallback":false,"uncaughtExceptionHandler":true})");
    EXPECT_THAT(Calls(Records("reyun")), ElementsAre("init"));
    const auto talkingData = Records("talkingdata");
    EXPECT_THAT(Calls(talkingData), ElementsAre("sessionStart"));
    const auto time = talkingData[0]["time"].get<std::int64_t>();
    EXPECT_GE(time, before);
    EXPECT_LE(time, after);
    EXPECT_THAT(warnings, IsEmpty()) << "every id is set";
}

TEST_F(ThirdSDKTest, AnEventReachesAppsflyerThenReYunThenTalkingDataWithItsParameters) {
    AnalyticsTool analytics([this] { return &sdk; });
    analytics.EventBuild("X", std::vector<std::string>{"a", "1", "b", "2"});

    EXPECT_THAT(LinesStartingWith({"Appsflyer", "ReYun", "TKData"}),
                ElementsAre("AppsflyerSDK SendAnalyticsEvent: X", "ReYunSDK SendAnalyticsEvent: X",
                            "TKData SendAnalyticsEvent: X"));
    // Read while the hub lives: every line is on disk as soon as it is sent.
    const auto talkingData = Records("talkingdata");
    // Exactly one: Init was not called, so no session start comes before the event, and the event
    // is filed all the same.
    ASSERT_EQ(talkingData.size(), 1u);
    EXPECT_EQ(talkingData[0]["call"], "event");
    EXPECT_EQ(talkingData[0]["event"], "X");
    EXPECT_EQ(talkingData[0]["label"], "X");
    EXPECT_EQ(talkingData[0]["params"].dump(), R"({"a":"1","b":"2"})");
    // ReYun logged the event above but files nothing for it.
    EXPECT_THAT(Records("reyun"), IsEmpty());
    // Asks for the file itself, because Records gives an empty list both for a missing file and
    // for an empty one.
    EXPECT_FALSE(fs::exists(dataDir.Path() / "analytics" / "appsflyer.jsonl"))
        << "AppsFlyer gets no SDK call";
}

TEST_F(ThirdSDKTest, AdEventsAreTrackedWithTheirAdTypeAppended) {
    struct Case {
        const char* event;
        AnalyticsParams params;
        const char* tracked;
    };
    // The ad type is found from the unit id: kRewardUnit is the value of AD_UNIT_REWARD, so
    // AD_Show becomes AD_ShowREWARD. An unknown or empty id gives NONE. The last two rows keep
    // their names, one for want of an adunit, the other because its name has no AD_ in it.
    const Case cases[] = {
        {"AD_Click", {{"adunit", "AD_UNIT_NATIVE_CARD"}, {"source", "Home"}}, "AD_ClickNATIVE_BIGCARD"},
        {"AD_Require", {{"adunit", "NoSuchUnit0001"}}, "AD_RequireNONE"},
        {"AD_Show", {{"source", "ReviveGame"}, {"adunit", kRewardUnit}}, "AD_ShowREWARD"},
        {"AD_Request", {{"adunit", kInterstitialUnit}, {"loadTime", "0.5"}}, "AD_RequestINT_NORMAL"},
        {"AD_Response", {{"adunit", "AD_UNIT_NATIVE_BANNER"}}, "AD_ResponseNATIVE_BANNER"},
        {"AD_ShowFailed", {{"adunit", ""}}, "AD_ShowFailedNONE"},
        // "LOAD_" holds "AD_", but there is no ad unit.
        {"APP_LOAD_FINISH", {{"loadTime", "2.5"}}, "APP_LOAD_FINISH"},
        {"GameStart", {{"adunit", kRewardUnit}}, "GameStart"},
    };
    for (const Case& c : cases)
        sdk.SendAnalyticsEvent(c.event, c.params);

    const auto talkingData = Records("talkingdata");
    // One record per case and in the same order, which the loop relies on when it pairs them by
    // index.
    ASSERT_EQ(talkingData.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(talkingData[i]["event"], cases[i].tracked) << cases[i].event;
        EXPECT_EQ(talkingData[i]["label"], cases[i].tracked) << cases[i].event;
        EXPECT_EQ(talkingData[i]["params"].size(), cases[i].params.size())
            << "the parameters go along unchanged";
    }
    EXPECT_THAT(lines, Contains("TKData SendAnalyticsEvent: AD_Click")) << "the log names the event as sent";
}

TEST_F(ThirdSDKTest, AnUnsetUnitIdIsNoUnitAtAll) {
    // With nothing set, an empty adunit must not be taken for a match with a unit whose id is also
    // missing.
    BuildSettings::Install(BuildSettings::FromValues({}));
    sdk.SendAnalyticsEvent("AD_Show", {{"adunit", ""}});
    EXPECT_THAT(TrackedEvents(Records("talkingdata")), ElementsAre("AD_ShowNONE"));
}

TEST_F(ThirdSDKTest, OnlyTheFifthRedPacketRegistersAnAccountWithReYun) {
    int accounts = 0;
    // A second hub over the same data folder. The fixture's own hub stays idle here, so every
    // record read below comes from this one. Its accounts come from a counter, which makes them
    // predictable.
    ThirdSdk::ThirdSDK hub(SdkCallRecorder(dataDir.Str()),
                           [&] { return "device-" + std::to_string(++accounts); });
    hub.Init();
    // Near misses surround the one that counts: a shared beginning, other letter case and a
    // trailing underscore. Only an exact match may register.
    for (const char* event : {"RedRecieveFirst", "RED_GET", "RedRecieveFive", "RedRecieveFifty", "AD_Show",
                              "redrecievefive", "RedRecieveFive_"})
        hub.SendAnalyticsEvent(event, {{"source", "x"}});

    const auto reyun = Records("reyun");
    EXPECT_THAT(Calls(reyun), ElementsAre("init", "accountRegistration"));
    EXPECT_EQ(reyun[1]["account"], "device-1");
    EXPECT_EQ(reyun[1].size(), 3u) << "time, call and the account: no event, no parameters";
    // The account is made when it is needed, not once per event.
    EXPECT_EQ(accounts, 1);
    EXPECT_EQ(TrackedEvents(Records("talkingdata")).size(), 7u) << "TalkingData still hears of all of them";
}

TEST_F(ThirdSDKTest, TheGameRegistersEachAccountUnderAFreshDeviceAdvertisingId) {
    // Sent twice on purpose: the hub does not remember an earlier registration, so each event
    // files one of its own.
    sdk.SendAnalyticsEvent("RedRecieveFive", {});
    sdk.SendAnalyticsEvent("RedRecieveFive", {});
    const auto reyun = Records("reyun");
    ASSERT_EQ(reyun.size(), 2u);
    const std::string device = Eng().GetDevice().UniqueId();
    // Every text starts with an empty one, so without this check the next expectation could pass
    // for no reason.
    ASSERT_FALSE(device.empty());
    EXPECT_TRUE(reyun[0]["account"].get<std::string>().starts_with(device)) << reyun[0].dump();
    EXPECT_NE(reyun[0]["account"], reyun[1]["account"]);
}

TEST_F(ThirdSDKTest, BackgroundEndsTheTalkingDataSessionAndForegroundStartsANewOne) {
    sdk.Init();
    sdk.SendAnalyticsEvent("GameStart", {{"source", "Home"}});
    sdk.OnPause();
    sdk.OnResume();
    // A second round shows that a session opened by OnResume can be ended and followed by another
    // just like the first.
    sdk.OnPause();
    sdk.OnResume();

    EXPECT_THAT(Calls(Records("talkingdata")), ElementsAre("sessionStart", "event", "sessionEnd",
                                                           "sessionStart", "sessionEnd", "sessionStart"));
    EXPECT_THAT(Calls(Records("bugly")), ElementsAre("init")) << "the others are started once";
    EXPECT_THAT(Calls(Records("reyun")), ElementsAre("init"));
    // One line from Init and one from each of the two returns to the foreground.
    EXPECT_EQ(LinesStartingWith({"TKData Inited"}).size(), 3u);
}

TEST_F(ThirdSDKTest, AnUnwritableFolderIsLoggedOnceAndRecordingResumesWhenItIsFixed) {
    // A plain file takes the folder's name, so the folder can't be created and every record fails.
    const fs::path blocked = dataDir.Path() / "analytics";
    std::ofstream(blocked) << "a file where the folder should be";
    sdk.Init();
    sdk.SendAnalyticsEvent("GameStart", {{"source", "Home"}});
    sdk.OnPause();
    // Several records have failed by now, from three different calls, and still there is only one
    // warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("Analytics records are off"));
    EXPECT_THAT(warnings[0], HasSubstr(blocked.string()));

    fs::remove(blocked);
    sdk.OnResume();
    sdk.SendAnalyticsEvent("GameStart", {{"source", "Home"}});
    // What was lost while the folder was blocked is not written afterwards: the file begins with
    // the session that OnResume opened.
    EXPECT_THAT(Calls(Records("talkingdata")), ElementsAre("sessionStart", "event"));
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ThirdSDKTest, ChannelIdsAndKeysAreNeitherRecordedNorLogged) {
    sdk.Init();
    // Brings in the account registration too, so that every kind of ReYun record is searched.
    sdk.SendAnalyticsEvent("RedRecieveFive", {});
    sdk.OnPause();
    sdk.OnResume();
    std::string everything;
    // Walks the whole data folder and not just the analytics part, so an id written anywhere below
    // it is found.
    for (const auto& entry : fs::recursive_directory_iterator(dataDir.Path())) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path());
        // The empty braces stand for the end-of-stream iterator, so this reads the file to its
        // end.
        everything += std::string(std::istreambuf_iterator<char>(file), {});
    }
    for (const auto& line : lines)
        everything += line + "\n";
    for (const char* secret : {"b0a1c2d3e4", "feedfacefeedfacefeedfacefeedface",
                               "C0FFEE00C0FFEE00C0FFEE00C0FFEE00", "zaverezar", "Release"})
        EXPECT_THAT(everything, Not(HasSubstr(secret)));
}

TEST_F(ThirdSDKTest, AMissingIdIsNamedByItsKeyOnceAndTheChannelsStillRun) {
    // Replaces the fixture's settings as a whole, so an id left out here is unset. Both ReYun ids
    // are given, which is why no warning names that channel.
    BuildSettings::Install(BuildSettings::FromValues(
        {{"REYUN_APPKEY", "feedfacefeedfacefeedfacefeedface"}, {"REYUN_CHANNEL_ID", "Release"}}));
    sdk.Init();
    sdk.OnPause();
    sdk.OnResume();
    // The sessions opened after Init meet the same missing ids, but each key is named only once.
    EXPECT_THAT(warnings, ElementsAre("Bugly: the build setting BUGLY_APPID is not set",
                                      "TalkingData: the build setting TKDATA_APPID is not set",
                                      "TalkingData: the build setting TKDATA_CHANNEL_ID is not set"));
    EXPECT_THAT(Calls(Records("talkingdata")), ElementsAre("sessionStart", "sessionEnd", "sessionStart"));
}

// By default nlohmann's dump throws on text that is not UTF-8, which would cost the whole record.
TEST_F(ThirdSDKTest, TextsThatAreNotUtf8StillLeaveARecord) {
    sdk.SendAnalyticsEvent("REMOTE_CONFIG_ERROR", {{"message", "bad \xff\xfe bytes"}, {"useTime", "1.5"}});
    const auto talkingData = Records("talkingdata");
    ASSERT_EQ(talkingData.size(), 1u);
    // Each of the two bad bytes becomes one replacement character, U+FFFD, which is EF BF BD in
    // UTF-8. The text around them and the other parameter are kept.
    EXPECT_EQ(talkingData[0]["params"]["message"], "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes");
    EXPECT_EQ(talkingData[0]["params"]["useTime"], "1.5");
}

TEST_F(ThirdSDKTest, ARecordedExceptionIsTakenAndFilesNothing) {
    sdk.RecordException(std::runtime_error("[json.exception.parse_error.101] syntax error"));
    // Neither making the hub nor handing it an exception creates the folder.
    EXPECT_FALSE(fs::exists(dataDir.Path() / "analytics"));
    EXPECT_THAT(lines, IsEmpty());
}

}  // namespace
}  // namespace zentrapix
