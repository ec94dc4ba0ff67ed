#pragma once

#include <optional>
#include <string>

namespace engine {

struct FontFile {
    std::string path;
    long faceIndex = 0;
    bool bold = false;
};

// Finds installed fonts through fontconfig.
class FontLocator {
  public:
    // The best match for a fontconfig pattern ("sans-serif:lang=zh-cn:weight=bold"). With
    // `requiredCharacter` the match must have a glyph for it (so a CJK request never yields a Latin font).
    static std::optional<FontFile> Find(const std::string& pattern, char32_t requiredCharacter = 0);
    // A sans-serif font with Chinese glyphs, regular or bold weight.
    static std::optional<FontFile> FindCjk(bool bold);
};

}  // namespace engine
