/*
 * Checks the simulator's text formats without playing a game: how Scenario reads its JSON, how it
 * words a refusal, and how ShotReport and BotStatistics print their lines. Parse returns an empty
 * result and fills the error text when it refuses a scenario, so the tests look at both.
 */
#include <gtest/gtest.h>

#include "tools/zentrapix-sim/BotStatistics.h"
#include "tools/zentrapix-sim/Scenario.h"
#include "tools/zentrapix-sim/ShotReport.h"

namespace {

using zentrapix::GameState;
using zentrapix::sim::BotStatistics;
using zentrapix::sim::Scenario;
using zentrapix::sim::ShotReport;

TEST(SimScenario, ReadsEveryMemberAndKeepsTheGameDefaultsForAbsentOnes) {
    std::string error;
    // Gives a value other than the default to each member that the second half of the test reads
    // back, so a member that was ignored would show.
    const auto full = Scenario::Parse(R"({"seed": 7, "maxValue": 1024, "tutorialDone": false,
        "downSpeed": 0, "giveMoneyForCombineTimes": 100, "board": [[2, 4], [], [8], [], []],
        "lastShot": 3, "shots": [{"column": 2, "value": 8}, {"column": 4}]})",
                                      error);
    ASSERT_TRUE(full) << error;
    EXPECT_EQ(full->seed, 7u);
    EXPECT_EQ(full->maxValue, 1024);
    EXPECT_FALSE(full->tutorialDone);
    // Zero is a real setting that freezes the descent. An unset downSpeed would not compare equal
    // to 0, so this also shows that the member was present.
    EXPECT_EQ(full->downSpeed, 0.0f);
    EXPECT_EQ(full->giveMoneyForCombineTimes, 100);
    // The outer list holds the five columns from left to right and each inner list the rows of one
    // column from row 0.
    EXPECT_EQ(full->board, (zentrapix::BoardNumbers{{{2, 4}, {}, {8}, {}, {}}}));
    EXPECT_EQ(full->lastShot, 3);
    ASSERT_EQ(full->shots.size(), 2u);
    EXPECT_EQ(full->shots[0].column, 2);
    EXPECT_EQ(full->shots[0].value, 8);
    // A shot without a value stays unset here instead of getting a number, so a value can still be
    // drawn when the game is played.
    EXPECT_FALSE(full->shots[1].value);

    const auto bare = Scenario::Parse("{}", error);
    ASSERT_TRUE(bare) << error;
    EXPECT_EQ(bare->seed, 1u);
    EXPECT_EQ(bare->maxValue, 8192);
    EXPECT_TRUE(bare->tutorialDone);
    // Speed and money stay unset rather than copied, which leaves the game's own numbers in force.
    EXPECT_FALSE(bare->downSpeed);
    EXPECT_FALSE(bare->giveMoneyForCombineTimes);
    EXPECT_FALSE(bare->board);
    EXPECT_EQ(bare->lastShot, -1);
    EXPECT_TRUE(bare->shots.empty());
}

TEST(SimScenario, BadScenariosSayWhatIsWrongInOneLine) {
    // Each text breaks one rule, and the message is the part of the error that names the rule or
    // the place. The upper limit follows maxValue: 128 is fine by default but refused when the
    // maximum is 64.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\"seed\": 1,", "not valid JSON"},
        {"[1, 2]", "one JSON object"},
        {R"({"shots": [{"column": 5}]})", "shot 0 aims at column 5; columns are 0 to 4"},
        {R"({"shots": [{"column": -1}]})", "columns are 0 to 4"},
        {R"({"shots": [{"column": 1.5}]})", "columns are 0 to 4"},
        {R"({"shots": [{"column": 1, "value": 6}]})", "shot 0 value is 6; a brick is a power of two from 2"},
        {R"({"shots": [{"column": 1, "value": 1}]})", "a power of two from 2 to 8192"},
        {R"({"maxValue": 64, "shots": [{"column": 1, "value": 128}]})", "from 2 to 64"},
        {R"({"board": [[2], [], [], [], [3]]})", "board column 4 row 0 is 3"},
        {R"({"board": [[2, 2, 2, 2, 2, 2, 2, 2], [], [], [], []]})", "board column 0 has 8 rows"},
        {R"({"board": [[2], [], []]})", "five columns"},
        {R"({"maxValue": 1000})", "\"maxValue\" wants a power of two"},
        {R"({"lastShot": 5})", "\"lastShot\""},
        {R"({"downSpeed": -1})", "\"downSpeed\""},
        {R"({"seeed": 1})", "unknown member \"seeed\""},
        {R"({"shots": [{"column": 1, "valu": 2}]})", "unknown member \"valu\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Scenario::Parse(c.text, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // The command line tool prints the error as a single line, so it must hold no line break.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    std::string error;
    // Seven rows are the most a column may hold. This is the accepted neighbour of the case with
    // eight rows above.
    EXPECT_TRUE(Scenario::Parse(R"({"board": [[2, 2, 2, 2, 2, 2, 2], [], [], [], []]})", error)) << error;
}

TEST(SimOutput, LinesAreTheDocumentedJson) {
    // In order: shot number, board, score, combo, state and merges. The spaces after colons and
    // commas are part of the compared text.
    const ShotReport report{0, {{{2, 4}, {}, {8}, {}, {}}}, 24, 2, GameState::Handle, 2};
    EXPECT_EQ(
        report.ToJsonLine(),
        R"({"shot": 0, "board": [[2, 4], [], [8], [], []], "score": 24, "combo": 2, "state": "Handle", )"
        R"("merges": 2})");

    // The means are (100 + 300) / 2 = 200 and (30.5 + 60.5) / 2 = 45.5. The score and brick keep
    // the largest value, and the frames are added up: 1830 + 3630 = 5460.
    BotStatistics statistics;
    statistics.AddGame(100, 64, 30.5, 1830);
    statistics.AddGame(300, 256, 60.5, 3630);
    EXPECT_EQ(
        statistics.ToJsonLine(),
        R"({"games": 2, "meanScore": 200.0, "maxScore": 300, "largestBrick": 256, "meanSeconds": 45.5, )"
        R"("frames": 5460})");
}

}  // namespace
