#pragma once

#include "app/services/IConfigeManager.h"

namespace zentrapix {

// The skin index as the app's services reach it: hands every call to the app-lifetime
// ConfigeManager (none once the app is quitting: an empty list and no pictures).
class ConfigeManagerSlot final : public IConfigeManager {
  public:
    void Initialize() override;
    const std::vector<SkinInfo>& Config() const override;
    std::shared_ptr<engine::Sprite> GetValueIcon(int value) override;
    std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& name) override;
};

}  // namespace zentrapix
