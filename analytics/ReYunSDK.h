#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "analytics/SdkCallRecorder.h"

namespace zentrapix::ThirdInnerSdk {

// The ReYun tracking channel. It hears of every event but takes only one: the player's fifth red
// packet ("RedRecieveFive") registers an account with the tracker; everything else is dropped.
class ReYunSDK {
  public:
    static constexpr std::string_view kChannel = "reyun";
    // Build settings: the app key (32 lower-case hexadecimal characters) and the channel id.
    static constexpr std::string_view kAppKeyKey = "REYUN_APPKEY";
    static constexpr std::string_view kChannelIdKey = "REYUN_CHANNEL_ID";
    static constexpr std::string_view kRegistrationEvent = "RedRecieveFive";

    // Where the account id of a registration comes from (a fresh device advertising id per call).
    using AccountIdSource = std::function<std::string()>;

    ReYunSDK(SdkCallRecorder& recorder, AccountIdSource accountIds)
        : m_Recorder(recorder), m_AccountIds(std::move(accountIds)) {}

    // Starts the tracker with the app key and the channel id.
    void Init();
    void SendAnalyticsEvent(const std::string& eventName);

  private:
    SdkCallRecorder& m_Recorder;
    AccountIdSource m_AccountIds;
};

}  // namespace zentrapix::ThirdInnerSdk
