/*
 * Merges the JSON call records of the analytics channels, one file per channel, into a single list
 * ordered by time and prints it as a text table. Command checks the arguments, then passes one
 * Reading through Read, the optional KeepEvent and PrintTable. A line that is not a record does
 * not stop the run: it is noted in the Reading and listed below the table, whatever event was
 * asked for. A missing folder, an unreadable file or a bad argument throws instead.
 */
#include "tools/zentrapix-assets/ShowEvents.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "analytics/BuglySDK.h"
#include "analytics/ReYunSDK.h"
#include "analytics/SdkCallRecorder.h"
#include "analytics/TKDataSDK.h"
#include "tools/zentrapix-assets/AssetError.h"

namespace zentrapix {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kRecordFileExtension = ".jsonl";

// Calls of one millisecond sort as the hub makes them: Bugly, ReYun and TalkingData start in this
// order, and an event reaches AppsFlyer (which records nothing), ReYun, then TalkingData.
int ChannelRank(std::string_view channel) {
    constexpr std::array<std::string_view, 3> order = {ThirdInnerSdk::BuglySDK::kChannel,
                                                       ThirdInnerSdk::ReYunSDK::kChannel,
                                                       ThirdInnerSdk::TKDataSDK::kChannel};
    // A channel that is not listed gets the rank after the last one, 3, and so sorts behind the
    // known ones.
    const auto found = std::find(order.begin(), order.end(), channel);
    return static_cast<int>(found - order.begin());
}

// Strings come back without their quotes, other values as compact JSON, so 5 stays 5 and true
// stays true. The replace handler makes dump substitute invalid UTF-8 instead of throwing.
std::string Text(const Json& value) {
    return value.is_string() ? value.get<std::string>()
                             : value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A record of a line, or nullopt when the line is not one.
std::optional<ShowEvents::Record> ParseRecord(const std::string& line, const std::string& channel) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // fails the first test. The contains checks must come before the lookups, because operator[]
    // on a const object requires the key to exist.
    const Json json = Json::parse(line, nullptr, false);
    if (!json.is_object() || !json.contains("time") || !json["time"].is_number_integer() ||
        !json.contains("call") || !json["call"].is_string())
        return std::nullopt;
    ShowEvents::Record record;
    record.time = json["time"].get<std::int64_t>();
    record.channel = channel;
    record.call = json["call"].get<std::string>();
    for (const auto& [key, value] : json.items()) {
        // The first two already have their own fields; a label is left out of the table.
        if (key == "time" || key == "call" || key == "label")
            continue;
        // The members of params are flattened into the details beside the other keys, in the order
        // of the line. With "params":{"n":1},"x":"y" the details are n=1 and x=y. If params is not
        // an object, it becomes one detail of its own.
        if (key == "event")
            record.event = Text(value);
        else if (key == "params" && value.is_object())
            for (const auto& [name, text] : value.items())
                record.details.emplace_back(name, Text(text));
        else
            record.details.emplace_back(key, Text(value));
    }
    return record;
}

void ReadChannel(const fs::path& file, ShowEvents::Reading& reading) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw AssetError(file.string(), "cannot be read");
    // The file's name without its extension is the channel, and ChannelRank compares it with the
    // kChannel names.
    const std::string channel = file.stem().string();
    std::string line;
    // Blank lines are passed over but still counted, so the number in a skipped message is the
    // real line number in the file.
    for (int number = 1; std::getline(stream, line); ++number) {
        if (line.empty())
            continue;
        if (auto record = ParseRecord(line, channel))
            reading.records.push_back(std::move(*record));
        else
            reading.skipped.push_back(file.filename().string() + " line " + std::to_string(number) +
                                      ": not a record");
    }
}

