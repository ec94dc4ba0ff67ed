/*
 * Checks the loading of the game configuration, a protobuf record packed with zlib. Init starts
 * the read on a worker thread, stepping the engine brings in the result, and the callback then
 * runs once, whether or not a record was loaded. Most tests write their own packaged file into a
 * temporary resource folder; one reads the baked assets instead, and the last has the slot answer
 * while the engine is quitting.
 */
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/GameConfigCodec.h"
#include "data/VelmorConfig.h"
#include "data/VelmorConfigSlot.h"
#include "data/ZlibCodec.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using zentrapix::VelmorConfig;
using LoadState = VelmorConfig::LoadState;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string AsText(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The game's own configuration source, with a marker value that the packaged file must carry.
velmor::GameConfigAll SourceRecord() {
    velmor::GameConfigAll config;
    const std::string text = ReadText(std::string(ZENTRAPIX_SOURCE_DIR) + "/assets/Data/GameConfig.txtpb");
    // EXPECT is used because ASSERT needs a function that returns void.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &config));
    // 42 differs from the 5 in the baked file, so reading 42 proves that the record came from the
    // test's own file.
    config.mutable_constants()->set_push_daily_level(42);
    return config;
}

// "Data/GameConfig" written into a resource folder of the test's own.
class VelmorConfigTest : public testing_support::EngineTest {
  protected:
    VelmorConfigTest() { UseResources(); }

    // The root belongs to the running engine, so it must be set again after each Restart.
    void UseResources() { Eng().GetResources().SetRoot(resources.Str()); }
    // No value means that no file should exist. The old file is removed first, so nothing is left
    // over from an earlier case.
    void WritePackaged(const std::optional<std::string>& bytes) {
        const auto file = resources.Path() / "Data/GameConfig.bytes";
        std::filesystem::remove(file);
        if (!bytes)
            return;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << *bytes;
    }
    // Runs one load to its end; returns how often `complete` ran, which must not be during Init.
    int Load(VelmorConfig& config) {
        int calls = 0;
        config.Init([&calls] { ++calls; });
        EXPECT_EQ(calls, 0) << "Init returns before the load ends";
        EXPECT_EQ(config.State(), LoadState::Loading);
        // The read has to finish first; the steps after it then let the engine deliver the
        // callback.
        Eng().GetResources().FinishPendingReads();  // the file is read on a worker thread
        Eng().StepUntil([&calls] { return calls > 0; }, 5);
        // The callback holds a reference to the local counter, so a second call must show up here,
        // while the counter still exists.
        Step(10);  // and nothing more arrives later
        return calls;
    }

    testing_support::TempDir resources;
};

TEST_F(VelmorConfigTest, LoadsThePackagedRecordAndCallsBackOnce) {
    WritePackaged(AsText(zentrapix::GameConfigCodec::Encode(SourceRecord())));
    VelmorConfig& config = *VelmorConfig::Instance();
    // Before a load there is no record at all, not an empty one.
    EXPECT_EQ(config.getConfig(), nullptr);

    EXPECT_EQ(Load(config), 1);
    EXPECT_EQ(config.State(), LoadState::Loaded);
    ASSERT_NE(config.getConfig(), nullptr);
    ASSERT_NE(config.Const(), nullptr);
    EXPECT_EQ(config.Const()->push_daily_level(), 42);
    // Comparing the ring count with the source shows that more than the marker came through.
    EXPECT_EQ(config.getConfig()->rings_size(), SourceRecord().rings_size());
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(VelmorConfigTest, EveryKindOfBadFileEndsWithoutARecordAndStillCallsBackOnce) {
    velmor::GameConfigAll partial;
    partial.mutable_constants()->set_push_daily_level(5);  // the other constants are required too
    std::string partialBytes;
    // The partial form writes the record although required fields are missing, so the loader has
    // to notice that itself.
    partial.SerializePartialToString(&partialBytes);
    std::string packaged = AsText(zentrapix::GameConfigCodec::Encode(SourceRecord()));

    struct Case {
        const char* what;
        std::optional<std::string> bytes;
    };
    // The cases fail at successive stages: reading, unpacking, parsing and the check for required
    // fields. Cutting 6 bytes takes the 4-byte zlib checksum and a little of the data. The five
    // 0xff bytes start a field tag that never ends.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"not zlib", "constants { PUSH_DAILY_LEVEL: 5 }"},
        {"truncated zlib", packaged.substr(0, packaged.size() - 6)},
        {"not a record", AsText(zentrapix::ZlibCodec::Deflate(std::string("\xff\xff\xff\xff\xff", 5)))},
        {"required fields missing", AsText(zentrapix::ZlibCodec::Deflate(partialBytes))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        UseResources();
        WritePackaged(c.bytes);
        VelmorConfig& config = *VelmorConfig::Instance();
        EXPECT_EQ(Load(config), 1);
        EXPECT_EQ(config.State(), LoadState::Failed);
        EXPECT_EQ(config.getConfig(), nullptr);
        EXPECT_EQ(config.Const(), nullptr);
    }
}

TEST_F(VelmorConfigTest, AFailedReloadKeepsTheRecordLoadedBefore) {
    WritePackaged(AsText(zentrapix::GameConfigCodec::Encode(SourceRecord())));
    VelmorConfig& config = *VelmorConfig::Instance();
    ASSERT_EQ(Load(config), 1);

    WritePackaged("garbage");
    // Without this the cached good bytes could be served again and the garbage never read.
    Eng().GetResources().ClearCache();
    EXPECT_EQ(Load(config), 1);
    ASSERT_NE(config.Const(), nullptr);
    EXPECT_EQ(config.Const()->push_daily_level(), 42);
    // The state follows the record still held: it returns to Loaded here but was Failed when
    // nothing had been loaded.
    EXPECT_EQ(config.State(), LoadState::Loaded);
    EXPECT_TRUE(LoggedContaining("Game configuration 'Data/GameConfig' not loaded"));
}

TEST_F(VelmorConfigTest, TheSlotLoadsTheBakedConfigurationForTheLaunch) {
    // This replaces the temporary root set by the fixture with the folder of baked assets.
    Eng().GetResources().SetRoot(std::string(ZENTRAPIX_BINARY_DIR) + "/assets-baked");
    zentrapix::VelmorConfigSlot slot;
    int calls = 0;
    slot.Init([&calls] { ++calls; });
    Eng().GetResources().FinishPendingReads();
    ASSERT_TRUE(Eng().StepUntil([&calls] { return calls > 0; }, 5));
    Step(5);
    EXPECT_EQ(calls, 1);
    // The slot keeps no separate record: what it loads is found through the shared VelmorConfig.
    ASSERT_NE(VelmorConfig::Existing(), nullptr);
    ASSERT_NE(VelmorConfig::Existing()->Const(), nullptr);
    EXPECT_EQ(VelmorConfig::Existing()->Const()->push_daily_level(), 5);
}

TEST_F(VelmorConfigTest, WhileQuittingTheSlotCallsBackAtOnce) {
    Eng().NotifyQuit();
    zentrapix::VelmorConfigSlot slot;
    int calls = 0;
    slot.Init([&calls] { ++calls; });
    // Here the callback runs inside Init, unlike in a normal load, so a caller waiting for it is
    // not left hanging during quit.
    EXPECT_EQ(calls, 1);
    Step(5);
    EXPECT_EQ(calls, 1);
}

}  // namespace
