#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zentrapix {

// `zentrapix-assets show-events DIR [--event NAME]`: the analytics records a run left in its data
// folder (<DIR>/analytics/<channel>.jsonl, see SdkCallRecorder) as one time-ordered table, so a
// developer sees what a session reported and to which channel.
class ShowEvents {
  public:
    struct Record {
        std::int64_t time = 0;  // Unix milliseconds
        std::string channel;
        std::string call;
        std::string event;
        // The event's parameters, or what else the call carried, as name and text.
        std::vector<std::pair<std::string, std::string>> details;
    };
    struct Reading {
        // Oldest first; calls of the same millisecond in the order the hub makes them.
        std::vector<Record> records;
        // "talkingdata.jsonl line 17: not a record" for each line that could not be read (a crash
        // can tear the last line of a file).
        std::vector<std::string> skipped;
    };

    // The records under a data folder, or under the analytics folder itself. An AssetError naming
    // the folder when it holds no analytics folder.
    static Reading Read(const std::filesystem::path& folder);
    // Keeps the records of one event. An ad event matches under its tracked names too: "AD_Show"
    // finds "AD_ShowREWARD".
    static void KeepEvent(Reading& reading, const std::string& event);
    static void PrintTable(const Reading& reading, std::ostream& out);

    // The command line after the program name: {"show-events", DIR, ["--event", NAME]}.
    // std::invalid_argument for a command line that makes no sense.
    static int Command(const std::vector<std::string>& args, std::ostream& out);
};

}  // namespace zentrapix
