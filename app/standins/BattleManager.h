#pragma once

#include "app/services/IBattleManager.h"

namespace zentrapix::standins {

// Stands in for the battle mode: counts heartbeat starts.
class BattleManager final : public IBattleManager {
  public:
    void StartHeart() override { ++heartStarts; }

    int heartStarts = 0;
};

}  // namespace zentrapix::standins
