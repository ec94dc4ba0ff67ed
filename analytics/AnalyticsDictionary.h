#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/AnalyticsValue.h"
#include "ui/ViewAnalytics.h"

namespace zentrapix {

// The parameters of one analytics event by name, kept in the order their names were first set, so
// that the channels see them as the sender wrote them. Events carry a handful of parameters: a short
// vector searched in order beats a tree or a hash here, and Clear() keeps its storage for reuse.
class AnalyticsDictionary {
  public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    // The value under `name`, added empty when the name is new.
    AnalyticsValue& operator[](std::string_view name);
    // Null when the name is not set.
    const AnalyticsValue* Find(std::string_view name) const;
    void Clear() { m_Entries.clear(); }
    bool Empty() const { return m_Entries.empty(); }
    std::size_t Size() const { return m_Entries.size(); }

    // The name-value texts the channels receive.
    AnalyticsParams ToParams() const;

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

  private:
    std::vector<Entry> m_Entries;
};

}  // namespace zentrapix
