#pragma once

#include <functional>

namespace zentrapix {

// The packaged game configuration (VelmorConfig): loaded by the launch before anything else.
class IVelmorConfig {
  public:
    virtual ~IVelmorConfig() = default;
    // Loads the configuration, then calls `complete` exactly once (also when loading failed).
    virtual void Init(std::function<void()> complete) = 0;
};

}  // namespace zentrapix
