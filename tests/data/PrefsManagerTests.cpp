/*
 * Checks the key and value store behind the save file: its five typed sections, the typed GetValue
 * and SetValue calls, auto-save, and what happens after interrupted writes or damaged files. The
 * first access reads the file or creates an empty one. Later sets change the entries in memory
 * and, with auto-save off, reach the disk only through ManualySave. A test that plants its own
 * file therefore does so before the first access of a run, or calls RestartRun so that a new store
 * reads it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "PrefsFixture.h"
#include "data/PrefsKeys.h"

namespace zentrapix {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The exact bytes of a store without entries: all five sections in fixed order, with no spaces and
// no final newline.
constexpr char kEmptyFile[] = R"({"StringData":[],"IntData":[],"UintData":[],"FloatData":[],"BoolData":[]})";

class PrefsManagerTest : public testing_support::PrefsTest {};

TEST_F(PrefsManagerTest, TheFirstAccessCreatesTheEmptyFileAndInitializeTurnsAutoSaveOff) {
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_TRUE(Store().AutoSaveData()) << "on until Initialize says otherwise";
    // Read before Initialize, as the ad facade does.
    EXPECT_FALSE(PrefsManager::GetValue<bool>(PrefsKeys::SaveFile::APP_IS_AD_UNLOCK));
    // A mere read is enough to create the file, even before Initialize.
    EXPECT_EQ(SaveText(), kEmptyFile);
    EXPECT_FALSE(Store().hasInit());

    // The first argument turns auto-save on or off; the second is an optional codeword.
    Store().Initialize(false, std::nullopt);
    EXPECT_TRUE(Store().hasInit());
    EXPECT_FALSE(Store().AutoSaveData());
    EXPECT_EQ(SaveText(), kEmptyFile);
}

TEST_F(PrefsManagerTest, EntriesKeepTheirSectionAndFirstStoredOrderAcrossRuns) {
    Store().Initialize(false, std::nullopt);
    Store().SetString("lang", "English");
    Store().SetInt("sound_music", 0);
    Store().SetInt("sound_effect", 1);
    Store().SetBool("app_is_ad_unlock", true);
    Store().SetFloat("volume", 0.5f);
    // The same text under another type is another entry; overwriting keeps the entry's place.
    Store().SetString("sound_music", "a text");
    Store().SetInt("sound_music", 1);
    ASSERT_TRUE(Store().ManualySave());

    EXPECT_EQ(
        SaveText(),
        R"({"StringData":[{"Key":"lang","Value":"English"},{"Key":"sound_music","Value":"a text"}],)"
        R"("IntData":[{"Key":"sound_music","Value":1},{"Key":"sound_effect","Value":1}],"UintData":[],)"
        R"("FloatData":[{"Key":"volume","Value":0.5}],"BoolData":[{"Key":"app_is_ad_unlock","Value":true}]})");

    const std::string saved = SaveText();
    // The restart drops the store in memory, so the values below must come from the file.
    RestartRun();
    Store().Initialize(false, std::nullopt);
    EXPECT_EQ(Store().GetString("lang", ""), "English");
    EXPECT_EQ(Store().GetInt("sound_music", -1), 1);
    EXPECT_EQ(Store().GetString("sound_music", ""), "a text");
    EXPECT_TRUE(Store().GetBool("app_is_ad_unlock", false));
    EXPECT_EQ(Store().GetFloat("volume", 0), 0.5f);
    ASSERT_TRUE(Store().ManualySave());
    // The bytes can match because order is kept and 0.5 converts exactly between float and text.
    EXPECT_EQ(SaveText(), saved) << "reading and writing again changes nothing";
}

TEST_F(PrefsManagerTest, KeysCompareExactlyAndTheFirstOfTwoEqualKeysWins) {
    // A file may hold a key twice (written by hand, or by another version); reads and writes take
    // the first, and the second is kept as it is.
    WriteSave(R"({"IntData":[{"Key":"k","Value":1},{"Key":"K","Value":2},{"Key":"k","Value":3}],)"
              R"("UintData":[{"Key":"u","Value":4294967295}]})");
    // Lookup is by exact text: "K" is another entry, and "k " with its space is absent, so it
    // gives the default 0.
    EXPECT_EQ(Store().GetInt("k", 0), 1);
    EXPECT_EQ(Store().GetInt("K", 0), 2);
    EXPECT_EQ(Store().GetInt("k ", 0), 0);
    // The value 4294967295 is the largest unsigned 32-bit number and would not fit IntData.
    EXPECT_TRUE(Store().HasKey("u")) << "the unsigned section counts as well";
    Store().Initialize(false, std::nullopt);
    Store().SetInt("k", 5);
    ASSERT_TRUE(Store().ManualySave());
    // Only the first "k" goes from 1 to 5. The sections that the planted file left out were read
    // as empty and are written back as empty lists.
    EXPECT_EQ(
        SaveText(),
        R"({"StringData":[],"IntData":[{"Key":"k","Value":5},{"Key":"K","Value":2},{"Key":"k","Value":3}],)"
        R"("UintData":[{"Key":"u","Value":4294967295}],"FloatData":[],"BoolData":[]})");
}

// A type with no section of its own, which is stored as JSON text in StringData.
struct PlainRecord {
    std::string name;
    int level = 0;
    bool operator==(const PlainRecord&) const = default;
};
// The ordered form keeps name before level; plain nlohmann::json would sort the keys and break the
// exact text check on the stored record.
void to_json(nlohmann::ordered_json& json, const PlainRecord& r) {
    json = {{"name", r.name}, {"level", r.level}};
}
// at() throws when a member is absent, so an incomplete record is not filled with defaults
// unnoticed.
void from_json(const nlohmann::ordered_json& json, PlainRecord& r) {
    json.at("name").get_to(r.name);
    json.at("level").get_to(r.level);
}

TEST_F(PrefsManagerTest, TheTypedFrontDoorMapsEachTypeToItsSection) {
    Store().Initialize(false, std::nullopt);
    PrefsManager::SetValue<bool>(PrefsKeys::SaveFile::ENABLE_PUSH, true);
    // No type is given here; the literal lands in StringData, where the std::string read finds it.
    PrefsManager::SetValue("lang", "ChineseSimplified");
    PrefsManager::SetValue<std::int32_t>("count", -7);
    PrefsManager::SetValue<float>("ratio", 0.1f);
    PrefsManager::SetValue("record", PlainRecord{"x", 3});

    // A boolean lands in IntData as 1, so the bool section does not see it.
    EXPECT_TRUE(PrefsManager::GetValue<bool>("enable_push"));
    EXPECT_EQ(Store().GetInt("enable_push", -1), 1);
    EXPECT_FALSE(Store().GetBool("enable_push", false));
    // False is stored as 0 and does not remove the entry.
    PrefsManager::SetValue<bool>("enable_push", false);
    EXPECT_EQ(Store().GetInt("enable_push", -1), 0);

    EXPECT_EQ(PrefsManager::GetValue<std::string>("lang"), "ChineseSimplified");
    EXPECT_EQ(PrefsManager::GetValue<std::int32_t>("count"), -7);
    EXPECT_EQ(PrefsManager::GetValue<float>("ratio"), 0.1f) << "widened to double and narrowed back";
    EXPECT_EQ(PrefsManager::GetValue<PlainRecord>("record"), (PlainRecord{"x", 3}));
    EXPECT_EQ(Store().GetString("record", ""), R"({"name":"x","level":3})");

    // Absent keys: the type's empty value, or the given default.
    EXPECT_EQ(PrefsManager::GetValue<std::string>("missing"), "");
    EXPECT_EQ(PrefsManager::GetValue<float>("missing"), 0.0f);
    EXPECT_EQ(PrefsManager::GetValue<PlainRecord>("missing"), std::nullopt);
    EXPECT_EQ(PrefsManager::GetValue<std::int32_t>("missing", 9), 9);
    EXPECT_EQ(PrefsManager::GetValue<PlainRecord>("missing", PlainRecord{"d", 1}), (PlainRecord{"d", 1}));
    // With a default the key is looked up in every section: present elsewhere, the section's empty
    // value comes back.
    EXPECT_EQ(PrefsManager::GetValue<std::int32_t>("lang", 9), 0);

    ASSERT_TRUE(Store().ManualySave());
    const auto file = SaveJson();
    // enable_push was the first int key to be stored, so it stays at index 0 and shows its last
    // value, 0.
    EXPECT_EQ(file["IntData"][0], (nlohmann::ordered_json{{"Key", "enable_push"}, {"Value", 0}}));
    // The file holds 0.1f widened to double, about 0.10000000149, so comparing with a plain 0.1
    // would fail.
    EXPECT_EQ(file["FloatData"][0]["Value"].get<double>(), static_cast<double>(0.1f));
}

TEST_F(PrefsManagerTest, NothingIsWrittenBeforeASaveOnceAutoSaveIsOff) {
    Store().Initialize(false, std::nullopt);
    Store().SetInt(PrefsKeys::SaveFile::SOUND_EFFECT, 1);
    Store().SetString(PrefsKeys::SaveFile::LANG, "English");
    // The first access made this empty file, and the two sets have changed memory alone.
    EXPECT_EQ(SaveText(), kEmptyFile);

    // The process ends without a pause or quit: the change is gone, as intended.
    RestartRun();
    // The default 0 differs from the 1 set earlier, so a value that had survived would show.
    EXPECT_EQ(Store().GetInt(PrefsKeys::SaveFile::SOUND_EFFECT, 0), 0);
}

TEST_F(PrefsManagerTest, WithAutoSaveEverySetWritesTheFile) {
    Store().SetInt("early", 1);  // before Initialize: auto-save is on
    EXPECT_THAT(SaveText(), HasSubstr(R"({"Key":"early","Value":1})"));
    // Passing true keeps auto-save on, so the next set needs no ManualySave to reach the file.
    Store().Initialize(true, std::nullopt);
    Store().SetBool("flag", true);
    EXPECT_THAT(SaveText(), HasSubstr(R"("BoolData":[{"Key":"flag","Value":true}])"));
}

TEST_F(PrefsManagerTest, TextOutsideAsciiIsWrittenAsEscapesAndReadInBothForms) {
    WriteSave(R"({"StringData":[{"Key":"escaped","Value":"\u4e2d\u6587 \ud83d\ude00"},)"
              "{\"Key\":\"raw\",\"Value\":\"中文\"}]}");
    EXPECT_EQ(Store().GetString("escaped", ""), "中文 \xF0\x9F\x98\x80");
    EXPECT_EQ(Store().GetString("raw", ""), "中文");

    Store().SetString("quote", "say \"hi\"\n");
    ASSERT_TRUE(Store().ManualySave());
    // The entry that was raw in the planted file comes back as escapes: a save may change the form
    // of a text but not its value.
    EXPECT_EQ(SaveText(), R"({"StringData":[{"Key":"escaped","Value":"\u4e2d\u6587 \ud83d\ude00"},)"
                          R"({"Key":"raw","Value":"\u4e2d\u6587"},{"Key":"quote","Value":"say \"hi\"\n"}],)"
                          R"("IntData":[],"UintData":[],"FloatData":[],"BoolData":[]})");
}

TEST_F(PrefsManagerTest, AFloatWithoutAJsonFormIsRefusedAndTheFileStaysReadable) {
    Store().Initialize(false, std::nullopt);
    Store().SetFloat("f", 1.5f);
    // JSON has no NaN or infinity, and nlohmann::json writes them as null, which this store treats
    // as damage when it reads FloatData. Refusing the set keeps the old 1.5 and leaves "g" without
    // an entry.
    Store().SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    Store().SetFloat("g", std::numeric_limits<float>::infinity());
    EXPECT_EQ(Store().GetFloat("f", 0), 1.5f);
    EXPECT_FALSE(Store().HasKey("g"));
    ASSERT_TRUE(Store().ManualySave());
    // A hand-edited value beyond float's range reads as the largest float, not as undefined.
    WriteSave(R"({"FloatData":[{"Key":"big","Value":1e300}]})");
    // The new text was written behind a running store, so a fresh one has to read it. 1e300 lies
    // far above float's limit of about 3.4e38.
    RestartRun();
    EXPECT_EQ(Store().GetFloat("big", 0), std::numeric_limits<float>::max());
}

// --- interrupted writes -----------------------------------------------------------------------------

TEST_F(PrefsManagerTest, AStaleTemporaryFileFromAKilledWriteIsIgnoredAndReplaced) {
    Store().Initialize(false, std::nullopt);
    Store().SetString("lang", "English");
    ASSERT_TRUE(Store().ManualySave());
    const std::string previous = SaveText();
    // A write killed halfway left its temporary file behind; the save file itself is whole.
    const fs::path temp = SavePath().string() + ".tmp";
    // The half-written text goes to the temporary name alone, so a store that looked at it would
    // lose "English".
    std::ofstream(temp, std::ios::binary) << R"({"StringData":[{"Key":"lang","Val)";

    RestartRun();
    EXPECT_EQ(Store().GetString("lang", ""), "English");
    EXPECT_EQ(SaveText(), previous);
    Store().SetString("lang", "Japanese");
    ASSERT_TRUE(Store().ManualySave());
    EXPECT_THAT(SaveText(), HasSubstr("Japanese"));
    // The next successful save gets past the leftover file and leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(temp));
}

TEST_F(PrefsManagerTest, AWriteThatFailsKeepsThePreviousFileAndTheEntriesInMemory) {
    Store().Initialize(false, std::nullopt);
    Store().SetString("lang", "English");
    ASSERT_TRUE(Store().ManualySave());
    const std::string previous = SaveText();

    // The temporary file cannot be made: a folder of that name with something in it is in the way.
    const fs::path temp = SavePath().string() + ".tmp";
    // The inner folder matters: std::filesystem::remove deletes an empty folder but fails on one
    // with content.
    fs::create_directories(temp / "blocker");
    Store().SetString("lang", "Japanese");
    // A failed write is reported by the return value and a log line, and the old file stays whole.
    EXPECT_FALSE(Store().ManualySave());
    EXPECT_EQ(SaveText(), previous);
    EXPECT_TRUE(LoggedContaining("Cannot write the save file")) << testing::PrintToString(logged);
    // Memory is now ahead of the disk: it holds "Japanese" while the file still says "English".
    EXPECT_EQ(Store().GetString("lang", ""), "Japanese");

    // Once the way is clear the next save writes the change.
    fs::remove_all(temp);
    // Nothing is set again before this retry, so the failed save must not have dropped the waiting
    // change.
    EXPECT_TRUE(Store().ManualySave());
    EXPECT_THAT(SaveText(), HasSubstr("Japanese"));
}

// --- damaged files ----------------------------------------------------------------------------------

TEST_F(PrefsManagerTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // The rows move from text that is not JSON, through a wrong root, section or entry shape, to
    // values that do not fit their section: 2147483648 is one above the int32 maximum, 1.5 is not
    // whole, -1 is not unsigned, and 1 is not a boolean. One bad entry is enough to reject the
    // whole file.
    const char* damaged[] = {
        "",
        "{\"StringData\":[{\"Key\":\"lang\",\"Value\":\"Eng",  // cut short
        "\x01\x02 garbage",
        "[]",
        R"({"StringData":{}})",
        R"({"StringData":[["lang","English"]]})",
        R"({"IntData":[{"Value":1}]})",
        R"({"IntData":[{"Key":"a","Value":"1"}]})",
        R"({"IntData":[{"Key":"a","Value":2147483648}]})",
        R"({"IntData":[{"Key":"a","Value":1.5}]})",
        R"({"UintData":[{"Key":"a","Value":-1}]})",
        R"({"FloatData":[{"Key":"a","Value":null}]})",
        R"({"BoolData":[{"Key":"a","Value":1}]})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // The order counts: the restart drops the last round's store, clearing the log lets
        // exactly one message be expected, and the text must be on disk before the first access of
        // the new run.
        RestartRun();
        logged.clear();
        WriteSave(text);
        Store().Initialize(false, std::nullopt);

        // A copy from an earlier round may already have this name, so it has to be replaced by the
        // current text.
        EXPECT_EQ(ReadText(SavePath().string() + PrefsManager::CORRUPT_SUFFIX), text);
        EXPECT_EQ(SaveText(), kEmptyFile);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_THAT(logged[0], HasSubstr("is damaged"));
        // The store works as a fresh one.
        Store().SetInt("sound_effect", 1);
        EXPECT_EQ(Store().GetInt("sound_effect", 0), 1);
    }
}

TEST_F(PrefsManagerTest, ValuesAtTheEdgesOfTheirRangesAreNotDamage) {
    const std::string text =
        R"({"StringData":[],"IntData":[{"Key":"min","Value":-2147483648},{"Key":"max","Value":2147483647}],)"
        R"("UintData":[{"Key":"u","Value":0}],"FloatData":[{"Key":"f","Value":3}],"BoolData":[]})";
    WriteSave(text);
    Store().Initialize(false, std::nullopt);
    // These are the last values that fit int32; one step more, as in the damaged files above, is
    // rejected.
    EXPECT_EQ(Store().GetInt("min", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Store().GetInt("max", 0), std::numeric_limits<std::int32_t>::max());
    // A whole number is accepted in FloatData and reads as 3.0, whereas a fraction in IntData
    // counts as damage.
    EXPECT_EQ(Store().GetFloat("f", 0), 3.0f);
    // No file set aside and no log line together show that the text was taken as it stood.
    EXPECT_FALSE(fs::exists(SavePath().string() + PrefsManager::CORRUPT_SUFFIX));
    EXPECT_TRUE(logged.empty()) << testing::PrintToString(logged);
}

TEST_F(PrefsManagerTest, ACodewordIsKeptButTheFileStaysPlainJson) {
    Store().Initialize(false, std::string("secret"));
    Store().SetString("lang", "English");
    ASSERT_TRUE(Store().ManualySave());
    // Parsing the raw file text throws if the codeword has changed its form.
    EXPECT_NO_THROW(SaveJson());
    EXPECT_TRUE(LoggedContaining("stays plain JSON"));
    EXPECT_FALSE(LoggedContaining("secret")) << "the codeword is never logged";
}

}  // namespace
}  // namespace zentrapix
