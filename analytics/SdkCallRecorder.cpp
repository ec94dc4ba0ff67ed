/*
 * Writes each SDK call as a JSON line to its channel's file. Append builds the record, gets the
 * stream from Open, writes and flushes; Open reuses the stream held in m_Files or creates the
 * folder and file. Failures at any of these steps go to ReportFailure and leave the caller
 * unaffected.
 */
#include "analytics/SdkCallRecorder.h"

#include <filesystem>
#include <system_error>

#include "data/GameUtil.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"

namespace zentrapix {

namespace fs = std::filesystem;

// Starting from object() makes an empty list come out as {} rather than null. A repeated name
// keeps its first place and takes the last value.
nlohmann::ordered_json SdkCallRecorder::ParamsObject(const AnalyticsParams& params) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : params)
        object[name] = value;
    return object;
}

void SdkCallRecorder::Append(std::string_view channel, std::string_view call,
                             const nlohmann::ordered_json& members) {
    nlohmann::ordered_json record;
    record["time"] = GameUtil::Time::GetMillisecondsByUtcNow();
    record["call"] = call;
    // The default argument is null, not an object, so such a record holds time and call alone. A
    // member named like one of those two would overwrite it.
    if (members.is_object())
        for (const auto& [key, value] : members.items())
            record[key] = value;
    std::ofstream* file = Open(channel);
    if (!file)
        return;
    // Parameters are texts from anywhere in the game: bytes that are not UTF-8 become U+FFFD rather
    // than losing the record.
    *file << record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Flushing first brings a failed disk write to light in the check below.
    file->flush();
    if (!*file) {
        ReportFailure("cannot write " + m_Files.find(channel)->second.path);
        // Dropping the entry makes the next Append open the file afresh; the report above needs
        // its path, so it comes first.
        m_Files.erase(m_Files.find(channel));
    }
}

std::string SdkCallRecorder::DataFolder() const {
    if (!m_FixedDataFolder.empty())
        return m_FixedDataFolder;
    engine::Engine* engine = engine::Engine::TryInstance();
    return engine ? engine->App().DataPath() : std::string();
}

std::ofstream* SdkCallRecorder::Open(std::string_view channel) {
    const std::string dataFolder = DataFolder();
    if (dataFolder.empty()) {
        ReportFailure("no data folder");
        return nullptr;
    }
    const fs::path folder = fs::path(dataFolder) / kFolder;
    const std::string path = (folder / (std::string(channel) + ".jsonl")).string();
    auto found = m_Files.find(channel);
    // The path is compared too, so a changed data folder leads to a new file there.
    if (found != m_Files.end() && found->second.path == path)
        return &found->second.stream;

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        ReportFailure("cannot create " + folder.string() + ": " + error.message());
        return nullptr;
    }
    // Append mode keeps the lines of earlier runs.
    std::ofstream stream(path, std::ios::binary | std::ios::app);
    if (!stream) {
        ReportFailure("cannot open " + path);
        return nullptr;
    }
    // The map is touched only once the file is open, so a failed attempt leaves it as it was.
    if (found == m_Files.end())
        found = m_Files.emplace(std::string(channel), ChannelFile{}).first;
    found->second = ChannelFile{path, std::move(stream)};
    return &found->second.stream;
}

void SdkCallRecorder::ReportFailure(const std::string& what) {
    // The flag is not reset, so a second failure after a recovery goes unlogged.
    if (m_FailureReported)
        return;
    m_FailureReported = true;
    engine::Log::Warning("Analytics records are off: " + what + "; the game goes on without them");
}

}  // namespace zentrapix
