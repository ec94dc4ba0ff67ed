/*
 * Runs the app's launch over the real save store and player record, and checks when the save file
 * is written: created at the first launch, filled on pause and quit, left alone by plain frames.
 * Each test puts its file in place and installs the real store before the launch reads it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/ShellFixture.h"
#include "data/GameData.h"
#include "data/PrefsManager.h"

namespace zentrapix {
namespace {

using testing::HasSubstr;

// An empty store still writes its five sections, so an exact match proves that no entry was added.
constexpr char kEmptyFile[] = R"({"StringData":[],"IntData":[],"UintData":[],"FloatData":[],"BoolData":[]})";

// The app shell's launch and global manager over the real save file and player record.
class PrefsInTheApp : public testing_support::ShellTest {
  protected:
    void UseTheRealStore() {
        Services().prefsManager = std::make_unique<PrefsManager>();
        Services().gameData = std::make_unique<GameData>();
    }
    // The reference cast throws if the slot holds another implementation.
    GameData& Player() { return dynamic_cast<GameData&>(*Services().gameData); }
    std::string SaveText() const {
        std::ifstream in(dataDir.File(PrefsManager::FILE_NAME), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(PrefsInTheApp, AFirstLaunchCreatesTheFileAndWritesNothingMore) {
    UseTheRealStore();
    ASSERT_TRUE(RunLaunch());
    EXPECT_TRUE(StepUntilTop("LaunchGuideView"));
    EXPECT_EQ(SaveText(), kEmptyFile);
    // The start is counted in memory while the file still has no record.
    EXPECT_EQ(Player().startAppCnt(), 1);
}

TEST_F(PrefsInTheApp, TheRecordIsWrittenOnPauseAndQuitAndCountsTheStarts) {
    // A player who has finished the guide: the launch goes home, where the global manager runs.
    const std::string saved =
        R"({"StringData":[{"Key":"user_GamePrefs","Value":"{\"startAppCnt\":1,\"hasFinishTutorial\":true}"}],)"
        R"("IntData":[],"UintData":[],"FloatData":[],"BoolData":[]})";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // launch.
    std::ofstream(dataDir.File(PrefsManager::FILE_NAME), std::ios::binary) << saved;
    UseTheRealStore();
    ASSERT_TRUE(RunLaunch());
    ASSERT_TRUE(StepUntilTop("HomeView"));
    EXPECT_EQ(SaveText(), saved) << "nothing is written before the first pause";

    Eng().NotifyBackground(true);
    // The stored 1 plus this launch gives 2. The quotes are escaped because the record is JSON
    // text inside a JSON string.
    EXPECT_THAT(SaveText(), HasSubstr(R"(\"startAppCnt\":2,)"));
    EXPECT_THAT(SaveText(), HasSubstr(R"(\"itemLists\":{\"0\":3})"));
    Step();
    Eng().NotifyBackground(false);

    // Heart is item 1, so the quit adds "1":2 to the saved counts.
    Player().ChangeItemCnt(IGameData::ItemType::Heart, 2);
    const std::string beforeQuit = SaveText();
    Step(3);
    EXPECT_EQ(SaveText(), beforeQuit) << "frames alone write nothing";
    Eng().NotifyQuit();
    EXPECT_THAT(SaveText(), HasSubstr(R"(\"itemLists\":{\"0\":3,\"1\":2})"));

    RestartRun();
    UseTheRealStore();
    ASSERT_TRUE(RunLaunch());
    // The file began at 1 and two launches each added one.
    EXPECT_EQ(Player().startAppCnt(), 3);
    EXPECT_EQ(Player().GetItemCnt(IGameData::ItemType::Heart), 2);
}

TEST_F(PrefsInTheApp, ADamagedFileDoesNotStopTheLaunch) {
    // The text breaks off inside an array, so it cannot be parsed.
    std::ofstream(dataDir.File(PrefsManager::FILE_NAME), std::ios::binary) << "{\"StringData\":[{";
    UseTheRealStore();
    ASSERT_TRUE(RunLaunch());
    EXPECT_TRUE(StepUntilTop("LaunchGuideView")) << "a first run: the guide";
    EXPECT_EQ(SaveText(), kEmptyFile);
    EXPECT_TRUE(LoggedContaining("prefsData.txt.corrupt"));
    EXPECT_EQ(Player().startAppCnt(), 1);
}

}  // namespace
}  // namespace zentrapix
