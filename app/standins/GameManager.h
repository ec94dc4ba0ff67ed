#pragma once

#include "app/services/IGameManager.h"

namespace zentrapix::standins {

// Stands in for the running game: counts restarts and continues.
class GameManager final : public IGameManager {
  public:
    void GameRestart() override { ++restarts; }
    void ContinueGame() override { ++continues; }

    int restarts = 0;
    int continues = 0;
};

}  // namespace zentrapix::standins
