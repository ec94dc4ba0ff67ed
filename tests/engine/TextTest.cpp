/*
 * Checks how text is broken into lines, placed and drawn, first on the line breaker alone and then
 * by rendering frames. The parameterized suite gives BreakLines a fake measure function, so its
 * expected lines depend on no font. The other tests put a Text on the fixture's canvas, render,
 * and then look at the pixels through FindInk or at what the component and the renderer report.
 * Layout and pixels follow a setter only once a frame has run, so a change needs a Step or Frame
 * before it is checked.
 */
#include <SDL_ttf.h>

#include <fstream>
#include <functional>

#include "engine/render/Font.h"
#include "engine/render/FontLocator.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/RenderFixture.h"

namespace {

using namespace engine;
using testing_support::FindInk;

constexpr Rgba kBlack{0, 0, 0, 255};
// The y axis points up: a rectangle's y is its bottom edge, so text hanging out below it has a
// smaller y. Searching this area instead of the label's own rectangle is what reveals ink in the
// wrong place.
constexpr Rect kWholeFrame{0, 0, 1080, 1920};

struct BreakCase {
    // Becomes the suffix of the generated test name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* text;
    // In the measure function's pixels; 0 means no limit, so only line feeds break the text.
    int maxWidth;
    std::vector<std::string> lines;
};

class TextBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(TextBreakTest, BreaksWhereALineWouldOverflow) {
    // Every character is 10 px wide.
    const auto measure = [](std::string_view run) {
        // NextCodePoint moves pos forward itself, and the loop ends only because it does so on
        // malformed bytes too. Counting code points rather than bytes makes a three-byte Chinese
        // character 10 px wide, the same as a Latin letter.
        int count = 0;
        for (size_t pos = 0; pos < run.size(); ++count)
            TextLayout::NextCodePoint(run, pos);
        return count * 10;
    };
    std::vector<std::string> lines;
    for (const TextLine& line : TextLayout::BreakLines(GetParam().text, GetParam().maxWidth, measure)) {
        // The reported width must belong to the line as returned, after spaces at the break are
        // dropped: "abc" is 30, not the 70 of "abc" plus its four spaces.
        EXPECT_EQ(line.width, measure(line.text));
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines, GetParam().lines);
}

// With a limit of 100, "merge the" takes 90 and the next word would make it 160, so the break
// falls between them. "\r\n" counts as one break, and an empty line is kept. At 30, 得红包 would fit,
// but ！ may not begin a line, so 包 moves down with it. A word wider than the limit first gets a
// line of its own and is cut only there. The broken UTF-8 literals are split before "cd" because a
// hex escape would otherwise swallow those letters as digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBreakTest,
    ::testing::Values(BreakCase{"BetweenWords", "merge the bricks", 100, {"merge the", "bricks"}},
                      BreakCase{"NoLimit", "merge the bricks", 0, {"merge the bricks"}},
                      BreakCase{"NewLines", "a\nb\r\n\nc", 100, {"a", "b", "", "c"}},
                      BreakCase{"BetweenChineseCharacters", "恭喜获得红包", 30, {"恭喜获", "得红包"}},
                      BreakCase{
                          "ClosingPunctuationStaysBehind", "恭喜获得红包！", 30, {"恭喜获", "得红", "包！"}},
                      BreakCase{"MixedScripts", "ok好的 yes", 30, {"ok好", "的", "yes"}},
                      BreakCase{"LongWordSplitsOnlyWhenAlone", "ab cdefghij", 40, {"ab", "cdef", "ghij"}},
                      BreakCase{"SpacesDroppedAtTheBreak", "abc    def", 50, {"abc", "def"}},
                      BreakCase{"BrokenUtf8StillBreaks",
                                "ab\xFF\xFE"
                                "cd",
                                30,
                                {"ab\xFF",
                                 "\xFE"
                                 "cd"}}),
    [](const auto& info) { return std::string(info.param.name); });

