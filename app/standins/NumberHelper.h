#pragma once

#include <functional>

#include "app/services/INumberHelper.h"

namespace zentrapix::standins {

// Stands in for the remote-configuration client: every fetch ends at once, without a document.
class NumberHelper final : public INumberHelper {
  public:
    engine::Routine RequestRemoteConfig(std::function<void()> callback) override {
        ++fetches;
        return Fetch(std::move(callback));
    }

    int fetches = 0;

  private:
    static engine::Routine Fetch(std::function<void()> callback) {
        if (callback)
            callback();
        co_return;
    }
};

}  // namespace zentrapix::standins
