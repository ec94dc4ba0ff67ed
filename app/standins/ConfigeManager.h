#pragma once

#include "app/services/IConfigeManager.h"

namespace zentrapix::standins {

// Stands in for the skin index: nothing to index yet.
class ConfigeManager final : public IConfigeManager {
  public:
    void Initialize() override { ++initializeCalls; }

    int initializeCalls = 0;
};

}  // namespace zentrapix::standins
