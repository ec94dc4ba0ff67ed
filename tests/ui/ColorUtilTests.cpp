/*
 * Checks colour conversion both ways: eight bare hex digits in RGBA order, and the HTML form with
 * a leading hash. Parsers answer malformed text with an empty optional, and writing clamps and
 * rounds each channel to a byte.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "ui/ColorUtil.h"

namespace {

using engine::Color;
using zentrapix::ColorUtil;

TEST(ColorUtilTest, HexToColorReadsEightDigitsAsBytesOverTwoFiftyFive) {
    const auto grey = ColorUtil::HexToColor("F6F6F6FF");
    ASSERT_TRUE(grey);
    EXPECT_FLOAT_EQ(grey->r, 246 / 255.f);
    EXPECT_FLOAT_EQ(grey->g, 246 / 255.f);
    EXPECT_FLOAT_EQ(grey->b, 246 / 255.f);
    EXPECT_FLOAT_EQ(grey->a, 1.f);
    EXPECT_EQ(ColorUtil::HexToColor("0a1B2c80"), Color::FromBytes(0x0A, 0x1B, 0x2C, 0x80));
}

TEST(ColorUtilTest, HexToColorRefusesAnythingButEightHexDigits) {
    // Near misses: wrong lengths, then eight characters with one that is no digit, including a
    // space and a plus sign, which a lenient number parser would accept.
    for (const char* bad : {"", "F6F6F6", "F6F6F6FF0", "#F6F6F6F", "F6F6F6FG", "F6 6F6FF", "+6F6F6FF"})
        EXPECT_EQ(ColorUtil::HexToColor(bad), std::nullopt) << "'" << bad << "'";
}

TEST(ColorUtilTest, ColorToHexWritesUpperCaseRgbaRoundingHalvesToEven) {
    struct Case {
        Color color;
        std::string hex;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, "FF0000FF"},
        {Color::FromBytes(0x0A, 0x1B, 0xEC, 0x80), "0A1BEC80"},
        {{2.5f / 255, 3.5f / 255, 0.5f / 255, 1.5f / 255}, "02040002"},  // ties go to the even byte
        {{-0.5f, 1.5f, 0.5f, 1}, "00FF80FF"},                            // out of range: clamped
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorUtil::ColorToHex(c.color), c.hex);
    // A round trip through floats must give back the same bytes.
    const Color back = *ColorUtil::HexToColor("12345678");
    EXPECT_EQ(ColorUtil::ColorToHex(back), "12345678");
}

TEST(ColorUtilTest, HtmlColoursAreAHashAndSixOrEightDigits) {
    // Six digits mean opaque, alpha 255; with eight, the last pair is alpha, here 0x40 = 64.
    EXPECT_EQ(ColorUtil::ParseHtmlColor("#FF8000"), Color::FromBytes(255, 128, 0, 255));
    EXPECT_EQ(ColorUtil::ParseHtmlColor("#ff800040"), Color::FromBytes(255, 128, 0, 64));
    for (const char* bad : {"", "#", "FF8000", "#FF80", "#FF80000", "#FF8000400", "red", "#GG8000"})
        EXPECT_EQ(ColorUtil::ParseHtmlColor(bad), std::nullopt) << "'" << bad << "'";
}

}  // namespace
