#pragma once

namespace zentrapix {

// The running game (GameManager): restart and continue after a revival.
class IGameManager {
  public:
    virtual ~IGameManager() = default;
    virtual void GameRestart() = 0;
    virtual void ContinueGame() = 0;
};

}  // namespace zentrapix