class TextTest : public testing_support::RenderTest {
  public:
    // With anchors and pivot at zero, the node's position is its lower left corner measured from
    // that of the canvas, so rect can be handed to FindInk unchanged. The default size of 48 is
    // relied on by tests that open a font face of that size themselves.
    Text& Label(const std::string& content, Rect rect, int fontSize = 48) {
        Node& node = canvas->AddChild("Label");
        node.SetAnchors({0, 0}, {0, 0});
        node.SetPivot({0, 0});
        node.SetAnchoredPosition({rect.x, rect.y});
        node.SetSizeDelta({rect.width, rect.height});
        auto& text = node.AddComponent<Text>();
        text.SetText(content);
        text.SetFontSize(fontSize);
        return text;
    }
    // The change runs before the counter is read, so only renders made by the following frame
    // count. The counter is compared with its earlier value, which lets calls follow one another
    // in a single test.
    uint64_t TextRendersDuring(const std::function<void()>& change) {
        change();
        const uint64_t before = renderer->Stats().textRenders;
        Step();
        return renderer->Stats().textRenders - before;
    }

    // The initializer runs after the RenderTest base is constructed, so OverlayCanvas can already
    // use what that base sets up.
    Node* canvas = &OverlayCanvas("Canvas");
};

TEST_F(TextTest, ChineseGlyphsDrawInsideTheRectangle) {
    const std::shared_ptr<Font> font = Eng().Ui().DefaultFont();
    ASSERT_TRUE(font) << "fonts-wqy-microhei is installed by scripts/bootstrap";
    // A missing glyph may still be drawn as a box and leave ink, so the pixel checks below can't
    // prove that the font covers Chinese.
    EXPECT_TRUE(TTF_GlyphIsProvided32(font->Face(48, FontStyle::Normal), U'\u7EA2'));  // 红

    const Rect rect{240, 900, 600, 120};
    Text& text = Label("恭喜获得红包", rect);
    text.SetAlignment(TextAnchor::MiddleCenter);
    const PixelBuffer frame = Frame();
    const testing_support::Ink inside = FindInk(frame, rect, kBlack);
    EXPECT_GT(inside.count, 2000);
    // Six glyphs at size 48 span about 288 px; more than 200 rules out glyphs drawn on top of one
    // another.
    EXPECT_GT(inside.bounds.width, 5 * 40) << "six glyphs side by side";
    EXPECT_EQ(FindInk(frame, kWholeFrame, kBlack).count, inside.count) << "nothing outside the rectangle";
}

TEST_F(TextTest, PictureIsRebuiltOnlyWhenTheGlyphsChange) {
    Text& text = Label("余额 12.34", {100, 900, 400, 100});
    EXPECT_EQ(TextRendersDuring([] {}), 1u);
    EXPECT_EQ(renderer->Stats().glyphRuns, 1u);

    // None of these alters the glyphs or their layout: colour, alpha and position apply to the
    // finished picture, and setting an equal string must not mark it as changed.
    const std::vector<std::pair<const char*, std::function<void()>>> unchanged = {
        {"another frame", [] {}},
        {"colour",
         [&] {
             text.SetColor({1, 0, 0, 1});
         }},
        {"alpha", [&] { text.SetAlpha(0.5f); }},
        {"position",
         [&] {
             text.GetNode().SetAnchoredPosition({300, 700});
         }},
        {"same text again", [&] { text.SetText("余额 12.34"); }},
    };
    for (const auto& [name, change] : unchanged)
        EXPECT_EQ(TextRendersDuring(change), 0u) << name;

    // The cases run in order on the same label, each starting from what the one before left, so
    // every entry has to be a real change from that state.
    const std::vector<std::pair<const char*, std::function<void()>>> changed = {
        {"text", [&] { text.SetText("余额 56.78"); }},
        {"font size", [&] { text.SetFontSize(40); }},
        {"style", [&] { text.SetFontStyle(FontStyle::Bold); }},
        {"width while wrapping",
         [&] {
             text.GetNode().SetSizeDelta({300, 100});
         }},
        {"alignment", [&] { text.SetAlignment(TextAnchor::UpperRight); }},
    };
    for (const auto& [name, change] : changed)
        EXPECT_EQ(TextRendersDuring(change), 1u) << name;

    // The extra Step absorbs any render caused by the new modes, leaving the resize as the only
    // change that is counted.
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
    Step();
    EXPECT_EQ(TextRendersDuring([&] {
                  text.GetNode().SetSizeDelta({200, 50});
              }),
              0u)
        << "the rectangle does not shape text that neither wraps nor truncates";
}

