#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/GameProgramRun.h"
#include "support/Occurrences.h"
#include "support/TempDir.h"

// The home screens through the real game program, headless, driven by the scripts of
// tests/fixtures/scripts.
namespace {

using testing::HasSubstr;
using testing_support::ProgramRun;
using testing_support::RunScript;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Events(const testing_support::TempDir& data) {
    return ReadFile(data.File("analytics/talkingdata.jsonl"));
}

// A whole number of the game's settings store, -1 when it holds none.
int StoredInt(const testing_support::TempDir& data, const char* key) {
    const auto store = nlohmann::json::parse(ReadFile(data.File("PlayerPrefs.json")), nullptr, false);
    return store.is_object() ? store.value(key, nlohmann::json::object()).value("int", -1) : -1;
}

// A player who has been through the guide before.
void WriteReturningPlayer(const testing_support::TempDir& data) {
    std::ofstream(data.File("prefsData.txt"))
        << R"({"StringData":[{"Key":"user_GamePrefs","Value":"{\"startAppCnt\":1,\"hasFinishTutorial\":true}"}],)"
        << R"("IntData":[],"UintData":[],"FloatData":[],"BoolData":[]})";
}

// A returning player's run of `script`: its exit code is checked, its analytics events returned.
std::string PlayAsReturningPlayer(const testing_support::TempDir& data, const std::string& script,
                                  const std::string& options) {
    WriteReturningPlayer(data);
    const ProgramRun run = RunScript(script, data.Str(), options);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Events(data);
}

TEST(HomeScript, AFirstRunPagesThroughTheGuideIntoAGame) {
    testing_support::TempDir data;
    const ProgramRun run = RunScript("guide_pages_into_game.json", data.Str());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(Events(data),
                HasSubstr(R"("event":"GameStart","label":"GameStart","params":{"source":"Launch"})"));
}

TEST(HomeScript, ALaterRunGoesThroughSettingsAndHelpIntoAGame) {
    testing_support::TempDir data;
    // Sound effects and notifications switched off in the settings, the help paged through.
    const std::string events = PlayAsReturningPlayer(data, "home_settings_help.json", "");
    const std::string saved = ReadFile(data.File("prefsData.txt"));
    EXPECT_THAT(saved, HasSubstr(R"({"Key":"sound_effect","Value":1})"));
    EXPECT_THAT(saved, HasSubstr(R"({"Key":"enable_push","Value":1})"));
    EXPECT_THAT(saved, testing::Not(HasSubstr(R"({"Key":"sound_music","Value":1})")));
    for (const char* page : {"SettingView", "HelpView"})
        EXPECT_THAT(events, HasSubstr(std::string(R"("params":{"Page":")") + page + R"("})")) << page;
    EXPECT_THAT(events,
                HasSubstr(R"("event":"GameStart","label":"GameStart","params":{"source":"HomeView"})"));
}

TEST(GameScript, PauseContinuesRestartsAndGoesHomeCountingTheLeftGame) {
    testing_support::TempDir data;
    // No ad fills, so every interstitial of the pause view closes at once.
    const std::string events =
        PlayAsReturningPlayer(data, "pause_continue_restart_home.json", "--ads nofill");
    EXPECT_THAT(events, HasSubstr(R"("source":"PAUSE_RESTART")"));
    EXPECT_THAT(events, HasSubstr(R"("source":"PAUSE_HOME")"));
    // The restart discards its game uncounted; leaving from the pause view counts the one it leaves.
    EXPECT_EQ(StoredInt(data, "NORMALMAXGAMETIMES"), 1);
}

TEST(GameScript, AVideoRevivesTheGameThenTheOfferIsDeclinedOrRunsOutAndTheGameOverViewRestartsAndGoesHome) {
    testing_support::TempDir data;
    // Each game: one shot, then the board comes down to the line. The first game is revived by a
    // whole video (left with the back key after its count), its second offer declined; the second
    // game's offer runs out.
    const std::string events =
        PlayAsReturningPlayer(data, "revival_game_over_restart_home.json", "--ads fill");
    EXPECT_THAT(events, HasSubstr(R"("event":"AD_ShowREWARD","label":"AD_ShowREWARD","params":{"adunit":)"));
    EXPECT_THAT(events, HasSubstr(R"("source":"GAMEOVER_RESTART")"));
    EXPECT_EQ(testing_support::Occurrences(events, R"("event":"GameResurrection")"), 1);
    EXPECT_EQ(testing_support::Occurrences(events, R"("event":"GameFinish")"), 2);
    EXPECT_EQ(StoredInt(data, "NORMALMAXGAMETIMES"), 2)
        << "the revived game counts once, the restarted one once";
}

TEST(GameScript, AGameLeftByQuittingIsOfferedOnTheNextStartToContinueOrToStartAfresh) {
    testing_support::TempDir data;
    WriteReturningPlayer(data);
    const auto stored = [&data](const char* key) { return StoredInt(data, key); };
    // Two shots, then the window closes mid-game.
    ProgramRun run = RunScript("saved_game_leave.json", data.Str(), "--ads nofill");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(stored("BRICKCOUNT"), 2);
    // The next start offers the saved board and plays it on (the script waits for that view).
    run = RunScript("saved_game_continue.json", data.Str(), "--ads nofill");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(stored("BRICKCOUNT"), 2) << "saved again when the window closed";
    // A new game instead discards the saved one without counting it.
    run = RunScript("saved_game_new.json", data.Str(), "--ads nofill");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(stored("BRICKCOUNT"), 0);
    EXPECT_LT(stored("NORMALMAXGAMETIMES"), 1) << "not counted";
}

}  // namespace
