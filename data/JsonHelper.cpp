/*
 * Keeps parsed records in a two-level map, first by record type and then by JSON text. The parsing
 * template asks Find first and calls Store only after a miss and a successful parse, so a repeated
 * text costs a lookup and no parse. Entries leave only through ClearCache, so the cache grows with
 * each distinct text.
 */
#include "data/JsonHelper.h"

#include <functional>
#include <unordered_map>

namespace zentrapix {
namespace {

struct CacheEntry {
    std::shared_ptr<void> object;
    std::chrono::system_clock::time_point lastRequested;
};

// Keyed by the whole text, not by a hash of it: two texts whose hashes collide must not share a record.
struct TextHash {
    using is_transparent = void;
    // Hashing a string_view, together with the transparent equal_to, lets Lookup search without
    // building a std::string.
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using TextCache = std::unordered_map<std::string, CacheEntry, TextHash, std::equal_to<>>;

std::unordered_map<std::type_index, TextCache>& Caches() {
    static std::unordered_map<std::type_index, TextCache> caches;
    return caches;
}

CacheEntry* Lookup(std::type_index type, std::string_view json) {
    auto& caches = Caches();
    const auto byType = caches.find(type);
    if (byType == caches.end())
        return nullptr;
    const auto entry = byType->second.find(json);
    return entry == byType->second.end() ? nullptr : &entry->second;
}

}  // namespace

// A cached null record still counts as a hit: the result then points at an empty shared_ptr,
// whereas a null result means not cached.
std::shared_ptr<void>* JsonHelper::Find(std::type_index type, std::string_view json) {
    CacheEntry* entry = Lookup(type, json);
    if (!entry)
        return nullptr;
    entry->lastRequested = std::chrono::system_clock::now();
    return &entry->object;
}

void JsonHelper::Store(std::type_index type, std::string_view json, std::shared_ptr<void> object) {
    Caches()[type].insert_or_assign(std::string(json),
                                    CacheEntry{std::move(object), std::chrono::system_clock::now()});
}

std::optional<std::chrono::system_clock::time_point> JsonHelper::LastRequested(std::type_index type,
                                                                               std::string_view json) {
    // Goes through Lookup, not Find, so asking does not refresh the time.
    const CacheEntry* entry = Lookup(type, json);
    return entry ? std::optional(entry->lastRequested) : std::nullopt;
}

size_t JsonHelper::CacheSize() {
    size_t size = 0;
    for (const auto& [type, texts] : Caches())
        size += texts.size();
    return size;
}

void JsonHelper::ClearCache() {
    Caches().clear();
}

}  // namespace zentrapix
