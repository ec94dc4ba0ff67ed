#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/services/IPrefsManager.h"
#include "data/PrefsModel.h"

namespace zentrapix {

// A saved record: any class other than text, mapped to JSON by a to_json/from_json pair.
template <class T>
concept PrefsRecord = std::is_class_v<T> && !std::is_convertible_v<const T&, std::string_view>;

// What the typed front door gives back for T: the value, or for a record possibly none.
template <class T>
using PrefsValue = std::conditional_t<PrefsRecord<T>, std::optional<T>, T>;

// The app's save file "prefsData.txt" in the data folder: the player record and a few settings of
// other subsystems, as typed entries (see PrefsModel). Everything is read once into memory; the
// file is written when a save is asked for (or at every change while AutoSaveData is on), always
// whole and atomically, so an interrupted write leaves the previous file. A file that cannot be
// read as a save file is moved aside to "prefsData.txt.corrupt" and the store starts empty.
//
// The app's instance is its `prefsManager` service slot; other subsystems use the typed front door
// SetValue / GetValue, which goes to that instance. Main thread only.
class PrefsManager final : public IPrefsManager {
  public:
    static constexpr char FILE_NAME[] = "prefsData.txt";
    static constexpr char CORRUPT_SUFFIX[] = ".corrupt";

    // The store of the engine's data folder, looked up at the first access.
    PrefsManager() = default;
    // The store of this folder (tests, tools).
    explicit PrefsManager(std::filesystem::path folder);

    // The app's store: what the `prefsManager` service slot holds.
    static IPrefsManager& inst();

    // Every operation may come first: the first access loads the file, creating it when missing.
    void Initialize(bool autoSaveData, const std::optional<std::string>& encryptionCodeword) override;
    bool hasInit() const { return _hasInit; }
    // Every set rewrites the file at once while this is on; it is on until Initialize says otherwise.
    bool AutoSaveData() const { return _autoSaveData; }

    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    // Stored widened to double; a value that is not finite has no JSON form and is refused.
    void SetFloat(const std::string& key, float value) override;
    void SetBool(const std::string& key, bool value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    bool HasKey(const std::string& key) override;
    bool ManualySave() override;
    void KeepDamagedCopy(const std::string& reason) override;

    // The loaded entries.
    const PrefsModel& Data() { return Loaded(); }
    std::filesystem::path FilePath();

    // The typed front door. Texts go to StringData, floats to FloatData, int32 values to IntData,
    // booleans to IntData as 1 or 0, and records to StringData as their JSON text.
    template <class T>
    static void SetValue(const std::string& key, const T& value);
    // Texts "" and numbers 0 when absent, booleans: the IntData value > 0. A record: none when the
    // entry is absent or empty, and when it does not hold a valid record (the file is then kept
    // aside as it is, see KeepDamagedCopy).
    template <class T>
    static PrefsValue<T> GetValue(const std::string& key);
    // `defaultValue` when no section holds the key, else GetValue<T>(key).
    template <class T>
    static PrefsValue<T> GetValue(const std::string& key, PrefsValue<T> defaultValue);

  private:
    PrefsModel& Loaded();
    void Load();
    void Changed();
    // Moves a file that cannot be read as a save file out of the way; false if it stays.
    bool MoveAside(const std::string& problem);

    std::optional<std::filesystem::path> _folder;
    std::optional<PrefsModel> _latestData;
    bool _hasInit = false;
    bool _autoSaveData = true;
    // Kept for a scrambled variant of the file; the app gives none and the file is plain JSON.
    std::optional<std::string> _encryptionCodeword;
};

template <class T>
void PrefsManager::SetValue(const std::string& key, const T& value) {
    IPrefsManager& store = inst();
    if constexpr (std::is_same_v<T, bool>)
        store.SetInt(key, value ? 1 : 0);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        store.SetString(key, std::string(std::string_view(value)));
    else if constexpr (std::is_same_v<T, float>)
        store.SetFloat(key, value);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        store.SetInt(key, value);
    else if constexpr (PrefsRecord<T>)
        store.SetString(key, nlohmann::ordered_json(value).dump(
                                 -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    else
        static_assert(PrefsRecord<T>,
                      "the save file stores texts, floats, int32 values, booleans and records");
}

template <class T>
PrefsValue<T> PrefsManager::GetValue(const std::string& key) {
    IPrefsManager& store = inst();
    if constexpr (std::is_same_v<T, bool>) {
        return store.GetInt(key, 0) > 0;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return store.GetString(key, "");
    } else if constexpr (std::is_same_v<T, float>) {
        return store.GetFloat(key, 0.0f);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return store.GetInt(key, 0);
    } else {
        static_assert(PrefsRecord<T>,
                      "the save file stores texts, floats, int32 values, booleans and records");
        const std::string text = store.GetString(key, "");
        if (text.empty())
            return std::nullopt;
        // The reasons name what is wrong, never the stored text.
        try {
            return nlohmann::ordered_json::parse(text).template get<T>();
        } catch (const nlohmann::ordered_json::parse_error&) {
            store.KeepDamagedCopy("\"" + key + "\" does not hold JSON");
        } catch (const std::exception& e) {
            store.KeepDamagedCopy("\"" + key + "\" does not hold a valid record: " + e.what());
        }
        return std::nullopt;
    }
}

template <class T>
PrefsValue<T> PrefsManager::GetValue(const std::string& key, PrefsValue<T> defaultValue) {
    return inst().HasKey(key) ? GetValue<T>(key) : std::move(defaultValue);
}

}  // namespace zentrapix
