#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

// The home screens through the real game program, headless, driven by the scripts of
// tests/fixtures/scripts.
namespace {

using testing::HasSubstr;

struct ProgramRun {
    int exitCode;
    std::string output;
};

ProgramRun RunScript(const std::string& script, const std::string& dataDir) {
    const std::string command = std::string(ZENTRAPIX_BINARY_DIR) +
                                "/zentrapix --headless --fixed-dt --data-dir " + dataDir + " --script " +
                                ZENTRAPIX_SOURCE_DIR + "/tests/fixtures/scripts/" + script + " 2>&1";
    ProgramRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(HomeScript, AFirstRunPagesThroughTheGuideIntoAGame) {
    testing_support::TempDir data;
    const ProgramRun run = RunScript("guide_pages_into_game.json", data.Str());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(ReadFile(data.File("analytics/talkingdata.jsonl")),
                HasSubstr(R"("event":"GameStart","label":"GameStart","params":{"source":"Launch"})"));
}

TEST(HomeScript, ALaterRunGoesThroughSettingsAndHelpIntoAGame) {
    testing_support::TempDir data;
    // A player who has been through the guide before.
    std::ofstream(data.File("prefsData.txt"))
        << R"({"StringData":[{"Key":"user_GamePrefs","Value":"{\"startAppCnt\":1,\"hasFinishTutorial\":true}"}],)"
        << R"("IntData":[],"UintData":[],"FloatData":[],"BoolData":[]})";

    // Sound effects and notifications switched off in the settings, the help paged through.
    const ProgramRun run = RunScript("home_settings_help.json", data.Str());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string saved = ReadFile(data.File("prefsData.txt"));
    EXPECT_THAT(saved, HasSubstr(R"({"Key":"sound_effect","Value":1})"));
    EXPECT_THAT(saved, HasSubstr(R"({"Key":"enable_push","Value":1})"));
    EXPECT_THAT(saved, testing::Not(HasSubstr(R"({"Key":"sound_music","Value":1})")));

    const std::string events = ReadFile(data.File("analytics/talkingdata.jsonl"));
    for (const char* page : {"SettingView", "HelpView"})
        EXPECT_THAT(events, HasSubstr(std::string(R"("params":{"Page":")") + page + R"("})")) << page;
    EXPECT_THAT(events,
                HasSubstr(R"("event":"GameStart","label":"GameStart","params":{"source":"HomeView"})"));
}

}  // namespace
