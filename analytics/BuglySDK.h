#pragma once

#include <string_view>

#include "analytics/SdkCallRecorder.h"

namespace zentrapix::ThirdInnerSdk {

// The Bugly crash-report channel: started once at launch with its configuration; crashes and error
// log lines are its own business from then on.
class BuglySDK {
  public:
    static constexpr std::string_view kChannel = "bugly";
    // Build setting: the app id (10 lower-case hexadecimal characters).
    static constexpr std::string_view kAppIdKey = "BUGLY_APPID";

    explicit BuglySDK(SdkCallRecorder& recorder) : m_Recorder(recorder) {}

    // Debug mode off, the default configuration (no channel, version, user or delay), automatic
    // reports of log lines from errors upward, the app kept running after a crash, no log callback,
    // the app id, and the handler for uncaught exceptions on.
    void Init();

  private:
    SdkCallRecorder& m_Recorder;
};

}  // namespace zentrapix::ThirdInnerSdk
