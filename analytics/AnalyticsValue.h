#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace zentrapix {

template <class T>
concept AnalyticsNumber =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// One analytics parameter value. Every channel receives text, so a value becomes its text when it is
// made: integers in decimal, a float in the general format with up to 7 significant digits ("2.533333"),
// a double in its shortest exact form.
class AnalyticsValue {
  public:
    AnalyticsValue() = default;
    AnalyticsValue(std::string text) : m_Text(std::move(text)) {}
    AnalyticsValue(std::string_view text) : m_Text(text) {}
    AnalyticsValue(const char* text) : m_Text(text ? text : "") {}
    template <AnalyticsNumber T>
    AnalyticsValue(T number) : m_Text(std::to_string(number)) {}
    AnalyticsValue(float number);
    AnalyticsValue(double number);
    // A flag has no agreed text form among the channels: say which text is meant.
    AnalyticsValue(bool) = delete;

    const std::string& Text() const { return m_Text; }
    friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

  private:
    std::string m_Text;
};

}  // namespace zentrapix
