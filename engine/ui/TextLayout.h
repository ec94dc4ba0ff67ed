#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::string text;
    int width = 0;  // pixels, as measured
};

// Breaks UTF-8 text into lines. Lines end at '\n' and, with a width limit, where the next piece would
// not fit: between words, before and after Chinese, Japanese and Korean characters (closing
// punctuation stays on the line it closes), and inside a word only when the word alone is too wide.
class TextLayout {
  public:
    using Measure = std::function<int(std::string_view)>;  // width of a run of text in pixels

    // maxWidth <= 0: no limit.
    static std::vector<TextLine> BreakLines(std::string_view text, int maxWidth, const Measure& measure);

    // Decodes one code point at `pos` and advances it; invalid bytes decode as U+FFFD.
    static char32_t NextCodePoint(std::string_view text, size_t& pos);
    // Characters that may break on either side without spaces (CJK ideographs, kana, hangul, ...).
    static bool IsCjk(char32_t c);
    // Punctuation that must not start a line (，。！？、) and so sticks to what precedes it.
    static bool IsClosingPunctuation(char32_t c);
};

}  // namespace engine
