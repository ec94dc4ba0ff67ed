/*
 * Plays scenarios through the simulator and checks the boards, scores and combos that result, then
 * runs the command line tool on top of it. Play parses a scenario and collects a report per shot
 * from the simulator, and RunTool calls the tool's entry point with streams in memory. The last
 * test starts the built program through a shell instead. All of them except that last one name the
 * baked assets in the build folder, which must be there before the tests run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/TempDir.h"
#include "tools/zentrapix-sim/BotStatistics.h"
#include "tools/zentrapix-sim/Scenario.h"
#include "tools/zentrapix-sim/SimTool.h"
#include "tools/zentrapix-sim/Simulator.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using zentrapix::BoardNumbers;
using zentrapix::GameState;
using zentrapix::sim::RunSimTool;
using zentrapix::sim::Scenario;
using zentrapix::sim::ShotReport;
using zentrapix::sim::Simulator;

const std::string kAssets = (fs::path(ZENTRAPIX_BINARY_DIR) / "assets-baked").string();

// What a run of the tool left behind, the same for good and refused runs.
struct Outcome {
    int code = 0;
    std::string out;
    std::string err;
};

// Runs the tool in this process, with input standing in for standard input. The assets option is
// added after the given arguments, so the cases list only what they are about.
Outcome RunTool(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.end(), {"--assets", kAssets});
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = RunSimTool(args, in, out, err);
    return {code, out.str(), err.str()};
}

// Plays one scenario on a new simulator, so nothing carries over between calls. It returns a value
// and so cannot use ASSERT; a failure is recorded and the list stays empty, which the callers
// catch by checking its size first.
std::vector<ShotReport> Play(const std::string& json) {
    std::string error;
    const auto scenario = Scenario::Parse(json, error);
    EXPECT_TRUE(scenario) << error;
    auto simulator = Simulator::Create(kAssets, error);
    EXPECT_TRUE(simulator) << error;
    std::vector<ShotReport> reports;
    // The simulator calls back as each shot comes to rest, and the reports keep that order.
    if (scenario && simulator)
        simulator->Run(*scenario, [&](const ShotReport& report) { reports.push_back(report); });
    return reports;
}

// One scenario of a single shot, with the board, score and number of merges expected once it has
// come to rest.
struct RuleCase {
    const char* name;
    const char* scenario;
    BoardNumbers rest;
    int score;
    int merges;
};

// The merge rules as the real play controller plays them, the descent frozen.
TEST(Simulator, ShotsComeToRestByTheMergeRules) {
    // A merge doubles the number for each brick taken in, so three merges of an 8 give 8 * 2 * 2 *
    // 2 = 64. The score grows by the final number of the group, not by the steps on the way. A
    // speed of 0 keeps the board from moving down, so the result depends on the rules alone.
    const RuleCase cases[] = {
        {"a shot lands in the first free row",
         R"({"downSpeed": 0, "board": [[2, 4], [], [8], [], []], "shots": [{"column": 0, "value": 16}]})",
         {{{2, 4, 16}, {}, {8}, {}, {}}},
         0,
         0},
        {"into an empty column: row 0",
         R"({"downSpeed": 0, "board": [[2, 4], [], [8], [], []], "shots": [{"column": 1, "value": 16}]})",
         {{{2, 4}, {16}, {8}, {}, {}}},
         0,
         0},
        {"a sideways pair ends in the shot's column",
         R"({"downSpeed": 0, "board": [[], [8], [], [], []], "shots": [{"column": 2, "value": 8}]})",
         {{{}, {}, {16}, {}, {}}},
         16,
         1},
        {"a sideways pair runs towards the last shot",
         R"({"downSpeed": 0, "board": [[], [], [], [8], []], "shots": [{"column": 4, "value": 8}]})",
         {{{}, {}, {}, {}, {16}}},
         16,
         1},
        {"vertical pair: the upper brick absorbs",
         R"({"downSpeed": 0, "board": [[], [], [4], [], []], "shots": [{"column": 2, "value": 4}]})",
         {{{}, {}, {8}, {}, {}}},
         8,
         1},
        {"T of four: the centre takes all three",
         R"({"downSpeed": 0, "board": [[], [8], [8], [8], []], "shots": [{"column": 2, "value": 8}]})",
         {{{}, {}, {64}, {}, {}}},
         64,
         3},
        {"line of four",
         R"({"downSpeed": 0, "board": [[8], [8], [], [8], []], "shots": [{"column": 2, "value": 8}]})",
         {{{}, {}, {64}, {}, {}}},
         64,
         3},
        {"a merge stops at the maximum",
         R"({"downSpeed": 0, "maxValue": 8, "board": [[], [4], [], [], []], "shots": [{"column": 0, "value": 4}]})",
         {{{8}, {}, {}, {}, {}}},
         8,
         1},
        {"the maximum never merges",
         R"({"downSpeed": 0, "maxValue": 8, "board": [[8], [], [], [], []], "shots": [{"column": 1, "value": 8}]})",
         {{{8}, {8}, {}, {}, {}}},
         0,
         0},
        {"a 2 x 2 ring becomes one brick of eight times its number",
         R"({"downSpeed": 0, "board": [[4, 4], [4], [], [], []], "lastShot": 1, "shots": [{"column": 1, "value": 4}]})",
         {{{32}, {}, {}, {}, {}}},
         32,
         3},
        {"the notice of a first 2048 is closed at once and play goes on",
         R"({"downSpeed": 0, "board": [[], [1024], [], [], []], "shots": [{"column": 0, "value": 1024}]})",
         {{{2048}, {}, {}, {}, {}}},
         2048,
         1},
        {"the tutorial shot goes into the middle column",
         R"({"downSpeed": 0, "tutorialDone": false, "shots": [{"column": 0}]})",
         {{{}, {}, {2}, {}, {}}},
         0,
         0},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reports = Play(c.scenario);
        // Stops this test before reports[0] is read if the play gave no report.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].board, c.rest);
        EXPECT_EQ(reports[0].score, c.score);
        EXPECT_EQ(reports[0].merges, c.merges);
        // The game must be waiting for the next shot again, also after the notice of a first 2048
        // and after the tutorial.
        EXPECT_EQ(reports[0].state, GameState::Handle);
    }
}

TEST(Simulator, CombosCountMergePassesAcrossShotsAndAShotWithoutMergeEndsThem) {
    // A 2 under the 2 of column 1 makes a 4, which merges with the 4 of column 0: two passes. The
    // next shot merges at once (a third pass); the last one merges nothing.
    const auto reports = Play(R"({"downSpeed": 0, "board": [[4], [2], [], [], [32]],
        "shots": [{"column": 1, "value": 2}, {"column": 1, "value": 8}, {"column": 3, "value": 2}]})");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].board, (BoardNumbers{{{}, {8}, {}, {}, {32}}}));
    // The combo counts passes and goes on into the next shot, from 2 here to 3, while merges count
    // for one shot alone.
    EXPECT_EQ(reports[0].combo, 2);
    EXPECT_EQ(reports[0].merges, 2);
    // The score adds up over the whole scenario: 4 and 8 from the first shot, then 16 from the
    // second.
    EXPECT_EQ(reports[0].score, 4 + 8);
    EXPECT_EQ(reports[1].board, (BoardNumbers{{{}, {16}, {}, {}, {32}}}));
    EXPECT_EQ(reports[1].combo, 3);
    EXPECT_EQ(reports[1].score, 4 + 8 + 16);
    EXPECT_EQ(reports[2].combo, 0);
    EXPECT_EQ(reports[2].merges, 0);
}

TEST(Simulator, ASeventhRowEndsTheGameAndNothingIsShotAfterIt) {
    // The 2s and 4s alternate and the 8 matches neither, so nothing merges and the shot has to
    // stay in the seventh row.
    const auto reports = Play(R"({"downSpeed": 0, "board": [[2, 4, 2, 4, 2, 4], [], [], [], []],
        "shots": [{"column": 0, "value": 8}, {"column": 1}]})");
    // Two shots were asked for, but the second gets no report because the game ended with the
    // first.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].state, GameState::GameOver);
    EXPECT_EQ(reports[0].board[0].size(), 7u);
}

TEST(Simulator, TheSameSeedPlaysTheSameShots) {
    // The shots name no values, so the numbers come from the seed.
    const char* scenario =
        R"({"seed": 9, "downSpeed": 0, "shots": [{"column": 0}, {"column": 0}, {"column": 1},
        {"column": 2}, {"column": 0}]})";
    const auto first = Play(scenario);
    const auto again = Play(scenario);
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(again.size(), 5u);
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].ToJsonLine(), again[i].ToJsonLine());
}

TEST(SimTool, PrintsALinePerShot) {
    // The first shot merges and the second does not, so the output shows the score carried over at
    // 8 while the combo falls back to 0.
    const auto run = RunTool({}, R"({"downSpeed": 0, "board": [[], [], [4], [], []],
        "shots": [{"column": 2, "value": 4}, {"column": 4, "value": 2}]})");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(
        run.out,
        "{\"shot\": 0, \"board\": [[], [], [8], [], []], \"score\": 8, \"combo\": 1, \"state\": \"Handle\", "
        "\"merges\": 1}\n"
        "{\"shot\": 1, \"board\": [[], [], [8], [], [2]], \"score\": 8, \"combo\": 0, \"state\": \"Handle\", "
        "\"merges\": 0}\n");
}

TEST(SimTool, BadScenariosAndOptionsExitWithTwoBeforeAnyOutput) {
    // Arguments and standard input of each case. The first four are bad scenarios given on
    // standard input, the fifth is a file that does not exist, and the others are wrong or
    // clashing options.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "not json"},
        {{}, R"({"shots": [{"column": 7}]})"},
        {{}, R"({"shots": [{"column": 1, "value": 12}]})"},
        {{}, R"({"board": [[2, 2, 2, 2, 2, 2, 2, 2], [], [], [], []]})"},
        {{"/no/such/scenario.json"}, ""},
        {{"--games", "0", "--autoplay"}, ""},
        {{"--autoplay", "scenario.json"}, ""},
        {{"--speed"}, ""},
        {{"--autoplay", "--think", "-1"}, ""},
        {{"--autoplay", "--slips", "1.5"}, ""},
    };
    for (const auto& [args, input] : cases) {
        SCOPED_TRACE(input);
        const auto run = RunTool(args, input);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, testing::StartsWith("zentrapix-sim: "));
        // One line break means one line of error, so no usage text or second message follows it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(SimTool, TheBotPlaysWholeGamesAndReportsTheirStatistics) {
    // The limit of 300 seconds keeps a long game from running on, and the fixed seed makes the run
    // repeatable.
    const auto run = RunTool({"--autoplay", "--games", "2", "--seed", "5", "--max-seconds", "300"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto line = nlohmann::json::parse(run.out);
    EXPECT_EQ(line["games"], 2);
    EXPECT_GT(line["meanScore"].get<double>(), 0);
    // The best of two games cannot lie below their mean.
    EXPECT_GE(line["maxScore"].get<double>(), line["meanScore"].get<double>());
    EXPECT_GE(line["largestBrick"].get<int>(), 8);
    EXPECT_GT(line["meanSeconds"].get<double>(), 1);
    // A game may pass the limit by at most one frame, a sixtieth of a second.
    EXPECT_LE(line["meanSeconds"].get<double>(), 300.0 + 1.0 / 60);
    // The same arguments must give the same text again, so the bot takes no chance from outside
    // the seed.
    EXPECT_EQ(RunTool({"--autoplay", "--games", "2", "--seed", "5", "--max-seconds", "300"}).out, run.out);
}

TEST(SimTool, ABotThatShootsMoreSlowlyThanTheBoardComesDownLosesSooner) {
    // Three seconds between shots push the board back less than it falls meanwhile.
    const auto seconds = [](std::vector<std::string> pace) {
        // The games are the same for all paces, so only the added options can change the result.
        std::vector<std::string> args{"--autoplay", "--games", "2", "--seed", "5", "--max-seconds", "300"};
        args.insert(args.end(), pace.begin(), pace.end());
        const auto run = RunTool(args);
        EXPECT_EQ(run.code, 0) << run.err;
        // If the member is absent this gives 0, which fails the lower bounds below.
        return nlohmann::json::parse(run.out, nullptr, false).value("meanSeconds", 0.0);
    };
    const double quick = seconds({});
    const double slow = seconds({"--think", "3"});
    // The slow bot must still last a while, so a game that broke off at the start does not pass as
    // an early loss.
    EXPECT_GT(slow, 10);
    // It must lose by a clear margin: if the quick bot lasts 200 seconds, the slow one must end
    // before 160.
    EXPECT_LT(slow, quick * 0.8);
    EXPECT_GT(seconds({"--slips", "1"}), 1) << "every shot random still plays a game";
}

TEST(SimTool, TheProgramReadsStandardInputAndExitsWithTwoOnABadScenario) {
    testing_support::TempDir dir;
    const fs::path program = fs::path(ZENTRAPIX_BINARY_DIR) / "tools" / "zentrapix-sim" / "zentrapix-sim";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the program opens it.
    std::ofstream(dir.File("bad.json")) << R"({"shots": [{"column": 5}]})";
    // The single quotes let the paths hold spaces. Both outputs go to files, since a process
    // started this way gives back nothing but its status.
    const std::string command = "'" + program.string() + "' < '" + dir.File("bad.json") + "' >'" +
                                dir.File("out.txt") + "' 2>'" + dir.File("err.txt") + "'";
    const int status = std::system(command.c_str());
    // The exit code below has a meaning only if the program ended by itself and not through a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream err(dir.File("err.txt"));
    std::string line;
    std::getline(err, line);
    // The text before the colon comes from the program and the rest from Scenario, which words it
    // the same way in its own tests.
    EXPECT_EQ(line, "zentrapix-sim: shot 0 aims at column 5; columns are 0 to 4");
    // Nothing may reach standard output when the scenario is refused, so a reader of that output
    // never sees half a result.
    EXPECT_EQ(fs::file_size(dir.File("out.txt")), 0u);
}

}  // namespace
