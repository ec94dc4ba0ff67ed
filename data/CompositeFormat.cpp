/*
 * Replaces items of the form {index,alignment:format} in a text with formatted arguments.
 * FormatComposite scans the text once and calls FormatArg::ToText for each item, which picks the
 * integer or floating-point route by the stored type. Those routes choose between the plain text
 * of the number, a standard format (a letter with an optional precision) and a custom pattern.
 * Fixed-point and custom output pass through Decimal, a number held as exact digit strings, so
 * rounding and carrying work on decimal digits instead of binary values. Malformed items and
 * unsupported formats end in std::invalid_argument.
 */
#include "data/CompositeFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace zentrapix {
namespace {

// Being [[noreturn]], it lets IntegerText and FloatingText end in a call to it without returning a
// value.
[[noreturn]] void Fail(const std::string& why) {
    throw std::invalid_argument("Format: " + why);
}

// A number as exact decimal digits: the sign, the integer digits without leading zeros (empty for
// zero) and the fraction digits.
struct Decimal {
    bool negative = false;
    std::string integer;
    std::string fraction;

    bool IsZero() const { return integer.empty() && fraction.find_first_not_of('0') == std::string::npos; }
};

// The buffer suits bases 10 and 16, where a 64-bit value takes at most 20 and 16 digits; base 2
// would need 64. Hexadecimal letters come out in lower case.
std::string Digits(uint64_t magnitude, int base = 10) {
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, base).ptr;
    return std::string(buffer.data(), end);
}

Decimal FromMagnitude(bool negative, uint64_t magnitude) {
    Decimal d;
    d.negative = negative;
    // Digits(0) would give "0", but zero must stay an empty integer part: Custom relies on that to
    // show no digit for '#'.
    if (magnitude != 0)
        d.integer = Digits(magnitude);
    return d;
}

Decimal FromDouble(double value) {
    // A double's binary fraction ends within 1074 decimal places, so these digits are exact and the
    // rounding below sees the true value (0.125 is a half, 2.675 is not).
    std::array<char, 1500> buffer{};
    // The longest result is a sign, 309 integer digits, the point and 1074 decimals, 1385
    // characters in all, which the buffer holds. NaN and infinity must not get here, because the
    // parsing below expects digits; FloatingText handles them first.
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1074);
    if (error != std::errc())
        Fail("cannot write the number");
    std::string_view text(buffer.data(), static_cast<size_t>(end - buffer.data()));
    Decimal d;
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const size_t dot = text.find('.');
    std::string_view integer = text.substr(0, dot);
    // For "0" the search finds nothing and returns npos; the min turns that into the whole length,
    // which leaves the integer part empty.
    integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
    d.integer = integer;
    if (dot != std::string_view::npos) {
        std::string_view fraction = text.substr(dot + 1);
        // Dropping trailing zeros leaves "5" for 2.5 instead of 1074 digits. Round appends zeros
        // again where a format wants them.
        const size_t lastDigit = fraction.find_last_not_of('0');
        d.fraction =
            lastDigit == std::string_view::npos ? std::string_view() : fraction.substr(0, lastDigit + 1);
    }
    return d;
}

// Keeps `decimals` fraction digits; a dropped part of one half or more rounds away from zero.
void Round(Decimal& d, size_t decimals) {
    // Nothing is dropped here, so padding is enough. On either path the fraction ends up exactly
    // `decimals` digits long, which Fixed depends on.
    if (d.fraction.size() <= decimals) {
        d.fraction.append(decimals - d.fraction.size(), '0');
        return;
    }
    // The digits are exact, so the first dropped one decides alone: '5' or more means at least one
    // half.
    const bool up = d.fraction[decimals] >= '5';
    d.fraction.resize(decimals);
    if (!up)
        return;
    // Joining both parts lets a carry cross the decimal point. 9.996 at two decimals gives "999",
    // then "000", then "1000", which splits into 10 and 00. 0.5 at no decimals starts from an
    // empty string and becomes "1".
    std::string digits = d.integer + d.fraction;
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i - 1];
    d.integer = digits.substr(0, digits.size() - decimals);
    d.fraction = digits.substr(digits.size() - decimals);
}

