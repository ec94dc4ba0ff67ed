/*
 * Converts colours to and from hexadecimal text. Both parsers end in BytesColor, which reads digit
 * pairs through HexDigit, and they differ in the form they accept. ColorToHex goes the other way,
 * through ChannelByte.
 */
#include "ui/ColorUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zentrapix {

namespace {

std::optional<uint8_t> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<uint8_t>(c - 'A' + 10);
    return std::nullopt;
}

// Six or eight hexadecimal digits; six leave the alpha at 255.
std::optional<engine::Color> BytesColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size(); i += 2) {
        const auto high = HexDigit(digits[i]);
        const auto low = HexDigit(digits[i + 1]);
        if (!high || !low)
            return std::nullopt;
        // The first digit is the high half: "8F" gives 8 * 16 + 15 = 143.
        bytes[i / 2] = static_cast<uint8_t>(*high << 4 | *low);
    }
    return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

int ChannelByte(float channel) {
    // clamp would let a NaN through, and converting one to int is undefined.
    if (std::isnan(channel))
        return 0;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const float scaled = std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
    return static_cast<int>(scaled);
}

}  // namespace

std::optional<engine::Color> ColorUtil::HexToColor(std::string_view hex) {
    // Checked here because BytesColor would also take six digits.
    if (hex.size() != 8)
        return std::nullopt;
    return BytesColor(hex);
}

std::string ColorUtil::ColorToHex(const engine::Color& color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(8);
    for (float channel : {color.r, color.g, color.b, color.a}) {
        const int byte = ChannelByte(channel);
        // A channel of 0.5 scales to 127.5 and rounds to 128, so the digits are 8 and 0: "80".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::optional<engine::Color> ColorUtil::ParseHtmlColor(std::string_view html) {
    if (html.empty() || html.front() != '#')
        return std::nullopt;
    return BytesColor(html.substr(1));
}

}  // namespace zentrapix
