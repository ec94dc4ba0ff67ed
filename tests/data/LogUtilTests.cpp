/*
 * Checks the switch for test logging, which a test_log preference of 1 or a log.bin file in the
 * data folder turns on. The choice is made at first use with an engine and then held, so a test
 * calls Reset to have it made again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/LogUtil.h"
#include "support/EngineFixture.h"

namespace zentrapix {
namespace {

class LogUtilTest : public testing_support::EngineTest {
  protected:
    LogUtilTest() { LogUtil::Reset(); }
    ~LogUtilTest() override { LogUtil::Reset(); }
};

TEST_F(LogUtilTest, SilentUnlessTestersSwitchItOn) {
    LogUtil::LogError("hidden");
    Eng().Prefs().SetInt("test_log", 2);  // only 1 switches it on
    // The first call has already settled the choice; without Reset the value 2 would not be read.
    LogUtil::Reset();
    LogUtil::LogError("hidden too");
    EXPECT_TRUE(logged.empty());
}

TEST_F(LogUtilTest, TheStoreSwitchTurnsItOnForTheProcess) {
    Eng().Prefs().SetInt("test_log", 1);
    LogUtil::LogError("detail one");
    Eng().Prefs().SetInt("test_log", 0);  // decided once: later changes wait for the next run
    LogUtil::LogError("detail two");
    EXPECT_EQ(logged, (std::vector<std::string>{"detail one", "detail two"}));
}

TEST_F(LogUtilTest, ALogBinFileInTheDataFolderTurnsItOn) {
    // Opening the stream creates the file, and its presence alone is enough.
    std::ofstream(dataDir.File("log.bin")) << "";
    EXPECT_TRUE(LogUtil::IsOn());
    LogUtil::LogError("from the file switch");
    EXPECT_TRUE(LoggedContaining("from the file switch"));
}

TEST(LogUtilWithoutEngine, WaitsForAnEngineBeforeDeciding) {
    LogUtil::Reset();
    // Without an engine this false is not held, so the later call can still answer true.
    EXPECT_FALSE(LogUtil::IsOn());
    testing_support::TempDir data;
    std::ofstream(data.File("log.bin")) << "";
    engine::EngineConfig config;
    config.dataDir = data.Str();
    config.fixedStep = true;
    config.writeLogFile = false;
    config.headless = true;
    engine::Engine engine(config);
    EXPECT_TRUE(LogUtil::IsOn());
    LogUtil::Reset();
}

}  // namespace
}  // namespace zentrapix
