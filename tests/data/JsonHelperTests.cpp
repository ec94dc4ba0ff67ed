/*
 * Checks how JSON text maps to record structs and back, and how parsed objects are cached by text
 * and type. The fixture records are registered through a macro, then read from and written to
 * exact text. The cache is static and outlives a single test, so the fixture clears it before and
 * after each one; the checks on its size depend on that.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonHelper.h"

namespace zentrapix_json_fixture {

// Shaped like the saved player record, plus the field kinds the mapping must cover.
struct PlayerRecord {
    int32_t version = 0;
    int32_t startAppCnt = 0;
    int64_t lastLoginTime = 0;
    // Starts as true so that a test can tell a kept default from a zeroed member.
    bool hasFreeRedPack = true;
    bool hasFinishTutorial = false;
    // JSON object keys are text, so each int key is written in decimal: item 0 with count 3
    // becomes "0":3.
    std::map<int32_t, int32_t> itemLists;
    int32_t BestScore = 0;
};
// The names follow the order of the fields, which the exact text comparison expects.
ZENTRAPIX_JSON_RECORD(PlayerRecord, version, startAppCnt, lastLoginTime, hasFreeRedPack, hasFinishTutorial,
                      itemLists, BestScore)

struct Row {
    std::string name;
    double credit = 0;
};
ZENTRAPIX_JSON_RECORD(Row, name, credit)

struct Page {
    std::optional<std::string> nick;
    std::vector<Row> rows;
    std::optional<Row> best;
    // 0.5 is exact in binary, so it prints without stray digits.
    float ratio = 0.5f;
};
ZENTRAPIX_JSON_RECORD(Page, nick, rows, best, ratio)

}  // namespace zentrapix_json_fixture

namespace zentrapix {
namespace {

using zentrapix_json_fixture::Page;
using zentrapix_json_fixture::PlayerRecord;
using zentrapix_json_fixture::Row;

class JsonHelperTest : public ::testing::Test {
  protected:
    JsonHelperTest() { JsonHelper::ClearCache(); }
    ~JsonHelperTest() override { JsonHelper::ClearCache(); }
};

TEST_F(JsonHelperTest, RecordsReadAndWriteTheirSavedForm) {
    // The stored form of a player record: members in declaration order, item counts keyed by decimal text.
    const std::string saved =
        R"({"version":0,"startAppCnt":3,"lastLoginTime":1700000000,"hasFreeRedPack":false,)"
        R"("hasFinishTutorial":true,"itemLists":{"0":3,"1":2},"BestScore":0})";
    const auto record = JsonHelper::DeserializeObject<PlayerRecord>(saved);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->startAppCnt, 3);
    EXPECT_EQ(record->lastLoginTime, 1'700'000'000);
    EXPECT_FALSE(record->hasFreeRedPack);
    EXPECT_EQ(record->itemLists, (std::map<int32_t, int32_t>{{0, 3}, {1, 2}}));
    // Equal text needs each member present, in order and without spaces.
    EXPECT_EQ(JsonHelper::SerializeObject(*record), saved);
}

TEST_F(JsonHelperTest, NullsOptionalsAndNestedRecords) {
    Page page;
    page.rows = {{"张三", 1.5}, {"b", 0}};
    // Empty optionals are written as null, not left out, and a whole double keeps its ".0".
    EXPECT_EQ(
        JsonHelper::SerializeObject(page),
        R"({"nick":null,"rows":[{"name":"张三","credit":1.5},{"name":"b","credit":0.0}],"best":null,"ratio":0.5})");
    page.nick = "小明";
    page.best = Row{"x", 2};
    const auto back = JsonHelper::DeserializeObject<Page>(JsonHelper::SerializeObject(page));
    EXPECT_EQ(back->nick, "小明");
    ASSERT_TRUE(back->best);
    EXPECT_EQ(back->best->credit, 2);
    EXPECT_EQ(back->rows.size(), 2u);
    // Escaped and raw non-ASCII texts read the same.
    EXPECT_EQ(JsonHelper::DeserializeObject<Page>(R"({"nick":"\u5c0f\u660e"})")->nick, "小明");
}

TEST_F(JsonHelperTest, MissingMembersTakeTheValuesOfANewRecord) {
    // Unknown members are skipped, and absent ones keep their initializers, so hasFreeRedPack
    // stays true.
    const auto record = JsonHelper::DeserializeObject<PlayerRecord>(R"({"startAppCnt":5,"unknown":[1,2]})");
    EXPECT_EQ(record->startAppCnt, 5);
    EXPECT_TRUE(record->hasFreeRedPack);
    EXPECT_TRUE(record->itemLists.empty());
    const auto page = JsonHelper::DeserializeObject<Page>(R"({"nick":null})");
    EXPECT_FALSE(page->nick);
    EXPECT_EQ(page->ratio, 0.5f);
    // The text null gives a null pointer, not a record of defaults.
    EXPECT_EQ(JsonHelper::DeserializeObject<Page>("null"), nullptr);
}

TEST_F(JsonHelperTest, TheSameTextAndTypeGiveTheSameObject) {
    const std::string text = R"({"startAppCnt":1})";
    const auto first = JsonHelper::DeserializeObject<PlayerRecord>(text);
    // A copy of the string shows that the lookup goes by content, not by address.
    const auto second = JsonHelper::DeserializeObject<PlayerRecord>(std::string(text));
    EXPECT_EQ(first.get(), second.get());
    first->startAppCnt = 9;  // shared: later readers of the same text see the change
    EXPECT_EQ(JsonHelper::DeserializeObject<PlayerRecord>(text)->startAppCnt, 9);
    // The trailing space makes this another cache key, although the JSON value is the same.
    EXPECT_NE(JsonHelper::DeserializeObject<PlayerRecord>(R"({"startAppCnt":1} )").get(), first.get());
    // The same text as another type is a separate entry.
    const auto asPage = JsonHelper::DeserializeObject<Page>(text);
    EXPECT_EQ(asPage->ratio, 0.5f);
    // The three entries are the player record for the text, the one with the trailing space, and
    // the page. Repeated requests add nothing.
    EXPECT_EQ(JsonHelper::CacheSize(), 3u);
    // True although later requests used another text and another type; Row was never requested
    // with this text.
    EXPECT_TRUE(JsonHelper::LastRequested<PlayerRecord>(text));
    EXPECT_FALSE(JsonHelper::LastRequested<Row>(text));
}

TEST_F(JsonHelperTest, ReaderErrorsReachTheCallerAndCacheNothing) {
    // These fail as broken syntax, a wrong member type, a map key that is not wholly decimal ("1x"
    // must not pass as 1), or a root that is not an object.
    const std::vector<std::string> bad = {
        "",
        "{",
        R"({"startAppCnt":"three"})",
        R"({"itemLists":{"heart":1}})",
        R"({"itemLists":{"1x":1}})",
        R"({"itemLists":[[0,3]]})",
        "[1,2]",
        "7",
    };
    for (const auto& text : bad)
        EXPECT_THROW(JsonHelper::DeserializeObject<PlayerRecord>(text), nlohmann::json::exception) << text;
    // A failed read leaves no entry, so no half-filled record can be handed out later.
    EXPECT_EQ(JsonHelper::CacheSize(), 0u);
}

}  // namespace
}  // namespace zentrapix
