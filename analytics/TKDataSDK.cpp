/*
 * Turns the app's analytics events into TalkingData records, written through a recorder that the
 * owner keeps and must outlive this object. Init and EndSession bracket a session. Each event
 * passes through TrackedName, which asks AdTypeText to match the ad unit against the build
 * settings in use at that moment.
 */
#include "analytics/TKDataSDK.h"

#include <algorithm>
#include <utility>

#include "analytics/ChannelSettings.h"
#include "app/BuildSettings.h"
#include "engine/app/Log.h"

namespace zentrapix::ThirdInnerSdk {

void TKDataSDK::Init() {
    engine::Log::Info("TKData Inited");
    // Init runs again on each resume, so the exchange lets the settings check through only on the
    // first call.
    if (!std::exchange(m_SettingsChecked, true))
        WarnIfUnset("TalkingData", {kAppIdKey, kChannelIdKey});
    m_Recorder.Append(kChannel, SdkCallRecorder::kSessionStart);
}

void TKDataSDK::EndSession() {
    m_Recorder.Append(kChannel, SdkCallRecorder::kSessionEnd);
}

void TKDataSDK::SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& parameters) {
    engine::Log::Info("TKData SendAnalyticsEvent: " + eventName);
    // The custom event's id and label are both the tracked name.
    const std::string tracked = TrackedName(eventName, parameters);
    m_Recorder.Append(
        kChannel, SdkCallRecorder::kEvent,
        {{"event", tracked}, {"label", tracked}, {"params", SdkCallRecorder::ParamsObject(parameters)}});
}

std::string TKDataSDK::TrackedName(const std::string& eventName, const AnalyticsParams& parameters) {
    // Matches anywhere in the name: APP_LOAD_FINISH gets past this test too, and then keeps its
    // name if it has no "adunit" parameter.
    if (eventName.find("AD_") == std::string::npos)
        return eventName;
    const auto adunit = std::find_if(parameters.begin(), parameters.end(),
                                     [](const auto& parameter) { return parameter.first == "adunit"; });
    if (adunit == parameters.end())
        return eventName;
    return eventName + std::string(AdTypeText(adunit->second));
}

std::string_view TKDataSDK::AdTypeText(std::string_view adunit) {
    const BuildSettings& settings = BuildSettings::Current();
    // An unset unit id matches nothing, not the empty unit.
    const auto isUnit = [&](std::string_view key) {
        const std::string unit = settings.Get(key);
        return !unit.empty() && unit == adunit;
    };
    // Tested first, so an id set for both kinds of unit counts as an interstitial.
    if (isUnit(kInterstitialUnitKey))
        return "INT_NORMAL";
    if (isUnit(kRewardUnitKey))
        return "REWARD";
    if (adunit == "AD_UNIT_NATIVE_BANNER")
        return "NATIVE_BANNER";
    if (adunit == "AD_UNIT_NATIVE_CARD")
        return "NATIVE_BIGCARD";
    // Appended like the others: "AD_Show" with an unknown unit is tracked as "AD_ShowNONE".
    return "NONE";
}

}  // namespace zentrapix::ThirdInnerSdk
