/*
 * Checks the preference store through the JSON file it leaves on disk and through what a restarted
 * engine reads back. A test changes values through Eng().Prefs(), lets a frame end or Save() write
 * them, then calls Restart() so that a new load has to rely on the file alone. Damaged input and
 * saves with nothing to write are covered too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/EngineFixture.h"

namespace {

// A file that cannot be opened gives an empty string, which json::accept rejects.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PlayerPrefsTest : public testing_support::EngineTest {
  protected:
    std::string StorePath() const { return dataDir.File("PlayerPrefs.json"); }
};

TEST_F(PlayerPrefsTest, ValuesPersistAcrossRunsInTheDocumentedShape) {
    auto& prefs = Eng().Prefs();
    prefs.SetInt("MaxScore", 1024);
    // 0.25 is exact in binary, so the double parsed from the file can be compared with == below.
    prefs.SetFloat("Volume", 0.25f);
    prefs.SetString("USESKIN", "NOTEBOOK");
    // A non-ASCII key and quotes inside the value exercise encoding and escaping.
    prefs.SetString("名字", "玩家 \"一\"");
    Step();  // a frame's end writes what changed

    const auto json = nlohmann::json::parse(ReadAll(StorePath()));
    EXPECT_EQ(json["MaxScore"], nlohmann::json({{"int", 1024}}));
    EXPECT_EQ(json["Volume"], nlohmann::json({{"float", 0.25}}));
    EXPECT_EQ(json["USESKIN"], nlohmann::json({{"string", "NOTEBOOK"}}));

    Restart();
    auto& again = Eng().Prefs();
    EXPECT_EQ(again.GetInt("MaxScore"), 1024);
    EXPECT_FLOAT_EQ(again.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(again.GetString("名字"), "玩家 \"一\"");
    EXPECT_EQ(again.GetInt("USESKIN", 7), 7) << "a key of another type reads as the fallback";
    EXPECT_EQ(again.GetInt("Missing", -1), -1);
    again.DeleteKey("MaxScore");
    again.Save();
    Restart();
    EXPECT_FALSE(Eng().Prefs().HasKey("MaxScore"));
    EXPECT_TRUE(Eng().Prefs().HasKey("Volume"));
}

TEST_F(PlayerPrefsTest, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
    const std::vector<std::string> damaged = {
        R"({"MaxScore": {"int": 10}, "Vol)",  // truncated mid-write
        "not json at all",                    // garbage
        R"(["an", "array"])",                 // JSON, wrong shape
        R"({"MaxScore": {"int": "ten"}})",    // wrong value type
    };
    for (const auto& content : damaged) {
        SCOPED_TRACE(content);
        // Without this, the copy from the round before could satisfy the check on the kept
        // content.
        std::filesystem::remove(StorePath() + ".corrupt");
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before Restart() reads it.
        std::ofstream(StorePath()) << content;
        logged.clear();
        Restart();
        EXPECT_FALSE(Eng().Prefs().HasKey("MaxScore"));
        EXPECT_EQ(ReadAll(StorePath() + ".corrupt"), content) << "the bad file is kept, not lost";
        EXPECT_TRUE(LoggedContaining("PlayerPrefs.json.corrupt"));
        Eng().Prefs().SetInt("Fresh", 1);
        EXPECT_TRUE(Eng().Prefs().Save());
        EXPECT_TRUE(nlohmann::json::accept(ReadAll(StorePath())));
    }
}

TEST_F(PlayerPrefsTest, SaveWritesAtomicallyAndOnlyWhenSomethingChanged) {
    auto& prefs = Eng().Prefs();
    // True means that nothing failed, not that a file was written.
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(std::filesystem::exists(StorePath())) << "nothing changed, nothing written";
    prefs.SetInt("A", 1);
    ASSERT_TRUE(prefs.Save());
    const auto firstWrite = std::filesystem::last_write_time(StorePath());
    prefs.SetInt("A", 1);  // same value
    EXPECT_FALSE(prefs.Dirty());
    EXPECT_EQ(std::filesystem::last_write_time(StorePath()), firstWrite);
    EXPECT_FALSE(std::filesystem::exists(StorePath() + ".tmp")) << "no temporary file is left behind";
}

}  // namespace
