#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine {

namespace {
struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
}  // namespace

std::optional<FontFile> FontLocator::Find(const std::string& pattern, char32_t requiredCharacter) {
    // A private configuration, so that nothing of fontconfig's stays behind in the process.
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config)
        return std::nullopt;
    PatternPtr request(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!request)
        return std::nullopt;
    FcConfigSubstitute(config.get(), request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config.get(), request.get(), &result));
    if (!match || result != FcResultMatch)
        return std::nullopt;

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

std::optional<FontFile> FontLocator::FindCjk(bool bold) {
    constexpr char32_t kZhong = U'\u4E2D';  // 中
    const std::string weight = bold ? ":weight=bold" : "";
    for (const char* family :
         {"sans-serif:lang=zh-cn", "WenQuanYi Micro Hei", "Noto Sans CJK SC", "sans-serif"}) {
        auto found = Find(family + weight, kZhong);
        if (found && found->bold == bold)
            return found;
        if (found && !bold)
            return found;
    }
    return std::nullopt;
}

}  // namespace engine
