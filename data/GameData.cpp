/*
 * Holds the player record in memory between loading and saving. Init must come first: it replaces
 * the whole record, so changes made earlier are lost, and SaveData refuses to work until it has
 * run. The item functions share one map from item number to count, in which a missing entry reads
 * as 0.
 */
#include "data/GameData.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "app/AppServices.h"
#include "app/LocalGlobalSetting.h"
#include "data/PrefsKeys.h"
#include "engine/core/Engine.h"

namespace zentrapix {

namespace {

constexpr int kTutorialDone = 100;

std::int64_t UnixSecondsNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

// Counts live in 32 bits; a sum beyond them stops at the edge instead of wrapping.
int SaturatingAdd(int count, int change) {
    // The sum is taken in 64 bits, where two ints cannot overflow: 2147483647 + 1 becomes
    // 2147483648 and is then clamped back to 2147483647.
    const std::int64_t sum = std::int64_t{count} + change;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void GameData::Init() {
    _prefsInfo = GetValue<prefs::PrefsInfo>(KEY_GAME_DATA, std::nullopt).value_or(prefs::PrefsInfo{});
    if (_prefsInfo.itemLists.empty())
        _prefsInfo.itemLists = LocalGlobalSetting::defalutItems();
    _prefsInfo.lastLoginTime = UnixSecondsNow();
    _hasInit = true;
    _prefsInfo.startAppCnt = SaturatingAdd(_prefsInfo.startAppCnt, 1);
}

void GameData::SaveData(bool writeIO) {
    // Without this guard an early save would replace the stored record with a blank one.
    if (!_hasInit)
        return;
    SetValue(KEY_GAME_DATA, _prefsInfo);
    if (writeIO)
        PrefsManager::inst().ManualySave();
}

void GameData::SetHasFinishTutorial(bool finished) {
    _prefsInfo.hasFinishTutorial = finished;
    // Clearing the flag changes the record only; the store's mark and the ad unlock are not taken
    // back.
    if (!finished)
        return;
    engine::Engine::Instance().Prefs().SetInt(PrefsKeys::Store::IS_TUTORIAL, kTutorialDone);
    AppServices::Instance().adTool->UnlockAd();
}

int GameData::GetItemCnt(ItemType type) const {
    const auto it = _prefsInfo.itemLists.find(static_cast<int>(type));
    return it == _prefsInfo.itemLists.end() ? 0 : it->second;
}

void GameData::SetItemCnt(ItemType type, int count) {
    const auto it = _prefsInfo.itemLists.find(static_cast<int>(type));
    if (it != _prefsInfo.itemLists.end())
        it->second = std::max(count, 0);
    else if (count > 0)
        _prefsInfo.itemLists.emplace(static_cast<int>(type), count);
}

void GameData::ChangeItemCnt(ItemType type, int change) {
    const auto it = _prefsInfo.itemLists.find(static_cast<int>(type));
    if (it == _prefsInfo.itemLists.end()) {
        // A missing type already reads as 0, so a decrease has nothing to take and adds no entry.
        if (change > 0)
            _prefsInfo.itemLists.emplace(static_cast<int>(type), change);
        return;
    }
    it->second = SaturatingAdd(it->second, change);
    // With 3 items and a change of -5 the sum is -2, which is raised to 0.
    if (change < 0)
        it->second = std::max(it->second, 0);
}

}  // namespace zentrapix