std::string Grouped(const std::string& integer) {
    std::string out;
    out.reserve(integer.size() + integer.size() / 3);
    for (size_t i = 0; i < integer.size(); ++i) {
        // A comma goes in where the number of digits left is a multiple of three: 1234567 gets one
        // with six left and one with three left, giving 1,234,567.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            out += ',';
        out += integer[i];
    }
    return out;
}

std::string Sign(const Decimal& d) {
    // A value that rounds to zero shows no sign: "-0.00" would read as a loss.
    return d.negative && !d.IsZero() ? "-" : "";
}

std::string Fixed(Decimal d, size_t decimals, bool group) {
    // Must come before Sign, which tests the rounded digits: -0.004 at two decimals is zero by
    // then and prints as 0.00.
    Round(d, decimals);
    std::string integer = d.integer.empty() ? "0" : d.integer;
    std::string out = Sign(d) + (group ? Grouped(integer) : integer);
    if (decimals > 0)
        out += "." + d.fraction;
    return out;
}

// Custom patterns: literal text around one number part made of '0' (a digit always shown), '#' (a
// digit shown when significant), '.' (the decimal point) and ',' (groups of thousands).
std::string Custom(Decimal d, std::string_view pattern) {
    constexpr std::string_view kNumberChars = "0#.,";
    const size_t first = pattern.find_first_of(kNumberChars);
    // A pattern without number characters is returned as it stands, and the value does not appear.
    if (first == std::string_view::npos)
        return std::string(pattern);
    const size_t last = pattern.find_last_of(kNumberChars);
    const std::string_view number = pattern.substr(first, last - first + 1);
    // The number part runs from the first to the last number character, so punctuation in the
    // literal text counts too: "0 pts." is refused because its final '.' pulls " pts" into the
    // number.
    if (number.find_first_not_of(kNumberChars) != std::string_view::npos)
        Fail("unsupported custom format \"" + std::string(pattern) + "\"");
    const size_t dot = number.find('.');
    const std::string_view integerPart = number.substr(0, dot);
    const std::string_view fractionPart = dot == std::string_view::npos ? "" : number.substr(dot + 1);

    const size_t minInteger = static_cast<size_t>(std::count(integerPart.begin(), integerPart.end(), '0'));
    const bool group = integerPart.find(',') != std::string_view::npos;
    size_t maxFraction = 0, minFraction = 0;
    // maxFraction counts the places and minFraction ends at the last '0': "0.0#" gives 2 and 1,
    // while "0.#0" gives 2 and 2.
    for (char c : fractionPart) {
        if (c == '0' || c == '#')
            ++maxFraction;
        if (c == '0')
            minFraction = maxFraction;
    }

    Round(d, maxFraction);
    // Removes the zeros that only '#' places asked for: 1.5 with "0.0##" is rounded to 1.500 and
    // then cut back to 1.5.
    while (d.fraction.size() > minFraction && d.fraction.back() == '0')
        d.fraction.pop_back();
    std::string integer = d.integer;
    // Without a '0' before the point, an empty integer part stays empty: 0.5 with "#.##" gives
    // ".5", and 0 with "#" gives no digits.
    if (integer.size() < minInteger)
        integer.insert(0, minInteger - integer.size(), '0');

    // The sign goes ahead of the literal prefix, so -5 with "$0" gives "-$5".
    std::string out = Sign(d) + std::string(pattern.substr(0, first));
    // Grouping follows the zero padding, so added zeros are grouped as well: 7 with "0,000" gives
    // 0,007.
    out += group ? Grouped(integer) : integer;
    if (!d.fraction.empty())
        out += "." + d.fraction;
    out += pattern.substr(last + 1);
    return out;
}

