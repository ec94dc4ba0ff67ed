/*
 * Logs the event's name; its parameters are not passed to this channel.
 */
#include "analytics/AppsflyerSDK.h"

#include "engine/app/Log.h"

namespace zentrapix::ThirdInnerSdk {

void AppsflyerSDK::SendAnalyticsEvent(const std::string& eventName) {
    engine::Log::Info("AppsflyerSDK SendAnalyticsEvent: " + eventName);
}

}  // namespace zentrapix::ThirdInnerSdk
