/*
 * Checks the text service from raw table bytes to the string shown: loading, choosing a language,
 * looking up a key and filling placeholders. Most tests feed a small table written in place,
 * either straight into the service or as a packaged file that Init reads through the frame loop.
 * Where a text cannot be found, the key itself is expected back, so lookups never fail. The log
 * lines collected by the fixture are part of the expectations, and the last two tests use the
 * game's baked table instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LangFixture.h"
#include "app/AppServices.h"
#include "app/GameSetup.h"
#include "data/PrefsKeys.h"
#include "data/PrefsManager.h"
#include "engine/templates/ComponentRegistry.h"
#include "ui/ContextManager.h"
#include "ui/LangProxy.h"
#include "ui/LangProxySlot.h"
#include "ui/Message.h"
#include "ui/MsgType.h"
#include "ui/ViewAnalytics.h"

namespace {

using lang_test::LangTest;
using lang_test::Language;
using lang_test::Packaged;
using lang_test::PropertyList;
using lang_test::Text;
using testing::ElementsAre;
using zentrapix::LangProxy;
using zentrapix::TextReplaces;

// Each text serves one replacement case: LB_MERGE repeats a placeholder, LB_GREETING begins and
// ends with one, LB_NESTED is nothing but one, and LB_NAME is a plain text that can serve as a
// value.
const std::string kMergeTable = PropertyList(Language(
    "CHINESESIMPLIFIED", Text("LB_MERGE", "再合成%count%次，还差%count%次") + Text("LB_NAME", "小明") +
                             Text("LB_GREETING", "%who%，你好！%who%") + Text("LB_NESTED", "%a%")));

// Callers may ask for texts before loading has finished, so every lookup must give a usable answer
// without a table.
TEST_F(LangTest, BeforeATableEveryLookupIsItsKeyUnfilled) {
    EXPECT_FALSE(Lang().isInited());
    EXPECT_EQ(Lang().getText("网络异常"), "网络异常");
    EXPECT_EQ(Lang().getText("%count%次", {{"count", "3"}}), "%count%次")
        << "nothing is filled before a table";
    EXPECT_TRUE(Lang().getTexts("LB").empty());
    EXPECT_FALSE(Lang().IsLangKey("网络异常"));
    EXPECT_EQ(Lang().getText(""), "");

    // A language with no texts at all is enough to count as initialised; the state depends on a
    // table having been read, not on what it holds.
    LoadTable(PropertyList(Language("CHINESESIMPLIFIED", "")));
    EXPECT_TRUE(Lang().isInited());
    EXPECT_EQ(Lang().getText("网络异常"), "网络异常") << "a key the table lacks is shown as it is";
}

// Replacement goes pair by pair over the whole text, so the order of the pairs can change the
// result.
TEST_F(LangTest, PlaceholdersAreFilledEverywhereInTheOrderGiven) {
    LoadTable(kMergeTable);
    struct Case {
        const char* key;
        TextReplaces replaces;
        const char* expected;
    };
    // For LB_NESTED, a then b turns %a% into %b% and then into x. With b first, nothing matches in
    // %a%, and a then leaves %b% standing. For LB_GREETING, the search goes on behind each
    // inserted value; starting over from the front would find %who% again without end.
    const Case cases[] = {
        {"LB_MERGE", {{"count", "3"}}, "再合成3次，还差3次"},
        {"LB_MERGE", {}, "再合成%count%次，还差%count%次"},
        {"LB_MERGE", {{"other", "3"}}, "再合成%count%次，还差%count%次"},
        // A ready display text is filled as well as a table text.
        {"得分%score%", {{"score", "120"}}, "得分120"},
        // A later pair fills what an earlier one put in; an earlier one does not see a later value.
        {"LB_NESTED", {{"a", "%b%"}, {"b", "x"}}, "x"},
        {"LB_NESTED", {{"b", "x"}, {"a", "%b%"}}, "%b%"},
        // A value holding its own placeholder is not searched again.
        {"LB_GREETING", {{"who", "%who%!"}}, "%who%!，你好！%who%!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lang().getText(c.key, c.replaces), c.expected) << c.key;
}

TEST_F(LangTest, ThePairFormTranslatesEachValueFirst) {
    LoadTable(kMergeTable);
    // A flat list alternates placeholder name and value. Unlike in the other form, each value is
    // itself looked up as a key before it is put in.
    const std::vector<std::string> count = {"count", "3"};
    EXPECT_EQ(Lang().getText("LB_MERGE", count), Lang().getText("LB_MERGE", {{"count", "3"}}))
        << "3 is not a key, so it stands for itself";
    EXPECT_EQ(Lang().getText("LB_MERGE", count), "再合成3次，还差3次");

    const std::vector<std::string> who = {"who", "LB_NAME"};
    // LB_NAME is a key, so its text goes in. The name who is not translated.
    EXPECT_EQ(Lang().getText("LB_GREETING", who), "小明，你好！小明");

    // An odd count leaves the last name without a value. The complete pair before it is still
    // applied, and the leftover is logged and skipped.
    const std::vector<std::string> dangling = {"count", "3", "who"};
    EXPECT_EQ(Lang().getText("LB_MERGE", dangling), "再合成3次，还差3次");
    EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("placeholder 'who' has no value")));
}

TEST_F(LangTest, GetTextsListsTheMatchingTextsInTableOrder) {
    // Page 2 stands before page 1 in the table, so sorted output would fail. LB_HELP_PAGE_LIST
    // matches the key part too, but holds an array and must be left out.
    LoadTable(PropertyList(Language(
        "CHINESESIMPLIFIED", Text("LB_HELP_PAGE_2", "第二页") + Text("LB_HELP_TITLE", "玩法说明") +
                                 Text("LB_HELP_PAGE_1", "第一页") + "<key>LB_HELP_PAGE_LIST</key><array/>")));
    EXPECT_THAT(Lang().getTexts(" LB_HELP_PAGE\t"), ElementsAre("第二页", "第一页"))
        << "the key part is trimmed; only strings count";
    EXPECT_THAT(Lang().getTexts("LB_HELP"), ElementsAre("第二页", "玩法说明", "第一页"));
    EXPECT_TRUE(Lang().getTexts("LB_SHOP").empty());
}

TEST_F(LangTest, EscapedApostrophesAndRepeatedKeysReadAsTheGameWrites) {
    // In LB_QUOTE the XML reader turns &amp;#39; into the literal characters &#39;, which the
    // service must then turn into an apostrophe, at all three places. In LB_PLAIN the XML reader
    // alone yields the apostrophe.
    LoadTable(PropertyList(
        Language("CHINESESIMPLIFIED", Text("LB_QUOTE", "it&amp;#39;s &amp;#39;on&amp;#39;") +
                                          Text("LB_PLAIN", "don&#39;t") + Text("LB_QUOTE_TWICE", "first") +
                                          Text("LB_QUOTE_TWICE", "second"))));
    EXPECT_EQ(Lang().getText("LB_QUOTE"), "it's 'on'");
    EXPECT_EQ(Lang().getText("LB_PLAIN"), "don't");
    EXPECT_EQ(Lang().getText("LB_QUOTE_TWICE"), "second") << "a repeated key replaces the earlier text";
    EXPECT_TRUE(Lang().IsLangKey("LB_QUOTE"));
    EXPECT_FALSE(Lang().IsLangKey("LB_MISSING"));
}

TEST_F(LangTest, TheLanguageFallsBackToAContainedNameThenToTheDefault) {
    // Only CHINESE: it is part of CHINESESIMPLIFIED, so it becomes the language.
    LoadTable(
        PropertyList(Language("ENGLISH", Text("LB_OK", "OK")) + Language("CHINESE", Text("LB_OK", "好"))));
    EXPECT_EQ(Lang().currentLang(), "CHINESE");
    EXPECT_TRUE(Lang().IsChinese());
    EXPECT_EQ(Lang().getText("LB_OK"), "好");
    EXPECT_THAT(Lang().getAllKey(), ElementsAre("ENGLISH", "CHINESE"));
    // Exactly one line is expected, naming the language that was wanted and not found.
    EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("has no CHINESESIMPLIFIED texts")));

    // A language the table lacks shows the default language's texts.
    LoadTable(PropertyList(Language("CHINESESIMPLIFIED", Text("LB_OK", "确定")) +
                           Language("ENGLISH", Text("LB_OK", "OK"))));
    // The name is kept as the current language even though the table has no such entry; only the
    // lookup falls back.
    Lang().ChangeLanguage("KLINGON");
    EXPECT_EQ(Lang().currentLang(), "KLINGON");
    EXPECT_FALSE(Lang().IsChinese());
    EXPECT_EQ(Lang().getText("LB_OK"), "确定");

    // A language the table has, but without the key: the key shows, not another language's text.
    Lang().ChangeLanguage("ENGLISH");
    EXPECT_EQ(Lang().getText("LB_OK"), "OK");
    // The fallback to the default language works per language, not per key, so a text missing from
    // a known language stays visible as its key.
    EXPECT_EQ(Lang().getText("LB_CANCEL"), "LB_CANCEL");
}

TEST_F(LangTest, ChangeLanguageSavesTheChoiceAndAnnouncesIt) {
    LoadTable(PropertyList(Language("CHINESESIMPLIFIED", Text("LB_OK", "确定")) +
                           Language("ENGLISH", Text("LB_OK", "OK"))));
    std::vector<std::string> seen;
    // The listener translates during the announcement itself, which shows that the language is
    // switched before listeners are told. Labels that refresh in such a listener depend on that
    // order.
    zentrapix::Message::AddListener(zentrapix::MsgType::CHANGE_LANGUAGE,
                                    zentrapix::MessageListener(this, [this, &seen](const std::any&) {
                                        seen.push_back(Lang().getText("LB_OK"));
                                    }));

    Lang().ChangeLanguage("ENGLISH");
    EXPECT_THAT(seen, ElementsAre("OK")) << "listeners see the new language already";
    // A second manager on the same data folder shows that the choice was stored there, not just
    // held by the service. The empty default makes a missing entry fail.
    zentrapix::PrefsManager saved(dataDir.Path());
    EXPECT_EQ(saved.GetString(zentrapix::PrefsKeys::SaveFile::LANG, ""), "ENGLISH") << "the save file has it";
}

TEST_F(LangTest, InitLoadsThePackagedTableInTheBackgroundAndStartsFromTheDefaultLanguage) {
    WritePackagedTable(Packaged(kMergeTable));
    // Moves away from the default first, so that the check after Init proves a reset and not just
    // an untouched start value.
    Lang().ChangeLanguage("ENGLISH");
    int completions = 0;
    Lang().Init([&completions] { ++completions; });
    EXPECT_EQ(completions, 0) << "the table arrives through the frame loop";
    // Until the load is through, lookups behave as they do without a table.
    EXPECT_EQ(Lang().getText("LB_NAME"), "LB_NAME");
    // Finishing the reads is not enough: the callback is delivered by stepping the engine. The
    // extra steps afterwards would expose a second call.
    Eng().GetResources().FinishPendingReads();
    ASSERT_TRUE(Eng().StepUntil([&completions] { return completions > 0; }, 1));
    Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Lang().currentLang(), LangProxy::DefaultLang);
    EXPECT_EQ(Lang().getText("LB_NAME"), "小明");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(LangTest, AnInactiveServiceReadsTheTableAtOnce) {
    WritePackagedTable(Packaged(kMergeTable));
    Lang().GetNode().SetActive(false);  // it could run no background load
    int completions = 0;
    Lang().Init([&completions] { ++completions; });
    // No step was taken since Init, so both the callback and the table must have come within the
    // call itself.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Lang().getText("LB_NAME"), "小明");
}

// A plain TEST without the fixture, so no engine is set up. A launch sequence that waits for the
// callback must still go on, and translation must still answer with the key.
TEST(LangProxySlot, CompletesWithoutAnEngine) {
    int completions = 0;
    zentrapix::LangProxySlot().Init([&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LangProxy::Translate("网络异常"), "网络异常");
}

// The resource folder is empty here. Init reports completion on failure as well; otherwise whoever
// waits for it would wait forever.
TEST_F(LangTest, AMissingTableCompletesAndLogsIt) {
    EXPECT_EQ(InitAndWait(), 1);
    EXPECT_FALSE(Lang().isInited());
    EXPECT_EQ(Lang().getText("LB_OK"), "LB_OK");
    EXPECT_THAT(logged, testing::Contains("Lang Asset is null!"));
}

// Each case breaks at a different stage, yet the outcome must be the same: one callback, no table,
// keys shown as texts and a single log line.
TEST_F(LangTest, AMalformedTableCompletesWithKeysAndOneLogLine) {
    const std::string good = PropertyList(Language("CHINESESIMPLIFIED", Text("LB_OK", "确定")));
    engine::Bytes truncated = Packaged(good);
    truncated.resize(truncated.size() / 2);
    struct Case {
        const char* what;
        engine::Bytes bytes;
    };
    // The first three hold no complete zlib stream. The other four are packaged properly, so they
    // unpack and fail only when their XML is read.
    const Case cases[] = {
        {"an empty file", {}},
        {"XML without zlib", engine::Bytes(good.begin(), good.end())},
        {"a cut zlib stream", truncated},
        {"text that is not XML", Packaged("<plist><dict><key>CHINESESIMPLIFIED</key>")},
        {"XML without a dict", Packaged("<plist><array/></plist>")},
        {"a language without its texts", Packaged(PropertyList("<key>CHINESESIMPLIFIED</key>"))},
        {"a dict entry that is not a key", Packaged(PropertyList("<string>CHINESESIMPLIFIED</string>"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log gathers over the whole test, so it is emptied to count the lines of this case
        // alone.
        logged.clear();
        // Without this, the bytes read for the previous case could be served again and the new
        // file would go untested.
        Eng().GetResources().ClearCache();
        WritePackagedTable(c.bytes);
        EXPECT_EQ(InitAndWait(), 1);
        EXPECT_FALSE(Lang().isInited());
        EXPECT_EQ(Lang().getText("LB_OK"), "LB_OK");
        EXPECT_EQ(Lang().getText("LB_OK", {{"x", "y"}}), "LB_OK");
        // Asserted, because the two checks below index into the list.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_THAT(logged[0], testing::HasSubstr("Lang table 'Data/Lang' cannot be read"));
        EXPECT_THAT(logged[0], testing::HasSubstr("texts show their keys"));
    }
}

TEST_F(LangTest, AFailedReloadKeepsTheTableLoadedBefore) {
    LoadTable(PropertyList(Language("CHINESESIMPLIFIED", Text("LB_OK", "确定"))));
    // The bytes unpack correctly but are no table. LoadText returns false and must leave the
    // earlier texts in place, so a failed reload costs the player nothing.
    EXPECT_FALSE(Lang().LoadText(engine::BinaryAsset{"Data/Lang", Packaged("not a table")}));
    EXPECT_TRUE(Lang().isInited());
    EXPECT_EQ(Lang().getText("LB_OK"), "确定");
    EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("the texts loaded before stay")));
}

// The game's own table, through the launch's slot and the game's set-up.
class GameLangTest : public LangTest {
  protected:
    // The base constructor has already pointed the resources at the empty temporary folder, so
    // this later call wins. The baked assets must exist under the build folder for these tests to
    // pass.
    GameLangTest() {
        zentrapix::ContextManager::Reset();
        Eng().GetResources().SetRoot(std::string(ZENTRAPIX_BINARY_DIR) + "/assets-baked");
    }
    // Runs before the base destructor, so the context manager and the analytics sink are cleared
    // while the engine and the services still exist.
    ~GameLangTest() override {
        zentrapix::ContextManager::Reset();
        zentrapix::ViewAnalytics::SetSink(nullptr);
    }
};

TEST_F(GameLangTest, TheLaunchSlotLoadsTheGameTable) {
    int completions = 0;
    // Goes through the slot in the service list, as the launch does, while the checks read
    // LangProxy directly. They pass only if the slot fills that same instance.
    zentrapix::AppServices::Instance().langProxy->Init([&completions] { ++completions; });
    Eng().GetResources().FinishPendingReads();
    ASSERT_TRUE(Eng().StepUntil([&completions] { return completions > 0; }, 1));
    EXPECT_TRUE(logged.empty()) << logged.front();
    EXPECT_EQ(Lang().getText(LangProxy::LB_DIALOG_EXITAFFIRM_TITLE), "返回首页");
    EXPECT_EQ(Lang().getText("LB_BEST_SCORE", {{"score", "2048"}}), "最高分：2048");
    EXPECT_EQ(Lang().getText(LangProxy::NET_ERROR), "网络异常");
    EXPECT_THAT(Lang().getTexts("LB_HELP_PAGE_"), testing::SizeIs(3));
    EXPECT_TRUE(Lang().IsChinese());
}

TEST_F(GameLangTest, TheGameTranslatesTipsAndReadsTheTextComponents) {
    // Must come before the Translate checks, since the set-up is what connects the context manager
    // to the text service.
    zentrapix::SetUpGame(Eng());
    const auto bytes = Eng().GetResources().Load<engine::BinaryAsset>("Data/Lang");
    // The next line dereferences the result, so a failed load has to stop the test here.
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(Lang().LoadText(*bytes));
    EXPECT_EQ(zentrapix::ContextManager::Instance().Translate("LB_GAME_OVER_TIP"),
              "方块碰到底线了，游戏结束！");
    // A tip may be a key or a finished sentence; a finished sentence matches no key and comes back
    // unchanged.
    EXPECT_EQ(zentrapix::ContextManager::Instance().Translate("一段现成的提示"), "一段现成的提示");

    const auto registry = zentrapix::MakeComponentRegistry(Eng());
    EXPECT_TRUE(registry->Contains("LocalizedText"));
    EXPECT_TRUE(registry->Contains("SetLocalizedText"));
}

}  // namespace
