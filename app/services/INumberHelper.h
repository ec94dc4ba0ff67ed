#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace zentrapix {

// The remote-configuration client (NumberHelper).
class INumberHelper {
  public:
    virtual ~INumberHelper() = default;
    // A routine that fetches the remote configuration and ends, on success or failure, after
    // calling `callback` (may be empty). Run it with StartRoutine or co_await it.
    virtual engine::Routine RequestRemoteConfig(std::function<void()> callback) = 0;
};

}  // namespace zentrapix
