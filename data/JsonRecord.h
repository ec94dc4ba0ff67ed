#pragma once

#include <charconv>
#include <concepts>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// How wire and saved records map to JSON: by field name, members written in declaration order,
// missing members read as the value of a new record. One line next to each record says it:
//
//     struct PrefsInfo {
//         int32_t version = 0;
//         bool hasFreeRedPack = true;
//         std::map<int32_t, int32_t> itemLists;
//     };
//     ZENTRAPIX_JSON_RECORD(PrefsInfo, version, hasFreeRedPack, itemLists)
//
// in the record's namespace (a nested record needs its own line). The pair works with nlohmann::json
// and nlohmann::ordered_json; write with ordered_json (JsonHelper does) to keep the member order.
// Include this header wherever records convert: it also says how two field kinds map:
// - std::optional<T>: null when empty, and null or a missing member reads as empty;
// - std::map with integer keys: an object whose member names are the keys as decimal texts,
//   {"0":3,"1":2}, as the saved records have them.

namespace zentrapix {

template <class J>
concept JsonDocument = std::same_as<J, nlohmann::json> || std::same_as<J, nlohmann::ordered_json>;

namespace json_record {

template <class J, class Field>
void Read(const J& object, const char* name, Field& field, const Field& fallback) {
    const auto member = object.find(name);
    if (member == object.end())
        field = fallback;
    else
        member->get_to(field);
}

template <class J>
void RequireObject(const J& json) {
    if (!json.is_object())
        throw J::type_error::create(
            302, std::string("a record must be an object, but is ") + json.type_name(), &json);
}

}  // namespace json_record
}  // namespace zentrapix

#define ZENTRAPIX_JSON_PUT(field) zentrapix_json_j[#field] = zentrapix_json_t.field;
#define ZENTRAPIX_JSON_GET(field)                                                    \
    ::zentrapix::json_record::Read(zentrapix_json_j, #field, zentrapix_json_t.field, \
                                   zentrapix_json_default.field);

#define ZENTRAPIX_JSON_RECORD(Type, ...)                                           \
    template <::zentrapix::JsonDocument J>                                         \
    void to_json(J& zentrapix_json_j, const Type& zentrapix_json_t) {              \
        zentrapix_json_j = J::object();                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZENTRAPIX_JSON_PUT, __VA_ARGS__)) \
    }                                                                              \
    template <::zentrapix::JsonDocument J>                                         \
    void from_json(const J& zentrapix_json_j, Type& zentrapix_json_t) {            \
        ::zentrapix::json_record::RequireObject(zentrapix_json_j);                 \
        const Type zentrapix_json_default{};                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZENTRAPIX_JSON_GET, __VA_ARGS__)) \
    }

namespace nlohmann {

template <class T>
struct adl_serializer<std::optional<T>> {
    template <class J>
    static void to_json(J& json, const std::optional<T>& value) {
        if (value)
            json = *value;
        else
            json = nullptr;
    }
    template <class J>
    static void from_json(const J& json, std::optional<T>& value) {
        if (json.is_null())
            value.reset();
        else
            value = json.template get<T>();
    }
};

template <std::integral K, class V, class Compare, class Allocator>
requires(!std::same_as<K, bool>) struct adl_serializer<std::map<K, V, Compare, Allocator>> {
    template <class J>
    static void to_json(J& json, const std::map<K, V, Compare, Allocator>& map) {
        json = J::object();
        for (const auto& [key, value] : map)
            json[std::to_string(key)] = value;
    }
    template <class J>
    static void from_json(const J& json, std::map<K, V, Compare, Allocator>& map) {
        if (!json.is_object())
            throw J::type_error::create(302, std::string("type must be object, but is ") + json.type_name(),
                                        &json);
        map.clear();
        for (const auto& [name, value] : json.items()) {
            K key{};
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
            if (error != std::errc() || end != name.data() + name.size())
                throw J::type_error::create(302, "member name \"" + name + "\" is not an integer key", &json);
            map.insert_or_assign(key, value.template get<V>());
        }
    }
};

}  // namespace nlohmann
