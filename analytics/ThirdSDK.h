#pragma once

#include <exception>
#include <string>

#include "analytics/AppsflyerSDK.h"
#include "analytics/BuglySDK.h"
#include "analytics/ReYunSDK.h"
#include "analytics/SdkCallRecorder.h"
#include "analytics/TKDataSDK.h"
#include "app/services/IThirdSDK.h"

namespace zentrapix::ThirdSdk {

// The services hub (ThirdSDK.inst, the app's thirdSDK slot): starts the crash reporter and the
// analytics channels at launch, fans every analytics event out to the channels in a fixed order, and
// tells TalkingData when the app leaves and comes back. On a desktop the channels record what their
// SDKs would receive under <data-dir>/analytics (see SdkCallRecorder).
class ThirdSDK final : public IThirdSDK {
  public:
    // Records under the running engine's data folder; ReYun accounts get a fresh device advertising id.
    ThirdSDK();
    // For tests: records in `recorder`'s folder, accounts from `accountIds`.
    ThirdSDK(SdkCallRecorder recorder, ThirdInnerSdk::ReYunSDK::AccountIdSource accountIds);
    ThirdSDK(const ThirdSDK&) = delete;
    ThirdSDK& operator=(const ThirdSDK&) = delete;

    // Bugly, then ReYun, then a TalkingData session.
    void Init() override;
    // AppsFlyer, then ReYun, then TalkingData.
    void SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& parameters) override;
    // Ends the TalkingData session / starts a new one.
    void OnPause() override;
    void OnResume() override;
    // Taken and not filed: the crash reporter files crashes, not caught errors.
    void RecordException(const std::exception& exception) override;

  private:
    // Declared first: the channels write through it.
    SdkCallRecorder m_Recorder;
    ThirdInnerSdk::BuglySDK m_Bugly{m_Recorder};
    ThirdInnerSdk::ReYunSDK m_ReYun;
    ThirdInnerSdk::TKDataSDK m_TKData{m_Recorder};
    ThirdInnerSdk::AppsflyerSDK m_Appsflyer;
};

}  // namespace zentrapix::ThirdSdk
