#pragma once

#include "app/services/IBlockManager.h"

namespace zentrapix::standins {

// Stands in for the reward account: logged out and the cash feature off, unless told otherwise.
class BlockManager final : public IBlockManager {
  public:
    bool isLogin() const override { return loggedIn; }
    bool isWorking() const override { return working; }

    bool loggedIn = false;
    bool working = false;
};

}  // namespace zentrapix::standins
