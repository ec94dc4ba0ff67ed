#pragma once

#include <functional>

#include "app/services/IVelmorConfig.h"

namespace zentrapix::standins {

// Stands in for the packaged game configuration until it is built: done at once.
class VelmorConfig final : public IVelmorConfig {
  public:
    void Init(std::function<void()> complete) override {
        ++initCalls;
        if (complete)
            complete();
    }

    int initCalls = 0;
};

}  // namespace zentrapix::standins
