/*
 * Parses hexadecimal colour texts and blends, fades and weighs colours for the recipes. The
 * functions are constexpr and hold no state, so a malformed text in a constant expression stops
 * the build, while at run time it throws std::invalid_argument.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/core/Color.h"

namespace zentrapix {

// Colour arithmetic of the picture recipes (straight alpha, components 0..1).
namespace colors {

// "#RRGGBB" or "#RRGGBBAA".
constexpr engine::Color Hex(std::string_view hex) {
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        throw std::invalid_argument("not a hexadecimal digit");
    };
    if (hex.size() != 7 && hex.size() != 9)
        throw std::invalid_argument("a colour is #RRGGBB or #RRGGBBAA");
    // Two digits make one byte, the high one first: in "#FFB800" byte(3) reads B and 8, 11 * 16 +
    // 8 = 184. The size check above keeps `at + 1` inside the text.
    const auto byte = [&](size_t at) {
        return static_cast<uint8_t>(nibble(hex[at]) * 16 + nibble(hex[at + 1]));
    };
    return engine::Color::FromBytes(byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : uint8_t{255});
}

constexpr engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return engine::Color::Lerp(a, b, t);
}
// Towards white by t.
constexpr engine::Color Lighter(const engine::Color& c, float t) {
    // The white end carries c's own alpha, so mixing changes the colour but not its transparency;
    // Darker does the same with black.
    return Mix(c, engine::Color{1, 1, 1, c.a}, t);
}
// Towards black by t.
constexpr engine::Color Darker(const engine::Color& c, float t) {
    return Mix(c, engine::Color{0, 0, 0, c.a}, t);
}
constexpr engine::Color Alpha(const engine::Color& c, float alpha) {
    return c.WithAlpha(alpha);
}
// The weights add up to 1, so white gives 1 and black 0; alpha is ignored.
constexpr float Luminance(const engine::Color& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

}  // namespace colors
}  // namespace zentrapix
