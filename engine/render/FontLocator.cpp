/*
 * Asks fontconfig for the installed font nearest to a pattern and returns its file, face index and
 * boldness. Find parses the pattern, completes it, matches it and then checks the answer, because
 * fontconfig offers its closest font even when that lacks what was asked. FindCjk runs Find over
 * several families and settles on the first that passes its weight test.
 */
#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace engine {

namespace {
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
}  // namespace

void FontLocator::ConfigDeleter::operator()(_FcConfig* config) const {
    FcConfigDestroy(config);
}

FontLocator::FontLocator() : m_Config(FcInitLoadConfigAndFonts()) {}

FontLocator::~FontLocator() = default;

std::optional<FontFile> FontLocator::Find(const std::string& pattern, char32_t requiredCharacter) const {
    if (!m_Config)
        return std::nullopt;
    PatternPtr request(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!request)
        return std::nullopt;
    // Both substitutions must precede FcFontMatch: the first applies the configuration's rules,
    // the second fills in values the pattern leaves open.
    FcConfigSubstitute(m_Config.get(), request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(m_Config.get(), request.get(), &result));
    if (!match || result != FcResultMatch)
        return std::nullopt;

    // The string belongs to match, so it is copied into found.path before match is destroyed on
    // return.
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        return std::nullopt;
    if (requiredCharacter) {
        FcCharSet* chars = nullptr;
        if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &chars) != FcResultMatch ||
            !FcCharSetHasChar(chars, requiredCharacter))
            return std::nullopt;
    }
    FontFile found;
    found.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch)
        found.faceIndex = index;
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) == FcResultMatch)
        found.bold = weight >= FC_WEIGHT_BOLD;
    return found;
}

std::optional<FontFile> FontLocator::FindCjk(bool bold) const {
    constexpr char32_t kZhong = U'\u4E2D';  // 中
    const std::string weight = bold ? ":weight=bold" : "";
    for (const char* family : {"sans-serif:lang=zh-cn", "WenQuanYi Micro Hei", "Noto Sans CJK SC"}) {
        auto found = Find(family + weight, kZhong);
        // A bold request can be answered with a regular font; that one is passed over, and the
        // result is empty if no family gives a bold one.
        if (found && found->bold == bold)
            return found;
        // For a regular request the first font found ends the search, whatever its weight.
        if (found && !bold)
            return found;
    }
    return std::nullopt;
}

}  // namespace engine
