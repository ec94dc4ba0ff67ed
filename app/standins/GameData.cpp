/*
 * Reads and writes the start count, tutorial flag and item counts directly in the engine's
 * preferences, with no copy held in memory.
 */
#include "app/standins/GameData.h"

#include <string>

#include "app/LocalGlobalSetting.h"
#include "engine/core/Engine.h"

namespace zentrapix::standins {

namespace {
engine::PlayerPrefs& Store() {
    return engine::Engine::Instance().Prefs();
}
// The key ends in the enum's number, so a type with value 2 is stored under
// "standin.GameData.item2"; renumbering the enum would detach saved counts.
std::string ItemKey(IGameData::ItemType type) {
    return GameData::kItemKeyPrefix + std::to_string(static_cast<int>(type));
}
int DefaultItemCount(IGameData::ItemType type) {
    const auto& defaults = LocalGlobalSetting::defalutItems();
    const auto it = defaults.find(static_cast<int>(type));
    return it == defaults.end() ? 0 : it->second;
}
}  // namespace

void GameData::Init() {
    Store().SetInt(kStartAppCntKey, startAppCnt() + 1);
}

// The argument is ignored: each call counts and saves.
void GameData::SaveData(bool) {
    ++saves;
    Store().Save();
}

bool GameData::HasFinishTutorial() const {
    return Store().GetInt(kHasFinishTutorialKey, 0) != 0;
}

void GameData::SetHasFinishTutorial(bool finished) {
    Store().SetInt(kHasFinishTutorialKey, finished ? 1 : 0);
}

int GameData::startAppCnt() const {
    return Store().GetInt(kStartAppCntKey, 0);
}

// With a default of 3 and no entry, a change of -1 stores 2, and the default no longer applies.
void GameData::ChangeItemCnt(ItemType type, int change) {
    Store().SetInt(ItemKey(type), GetItemCnt(type) + change);
}

int GameData::GetItemCnt(ItemType type) const {
    return Store().GetInt(ItemKey(type), DefaultItemCount(type));
}

}  // namespace zentrapix::standins
