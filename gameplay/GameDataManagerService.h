#pragma once

#include "app/services/IGameDataManager.h"
#include "gameplay/GameDataManager.h"

namespace zentrapix {

// The launch's door to the game data (the app shell knows only its interface).
class GameDataManagerService final : public IGameDataManager {
  public:
    void Initialize() override { GameDataManager::Instance()->Initialize(); }
    int m_ProcessOpen() const override { return GameDataManager::Instance()->m_ProcessOpen; }
    void GAOpen() override { GameDataManager::Instance()->GAOpen(); }
    SkinType UseSkinType() const override { return GameDataManager::Instance()->UseSkinType(); }
    bool SkinMeetBuyCondition(SkinType type) const override {
        return GameDataManager::Instance()->SkinMeetBuyCondition(type);
    }
};

}  // namespace zentrapix
