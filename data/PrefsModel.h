#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zentrapix {

// The in-memory copy of the save file: five sections of key/value entries, one per value type, each
// in the order its keys were first stored. Keys compare exactly; the same key text may appear once
// in each section.
struct PrefsModel {
    template <class T>
    struct Item {
        std::string Key;
        T Value;
        bool operator==(const Item&) const = default;
    };
    using StringItem = Item<std::string>;
    using IntItem = Item<std::int32_t>;
    using UintItem = Item<std::uint32_t>;
    // Single-precision values are widened when they are stored.
    using FloatItem = Item<double>;
    using BoolItem = Item<bool>;

    std::vector<StringItem> StringData;
    std::vector<IntItem> IntData;
    std::vector<UintItem> UintData;
    std::vector<FloatItem> FloatData;
    std::vector<BoolItem> BoolData;

    bool operator==(const PrefsModel&) const = default;

    // The section that holds values of type T.
    template <class T>
    std::vector<Item<T>>& Section() {
        return SectionOf<T>(*this);
    }
    template <class T>
    const std::vector<Item<T>>& Section() const {
        return SectionOf<T>(*this);
    }

    // The value of the first entry with that key in T's section.
    template <class T>
    const T* Find(std::string_view key) const {
        for (const Item<T>& item : Section<T>())
            if (item.Key == key)
                return &item.Value;
        return nullptr;
    }
    // Overwrites the first entry with that key in T's section, or appends a new one.
    template <class T>
    void Put(std::string_view key, T value) {
        auto& section = Section<T>();
        for (Item<T>& item : section)
            if (item.Key == key) {
                item.Value = std::move(value);
                return;
            }
        section.push_back({std::string(key), std::move(value)});
    }
    // Some section holds an entry with that key.
    bool HasKey(std::string_view key) const;

    // The save file's text: one compact JSON object with the five sections in their order; text
    // outside printable ASCII is written as \u escapes, so the file is plain ASCII.
    std::string ToJsonText() const;
    // The model a save file's text holds; none, with `problem` saying where, when the text is not
    // one. A missing section reads as empty; members other than the five are ignored.
    static std::optional<PrefsModel> FromJsonText(std::string_view text, std::string& problem);

  private:
    template <class T, class Self>
    static auto& SectionOf(Self& self) {
        if constexpr (std::is_same_v<T, std::string>)
            return self.StringData;
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return self.IntData;
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            return self.UintData;
        else if constexpr (std::is_same_v<T, double>)
            return self.FloatData;
        else {
            static_assert(std::is_same_v<T, bool>, "the save file has no section for this type");
            return self.BoolData;
        }
    }
};

}  // namespace zentrapix
