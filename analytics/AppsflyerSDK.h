#pragma once

#include <string>

namespace zentrapix::ThirdInnerSdk {

// The AppsFlyer channel. The game hands it every event but sends nothing to AppsFlyer yet: the log
// line is all it does, and it leaves no record.
class AppsflyerSDK {
  public:
    void SendAnalyticsEvent(const std::string& eventName);
};

}  // namespace zentrapix::ThirdInnerSdk
