#pragma once

#include "app/services/IGameData.h"

namespace zentrapix::standins {

// Stands in for the player data. It keeps what the app flow needs across runs in the engine's
// settings store: whether the tutorial is done, the number of app starts and the item counts.
class GameData final : public IGameData {
  public:
    static constexpr char kHasFinishTutorialKey[] = "standin.GameData.HasFinishTutorial";
    static constexpr char kStartAppCntKey[] = "standin.GameData.startAppCnt";
    static constexpr char kItemKeyPrefix[] = "standin.GameData.item";

    void Init() override;
    void SaveData(bool force) override;
    bool HasFinishTutorial() const override;
    void SetHasFinishTutorial(bool finished) override;
    int startAppCnt() const override;
    void ChangeItemCnt(ItemType type, int change) override;
    int GetItemCnt(ItemType type) const override;

    int saves = 0;
};

}  // namespace zentrapix::standins
