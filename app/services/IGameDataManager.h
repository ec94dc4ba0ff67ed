#pragma once

namespace zentrapix {

// The in-memory game settings (GameDataManager): what the launch needs of it.
class IGameDataManager {
  public:
    virtual ~IGameDataManager() = default;
    virtual void Initialize() = 0;
    // 0 until the first opening of the game has been recorded.
    virtual int m_ProcessOpen() const = 0;
    // Records the first opening of the game.
    virtual void GAOpen() = 0;
};

}  // namespace zentrapix
