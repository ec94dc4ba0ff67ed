#pragma once

#include <functional>

#include "app/services/IVelmorConfig.h"

namespace zentrapix {

// The packaged game configuration as the app's services reach it: hands the launch's request to the
// app-lifetime VelmorConfig.
class VelmorConfigSlot final : public IVelmorConfig {
  public:
    void Init(std::function<void()> complete) override;
};

}  // namespace zentrapix
