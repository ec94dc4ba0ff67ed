#pragma once

#include <exception>
#include <string>

#include "ui/ViewAnalytics.h"

namespace zentrapix {

// The analytics and crash-report services (ThirdSDK).
class IThirdSDK {
  public:
    virtual ~IThirdSDK() = default;
    virtual void Init() = 0;
    // The app went to the background / came back.
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;

    // Hands one event to every analytics channel. Services that report nothing drop it.
    virtual void SendAnalyticsEvent(const std::string& /*eventName*/, const AnalyticsParams& /*parameters*/) {
    }
    // An error for the crash reporter; services without one ignore it.
    virtual void RecordException(const std::exception& /*exception*/) {}
};

}  // namespace zentrapix
