/*
 * Pins down the text FormatComposite writes for numbered items with an optional width and number
 * format. One table pairs formats and arguments with the expected text, and a second test expects
 * invalid_argument for broken formats or unsuitable arguments. The last test goes through
 * GameUtil::Format, which takes loose values or a list of texts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/CompositeFormat.h"
#include "data/GameUtil.h"

namespace zentrapix {
namespace {

// The C++ type of an argument counts: -1 in hex has 8 digits as an int and 16 as an int64_t.
struct FormatCase {
    std::string format;
    std::vector<FormatArg> args;
    std::string expected;
};

TEST(CompositeFormat, WritesEachItemAsTheGameTextsExpect) {
    // A positive width pads on the left and a negative one on the right: "ab" in {0,5} gets three
    // blanks in front. A value that rounds to zero loses its minus, so -0.001 in F2 gives 0.00.
    const std::vector<FormatCase> cases = {
        {"user_{0}", {"GamePrefs"}, "user_GamePrefs"},
        {"{0}%", {42}, "42%"},
        {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        {"{{0}} {0} }}{{", {1}, "{0} 1 }{"},
        {"[{0,5}|{0,-5}|{ 0 , 4 }]", {"ab"}, "[   ab|ab   |  ab]"},
        {"[{0,4}]", {"用户"}, "[  用户]"},  // padding counts characters, not bytes
        {"{0} {1} {2}", {"a", 2, 3.5}, "a 2 3.5"},
        {"{0}|{1}", {true, false}, "True|False"},
        {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"{0}", {'x'}, "x"},
        {"{0:D3}|{1:D3}|{2:d}", {7, -7, 1234}, "007|-007|1234"},
        {"{0:X}|{1:x4}|{2:X}|{3:X}", {255, 255, -1, int64_t{-1}}, "FF|00ff|FFFFFFFF|FFFFFFFFFFFFFFFF"},
        {"{0:N0}|{1:N2}|{2:N}", {1234567, 1234.5, -999}, "1,234,567|1,234.50|-999.00"},
        {"{0:F2}|{1:F0}|{2:F3}", {15, 2.5, -1.0005}, "15.00|3|-1.000"},
        // Halves round away from zero on the exact binary value: 0.125 is a half, 2.675 lies below one.
        {"{0:F2}|{1:F2}|{2:F2}", {0.125, 2.675, -0.125}, "0.13|2.67|-0.13"},
        {"{0:F2}", {-0.001}, "0.00"},
        {"{0:0.00}|{1:0.##}|{2:0.##}|{3:#.##}", {12.5, 1.5, 2.0, 0.5}, "12.50|1.5|2|.5"},
        {"{0:#,##0.00}|{1:000}", {1234567.891, 7}, "1,234,567.89|007"},
        {"{0:0.00元}|{1:¥0.0}", {15, -2.25}, "15.00元|-¥2.3"},
        {"{0}|{1}|{2}|{3}", {0.1, 0.1f, 1.0 / 3, -3.0}, "0.1|0.1|0.3333333333333333|-3"},
        {"{0}|{1}|{2}|{3}", {1e15, 123456789012345.0, 0.0001, 0.00001}, "1E+15|123456789012345|0.0001|1E-05"},
        {"{0}|{1}|{2}", {1234567.0f, 1e7f, 2.5e-10}, "1234567|1E+07|2.5E-10"},
        {"no items", {}, "no items"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatComposite(c.format, c.args), c.expected) << c.format;
}

TEST(CompositeFormat, RejectsMalformedFormatsAndMissingArguments) {
    // With a single argument, "{1}" is well formed but asks for a second one.
    const std::vector<FormatArg> one = {1};
    const std::vector<FormatArg> number = {2.5};
    for (const char* format : {"{1}", "{", "}", "a } b", "{a}", "{0", "{0,}", "{0:D", "{0{1}}"})
        EXPECT_THROW(FormatComposite(format, one), std::invalid_argument) << format;
    // D and X take whole numbers only, so the same forms that pass in the table fail for 2.5.
    for (const char* format : {"{0:D2}", "{0:X}", "{0:E3}", "{0:0-0}"})
        EXPECT_THROW(FormatComposite(format, number), std::invalid_argument) << format;
}

TEST(CompositeFormat, GameUtilFormatTakesValuesOrTexts) {
    EXPECT_EQ(GameUtil::Format("user_{0}", std::string("GamePrefs")), "user_GamePrefs");
    // A float without a fraction is written without decimals.
    EXPECT_EQ(GameUtil::Format("{0}+{1}={2}", 1, 2u, 3.0f), "1+2=3");
    const std::vector<std::string> texts = {"x", "y"};
    // The list supplies one item per text instead of counting as a single argument.
    EXPECT_EQ(GameUtil::Format("{1}{0}", texts), "yx");
    EXPECT_EQ(GameUtil::Format(""), "");
}

}  // namespace
}  // namespace zentrapix
