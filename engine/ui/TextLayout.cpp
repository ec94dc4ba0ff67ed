/*
 * Breaks UTF-8 text into measured lines, one paragraph at a time. With a width limit, a paragraph
 * is first split into pieces that should stay whole, then the pieces are added to a line until the
 * next would exceed the limit. Widths come from the caller's measuring function, so nothing here
 * depends on a font. Trailing spaces are cut before a finished line is measured, so they never
 * count towards its width.
 */
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {
// Neighbouring characters join into one Word or one Space piece, while each CJK character starts a
// piece of its own, which allows a break on either side of it.
enum class PieceKind { Word, Space, Cjk };
struct Piece {
    std::string text;
    PieceKind kind;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Pieces are what line breaking may not split (unless a piece alone is too wide).
std::vector<Piece> Split(std::string_view paragraph) {
    std::vector<Piece> pieces;
    size_t pos = 0;
    while (pos < paragraph.size()) {
        const size_t start = pos;
        const char32_t c = TextLayout::NextCodePoint(paragraph, pos);
        const std::string_view bytes = paragraph.substr(start, pos - start);
        // Closing punctuation joins the piece before it and leaves its kind unchanged: "你好，world"
        // becomes "你", "好，" and "world". At the start or after a space there is nothing to hold on
        // to, so it is classified like other characters.
        if (TextLayout::IsClosingPunctuation(c) && !pieces.empty() &&
            pieces.back().kind != PieceKind::Space) {
            pieces.back().text += bytes;
            continue;
        }
        // Spaces are tested first because the full-width space U+3000 also lies in the CJK range.
        const PieceKind kind = IsSpace(c)             ? PieceKind::Space
                               : TextLayout::IsCjk(c) ? PieceKind::Cjk
                                                      : PieceKind::Word;
        if (kind != PieceKind::Cjk && !pieces.empty() && pieces.back().kind == kind)
            pieces.back().text += bytes;
        else
            pieces.push_back({std::string(bytes), kind});
    }
    return pieces;
}

std::string TrimEnd(std::string s) {
    while (!s.empty()) {
        if (s.back() == ' ' || s.back() == '\t') {
            s.pop_back();
        } else if (s.size() >= 3 && s.compare(s.size() - 3, 3, "\xE3\x80\x80") == 0) {  // U+3000
            s.resize(s.size() - 3);
        } else {
            break;
        }
    }
    return s;
}
}  // namespace

// Needs pos inside the text and moves it by at least one byte, so loops over broken input still
// end. For E4 BD A0 the lead byte gives 4, and the two others add six bits each: 0x4F60.
char32_t TextLayout::NextCodePoint(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return U'\uFFFD';
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        // Stops at the byte that does not continue the sequence, so that byte is decoded as a
        // start of its own on the next call.
        if ((next & 0xC0) != 0x80) {
            pos += i;
            return U'\uFFFD';
        }
        c = (c << 6) | (next & 0x3F);
    }
    pos += length;
    return c;
}

bool TextLayout::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool TextLayout::IsClosingPunctuation(char32_t c) {
    switch (c) {
        case U'，':
        case U'。':
        case U'、':
        case U'！':
        case U'？':
        case U'：':
        case U'；':
        case U'）':
        case U'」':
        case U'』':
        case U'》':
        case U'〉':
        case U'】':
        case U'”':
        case U'’':
        case U'…':
        case U'～':
        case U'·':
            return true;
        default:
            return false;
    }
}

// Returns at least one line: an empty text gives one empty line, and "a\n" gives "a" and an empty
// one.
std::vector<TextLine> TextLayout::BreakLines(std::string_view text, int maxWidth, const Measure& measure) {
    std::vector<TextLine> lines;
    size_t begin = 0;
    while (true) {
        const size_t newline = text.find('\n', begin);
        std::string_view paragraph =
            text.substr(begin, newline == std::string_view::npos ? text.npos : newline - begin);
        // Takes the carriage return off a Windows line ending, so that it is neither measured nor
        // drawn.
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.remove_suffix(1);

        if (maxWidth <= 0) {
            std::string whole = TrimEnd(std::string(paragraph));
            const int width = measure(whole);
            lines.push_back({std::move(whole), width});
        } else {
            std::string line;
            // The string has been moved from, so it is cleared to make it certainly empty for the
            // next line.
            const auto emit = [&] {
                std::string trimmed = TrimEnd(std::move(line));
                const int width = measure(trimmed);
                lines.push_back({std::move(trimmed), width});
                line.clear();
            };
            for (const Piece& piece : Split(paragraph)) {
                if (piece.kind == PieceKind::Space) {
                    if (!line.empty())
                        line += piece.text;  // spaces that open a wrapped line are dropped
                    continue;
                }
                // At 10 pixels a character and a limit of 80, "hello world" would need 110, so
                // "hello" is emitted with a width of 50 and "world" opens the next line.
                if (!line.empty() && measure(TrimEnd(line + piece.text)) > maxWidth)
                    emit();
                if (line.empty() && measure(piece.text) > maxWidth) {
                    // Too wide on its own: break it between characters.
                    for (size_t pos = 0; pos < piece.text.size();) {
                        const size_t start = pos;
                        NextCodePoint(piece.text, pos);
                        const std::string_view ch(piece.text.data() + start, pos - start);
                        // A line takes its first character even if that alone is too wide, so the
                        // loop makes progress at any limit. What remains at the end stays in the
                        // line, and the next piece may follow it.
                        if (!line.empty() && measure(line + std::string(ch)) > maxWidth)
                            emit();
                        line += ch;
                    }
                    continue;
                }
                line += piece.text;
            }
            // Also runs for an empty paragraph, which keeps blank lines in the result.
            emit();
        }
        if (newline == std::string_view::npos)
            break;
        begin = newline + 1;
    }
    return lines;
}

}  // namespace engine
