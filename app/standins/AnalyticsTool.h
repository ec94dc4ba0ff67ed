#pragma once

#include <string>
#include <vector>

#include "app/services/IAnalyticsTool.h"

namespace zentrapix::standins {

// Stands in for the analytics facade: logs each event and keeps it, in order, for tests to read.
class AnalyticsTool final : public IAnalyticsTool {
  public:
    struct Event {
        std::string name;
        AnalyticsParams params;
    };

    void EventBuild(const std::string& eventType, AnalyticsParams eventParams = {}) override;

    // The events of that name, oldest first.
    std::vector<Event> Named(const std::string& name) const;

    std::vector<Event> events;
};

}  // namespace zentrapix::standins
