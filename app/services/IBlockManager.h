#pragma once

namespace zentrapix {

// The reward account (BlockManager): whether it is logged in.
class IBlockManager {
  public:
    virtual ~IBlockManager() = default;
    virtual bool isLogin() const = 0;
};

}  // namespace zentrapix
