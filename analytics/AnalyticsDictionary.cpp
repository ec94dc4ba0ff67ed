/*
 * Finds parameters by comparing names in order, and copies them out as text pairs in that same
 * order.
 */
#include "analytics/AnalyticsDictionary.h"

#include <algorithm>

namespace zentrapix {

// A new name may make the vector move its entries, so a reference from here, or a pointer from
// Find, must not be kept across the adding of another name.
AnalyticsValue& AnalyticsDictionary::operator[](std::string_view name) {
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(),
                                    [&](const Entry& entry) { return entry.first == name; });
    if (found != m_Entries.end())
        return found->second;
    return m_Entries.emplace_back(std::string(name), AnalyticsValue()).second;
}

const AnalyticsValue* AnalyticsDictionary::Find(std::string_view name) const {
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(),
                                    [&](const Entry& entry) { return entry.first == name; });
    return found == m_Entries.end() ? nullptr : &found->second;
}

AnalyticsParams AnalyticsDictionary::ToParams() const {
    AnalyticsParams params;
    params.reserve(m_Entries.size());
    for (const auto& [name, value] : m_Entries)
        params.emplace_back(name, value.Text());
    return params;
}

}  // namespace zentrapix
