#pragma once

#include "app/services/ISpriteManager.h"

namespace zentrapix::standins {

// Stands in for the red-packet controller: counts log-in attempts.
class SpriteManager final : public ISpriteManager {
  public:
    void Init() override { ++initCalls; }

    int initCalls = 0;
};

}  // namespace zentrapix::standins
