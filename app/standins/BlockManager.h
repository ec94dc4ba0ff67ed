#pragma once

#include "app/services/IBlockManager.h"

namespace zentrapix::standins {

// Stands in for the reward account: logged out unless told otherwise.
class BlockManager final : public IBlockManager {
  public:
    bool isLogin() const override { return loggedIn; }

    bool loggedIn = false;
};

}  // namespace zentrapix::standins
