#pragma once

#include "app/services/IGameManager.h"
#include "gameplay/GameManager.h"

namespace zentrapix {

// The app shell's door to the running game (it knows only the interface).
class GameManagerService final : public IGameManager {
  public:
    void GameRestart() override {
        if (GameManager* game = GameManager::Instance())
            game->GameRestart();
    }
    void ContinueGame() override {
        if (GameManager* game = GameManager::Instance())
            game->ContinueGame();
    }
};

}  // namespace zentrapix