std::string UtcTime(std::int64_t unixMilliseconds) {
    // The whole seconds go through the calendar conversion and the remainder is appended: 1500
    // gives 1970-01-01 00:00:01.500.
    const std::time_t seconds = static_cast<std::time_t>(unixMilliseconds / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    char milliseconds[8];
    std::snprintf(milliseconds, sizeof milliseconds, ".%03d", static_cast<int>(unixMilliseconds % 1000));
    return std::string(text, length) + milliseconds;
}

// Texts with blanks, quotes or nothing in them are quoted, so that the pairs stay apart.
std::string Detail(const std::pair<std::string, std::string>& detail) {
    const std::string& value = detail.second;
    // An equals sign also forces quotes, since it separates name and value. Quoting is done by a
    // JSON dump, which escapes quotes inside the text.
    const bool plain = !value.empty() && value.find_first_of(" \t\"=") == std::string::npos;
    return detail.first + "=" +
           (plain ? value : Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Columns line up by characters, not bytes: event names and texts may be Chinese.
std::size_t DisplayWidth(std::string_view text) {
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so a three-byte
    // Chinese character adds one.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// One table row: cells padded to their columns, the last one as it is, no blanks at the end.
std::string Row(const std::array<std::string_view, 4>& cells, const std::array<std::size_t, 4>& widths,
                std::string_view last) {
    std::string row;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        row += cells[column];
        // Each width must be at least that of its cell, or the unsigned subtraction wraps round;
        // PrintTable measures all the records first. The 2 is the gap between columns.
        row.append(widths[column] - DisplayWidth(cells[column]) + 2, ' ');
    }
    row += last;
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

}  // namespace

ShowEvents::Reading ShowEvents::Read(const fs::path& folder) {
    // Accepts either the data folder that holds the records folder or the records folder itself.
    fs::path records = folder / SdkCallRecorder::kFolder;
    std::error_code error;
    if (!fs::is_directory(records, error)) {
        if (folder.filename() != SdkCallRecorder::kFolder || !fs::is_directory(folder, error))
            throw AssetError(folder.string(),
                             "no analytics records here (no folder " + records.string() + ")");
        records = folder;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(records, error))
        if (entry.is_regular_file() && entry.path().extension() == kRecordFileExtension)
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the list of skipped lines and the order of
    // remaining ties repeatable.
    std::sort(files.begin(), files.end());

    Reading reading;
    for (const fs::path& file : files)
        ReadChannel(file, reading);
    // The sort has to be stable: calls of one channel in the same millisecond compare equal and
    // must stay in the order they were written.
    std::stable_sort(reading.records.begin(), reading.records.end(), [](const Record& a, const Record& b) {
        if (a.time != b.time)
            return a.time < b.time;
        return ChannelRank(a.channel) < ChannelRank(b.channel);
    });
    return reading;
}

void ShowEvents::KeepEvent(Reading& reading, const std::string& event) {
    const auto tracked = [&](const std::string& name) {
        if (name == event)
            return true;
        // Only a requested name that contains "AD_" also matches longer names, and only if the
        // rest is exactly one of kAdTypeTexts. Other events need the full name, so a common prefix
        // alone does not let a record through.
        if (event.find("AD_") == std::string::npos || !name.starts_with(event))
            return false;
        const std::string_view suffix = std::string_view(name).substr(event.size());
        const auto& texts = ThirdInnerSdk::TKDataSDK::kAdTypeTexts;
        return std::find(texts.begin(), texts.end(), suffix) != texts.end();
    };
    std::erase_if(reading.records, [&](const Record& record) { return !tracked(record.event); });
}

void ShowEvents::PrintTable(const Reading& reading, std::ostream& out) {
    const std::array<std::string_view, 4> headers = {"TIME (UTC)", "CHANNEL", "CALL", "EVENT"};
    std::array<std::size_t, 4> widths{};
    for (std::size_t column = 0; column < headers.size(); ++column)
        widths[column] = DisplayWidth(headers[column]);
    // Any time serves as a sample for the column, as the format has fixed fields: 23 characters
    // for a four-digit year.
    const std::size_t timeWidth = UtcTime(0).size();
    widths[0] = std::max(widths[0], timeWidth);
    for (const Record& record : reading.records) {
        widths[1] = std::max(widths[1], DisplayWidth(record.channel));
        widths[2] = std::max(widths[2], DisplayWidth(record.call));
        widths[3] = std::max(widths[3], DisplayWidth(record.event));
    }

    out << Row(headers, widths, "DETAILS") << '\n';
    for (const Record& record : reading.records) {
        std::string details;
        for (const auto& detail : record.details)
            details += (details.empty() ? "" : "  ") + Detail(detail);
        // Row takes views, and the temporary string from UtcTime lives until the end of this
        // statement, after Row has built its own string.
        out << Row({UtcTime(record.time), record.channel, record.call, record.event}, widths, details)
            << '\n';
    }
    if (reading.records.empty())
        out << "(no records)\n";
    for (const std::string& skipped : reading.skipped)
        out << "skipped " << skipped << '\n';
}

int ShowEvents::Command(const std::vector<std::string>& args, std::ostream& out) {
    std::string folder;
    std::optional<std::string> event;
    // The first argument is passed over. The folder and --event may come in either order, and a
    // repeated --event replaces the earlier one.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--event") {
            // The increment moves on to the option's value, so the loop does not read it again as
            // a folder.
            if (++i == args.size() || args[i].empty())
                throw std::invalid_argument("show-events: --event needs an event name");
            event = args[i];
        } else if (folder.empty() && !args[i].starts_with("--")) {
            folder = args[i];
        } else {
            // A second folder ends up here too, because the branch above takes one only while none
            // is set.
            throw std::invalid_argument("show-events: unexpected argument " + args[i]);
        }
    }
    if (folder.empty())
        throw std::invalid_argument("show-events needs a data folder");
    Reading reading = Read(folder);
    // Filtering comes before printing so that the columns are sized to the records that remain.
    if (event)
        KeepEvent(reading, *event);
    PrintTable(reading, out);
    return 0;
}

}  // namespace zentrapix
