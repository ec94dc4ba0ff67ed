#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

// The records a channel left under a data folder, oldest first; none when it has no file.
inline std::vector<nlohmann::ordered_json> ChannelRecords(const std::filesystem::path& dataFolder,
                                                          const std::string& channel) {
    std::vector<nlohmann::ordered_json> records;
    std::ifstream file(dataFolder / "analytics" / (channel + ".jsonl"));
    for (std::string line; std::getline(file, line);)
        records.push_back(nlohmann::ordered_json::parse(line));
    return records;
}

inline std::vector<std::string> Calls(const std::vector<nlohmann::ordered_json>& records) {
    std::vector<std::string> calls;
    for (const auto& record : records)
        calls.push_back(record["call"].get<std::string>());
    return calls;
}

// The names under which TalkingData tracked its events.
inline std::vector<std::string> TrackedEvents(const std::vector<nlohmann::ordered_json>& records) {
    std::vector<std::string> events;
    for (const auto& record : records)
        if (record["call"] == "event")
            events.push_back(record["event"].get<std::string>());
    return events;
}

}  // namespace testing_support
