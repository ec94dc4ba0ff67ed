#pragma once

#include <functional>
#include <string>

#include "app/services/IAnalyticsTool.h"
#include "app/services/IThirdSDK.h"

namespace zentrapix {

// The analytics facade (AnalyticsTool.inst, the app's analyticsTool slot). Every form of EventBuild
// (see IAnalyticsTool) arrives here as text pairs and goes on to the services hub's fan-out.
// Fire and forget: nothing reports back to the sender.
class AnalyticsTool final : public IAnalyticsTool {
  public:
    // The hub to send through, looked up at each event (null: the event is dropped).
    using HubLocator = std::function<IThirdSDK*()>;

    // Sends through the app's thirdSDK slot.
    AnalyticsTool();
    explicit AnalyticsTool(HubLocator hub) : m_Hub(std::move(hub)) {}

    using IAnalyticsTool::EventBuild;
    // A name given twice keeps its first place and its last value: the channels take a map.
    void EventBuild(const std::string& eventType, AnalyticsParams eventParams = {}) override;

  private:
    HubLocator m_Hub;
};

}  // namespace zentrapix
