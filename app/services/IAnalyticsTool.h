#pragma once

#include <string>

#include "ui/ViewAnalytics.h"

namespace zentrapix {

// The one way to report an analytics event (AnalyticsTool.inst.EventBuild).
class IAnalyticsTool {
  public:
    virtual ~IAnalyticsTool() = default;
    // Sends the event with its parameter pairs, in order.
    virtual void EventBuild(const std::string& eventType, AnalyticsParams eventParams = {}) = 0;
};

}  // namespace zentrapix
