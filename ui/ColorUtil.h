#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace zentrapix {

// Colour texts shared by the UI.
class ColorUtil {
  public:
    ColorUtil() = delete;

    // "RRGGBBAA": exactly eight hexadecimal digits (either case), each pair a byte divided by 255.
    // nullopt for anything else.
    static std::optional<engine::Color> HexToColor(std::string_view hex);

    // Eight upper-case hexadecimal digits RRGGBBAA; each channel is clamped to 0..1 and scaled to
    // 0..255, a half going to the even neighbour.
    static std::string ColorToHex(const engine::Color& color);

    // An HTML colour: "#RRGGBB" (opaque) or "#RRGGBBAA". nullopt for anything else.
    static std::optional<engine::Color> ParseHtmlColor(std::string_view html);
};

}  // namespace zentrapix
