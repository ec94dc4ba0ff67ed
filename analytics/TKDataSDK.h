#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analytics/SdkCallRecorder.h"
#include "ui/ViewAnalytics.h"

namespace zentrapix::ThirdInnerSdk {

// The TalkingData app-analytics channel: a session per stay in the foreground and a custom event for
// every analytics event. Ad events are told apart by ad type in their name ("AD_Show" for a rewarded
// video is tracked as "AD_ShowREWARD").
class TKDataSDK {
  public:
    static constexpr std::string_view kChannel = "talkingdata";
    // Build settings: the app id (32 upper-case hexadecimal characters) and the channel id.
    static constexpr std::string_view kAppIdKey = "TKDATA_APPID";
    static constexpr std::string_view kChannelIdKey = "TKDATA_CHANNEL_ID";
    // Build settings shared with the ad placements: the interstitial and rewarded-video unit ids.
    static constexpr std::string_view kInterstitialUnitKey = "AD_UNIT_INT_NORMAL";
    static constexpr std::string_view kRewardUnitKey = "AD_UNIT_REWARD";

    // Every text AdTypeText gives.
    static constexpr std::array<std::string_view, 5> kAdTypeTexts = {"INT_NORMAL", "REWARD", "NATIVE_BANNER",
                                                                     "NATIVE_BIGCARD", "NONE"};

    explicit TKDataSDK(SdkCallRecorder& recorder) : m_Recorder(recorder) {}

    // Starts a session with the app id and the channel id.
    void Init();
    void EndSession();
    void SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& parameters);

    // The name the event is tracked under: an "AD_" event with an "adunit" gets its ad type appended.
    static std::string TrackedName(const std::string& eventName, const AnalyticsParams& parameters);
    // "INT_NORMAL", "REWARD", "NATIVE_BANNER", "NATIVE_BIGCARD", or "NONE" for any other unit.
    static std::string_view AdTypeText(std::string_view adunit);

  private:
    SdkCallRecorder& m_Recorder;
    bool m_SettingsChecked = false;
};

}  // namespace zentrapix::ThirdInnerSdk
