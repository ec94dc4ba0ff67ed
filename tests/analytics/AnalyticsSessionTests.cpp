/*
 * Runs the scripted game once for the whole suite, over a temporary data folder, and then checks
 * the traces it left: one record file per analytics channel and the program's output. The tests
 * only read those traces, so their order does not matter. Each asserts the exit code first, so
 * that a failed run shows its own output and not a puzzling lack of records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ChannelRecords.h"
#include "data/PrefsKeys.h"
#include "support/GameProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing_support::ChannelRecords;
using testing_support::ProgramRun;
using testing_support::RunScript;
using testing_support::TrackedEvents;

// What a session token looks like once the reward account has logged in; the settings store keeps it.
constexpr const char* kTokenKey = zentrapix::PrefsKeys::Store::KEY_USER_TOKEN;
// Long and irregular enough that finding it in a record or in the log can't be chance.
constexpr const char* kToken = "5f1c9a0e7b3d4c2a9e8f6b1d0c3a7e92";

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A first run played into a game, sent to the background and back, then quit; the settings store
// already holds a session token, as it will once the reward account has logged in before.
class RecordedSession : public testing::Test {
  protected:
    // Runs once before the first test. The prefs file must be complete before the game starts: the
    // unnamed stream is closed at the end of its own statement, which comes before RunScript.
    static void SetUpTestSuite() {
        s_Data = std::make_unique<testing_support::TempDir>();
        nlohmann::json prefs;
        // A stored value is wrapped in an object whose key names its type.
        prefs[kTokenKey] = {{"string", kToken}};
        std::ofstream(s_Data->File("PlayerPrefs.json")) << prefs.dump();
        s_Run = RunScript("analytics_session.json", s_Data->Str());
    }
    static void TearDownTestSuite() { s_Data.reset(); }

    static std::vector<nlohmann::ordered_json> Records(const std::string& channel) {
        return ChannelRecords(s_Data->Path(), channel);
    }

    // Static because googletest builds a new fixture object for each test, while the folder and
    // the run are shared by the suite.
    static inline std::unique_ptr<testing_support::TempDir> s_Data;
    static inline ProgramRun s_Run;
};

TEST_F(RecordedSession, TheAppSpineReportsToTalkingData) {
    ASSERT_EQ(s_Run.exitCode, 0) << s_Run.output;
    const auto events = TrackedEvents(Records("talkingdata"));
    for (const char* event : {"Page_Show", "Page_Close", "Button_Click", "APP_LOAD_FINISH", "GameStart"})
        EXPECT_THAT(events, Contains(event));
    EXPECT_THAT(s_Run.output, HasSubstr("TKData SendAnalyticsEvent: APP_LOAD_FINISH"));

    bool guideButtonClicked = false;
    // The event name is tested first: a record without params must not get as far as the lookup,
    // since indexing a const json object with a missing key is undefined.
    for (const auto& record : Records("talkingdata"))
        if (record.value("event", "") == "Button_Click" &&
            record["params"].value("Page", "") == "LaunchGuideView")
            guideButtonClicked = true;
    EXPECT_TRUE(guideButtonClicked) << "the click names its view";
}

TEST_F(RecordedSession, TheBackgroundEndsTheSessionAndTheForegroundStartsANewOne) {
    ASSERT_EQ(s_Run.exitCode, 0) << s_Run.output;
    std::vector<std::string> sessions;
    // Leaves out the tracked events, so only the session calls remain, in the order they were
    // filed.
    for (const auto& record : Records("talkingdata"))
        if (record["call"] != "event")
            sessions.push_back(record["call"].get<std::string>());
    EXPECT_THAT(sessions, testing::ElementsAre("sessionStart", "sessionEnd", "sessionStart"));
    EXPECT_EQ(Records("bugly").size(), 1u);
    EXPECT_EQ(Records("reyun").size(), 1u) << "started once, and no fifth red packet in this session";
}

TEST_F(RecordedSession, NoRecordedParameterCarriesTheSessionToken) {
    ASSERT_EQ(s_Run.exitCode, 0) << s_Run.output;
    // Counts the parameters looked at. Without it the test would pass on empty channels, where the
    // loops check nothing.
    std::size_t checked = 0;
    for (const char* channel : {"talkingdata", "reyun", "bugly", "appsflyer"}) {
        for (const auto& record : Records(channel)) {
            if (!record.contains("params"))
                continue;
            for (const auto& [name, value] : record["params"].items()) {
                // Compared in lower case, so a name such as userToken is caught as well.
                EXPECT_THAT(Lowercase(name), Not(HasSubstr("token"))) << record.dump();
                EXPECT_THAT(value.get<std::string>(), Not(HasSubstr(kToken))) << record.dump();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 5u) << "the session did report parameters";
    EXPECT_THAT(s_Run.output, Not(HasSubstr(kToken))) << "nor does the log";
}

}  // namespace
