#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentrapix {

// The visual themes of the board and views. A skin's name is also the folder of its pictures under
// "UI/"; the numbers are what the save file stores.
enum class SkinType {
    unkown = 0,  // none
    DAY = 1,     // the default skin that every lookup falls back to
    NIGHT = 2,
    NEON = 3,
    NOTEBOOK = 4,  // the skin the app runs with
    CoolSummer = 5,
    OuterSpace = 6,
    Wooden = 7,
};

constexpr std::string_view SkinTypeName(SkinType type) {
    switch (type) {
        case SkinType::unkown:
            return "unkown";
        case SkinType::DAY:
            return "DAY";
        case SkinType::NIGHT:
            return "NIGHT";
        case SkinType::NEON:
            return "NEON";
        case SkinType::NOTEBOOK:
            return "NOTEBOOK";
        case SkinType::CoolSummer:
            return "CoolSummer";
        case SkinType::OuterSpace:
            return "OuterSpace";
        case SkinType::Wooden:
            return "Wooden";
    }
    return "unkown";
}

// A skin by its name ("NOTEBOOK", exact case) or its number ("4"); nullopt for anything else.
std::optional<SkinType> ParseSkinType(std::string_view text);

// The resource path of a skin's picture: "UI/NOTEBOOK/note64". The one place that knows how skins
// map to folders.
std::string SkinPicturePath(SkinType skin, std::string_view picture);

}  // namespace zentrapix
