#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zentrapix {

// One argument of a composite format. It keeps the value's kind so that numeric format strings apply
// ("{0:D3}", "{0:X}", "{0:F2}", "{0:N0}", "{0:0.00}", "{0:#,##0.##}"); texts and booleans ignore them.
// Booleans read "True" / "False", as the game's log lines have always shown them.
class FormatArg {
  public:
    FormatArg(std::string_view text) : m_Value(std::string(text)) {}
    FormatArg(const std::string& text) : m_Value(text) {}
    FormatArg(const char* text) : m_Value(text ? std::string(text) : std::string()) {}
    FormatArg(char c) : m_Value(std::string(1, c)) {}
    FormatArg(bool value) : m_Value(value) {}
    template <std::signed_integral I>
    requires(!std::same_as<I, char>) FormatArg(I value)
        : m_Value(Signed{value, static_cast<int>(sizeof(I) * 8)}) {}
    template <std::unsigned_integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) FormatArg(I value)
        : m_Value(Unsigned{value, static_cast<int>(sizeof(I) * 8)}) {}
    FormatArg(float value) : m_Value(value) {}
    FormatArg(double value) : m_Value(value) {}

    // The text of the value under a format string (empty: the general form). Throws
    // std::invalid_argument for a format string that does not apply to the value.
    std::string ToText(std::string_view formatString) const;

  private:
    struct Signed {
        int64_t value;
        int bits;
    };
    struct Unsigned {
        uint64_t value;
        int bits;
    };
    std::variant<std::string, bool, Signed, Unsigned, float, double> m_Value;
};

// Composite formatting: "{index[,alignment][:formatString]}" items, "{{" and "}}" for literal braces.
// A positive alignment pads on the left, a negative one on the right (counted in code points).
// Numbers use the invariant forms: '.' for decimals, ',' for groups; fixed and custom formats round
// halves away from zero on the exact value. Throws std::invalid_argument for a malformed format or an
// index without an argument.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

}  // namespace zentrapix
