/*
 * Converts the entries to the save file's JSON text and back, and tells whether some section holds
 * a key. Writing passes each section through SectionJson. Reading passes each through ReadSection,
 * which checks the shape of the entries and leaves a value's type and range to ReadValue. Reading
 * is all or nothing: the first bad entry ends it, its description travels up in `problem`, and no
 * partly filled model gets out.
 */
#include "data/PrefsModel.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace zentrapix {

namespace {

// Member order is part of the file format.
using Json = nlohmann::ordered_json;

template <class T>
Json SectionJson(const std::vector<PrefsModel::Item<T>>& items) {
    // Starting from an explicit array makes an empty section come out as []; a default Json would
    // be null, which ReadSection refuses.
    Json section = Json::array();
    for (const auto& item : items)
        section.push_back(Json{{"Key", item.Key}, {"Value", item.Value}});
    return section;
}

// Reads an entry's value when it has T's JSON type and range; a description of T otherwise.
template <class T>
const char* ReadValue(const Json& value, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            return "a text";
        out = value.get<std::string>();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        // The parser stores non-negative integers as unsigned and negative ones as signed, so each
        // kind needs only one bound. 2147483648 fails the first test, -2147483649 the second, and
        // 1.0 is neither kind and is refused.
        const bool fits = value.is_number_unsigned()  ? value.get<std::uint64_t>() <= std::uint64_t{kMax}
                          : value.is_number_integer() ? value.get<std::int64_t>() >= kMin
                                                      : false;
        if (!fits)
            return "a 32-bit signed integer";
        out = value.get<std::int32_t>();
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        // -1 and 1.0 are not unsigned integers and fail the first test; 4294967296 fails the
        // second.
        if (!value.is_number_unsigned() ||
            value.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
            return "a 32-bit unsigned integer";
        out = value.get<std::uint32_t>();
    } else if constexpr (std::is_same_v<T, double>) {
        // Whole numbers are accepted too, so a 3 typed by hand reads as 3.0.
        if (!value.is_number())
            return "a number";
        out = value.get<double>();
    } else {
        if (!value.is_boolean())
            return "true or false";
        out = value.get<bool>();
    }
    return nullptr;
}

template <class T>
bool ReadSection(const Json& root, const std::string& name, std::vector<PrefsModel::Item<T>>& items,
                 std::string& problem) {
    const auto section = root.find(name);
    if (section == root.end())
        return true;
    if (!section->is_array()) {
        problem = "\"" + name + "\" is not an array";
        return false;
    }
    for (std::size_t i = 0; i < section->size(); ++i) {
        const Json& entry = (*section)[i];
        const std::string where = "\"" + name + "\" entry " + std::to_string(i);
        if (!entry.is_object()) {
            problem = where + " is not an object";
            return false;
        }
        const auto key = entry.find("Key");
        // The type is checked before get<std::string>() below, which would throw on anything but a
        // string.
        if (key == entry.end() || !key->is_string()) {
            problem = where + " has no \"Key\" text";
            return false;
        }
        const auto value = entry.find("Value");
        PrefsModel::Item<T> item{key->get<std::string>(), T{}};
        // `expected` is null on success, else it completes the message, as in "IntData" entry 2:
        // "Value" is not a 32-bit signed integer.
        const char* expected = value == entry.end() ? "present" : ReadValue(*value, item.Value);
        if (expected) {
            problem = where + ": \"Value\" is not " + expected;
            return false;
        }
        // Repeated keys are kept as they come; Find and Put then use the first of them.
        items.push_back(std::move(item));
    }
    return true;
}

}  // namespace

// Find returns a pointer, so an entry holding 0, false or an empty text still counts as present.
bool PrefsModel::HasKey(std::string_view key) const {
    return Find<std::string>(key) || Find<std::int32_t>(key) || Find<std::uint32_t>(key) ||
           Find<double>(key) || Find<bool>(key);
}

std::string PrefsModel::ToJsonText() const {
    // The order of these assignments is the order of the sections in the file, because
    // ordered_json keeps insertion order.
    Json root = Json::object();
    root["StringData"] = SectionJson(StringData);
    root["IntData"] = SectionJson(IntData);
    root["UintData"] = SectionJson(UintData);
    root["FloatData"] = SectionJson(FloatData);
    root["BoolData"] = SectionJson(BoolData);
    // Text that is not valid UTF-8 is written with replacement characters rather than losing the
    // whole file.
    return root.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

std::optional<PrefsModel> PrefsModel::FromJsonText(std::string_view text, std::string& problem) {
    // With exceptions off, bad text gives a discarded value instead of a throw, so damage reaches
    // the caller through `problem`.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    PrefsModel model;
    // The && chain stops at the first section that fails, so `problem` describes that one.
    const bool ok = ReadSection(root, "StringData", model.StringData, problem) &&
                    ReadSection(root, "IntData", model.IntData, problem) &&
                    ReadSection(root, "UintData", model.UintData, problem) &&
                    ReadSection(root, "FloatData", model.FloatData, problem) &&
                    ReadSection(root, "BoolData", model.BoolData, problem);
    if (!ok)
        return std::nullopt;
    return model;
}

}  // namespace zentrapix
