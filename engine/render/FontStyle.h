/*
 * Names the text styles and tells whether one includes bold or italic, the combined style counting
 * for both.
 */
#pragma once

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr bool IsBold(FontStyle s) {
    return s == FontStyle::Bold || s == FontStyle::BoldAndItalic;
}
constexpr bool IsItalic(FontStyle s) {
    return s == FontStyle::Italic || s == FontStyle::BoldAndItalic;
}

}  // namespace engine
