#pragma once

namespace zentrapix {

// The red-packet controller (SpriteManager): logs the reward account in.
class ISpriteManager {
  public:
    virtual ~ISpriteManager() = default;
    virtual void Init() = 0;
};

}  // namespace zentrapix
