#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>

namespace zentrapix::prefs {

// The player record, kept as JSON text under "user_GamePrefs" in the save file. The JSON members
// are the field names, in this order; a member that is missing reads as the new-record value.
struct PrefsInfo {
    std::int32_t version = 0;        // never changed by the app
    std::int32_t startAppCnt = 0;    // app starts, this one included once GameData::Init has run
    std::int64_t lastLoginTime = 0;  // Unix seconds (UTC) of the latest start
    bool hasFreeRedPack = true;      // the first red packet may still be opened without a video
    bool hasFinishTutorial = false;
    bool hasMoreColor1Hint = true;  // kept, not changed by the app
    bool hasMoreColor2Hint = true;  // kept, not changed by the app
    // Item counts by ItemType value; in JSON an object keyed by the decimal item number.
    std::map<std::int32_t, std::int32_t> itemLists;
    bool hasUseItemHint = true;  // the item-use hint has not been shown yet
    std::int32_t BestScore = 0;  // kept, never written: the best score lives with the game-data manager

    bool operator==(const PrefsInfo&) const = default;
};

// The record's JSON form. Reading throws std::invalid_argument naming the first member that is
// not what the record holds (wrong type, out of range, an item number that is not a decimal).
void to_json(nlohmann::ordered_json& json, const PrefsInfo& info);
void from_json(const nlohmann::ordered_json& json, PrefsInfo& info);
void to_json(nlohmann::json& json, const PrefsInfo& info);
void from_json(const nlohmann::json& json, PrefsInfo& info);

}  // namespace zentrapix::prefs
