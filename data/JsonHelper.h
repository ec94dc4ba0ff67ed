#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "data/JsonRecord.h"

namespace zentrapix {

// JSON text of records, and parsing through a cache that lives as long as the process. Records map
// by field name (see JsonRecord.h). Main thread only: the cache is not guarded.
class JsonHelper {
  public:
    // Compact text, members in declaration order, empty optionals as null, integer-keyed maps as
    // objects with decimal member names. Invalid UTF-8 in a text is written as U+FFFD.
    template <class T>
    static std::string SerializeObject(const T& obj) {
        const nlohmann::ordered_json json = obj;
        return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    // The record that `json` holds, parsed once per distinct (text, T): a later call with the same
    // text and type returns the same object, so a caller that changes it changes what later callers
    // receive. The text "null" gives a null pointer. Parse and mapping errors
    // (nlohmann::json::exception) reach the caller and leave nothing in the cache.
    template <class T>
    static std::shared_ptr<T> DeserializeObject(std::string_view json) {
        if (std::shared_ptr<void>* cached = Find(typeid(T), json))
            return std::static_pointer_cast<T>(*cached);
        const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
        std::shared_ptr<T> object =
            parsed.is_null() ? nullptr : std::make_shared<T>(parsed.template get<T>());
        Store(typeid(T), json, object);
        return object;
    }

    // When the cached (text, T) was last asked for; none when it is not cached.
    template <class T>
    static std::optional<std::chrono::system_clock::time_point> LastRequested(std::string_view json) {
        return LastRequested(typeid(T), json);
    }
    static size_t CacheSize();
    // Forgets every parsed record (tests; the game never clears it).
    static void ClearCache();

  private:
    // The cached object (its request time refreshed), or null.
    static std::shared_ptr<void>* Find(std::type_index type, std::string_view json);
    static void Store(std::type_index type, std::string_view json, std::shared_ptr<void> object);
    static std::optional<std::chrono::system_clock::time_point> LastRequested(std::type_index type,
                                                                              std::string_view json);
};

}  // namespace zentrapix
