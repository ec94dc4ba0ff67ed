/*
 * Formats floating-point numbers as text.
 */
#include "analytics/AnalyticsValue.h"

#include <charconv>
#include <cstdio>

namespace zentrapix {

AnalyticsValue::AnalyticsValue(float number) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%.7g", static_cast<double>(number));
    m_Text.assign(text, static_cast<std::size_t>(length));
}

// to_chars writes no terminating zero, so the text ends at result.ptr; the shortest form of a
// double needs at most 24 characters.
AnalyticsValue::AnalyticsValue(double number) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, number);
    m_Text.assign(text, result.ptr);
}

}  // namespace zentrapix