// The shortest text that reads back as the same value; scientific from 1E+15 up (1E+07 for a
// float) and from 1E-05 down.
template <class F>
std::string General(F value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to zero, so it loses its sign here.
    if (value == 0)
        return "0";
    std::array<char, 64> buffer{};
    // Without a precision, to_chars writes the fewest digits that identify the value in type F.
    // Widening a float to double first would bring out extra digits: 0.1f would no longer print as
    // 0.1.
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific).ptr;
    std::string_view text(buffer.data(), static_cast<size_t>(end - buffer.data()));
    std::string out;
    if (text.front() == '-') {
        out = "-";
        text.remove_prefix(1);
    }
    // Splits the text into bare digits and a power of ten: 1.25e+02 becomes "125" and 2.
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars accepts a leading '-' but not a '+'.
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const int scientificFrom = std::is_same_v<F, float> ? 7 : 15;
    if (exponent >= scientificFrom || exponent <= -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        const std::string magnitude = std::to_string(std::abs(exponent));
        out += exponent < 0 ? "E-" : "E+";
        // The exponent has at least two digits: 1E-05, but 1E+100.
        out += (magnitude.size() < 2 ? "0" : "") + magnitude;
    } else if (exponent >= 0) {
        const size_t integerDigits = static_cast<size_t>(exponent) + 1;
        // 1200 arrives as "12" with exponent 3, so two zeros fill up its four integer digits; 12.5
        // arrives as "125" with exponent 1 and is split after two.
        if (digits.size() <= integerDigits)
            out += digits + std::string(integerDigits - digits.size(), '0');
        else
            out += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    } else {
        // 0.00012 arrives as "12" with exponent -4, which puts three zeros after the point.
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

// A standard format string: one letter and an optional precision of up to two digits ("D3", "F2").
struct StandardFormat {
    char letter;
    std::optional<int> precision;
};

// No result means that the callers treat the spec as a custom pattern, as for "0.00". A lone
// letter they do not know still parses here and makes them fail, rather than being printed as
// literal text.
std::optional<StandardFormat> ParseStandard(std::string_view spec) {
    if (spec.empty() || !std::isalpha(static_cast<unsigned char>(spec.front())))
        return std::nullopt;
    const std::string_view digits = spec.substr(1);
    if (digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    StandardFormat standard{static_cast<char>(std::toupper(static_cast<unsigned char>(spec.front()))), {}};
    if (!digits.empty())
        standard.precision = std::stoi(std::string(digits));
    // Letters are otherwise folded to upper case, but for X the case selects the case of the
    // hexadecimal digits.
    if (std::islower(static_cast<unsigned char>(spec.front())) && standard.letter == 'X')
        standard.letter = 'x';
    return standard;
}

std::string PadDigits(std::string digits, int minDigits) {
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return digits;
}

// Decimal formats use the sign and magnitude, hexadecimal ones the two's complement bits: a 32-bit
// -1 comes in as magnitude 1 and pattern FFFFFFFF.
std::string IntegerText(bool negative, uint64_t magnitude, uint64_t bitsPattern, std::string_view spec) {
    if (spec.empty())
        return (negative ? "-" : "") + Digits(magnitude);
    const auto standard = ParseStandard(spec);
    if (!standard)
        return Custom(FromMagnitude(negative, magnitude), spec);
    switch (standard->letter) {
        case 'G':
        case 'R':
            return IntegerText(negative, magnitude, bitsPattern, "");
        case 'D':
            // The precision counts digits without the sign, so -5 with "D3" gives -005.
            return (negative ? "-" : "") + PadDigits(Digits(magnitude), standard->precision.value_or(0));
        case 'X':
        case 'x': {
            std::string digits = Digits(bitsPattern, 16);
            if (standard->letter == 'X')
                std::transform(digits.begin(), digits.end(), digits.begin(),
                               [](char c) { return static_cast<char>(std::toupper(c)); });
            return PadDigits(std::move(digits), standard->precision.value_or(0));
        }
        case 'F':
        case 'N':
            return Fixed(FromMagnitude(negative, magnitude),
                         static_cast<size_t>(standard->precision.value_or(2)), standard->letter == 'N');
        default:
            Fail("unsupported format \"" + std::string(spec) + "\" for an integer");
    }
}

template <class F>
std::string FloatingText(F value, std::string_view spec) {
    if (spec.empty())
        return General(value);
    const auto standard = ParseStandard(spec);
    // G with a precision is not taken here and, for a finite value, reaches the failure at the
    // end.
    if (standard && (standard->letter == 'R' || (standard->letter == 'G' && !standard->precision)))
        return General(value);
    // Must precede the conversions below, since FromDouble can read digits only.
    if (std::isnan(value) || std::isinf(value))
        return General(value);
    if (!standard)
        return Custom(FromDouble(static_cast<double>(value)), spec);
    if (standard->letter == 'F' || standard->letter == 'N')
        return Fixed(FromDouble(static_cast<double>(value)),
                     static_cast<size_t>(standard->precision.value_or(2)), standard->letter == 'N');
    Fail("unsupported format \"" + std::string(spec) + "\" for a number with a fraction");
}

size_t CodePoints(std::string_view text) {
    // Skips UTF-8 continuation bytes, which have the form 10xxxxxx: "¥5" is three bytes but counts
    // as two.
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string FormatArg::ToText(std::string_view formatString) const {
    return std::visit(
        [&](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::string>) {
                // Text ignores the format string, and so does bool below.
                return value;
            } else if constexpr (std::is_same_v<V, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::is_same_v<V, Signed>) {
                const bool negative = value.value < 0;
                // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose
                // magnitude 2^63 does not fit a signed integer.
                const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(value.value)
                                                    : static_cast<uint64_t>(value.value);
                // Shifting a 64-bit value by 64 is undefined, so the full width has its own case.
                // The mask removes the sign extension: a 16-bit -1 keeps FFFF.
                const uint64_t mask = value.bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << value.bits) - 1;
                return IntegerText(negative, magnitude, static_cast<uint64_t>(value.value) & mask,
                                   formatString);
            } else if constexpr (std::is_same_v<V, Unsigned>) {
                return IntegerText(false, value.value, value.value, formatString);
            } else {
                return FloatingText(value, formatString);
            }
        },
        m_Value);
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < format.size() && format[i] == ' ')
            ++i;
    };
    // Reads i when called, so the message names the byte the scan has reached; i must still be on
    // the faulty spot.
    const auto malformed = [&](std::string_view why) {
        Fail(std::string(why) + " at " + std::to_string(i) + " in \"" + std::string(format) + "\"");
    };
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            malformed("unmatched '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        skipSpaces();
        if (i >= format.size() || !IsDigit(format[i]))
            malformed("expected an argument index");
        size_t index = 0;
        while (i < format.size() && IsDigit(format[i])) {
            index = index * 10 + static_cast<size_t>(format[i++] - '0');
            // Checking after each digit stops a long run of digits before the index can overflow.
            if (index > 1'000'000)
                malformed("argument index too large");
        }
        skipSpaces();
        long alignment = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            skipSpaces();
            const bool left = i < format.size() && format[i] == '-';
            if (left)
                ++i;
            if (i >= format.size() || !IsDigit(format[i]))
                malformed("expected an alignment");
            while (i < format.size() && IsDigit(format[i])) {
                alignment = alignment * 10 + (format[i++] - '0');
                if (alignment > 1'000'000)
                    malformed("alignment too large");
            }
            if (left)
                alignment = -alignment;
            skipSpaces();
        }
        std::string_view formatString;
        if (i < format.size() && format[i] == ':') {
            const size_t start = ++i;
            // Stops at '{' as well, so the check below rejects it: a format string cannot contain
            // braces. Spaces within it are kept.
            while (i < format.size() && format[i] != '}' && format[i] != '{')
                ++i;
            formatString = format.substr(start, i - start);
        }
        if (i >= format.size() || format[i] != '}')
            malformed("expected '}'");
        ++i;
        // Tested after the item has been parsed, so a syntax error is reported ahead of a missing
        // argument. Surplus arguments are ignored.
        if (index >= args.size())
            Fail("index " + std::to_string(index) + " has no argument (" + std::to_string(args.size()) +
                 " given) in \"" + std::string(format) + "\"");

        const std::string text = args[index].ToText(formatString);
        const size_t width = static_cast<size_t>(std::abs(alignment));
        const size_t length = CodePoints(text);
        // Text longer than the width is kept whole. For 42, "{0,5}" puts three spaces in front and
        // "{0,-5}" puts them behind.
        const size_t padding = length < width ? width - length : 0;
        if (alignment > 0)
            out.append(padding, ' ');
        out += text;
        if (alignment < 0)
            out.append(padding, ' ');
    }
    return out;
}

}  // namespace zentrapix
