#pragma once

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "ui/ViewAnalytics.h"

namespace zentrapix {

// What the vendor analytics SDKs would have received, on a desktop where they do not exist: one JSON
// object per SDK call, appended as a line to <data-dir>/analytics/<channel>.jsonl, e.g.
//
//   {"time":1714550400123,"call":"event","event":"GameStart","params":{"source":"Home"}}
//
// "time" is Unix milliseconds; "call" is one of the k* texts below. Each line is flushed as it is
// written, so a crash keeps what was sent. Channel ids and keys are never written.
//
// A folder that cannot be written is logged once and recording goes on failing quietly (the game is
// not held up by its analytics); every call tries again, so a folder that becomes writable resumes.
// Main thread only.
class SdkCallRecorder {
  public:
    static constexpr std::string_view kFolder = "analytics";
    static constexpr std::string_view kInit = "init";
    static constexpr std::string_view kSessionStart = "sessionStart";
    static constexpr std::string_view kSessionEnd = "sessionEnd";
    static constexpr std::string_view kEvent = "event";
    static constexpr std::string_view kAccountRegistration = "accountRegistration";

    // Records under the running engine's data folder, looked up at each call.
    SdkCallRecorder() = default;
    // Records under this folder (its "analytics" subfolder).
    explicit SdkCallRecorder(std::string dataFolder) : m_FixedDataFolder(std::move(dataFolder)) {}

    // Appends {"time", "call", ...members} to the channel's file.
    void Append(std::string_view channel, std::string_view call, const nlohmann::ordered_json& members = {});
    // The params object of an event record.
    static nlohmann::ordered_json ParamsObject(const AnalyticsParams& params);

  private:
    struct ChannelFile {
        std::string path;
        std::ofstream stream;
    };

    std::string DataFolder() const;
    // The open file of the channel in the current data folder, or null (logged once) when it cannot be.
    std::ofstream* Open(std::string_view channel);
    void ReportFailure(const std::string& what);

    std::string m_FixedDataFolder;
    std::map<std::string, ChannelFile, std::less<>> m_Files;
    bool m_FailureReported = false;
};

}  // namespace zentrapix
