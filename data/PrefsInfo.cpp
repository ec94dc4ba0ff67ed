/*
 * Converts the player record to and from JSON with one pair of templates, Write and Read, which
 * the public overloads call for both nlohmann document types. Reading goes member by member
 * through ReadMember and ReadItems, and integers pass through ReadInteger, which refuses what
 * would not fit. A mismatch ends in Invalid, which names the member in the exception.
 */
#include "data/PrefsInfo.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

namespace zentrapix::prefs {

namespace {

template <class Json>
void Write(Json& json, const PrefsInfo& info) {
    // Keys become member names, so a count of 2 for item 3 is written as {"3":2}, and an empty map
    // gives {} rather than null.
    Json items = Json::object();
    for (const auto& [type, count] : info.itemLists)
        items[std::to_string(type)] = count;
    json = Json::object();
    json["version"] = info.version;
    json["startAppCnt"] = info.startAppCnt;
    json["lastLoginTime"] = info.lastLoginTime;
    json["hasFreeRedPack"] = info.hasFreeRedPack;
    json["hasFinishTutorial"] = info.hasFinishTutorial;
    json["hasMoreColor1Hint"] = info.hasMoreColor1Hint;
    json["hasMoreColor2Hint"] = info.hasMoreColor2Hint;
    json["itemLists"] = std::move(items);
    json["hasUseItemHint"] = info.hasUseItemHint;
    json["BestScore"] = info.BestScore;
}

template <class Int, class Json>
bool ReadInteger(const Json& value, Int& out) {
    // Unsigned comes first because is_number_integer is true for unsigned values too, and reading
    // 18446744073709551615 as int64_t would give -1 and pass the range check. With a 32-bit Int,
    // 3000000000 is refused; so is 1.0, which is held as a float.
    if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        if (!std::in_range<Int>(number))
            return false;
        out = static_cast<Int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.template get<std::int64_t>();
        if (!std::in_range<Int>(number))
            return false;
        out = static_cast<Int>(number);
        return true;
    }
    return false;
}

[[noreturn]] void Invalid(const std::string& member, const char* expected) {
    throw std::invalid_argument("\"" + member + "\" is not " + expected);
}

// A missing member leaves the field as it is; a null one counts as a wrong type and throws.
template <class Json, class Field>
void ReadMember(const Json& json, const char* name, Field& field) {
    const auto member = json.find(name);
    if (member == json.end())
        return;
    if constexpr (std::is_same_v<Field, bool>) {
        if (!member->is_boolean())
            Invalid(name, "true or false");
        field = member->template get<bool>();
    } else if (!ReadInteger(*member, field)) {
        Invalid(name, sizeof(Field) == 8 ? "a 64-bit integer" : "a 32-bit integer");
    }
}

template <class Json>
void ReadItems(const Json& json, std::map<std::int32_t, std::int32_t>& items) {
    const auto member = json.find("itemLists");
    if (member == json.end())
        return;
    if (!member->is_object())
        Invalid("itemLists", "an object");
    for (const auto& [name, count] : member->items()) {
        std::int32_t type = 0;
        const char* end = name.data() + name.size();
        const auto parsed = std::from_chars(name.data(), end, type);
        // Checking parsed.ptr refuses "12a", which from_chars alone would read as 12. The quotes
        // in the text pair with those Invalid adds: "itemLists" member "12a" is not a decimal item
        // number.
        if (name.empty() || parsed.ec != std::errc() || parsed.ptr != end)
            Invalid("itemLists\" member \"" + name, "a decimal item number");
        // Names such as "1" and "01" reach the same item, and the one read later wins.
        if (!ReadInteger(count, items[type]))
            Invalid("itemLists\" member \"" + name, "a 32-bit integer");
    }
}

template <class Json>
void Read(const Json& json, PrefsInfo& info) {
    if (!json.is_object())
        throw std::invalid_argument("the record is not a JSON object");
    // Filled apart from info, so a throw halfway leaves info unchanged, and missing members get
    // new-record values instead of info's old ones.
    PrefsInfo read;
    ReadMember(json, "version", read.version);
    ReadMember(json, "startAppCnt", read.startAppCnt);
    ReadMember(json, "lastLoginTime", read.lastLoginTime);
    ReadMember(json, "hasFreeRedPack", read.hasFreeRedPack);
    ReadMember(json, "hasFinishTutorial", read.hasFinishTutorial);
    ReadMember(json, "hasMoreColor1Hint", read.hasMoreColor1Hint);
    ReadMember(json, "hasMoreColor2Hint", read.hasMoreColor2Hint);
    ReadItems(json, read.itemLists);
    ReadMember(json, "hasUseItemHint", read.hasUseItemHint);
    ReadMember(json, "BestScore", read.BestScore);
    info = std::move(read);
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const PrefsInfo& info) {
    Write(json, info);
}
void from_json(const nlohmann::ordered_json& json, PrefsInfo& info) {
    Read(json, info);
}
void to_json(nlohmann::json& json, const PrefsInfo& info) {
    Write(json, info);
}
void from_json(const nlohmann::json& json, PrefsInfo& info) {
    Read(json, info);
}

}  // namespace zentrapix::prefs
