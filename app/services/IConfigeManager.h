#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/SkinInfo.h"

namespace engine {
class Sprite;
}

namespace zentrapix {

// The index of skin descriptions (ConfigeManager). Beyond Initialize the operations default to an
// index without skins, so that stand-ins only write what they observe.
class IConfigeManager {
  public:
    virtual ~IConfigeManager() = default;
    // Builds the index of the skin descriptions (the launch calls it before the game-data manager).
    virtual void Initialize() = 0;
    // The skin descriptions, in their order (the game-data manager reads prices and types).
    virtual const std::vector<SkinInfo>& Config() const {
        static const std::vector<SkinInfo> none;
        return none;
    }
    // The picture of a brick of that number in the skin in use; null when there is none.
    virtual std::shared_ptr<engine::Sprite> GetValueIcon(int /*value*/) { return nullptr; }
    // The picture of that name in the skin in use; null when there is none.
    virtual std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& /*name*/) { return nullptr; }
};

}  // namespace zentrapix
