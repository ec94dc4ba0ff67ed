/*
 * Checks a property list parser and its writer: nested dicts, arrays and scalars are read in
 * document order, bad documents are refused with a position, and written XML reads back equal.
 * Parse returns something that tests false on failure and fills an error text. Most tests go
 * through MustParse, which turns such a failure into a test failure, while the rejection test
 * calls Parse directly and searches the error text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TempDir.h"
#include "ui/PList.h"

namespace zentrapix {
namespace {

std::string Document(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// A failed parse is reported with its error text and gives an empty table, so the calling test
// still receives a value.
PList MustParse(const std::string& xml) {
    std::string error;
    auto table = PList::Parse(xml, error);
    EXPECT_TRUE(table) << error;
    return table ? *table : PList();
}

// Collects the keys in iteration order, which is the order the tests want to check.
std::vector<std::string> Keys(const PList& dict) {
    std::vector<std::string> keys;
    for (const auto& entry : dict)
        keys.push_back(entry.key);
    return keys;
}

TEST(PList, ReadsNestedDictsArraysAndScalarsInDocumentOrder) {
    const PList table = MustParse(Document(R"(
<dict>
  <key>CHINESESIMPLIFIED</key>
  <dict>
    <key>b</key><string>second letter</string>
    <key>a</key><string>first letter</string>
    <key>pages</key>
    <array>
      <string>one</string>
      <dict><key>inner</key><string>deep</string></dict>
      <array><string>x</string></array>
    </array>
    <key>count</key><integer>42</integer>
    <key>on</key><true/>
    <key>blank</key><string>  </string>
    <key>empty</key><string/>
    <key>cdata</key><string><![CDATA[<b>bold</b>]]></string>
  </dict>
</dict>)"));
    ASSERT_EQ(table.Size(), 1u);
    const PList* lang = table.Find("CHINESESIMPLIFIED")->AsDict();
    ASSERT_NE(lang, nullptr);
    // b comes before a in the document and must stay there; a sorted container would swap them.
    EXPECT_EQ(Keys(*lang),
              (std::vector<std::string>{"b", "a", "pages", "count", "on", "blank", "empty", "cdata"}));
    EXPECT_EQ(*lang->Find("a")->AsString(), "first letter");

    const auto* pages = lang->Find("pages")->AsArray();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->size(), 3u);
    EXPECT_EQ(*(*pages)[0].AsString(), "one");
    EXPECT_EQ(*(*pages)[1].AsDict()->Find("inner")->AsString(), "deep");
    EXPECT_EQ(*(*pages)[2].AsArray()->front().AsString(), "x");

    // Numbers and booleans are kept as text: 42 reads back as "42" and the true element as "true".
    EXPECT_EQ(*lang->Find("count")->AsString(), "42");
    EXPECT_EQ(*lang->Find("on")->AsString(), "true");
    // Blanks inside a string element are content and are kept, unlike the blanks used for
    // indentation between elements.
    EXPECT_EQ(*lang->Find("blank")->AsString(), "  ");
    EXPECT_EQ(*lang->Find("empty")->AsString(), "");
    EXPECT_EQ(*lang->Find("cdata")->AsString(), "<b>bold</b>");
    // A missing key and a value of another kind both give null, so a caller can test the pointer
    // instead of asking for the type first.
    EXPECT_EQ(lang->Find("missing"), nullptr);
    EXPECT_EQ(lang->Find("a")->AsDict(), nullptr);
}

TEST(PList, RepeatedKeyReplacesTheEarlierValueInItsPlace) {
    const PList table = MustParse(Document(R"(
<dict>
  <key>k</key><string>old</string>
  <key>other</key><string>o</string>
  <key>k</key><array><string>new</string></array>
</dict>)"));
    // k keeps its first position although the later value wins, and that value may be of another
    // kind: here an array replaces a string.
    EXPECT_EQ(Keys(table), (std::vector<std::string>{"k", "other"}));
    ASSERT_TRUE(table.Find("k")->IsArray());
    EXPECT_EQ(*table.Find("k")->AsArray()->front().AsString(), "new");
}

TEST(PList, ApostropheEscapesBecomeApostrophes) {
    // Both the XML character reference and the once-more-escaped form the table's texts use.
    const PList table = MustParse(Document(R"(
<dict>
  <key>ref</key><string>don&#39;t</string>
  <key>escaped</key><string>it&amp;#39;s &amp;#39;quoted&amp;#39;</string>
  <key>other entities</key><string>&lt;a&gt; &amp; &quot;b&quot;</string>
</dict>)"));
    EXPECT_EQ(*table.Find("ref")->AsString(), "don't");
    // XML decoding turns the escaped ampersand into a plain one, which leaves the text &#39;. A
    // second replacement then makes that an apostrophe.
    EXPECT_EQ(*table.Find("escaped")->AsString(), "it's 'quoted'");
    EXPECT_EQ(*table.Find("other entities")->AsString(), "<a> & \"b\"");
}

TEST(PList, ResolvesNoExternalOrDeclaredEntities) {
    testing_support::TempDir dir;
    const std::string secretFile = dir.File("secret.txt");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the parser runs.
    std::ofstream(secretFile) << "SECRET-CONTENT";
    const std::string xml =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [\n"
        "  <!ENTITY xxe SYSTEM \"file://" +
        secretFile +
        "\">\n"
        "  <!ENTITY word \"expanded\">\n]>\n"
        "<plist><dict><key>a</key><string>&xxe;</string>"
        "<key>b</key><string>&word;</string></dict></plist>";
    // The document must still be accepted. What appears in place of the two references is left
    // open; the loop asks only that neither the file's content nor the declared word shows up.
    const PList table = MustParse(xml);
    for (const char* key : {"a", "b"}) {
        const std::string& text = *table.Find(key)->AsString();
        EXPECT_EQ(text.find("SECRET-CONTENT"), std::string::npos) << key;
        EXPECT_EQ(text.find("expanded"), std::string::npos) << key;
    }
}

TEST(PList, RejectsDocumentsThatAreNotATableWithThePosition) {
    struct Case {
        const char* name;
        std::string xml;
        std::string expected;
    };
    // A hundred arrays inside one another, all closed again, so the document is well formed and
    // its depth is the reason for refusing it.
    std::string deep = "<plist><dict><key>k</key>";
    for (int i = 0; i < 100; ++i)
        deep += "<array>";
    for (int i = 0; i < 100; ++i)
        deep += "</array>";
    deep += "</dict></plist>";
    const Case cases[] = {
        {"not xml", "this is not xml <", "not XML"},
        {"unclosed", "<plist><dict><key>a</key><string>x</dict></plist>", "line 1"},
        {"empty", "", "not XML"},
        {"no dict", "<plist><array/></plist>", "no <dict> inside <plist>"},
        {"value without key", Document("<dict><string>x</string></dict>"), "expected <key> in <dict>"},
        {"key without value", Document("<dict><key>a</key><string>x</string>\n<key>lonely</key></dict>"),
         "line 4, column 1: key \"lonely\" has no value"},
        {"too deep", deep, "nested deeper"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PList::Parse(c.xml, error)) << c.name;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

TEST(PList, CanonicalXmlReadsBackEqual) {
    PList inner;
    inner.Set("中文", PListValue("你好，%name%！"));
    inner.Set("markup", PListValue("<tag> & \"quotes\" 'apostrophes'"));
    inner.Set("spaces", PListValue("  leading and trailing  "));
    inner.Set("lines", PListValue("first\nsecond"));
    inner.Set("empty", PListValue(""));
    // An empty dict and an empty array inside a list must come back as what they were, not vanish
    // or turn into empty strings.
    inner.Set("list", PListValue(PListValue::Array{PListValue("a"), PListValue(PList()),
                                                   PListValue(PListValue::Array{})}));
    PList table;
    table.Set("CHINESESIMPLIFIED", PListValue(inner));
    table.Set("", PListValue("empty key"));

    const std::string xml = table.ToXml();
    EXPECT_NE(xml.find("<!DOCTYPE plist"), std::string::npos);
    EXPECT_EQ(MustParse(xml), table);
    // Three writes with two reads between them: the third text has to match the first byte for
    // byte, so saving a table again does not change it.
    EXPECT_EQ(MustParse(MustParse(xml).ToXml()).ToXml(), xml);
}

}  // namespace
}  // namespace zentrapix
