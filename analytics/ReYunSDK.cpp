/*
 * Records the tracker's start and turns one chosen event into an account registration.
 */
#include "analytics/ReYunSDK.h"

#include "analytics/ChannelSettings.h"
#include "engine/app/Log.h"

namespace zentrapix::ThirdInnerSdk {

void ReYunSDK::Init() {
    engine::Log::Info("ReYunSDK Inited");
    WarnIfUnset("ReYun", {kAppKeyKey, kChannelIdKey});
    m_Recorder.Append(kChannel, SdkCallRecorder::kInit);
}

void ReYunSDK::SendAnalyticsEvent(const std::string& eventName) {
    engine::Log::Info("ReYunSDK SendAnalyticsEvent: " + eventName);
    // The log line above comes before this filter, so dropped events still show in the log.
    if (eventName != kRegistrationEvent)
        return;
    // Without an id source the account is recorded as empty text.
    m_Recorder.Append(kChannel, SdkCallRecorder::kAccountRegistration,
                      {{"account", m_AccountIds ? m_AccountIds() : std::string()}});
}

}  // namespace zentrapix::ThirdInnerSdk
