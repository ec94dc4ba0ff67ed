/*
 * Looks up the three faces through one font locator and opens them, all in the constructor, so a
 * PictureFonts that exists has a font behind every accessor. A missing bold or Chinese face
 * throws; a missing condensed one falls back to the bold face.
 */
#include "tools/zentrapix-assets/PictureFonts.h"

#include "engine/render/FontLocator.h"
#include "tools/zentrapix-assets/AssetError.h"

namespace zentrapix {

namespace {

std::shared_ptr<engine::Font> Open(const engine::FontFile& file) {
    std::string error;
    auto font = engine::Font::FromFile(file.path, file.faceIndex, error);
    if (!font)
        throw AssetError(file.path, "cannot be opened as a font: " + error);
    return font;
}

// The first of the patterns that fontconfig answers with a bold face holding `character`.
std::optional<engine::FontFile> FindBold(const engine::FontLocator& fonts,
                                         std::initializer_list<const char*> patterns, char32_t character) {
    // Fontconfig may answer with a substitute for the face asked for, so an answer that is not
    // bold is passed over and the next pattern tried.
    for (const char* pattern : patterns)
        if (auto found = fonts.Find(pattern, character); found && found->bold)
            return found;
    return std::nullopt;
}

}  // namespace

PictureFonts::PictureFonts() {
    const engine::FontLocator fonts;
    const auto bold = FindBold(fonts, {"DejaVu Sans:style=Bold", "sans-serif:weight=bold"}, U'8');
    if (!bold)
        throw AssetError("fontconfig",
                         "has no bold sans-serif font for the pictures (install fonts-dejavu-core)");
    m_Bold = Open(*bold);
    const auto condensed = FindBold(fonts, {"DejaVu Sans Condensed:style=Condensed Bold"}, U'8');
    // The same path as the bold face means there is no separate condensed file; both members then
    // share one font instead of opening it twice.
    m_CondensedBold = condensed && condensed->path != bold->path ? Open(*condensed) : m_Bold;

    auto chinese = fonts.FindCjk(true);
    if (!chinese)
        chinese = fonts.FindCjk(false);
    if (!chinese)
        throw AssetError("fontconfig",
                         "has no font with Chinese glyphs for the pictures (install fonts-wqy-microhei)");
    m_Chinese = Open(*chinese);
}

}  // namespace zentrapix
