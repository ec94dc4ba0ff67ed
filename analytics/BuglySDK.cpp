/*
 * Records the crash reporter's start and its options as one init entry.
 */
#include "analytics/BuglySDK.h"

#include "analytics/ChannelSettings.h"
#include "engine/app/Log.h"

namespace zentrapix::ThirdInnerSdk {

void BuglySDK::Init() {
    engine::Log::Info("Bugly SDK Inited");
    // A missing id brings a warning but does not stop the record, which does not include the id.
    WarnIfUnset("Bugly", {kAppIdKey});
    m_Recorder.Append(kChannel, SdkCallRecorder::kInit,
                      {{"debugMode", false},
                       {"autoReportLogLevel", "error"},
                       {"closeAfterCrash", false},
                       {"logCallback", false},
                       {"uncaughtExceptionHandler", true}});
}

}  // namespace zentrapix::ThirdInnerSdk
