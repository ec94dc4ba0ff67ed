/*
 * Passes launch, event, pause and resume calls on to the SDK channels it owns. Pause and resume
 * reach TalkingData alone, and AppsFlyer has no start step here.
 */
#include "analytics/ThirdSDK.h"

#include "data/GameUtil.h"

namespace zentrapix::ThirdSdk {

ThirdSDK::ThirdSDK() : ThirdSDK(SdkCallRecorder(), GameUtil::GetDeviceIdfa) {}

// ReYun is given the member and not the parameter, which has been moved from by then.
ThirdSDK::ThirdSDK(SdkCallRecorder recorder, ThirdInnerSdk::ReYunSDK::AccountIdSource accountIds)
    : m_Recorder(std::move(recorder)), m_ReYun(m_Recorder, std::move(accountIds)) {}

void ThirdSDK::Init() {
    m_Bugly.Init();
    m_ReYun.Init();
    m_TKData.Init();
}

void ThirdSDK::SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& parameters) {
    m_Appsflyer.SendAnalyticsEvent(eventName);
    m_ReYun.SendAnalyticsEvent(eventName);
    m_TKData.SendAnalyticsEvent(eventName, parameters);
}

void ThirdSDK::OnPause() {
    m_TKData.EndSession();
}

void ThirdSDK::OnResume() {
    m_TKData.Init();
}

void ThirdSDK::RecordException(const std::exception& /*exception*/) {}

}  // namespace zentrapix::ThirdSdk
