#pragma once

namespace zentrapix {

// The reward account (BlockManager): whether it is logged in, and whether the cash feature works.
class IBlockManager {
  public:
    virtual ~IBlockManager() = default;
    virtual bool isLogin() const = 0;
    // The cash feature is enabled (red packets, battles and the withdrawal notice may show).
    virtual bool isWorking() const = 0;
};

}  // namespace zentrapix
