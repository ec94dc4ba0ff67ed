/*
 * Runs the show-events command in process against a small analytics folder and checks its table,
 * its filter and its refusals. The fixture writes one JSON Lines file per channel before each
 * test, and Run hands the arguments to AssetTool and catches the exit code and both output
 * streams. The expected rows rest on the exact times and the number of lines written by the
 * constructor, so a change there reaches several tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "tools/zentrapix-assets/AssetTool.h"

namespace zentrapix {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class ShowEventsTest : public testing::Test {
  protected:
    // What one run of the tool left behind: its exit code and the text of its two streams.
    struct Result {
        int code;
        std::string out;
        std::string err;
    };

    ShowEventsTest() {
        // 2024-05-01 12:00:00.000 UTC and on. Records of one millisecond from different channels.
        Write("bugly", {R"({"time":1714564800000,"call":"init","debugMode":false})"});
        // The second record shares its millisecond with one of talkingdata, which gives a tie
        // later in the table as well as at its start.
        Write("reyun", {R"({"time":1714564800000,"call":"init"})",
                        R"({"time":1714564805001,"call":"accountRegistration","account":"dev-1"})"});
        Write(
            "talkingdata",
            {R"({"time":1714564800000,"call":"sessionStart"})",
             R"({"time":1714564801250,"call":"event","event":"Page_Show","label":"Page_Show","params":{"Page":"HomeView"}})",
             R"({"time":1714564805001,"call":"event","event":"RedRecieveFive","label":"RedRecieveFive","params":{}})",
             R"({"time":1714564806000,"call":"event","event":"AD_ShowREWARD","label":"AD_ShowREWARD","params":{"adunit":"R1","source":"红包 open"}})",
             R"({"time":1714564807000,"call":"event","event":"AD_ShowFailedNONE","label":"AD_ShowFailedNONE","params":{"adunit":""}})"});
    }

    // Appends lines to a channel's file and creates the folder if needed. Appending lets a test
    // add a record after those of the constructor. The file is closed on return, so a following
    // Run sees all of it.
    void Write(const std::string& channel, const std::vector<std::string>& lines) {
        fs::create_directories(data.Path() / "analytics");
        std::ofstream file(data.Path() / "analytics" / (channel + ".jsonl"), std::ios::app);
        for (const auto& line : lines)
            file << line << '\n';
    }
    Result Run(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int code = AssetTool::Run(args, out, err);
        return {code, out.str(), err.str()};
    }
    // Splits text at the line breaks. A break at the very end adds no empty line, so the expected
    // lists need none.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        return lines;
    }

    // Built before the constructor's body runs, which already writes into it, and new for each
    // test, so added lines do not reach other tests.
    testing_support::TempDir data;
};

TEST_F(ShowEventsTest, PrintsEveryChannelAsOneTableInTheOrderOfTheCalls) {
    const Result result = Run({"show-events", data.Str()});
    ASSERT_EQ(result.code, 0) << result.err;
    // Rows are merged by time across channels, and the ties here come out in channel order: bugly,
    // reyun, talkingdata. 1714564801250 is 1250 ms after the first record and so prints as
    // 12:00:01.250. Parameters are flattened to name=value, the label is left out, and values that
    // are empty or hold a space are quoted.
    EXPECT_THAT(
        Lines(result.out),
        testing::ElementsAre(
            "TIME (UTC)               CHANNEL      CALL                 EVENT              DETAILS",
            "2024-05-01 12:00:00.000  bugly        init                                    debugMode=false",
            "2024-05-01 12:00:00.000  reyun        init",
            "2024-05-01 12:00:00.000  talkingdata  sessionStart",
            "2024-05-01 12:00:01.250  talkingdata  event                Page_Show          Page=HomeView",
            "2024-05-01 12:00:05.001  reyun        accountRegistration                     account=dev-1",
            "2024-05-01 12:00:05.001  talkingdata  event                RedRecieveFive",
            "2024-05-01 12:00:06.000  talkingdata  event                AD_ShowREWARD      adunit=R1  "
            "source=\"红包 open\"",
            "2024-05-01 12:00:07.000  talkingdata  event                AD_ShowFailedNONE  adunit=\"\""));
}

TEST_F(ShowEventsTest, EventKeepsOneEventAndFindsAdEventsUnderTheirTrackedNames) {
    // An argument for --event and the event names that must remain, in table order.
    struct Case {
        const char* event;
        std::vector<std::string> shown;
    };
    // AD_Show must find AD_ShowREWARD but not AD_ShowFailedNONE, although that name begins the
    // same way. Page finds nothing, which shows that the filter is not a plain prefix search.
    const Case cases[] = {
        {"Page_Show", {"Page_Show"}},
        {"AD_Show", {"AD_ShowREWARD"}},
        {"AD_ShowFailed", {"AD_ShowFailedNONE"}},
        {"AD_ShowREWARD", {"AD_ShowREWARD"}},
        {"Page", {}},
    };
    for (const Case& c : cases) {
        const Result result = Run({"show-events", data.Str(), "--event", c.event});
        ASSERT_EQ(result.code, 0) << result.err;
        const auto lines = Lines(result.out);
        std::vector<std::string> shown;
        // Row 0 is the heading. An empty result has a note in place of rows, and that must not be
        // read as a record.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i] == "(no records)")
                continue;
            std::istringstream row(lines[i]);
            std::string date, time, channel, call, event;
            // Splitting at blanks works because the date and time are separate words and the
            // expected rows have an event name. In a row without one, the first detail would end
            // up in event.
            row >> date >> time >> channel >> call >> event;
            shown.push_back(event);
        }
        EXPECT_EQ(shown, c.shown) << c.event;
    }
}

TEST_F(ShowEventsTest, ATornLineIsSkippedAndNamedAndTheRestIsShown) {
    Write("talkingdata", {R"({"time":1714564808000,"call":"event","event":"Game)"});
    // Here the analytics folder itself is passed, where other tests pass its parent; both must
    // work.
    const Result result = Run({"show-events", (data.Path() / "analytics").string()});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("AD_ShowFailedNONE"));
    // The note about the skipped line goes to standard output with the table, and the exit code
    // stays 0.
    EXPECT_THAT(result.out, HasSubstr("skipped talkingdata.jsonl line 6: not a record"));
}

TEST_F(ShowEventsTest, AFolderWithoutRecordsOrABadCommandLineIsRefused) {
    testing_support::TempDir empty;
    const Result missing = Run({"show-events", empty.Str()});
    // A folder without records gives 2, while a wrong command line below gives 1, so a script can
    // tell them apart.
    EXPECT_EQ(missing.code, 2);
    EXPECT_THAT(missing.err, HasSubstr(empty.Str() + ": no analytics records here"));
    EXPECT_EQ(missing.out, "");

    // In turn: no folder, an option without its value, and an option the command does not know.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"show-events"}, {"show-events", data.Str(), "--event"}, {"show-events", data.Str(), "--all"}}) {
        const Result bad = Run(args);
        EXPECT_EQ(bad.code, 1) << args.back();
        EXPECT_THAT(bad.err, HasSubstr("show-events")) << args.back();
        EXPECT_EQ(bad.out, "");
    }
    EXPECT_THAT(Run({"--help"}).out, HasSubstr("show-events DIR [--event NAME]"));
}

}  // namespace
}  // namespace zentrapix
