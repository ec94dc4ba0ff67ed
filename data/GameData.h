#pragma once

#include <string>
#include <string_view>

#include "app/services/IGameData.h"
#include "data/PrefsInfo.h"
#include "data/PrefsManager.h"

namespace zentrapix {

// The player record: loaded from the save file once per run by Init (which counts the start),
// changed in memory, and written back by SaveData. The app's instance is its `gameData` service
// slot. Main thread only.
class GameData final : public IGameData {
  public:
    // The record's key in the save file, without the "user_" of GetValue / SetValue.
    static constexpr char KEY_GAME_DATA[] = "GamePrefs";

    // Reads the record (a new one when there is none or it is damaged), gives it the default item
    // counts if it has none, stamps this start and counts it.
    void Init() override;
    // Stores the record in the save file's entries; with `writeIO` also writes the file. Nothing
    // before Init.
    void SaveData(bool writeIO) override;
    bool hasInit() const { return _hasInit; }
    const prefs::PrefsInfo& Prefs() const { return _prefsInfo; }
    int startAppCnt() const override { return _prefsInfo.startAppCnt; }

    bool HasFinishTutorial() const override { return _prefsInfo.hasFinishTutorial; }
    // Finishing also marks the engine store's "IsTutorial" and unlocks the ads.
    void SetHasFinishTutorial(bool finished) override;
    bool HasFreeRedPack() const { return _prefsInfo.hasFreeRedPack; }
    void SetHasFreeRedPack(bool free) { _prefsInfo.hasFreeRedPack = free; }
    bool HasUseItemHint() const override { return _prefsInfo.hasUseItemHint; }
    void SetHasUseItemHint(bool pending) override { _prefsInfo.hasUseItemHint = pending; }

    // Item counts. A type that once had a count keeps its entry (possibly 0); no count goes below 0.
    int GetItemCnt(ItemType type) const override;
    // Sets an existing count (negative: 0); adds a missing one only when `count` > 0.
    void SetItemCnt(ItemType type, int count);
    // Adds to an existing count (a decrease stops at 0); adds a missing one only when `change` > 0.
    void ChangeItemCnt(ItemType type, int change) override;
    bool HasEnoughItem(ItemType type, int need) const { return GetItemCnt(type) >= need; }

    // The save file's typed front door under the key "user_" + key.
    template <class T>
    static PrefsValue<T> GetValue(std::string_view key, PrefsValue<T> defaultValue) {
        return PrefsManager::GetValue<T>(UserKey(key), std::move(defaultValue));
    }
    template <class T>
    static void SetValue(std::string_view key, const T& value) {
        PrefsManager::SetValue(UserKey(key), value);
    }

  private:
    static std::string UserKey(std::string_view key) { return "user_" + std::string(key); }

    bool _hasInit = false;
    prefs::PrefsInfo _prefsInfo;
};

}  // namespace zentrapix
