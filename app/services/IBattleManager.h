#pragma once

namespace zentrapix {

// The battle mode (BattleManager): its periodic heartbeat.
class IBattleManager {
  public:
    virtual ~IBattleManager() = default;
    virtual void StartHeart() = 0;
};

}  // namespace zentrapix
