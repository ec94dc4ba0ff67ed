/*
 * Converts text to a skin and a skin to its picture path. Parsing tries the names first and then a
 * decimal number, both against kAllSkins, so a number outside the enum never becomes a SkinType.
 */
#include "ui/SkinType.h"

#include <charconv>

namespace zentrapix {

namespace {
constexpr SkinType kAllSkins[] = {SkinType::unkown,     SkinType::DAY,      SkinType::NIGHT,
                                  SkinType::NEON,       SkinType::NOTEBOOK, SkinType::CoolSummer,
                                  SkinType::OuterSpace, SkinType::Wooden};
}  // namespace

std::optional<SkinType> ParseSkinType(std::string_view text) {
    for (SkinType skin : kAllSkins)
        if (SkinTypeName(skin) == text)
            return skin;
    int number = -1;
    const char* end = text.data() + text.size();
    // The whole text must be the number: "4" gives NOTEBOOK, while "4x" and an empty text are
    // rejected.
    if (const auto [last, error] = std::from_chars(text.data(), end, number);
        error != std::errc{} || last != end)
        return std::nullopt;
    // A number such as 9 parses but matches no skin, so it falls through to nullopt.
    for (SkinType skin : kAllSkins)
        if (static_cast<int>(skin) == number)
            return skin;
    return std::nullopt;
}

std::string SkinPicturePath(SkinType skin, std::string_view picture) {
    std::string path = "UI/";
    path.append(SkinTypeName(skin)).append("/").append(picture);
    return path;
}

}  // namespace zentrapix
