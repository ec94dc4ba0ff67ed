#pragma once

#include <memory>
#include <optional>
#include <string>

struct _FcConfig;

namespace engine {

struct FontFile {
    std::string path;
    long faceIndex = 0;
    bool bold = false;
};

// Finds installed fonts through fontconfig. Holds its own configuration (loaded once, released with
// the locator) so that nothing of fontconfig stays behind in the process.
class FontLocator {
  public:
    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // The best match for a fontconfig pattern ("sans-serif:lang=zh-cn:weight=bold"). With
    // `requiredCharacter` the match must have a glyph for it (so a CJK request never yields a Latin font).
    std::optional<FontFile> Find(const std::string& pattern, char32_t requiredCharacter = 0) const;
    // A sans-serif font with Chinese glyphs, of regular or (only if one is installed) bold weight.
    std::optional<FontFile> FindCjk(bool bold) const;

  private:
    struct ConfigDeleter {
        void operator()(_FcConfig* config) const;
    };
    std::unique_ptr<_FcConfig, ConfigDeleter> m_Config;
};

}  // namespace engine
