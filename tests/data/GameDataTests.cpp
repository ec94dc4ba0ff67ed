/*
 * Exercises the player's record in GameData from start to start: Init loads it from the store,
 * setters change it in memory, and SaveData puts it back into the store and, when asked, into the
 * save file. Launch opens the store before loading, an order the record depends on. RestartRun
 * followed by Launch plays the next start, so whatever survives must have come through the store.
 * Further tests write the save file by hand to see how old, empty and damaged records are read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <string>

#include "PrefsFixture.h"
#include "app/standins/AdTool.h"
#include "data/PrefsKeys.h"

namespace zentrapix {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Json = nlohmann::ordered_json;
using ItemType = IGameData::ItemType;

// The whole text of a save file without entries. Comparing against all of it reveals any write
// that came too early.
constexpr char kEmptyFile[] = R"({"StringData":[],"IntData":[],"UintData":[],"FloatData":[],"BoolData":[]})";

// Whole seconds, the unit of lastLoginTime, so a login time can be bracketed by two readings.
std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class GameDataTest : public testing_support::PrefsTest {
  protected:
    // What the launch does: open the store, load the record.
    void Launch() {
        // The store must be open before Init, since Init reads the record from it.
        Store().Initialize(false, std::nullopt);
        Data().Init();
    }
    // The record's JSON text as the save file holds it ("" without one).
    std::string SavedRecordText() const {
        // Reads the file and not the store, so a value that was only kept in memory does not show
        // up here.
        const Json file = SaveJson();
        for (const Json& entry : file["StringData"])
            if (entry["Key"] == std::string(PrefsKeys::SaveFile::USER_GAME_PREFS))
                return entry["Value"].get<std::string>();
        return {};
    }
    // A save file with a language entry and this text as the record.
    void WriteSaveWithRecord(const std::string& record) const {
        // The language entry is a bystander: it lets a test check that handling a bad record
        // leaves other entries alone.
        WriteSave(Json{{"StringData",
                        {{{"Key", "lang"}, {"Value", "English"}},
                         {{"Key", PrefsKeys::SaveFile::USER_GAME_PREFS}, {"Value", record}}}}}
                      .dump());
    }
    // The copy lies beside the save file, under the same name with a suffix added.
    std::string CorruptCopy() const { return ReadText(SavePath().string() + PrefsManager::CORRUPT_SUFFIX); }
};

TEST_F(GameDataTest, TheFirstStartSavesANewRecordOnlyWhenAskedAndTheNextStartCountsOn) {
    // The clock is read on both sides of Launch because the login time is set during loading. The
    // exact second can't be known in advance, but it must lie between the two readings.
    const std::int64_t before = UnixNow();
    Launch();
    const std::int64_t after = UnixNow();
    EXPECT_EQ(SaveText(), kEmptyFile) << "loading the record writes nothing";

    Data().SaveData(true);
    const std::int64_t login = Data().Prefs().lastLoginTime;
    EXPECT_GE(login, before);
    EXPECT_LE(login, after);
    // Compares the text as a whole, so field names, their order and the starting values are all
    // fixed by this test. Only the login time is filled in from the running record. A new player
    // starts with a count of 3 under item key 0.
    EXPECT_EQ(SavedRecordText(),
              R"({"version":0,"startAppCnt":1,"lastLoginTime":)" + std::to_string(login) +
                  R"(,"hasFreeRedPack":true,"hasFinishTutorial":false,"hasMoreColor1Hint":true,)"
                  R"("hasMoreColor2Hint":true,"itemLists":{"0":3},"hasUseItemHint":true,)"
                  R"("BestScore":0})");
    EXPECT_EQ(SaveJson()["StringData"].size(), 1u);

    // The player plays: changes stay in memory until the next save.
    Data().SetItemCnt(ItemType::Heart, 2);
    Data().SetHasFreeRedPack(false);
    Data().SetHasUseItemHint(false);
    Data().SetHasFinishTutorial(true);
    // Without this save the changes above would be lost, as RestartRun gives up the state in
    // memory.
    Data().SaveData(true);

    RestartRun();
    Launch();
    // Each Init adds one start: the saved count was 1, so the second launch gives 2.
    EXPECT_EQ(Data().startAppCnt(), 2);
    EXPECT_EQ(Data().GetItemCnt(ItemType::Magnetic), 3);
    EXPECT_EQ(Data().GetItemCnt(ItemType::Heart), 2);
    EXPECT_TRUE(Data().HasFinishTutorial());
    EXPECT_FALSE(Data().HasFreeRedPack());
    EXPECT_FALSE(Data().HasUseItemHint());
}

TEST_F(GameDataTest, SavingBeforeInitWritesNothingAndWithoutWriteIoOnlyStoresTheEntry) {
    Store().Initialize(false, std::nullopt);
    // Nothing has been loaded yet, so there is no record to store. Writing defaults at this point
    // could replace a player's saved progress.
    Data().SaveData(true);
    EXPECT_FALSE(Data().hasInit());
    EXPECT_FALSE(Store().HasKey(PrefsKeys::SaveFile::USER_GAME_PREFS));
    EXPECT_EQ(SaveText(), kEmptyFile);

    Data().Init();
    // With false the record goes into the store only. HasKey sees it, while the file keeps its old
    // text until a later write.
    Data().SaveData(false);
    EXPECT_TRUE(Store().HasKey(PrefsKeys::SaveFile::USER_GAME_PREFS));
    EXPECT_EQ(SaveText(), kEmptyFile);
}

TEST_F(GameDataTest, ItemCountsFollowTheirRules) {
    // Each case gives the counts before, one change and the counts after. The maps are keyed by
    // item number, where Magnetic is 0 and Heart is 1. Comparing whole maps also catches an entry
    // that was added without need, such as a 0 for a type that had none.
    struct Case {
        const char* what;
        std::map<int, int> before;
        void (*change)(GameData&);
        std::map<int, int> after;
    };
    const Case cases[] = {
        {"set adds a missing count",
         {{0, 3}},
         [](GameData& d) { d.SetItemCnt(ItemType::Heart, 2); },
         {{0, 3}, {1, 2}}},
        {"set of 0 adds nothing", {{0, 3}}, [](GameData& d) { d.SetItemCnt(ItemType::Heart, 0); }, {{0, 3}}},
        {"set below 0 stops at 0",
         {{1, 2}},
         [](GameData& d) { d.SetItemCnt(ItemType::Heart, -4); },
         {{1, 0}}},
        {"change takes from a count",
         {{1, 2}},
         [](GameData& d) { d.ChangeItemCnt(ItemType::Heart, -1); },
         {{1, 1}}},
        {"change of -1 on 0 leaves 0",
         {{1, 0}},
         [](GameData& d) { d.ChangeItemCnt(ItemType::Heart, -1); },
         {{1, 0}}},
        {"change adds a missing count",
         {{0, 3}},
         [](GameData& d) { d.ChangeItemCnt(ItemType::Heart, 1); },
         {{0, 3}, {1, 1}}},
        {"a decrease adds no count",
         {{0, 3}},
         [](GameData& d) { d.ChangeItemCnt(ItemType::Heart, -1); },
         {{0, 3}}},
        {"a sum stops at the largest count",
         {{0, std::numeric_limits<int>::max() - 1}},
         [](GameData& d) { d.ChangeItemCnt(ItemType::Magnetic, 5); },
         {{0, std::numeric_limits<int>::max()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, so each one starts from its own counts.
        RestartRun();
        prefs::PrefsInfo record;
        record.itemLists = c.before;
        // Stored before Launch so that Init finds this record and does not begin with a new
        // player's counts.
        PrefsManager::SetValue(PrefsKeys::SaveFile::USER_GAME_PREFS, record);
        Launch();
        c.change(Data());
        EXPECT_EQ(Data().Prefs().itemLists, c.after);
    }
    // Uses the state left by the last case: Magnetic stands at the largest int, since max - 1 plus
    // 5 was capped there instead of wrapping to a negative number, and Heart has no entry.
    EXPECT_TRUE(Data().HasEnoughItem(ItemType::Magnetic, std::numeric_limits<int>::max()));
    EXPECT_FALSE(Data().HasEnoughItem(ItemType::Heart, 1)) << "a type without a count has 0";
    EXPECT_TRUE(Data().HasEnoughItem(ItemType::Heart, 0));
}

TEST_F(GameDataTest, FinishingTheTutorialMarksTheEngineStoreAndUnlocksTheAds) {
    Launch();
    // The slot holds the real facade now; this test reads the unlock calls off the stand-in.
    AppServices::Instance().adTool = std::make_unique<standins::AdTool>();
    // The cast to a reference throws if the slot holds another type. The reference stays valid
    // only while this object remains in the slot.
    auto& ads = dynamic_cast<standins::AdTool&>(*AppServices::Instance().adTool);
    Data().SetHasFinishTutorial(true);
    EXPECT_TRUE(Data().HasFinishTutorial());
    EXPECT_EQ(Eng().Prefs().GetInt(PrefsKeys::Store::IS_TUTORIAL, 0), 100);
    EXPECT_EQ(ads.unlockAdCalls, 1);

    // Removes the mark set by the first call. Otherwise the check below could not tell whether
    // setting false had written it again.
    Eng().Prefs().DeleteKey(PrefsKeys::Store::IS_TUTORIAL);
    Data().SetHasFinishTutorial(false);
    EXPECT_FALSE(Data().HasFinishTutorial());
    EXPECT_FALSE(Eng().Prefs().HasKey(PrefsKeys::Store::IS_TUTORIAL));
    // Still 1: only the change to true unlocked the ads.
    EXPECT_EQ(ads.unlockAdCalls, 1);
}

TEST_F(GameDataTest, ARecordWrittenByHandReadsWithDefaultsForWhatItLacks) {
    WriteSaveWithRecord(
        R"({"version":0,"startAppCnt":3,"lastLoginTime":1700000000,"hasFreeRedPack":false,)"
        R"("hasFinishTutorial":true,"hasMoreColor1Hint":true,"hasMoreColor2Hint":false,"itemLists":{"0":3,"1":2},)"
        R"("hasUseItemHint":false,"BestScore":512,"unknown":"ignored"})");
    Launch();
    prefs::PrefsInfo expected;
    // The file says 3 and this launch counts as one more, giving 4.
    expected.startAppCnt = 4;
    // Taken from the loaded record itself, so the comparison leaves the login time unchecked. The
    // unknown key in the text must neither fail the load nor change a field.
    expected.lastLoginTime = Data().Prefs().lastLoginTime;
    expected.hasFreeRedPack = false;
    expected.hasFinishTutorial = true;
    expected.hasMoreColor2Hint = false;
    expected.itemLists = {{0, 3}, {1, 2}};
    expected.hasUseItemHint = false;
    expected.BestScore = 512;
    EXPECT_EQ(Data().Prefs(), expected);

    RestartRun();
    WriteSaveWithRecord(R"({"startAppCnt":7})");
    Launch();
    prefs::PrefsInfo fresh;
    fresh.startAppCnt = 8;
    fresh.lastLoginTime = Data().Prefs().lastLoginTime;
    // A record that lacks itemLists gets the new player's count of 3, while its startAppCnt still
    // goes on from 7 to 8.
    fresh.itemLists = {{0, 3}};
    EXPECT_EQ(Data().Prefs(), fresh);
}

TEST_F(GameDataTest, AnEmptyRecordIsANewPlayer) {
    WriteSaveWithRecord("");
    Launch();
    EXPECT_EQ(Data().startAppCnt(), 1);
    // An empty text counts as no record, not as a damaged one, so no copy is put aside and nothing
    // is logged.
    EXPECT_FALSE(fs::exists(SavePath().string() + PrefsManager::CORRUPT_SUFFIX));
    EXPECT_TRUE(logged.empty()) << testing::PrintToString(logged);
}

TEST_F(GameDataTest, ADamagedRecordIsKeptAsideAndTheGameStartsWithANewOne) {
    // Covers broken syntax, a top level that is no object, fields of the wrong type, a map key
    // that is no number, and numbers one step outside int32: 2147483648 above and -2147483649
    // below. One bad field is enough to refuse the whole record.
    const char* damaged[] = {
        "{\"startAppCnt\":3,",
        "[1,2]",
        R"({"startAppCnt":"3"})",
        R"({"lastLoginTime":1.5})",
        R"({"hasFinishTutorial":1})",
        R"({"itemLists":[3]})",
        R"({"itemLists":{"one":1}})",
        R"({"itemLists":{"0":2147483648}})",
        R"({"startAppCnt":-2147483649})",
    };
    for (const char* record : damaged) {
        SCOPED_TRACE(record);
        RestartRun();
        logged.clear();
        WriteSaveWithRecord(record);
        // Read before Launch to have the text to compare with. The copy must match the entire
        // file, not just the record.
        const std::string original = SaveText();
        Launch();

        EXPECT_EQ(CorruptCopy(), original);
        // Stops here if the count is wrong, because logged[0] is read next.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_THAT(logged[0], HasSubstr("\"user_GamePrefs\""));
        EXPECT_EQ(Data().startAppCnt(), 1);
        EXPECT_EQ(Data().Prefs().itemLists, (std::map<int, int>{{0, 3}}));

        // The other entries of the file are untouched and the next save replaces the record.
        Data().SaveData(true);
        EXPECT_EQ(Store().GetString("lang", ""), "English");
        EXPECT_THAT(SavedRecordText(), HasSubstr(R"("startAppCnt":1)"));
    }
}

TEST_F(GameDataTest, ItsTypedFrontDoorPrefixesTheKeysWithUser) {
    Store().Initialize(false, std::nullopt);
    GameData::SetValue<std::int32_t>("level", 5);
    EXPECT_EQ(Store().GetInt("user_level", 0), 5);
    EXPECT_EQ(GameData::GetValue<std::int32_t>("level", 0), 5);
    EXPECT_EQ(GameData::GetValue<std::int32_t>("other", 7), 7);
    // Ties the short key to the full one. If either changed alone, the typed calls and the record
    // would no longer name the same entry.
    EXPECT_EQ(std::string("user_") + GameData::KEY_GAME_DATA, PrefsKeys::SaveFile::USER_GAME_PREFS);
}

}  // namespace
}  // namespace zentrapix
