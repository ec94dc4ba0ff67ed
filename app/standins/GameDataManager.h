#pragma once

#include "app/services/IGameDataManager.h"

namespace zentrapix::standins {

// Stands in for the game-data manager: remembers the first opening in the engine's settings store.
class GameDataManager final : public IGameDataManager {
  public:
    static constexpr char kProcessOpenKey[] = "standin.GameDataManager.m_ProcessOpen";

    void Initialize() override { ++initializeCalls; }
    int m_ProcessOpen() const override;
    void GAOpen() override;

    int initializeCalls = 0;
    int gaOpenCalls = 0;
};

}  // namespace zentrapix::standins