TEST_F(TextTest, WrapsAndTruncatesToTheRectangle) {
    const std::string paragraph =
        "继续合并方块赢取更多奖励，每天都有新的红包等你来拿。连击越多，分数越高，奖励也越丰厚！";
    // At size 40 about ten glyphs fit across 400 px, so the 43 characters need roughly five lines,
    // while 140 px has room for about three. Both wrapping and truncation are therefore exercised.
    const Rect rect{200, 800, 400, 140};
    Text& text = Label(paragraph, rect, 40);
    PixelBuffer frame = Frame();
    const size_t wrappedLines = text.RenderedLines().size();
    EXPECT_GE(wrappedLines, 2u);
    const Rect ink = FindInk(frame, kWholeFrame, kBlack).bounds;
    EXPECT_GE(ink.x, rect.x);
    EXPECT_LE(ink.x + ink.width, rect.x + rect.width);
    EXPECT_GE(ink.y, rect.y) << "lines that do not fit are dropped";

    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
    frame = Frame();
    // The dropped lines return once the height no longer limits them, and they hang out below the
    // rectangle.
    EXPECT_GT(text.RenderedLines().size(), wrappedLines);
    EXPECT_LT(FindInk(frame, kWholeFrame, kBlack).bounds.y, rect.y);

    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    frame = Frame();
    // The paragraph has no line feed, so without wrapping it stays one line that runs past the 400
    // px width.
    EXPECT_EQ(text.RenderedLines().size(), 1u);
    EXPECT_GT(FindInk(frame, kWholeFrame, kBlack).bounds.width, rect.width);

    // A rectangle too short for even one line still shows the first line.
    text.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    text.SetVerticalOverflow(VerticalWrapMode::Truncate);
    text.GetNode().SetSizeDelta({400, 10});
    // The pixels are not needed, but the frame is: it lays the text out again for the new modes
    // and height.
    Frame();
    EXPECT_EQ(text.RenderedLines().size(), 1u);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    const Rect rect{100, 900, 300, 70};
    // Ten full-width glyphs in 300 px leave 30 px for each, so a single line needs a size near 30.
    // The later bounds of 10 and 40 show that neither limit was simply taken.
    Text& longText = Label("一二三四五六七八九十", rect);
    Text& shortText = Label("一", {600, 900, 300, 100});
    for (Text* text : {&longText, &shortText}) {
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(10);
        text->SetResizeTextMaxSize(60);
    }
    const PixelBuffer frame = Frame();
    // One glyph would fit in the 100 px height at a larger size, so here the maximum decides.
    EXPECT_EQ(shortText.RenderedFontSize(), 60);
    EXPECT_GT(longText.RenderedFontSize(), 10);
    EXPECT_LT(longText.RenderedFontSize(), 40);
    EXPECT_EQ(longText.RenderedLines().size(), 1u);
    // The search stops at x = 500 to keep out the short label, which starts at 600.
    const Rect ink = FindInk(frame, {0, 0, 500, 1920}, kBlack).bounds;
    EXPECT_GE(ink.x, rect.x);
    EXPECT_LE(ink.x + ink.width, rect.x + rect.width);
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsRectangle) {
    const Rect rect{200, 700, 600, 400};
    Text& text = Label("提现", rect, 60);
    struct Case {
        TextAnchor anchor;
        std::function<void(const Rect&)> check;
    };
    // For this rectangle the left edge is 200, the top 1100 and the centre (500, 900). Vertical
    // tolerances are wider because a line's height includes space above and below the visible
    // strokes.
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft,
         [&](const Rect& ink) {
             EXPECT_NEAR(ink.x, rect.x, 8);
             EXPECT_NEAR(ink.y + ink.height, rect.y + rect.height, 20);
         }},
        {TextAnchor::MiddleCenter,
         [&](const Rect& ink) {
             EXPECT_NEAR(ink.x + ink.width / 2, rect.x + rect.width / 2, 4);
             EXPECT_NEAR(ink.y + ink.height / 2, rect.y + rect.height / 2, 12);
         }},
        {TextAnchor::LowerRight,
         [&](const Rect& ink) {
             EXPECT_NEAR(ink.x + ink.width, rect.x + rect.width, 8);
             EXPECT_NEAR(ink.y, rect.y, 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text.SetAlignment(c.anchor);
        c.check(FindInk(Frame(), kWholeFrame, kBlack).bounds);
    }
}

TEST_F(TextTest, StyleColourAndSpacingShowInThePixels) {
    Text& text = Label("合并方块", {100, 900, 800, 100}, 60);
    const int normal = FindInk(Frame(), kWholeFrame, kBlack).count;
    text.SetFontStyle(FontStyle::Bold);
    const int bold = FindInk(Frame(), kWholeFrame, kBlack).count;
    EXPECT_GT(bold, normal * 11 / 10);

    text.SetColor({1, 0, 0, 1});
    const PixelBuffer frame = Frame();
    const Rect ink = FindInk(frame, kWholeFrame, kBlack).bounds;
    // Antialiased edges are darker shades of red, so pixels with little red are skipped, and the
    // rest must have almost no green or blue. White or grey ink would be counted in other.
    int reddish = 0, other = 0;
    for (int y = int(ink.y); y < int(ink.y + ink.height); ++y)
        for (int x = int(ink.x); x < int(ink.x + ink.width); ++x) {
            const Rgba p = frame.At(x, y);
            if (p.r > 40)
                (p.g < 8 && p.b < 8 ? reddish : other)++;
        }
    EXPECT_GT(reddish, 1000);
    EXPECT_EQ(other, 0);

    text.SetText("第一行\n第二行");
    // The rectangle is only 100 px high, so truncation could drop the second line and hide the
    // effect of the spacing.
    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
    const float single = FindInk(Frame(), kWholeFrame, kBlack).bounds.height;
    text.SetLineSpacing(2);
    // Doubling the spacing moves the second line down by about one more line height, which is over
    // 50 px at size 60.
    EXPECT_GT(FindInk(Frame(), kWholeFrame, kBlack).bounds.height, single + 50);
    EXPECT_GT(text.PreferredHeight(), 2 * 60);
    EXPECT_GT(text.PreferredWidth(), 3 * 50);
}

TEST_F(TextTest, MissingOrBrokenFontIsALoggedNullAndTheDefaultFontShows) {
    EXPECT_EQ(Eng().GetResources().Load<Font>("Fonts/Missing"), nullptr);
    EXPECT_TRUE(LoggedContaining("Resource not found: Fonts/Missing"));
    std::filesystem::create_directories(resources.Path() / "Fonts");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(resources.File("Fonts/Broken.ttf")) << "not a font";
    EXPECT_EQ(Eng().GetResources().Load<Font>("Fonts/Broken"), nullptr);
    EXPECT_TRUE(LoggedContaining("Font Fonts/Broken could not be opened"));

    Text& text = Label("红包", {100, 900, 400, 100});
    // Load returns null here, so this sets a null font; the text must then fall back to the
    // default font and still leave ink.
    text.SetFont(Eng().GetResources().Load<Font>("Fonts/Broken"));
    EXPECT_GT(FindInk(Frame(), kWholeFrame, kBlack).count, 500);
}

TEST_F(TextTest, FontFromResourcesIsUsed) {
    const auto file = FontLocator().Find("DejaVu Sans", U'A');  // fonts-dejavu-core, from scripts/bootstrap
    ASSERT_TRUE(file);
    std::filesystem::create_directories(resources.Path() / "Fonts");
    std::filesystem::copy_file(file->path, resources.File("Fonts/Latin.ttf"));
    auto font = Eng().GetResources().Load<Font>("Fonts/Latin");
    ASSERT_TRUE(font);
    Text& text = Label("Cash out", {100, 900, 400, 100});
    text.SetFont(font);
    EXPECT_GT(FindInk(Frame(), kWholeFrame, kBlack).count, 500);
    // A limit of 0 gives one line, whose width is what SDL_ttf reports for this font at Label's
    // default size. A fallback to the default font would normally give another width. The run is
    // copied into a string because a string_view need not end in a null byte.
    EXPECT_EQ(text.PreferredWidth(), TextLayout::BreakLines("Cash out", 0,
                                                            [&](std::string_view run) {
                                                                int w = 0, h = 0;
                                                                TTF_SizeUTF8(
                                                                    font->Face(48, FontStyle::Normal),
                                                                    std::string(run).c_str(), &w, &h);
                                                                return w;
                                                            })[0]
                                         .width)
        << "measured in that font";
}

}  // namespace
