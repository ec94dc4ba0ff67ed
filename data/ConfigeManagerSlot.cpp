/*
 * Forwards each service call to the ConfigeManager singleton, which is fetched anew every time so
 * that no pointer to it outlives a call. When the instance is null, Initialize does nothing,
 * Config returns the base class's list and the picture getters return null.
 */
#include "data/ConfigeManagerSlot.h"

#include "data/ConfigeManager.h"
#include "engine/render/Sprite.h"

namespace zentrapix {

void ConfigeManagerSlot::Initialize() {
    if (ConfigeManager* manager = ConfigeManager::Instance())
        manager->Initialize();
}

const std::vector<SkinInfo>& ConfigeManagerSlot::Config() const {
    const ConfigeManager* manager = ConfigeManager::Instance();
    return manager ? manager->Config() : IConfigeManager::Config();
}

std::shared_ptr<engine::Sprite> ConfigeManagerSlot::GetValueIcon(int value) {
    ConfigeManager* manager = ConfigeManager::Instance();
    return manager ? manager->GetValueIcon(value) : nullptr;
}

std::shared_ptr<engine::Sprite> ConfigeManagerSlot::GetSpriteByName(const std::string& name) {
    ConfigeManager* manager = ConfigeManager::Instance();
    return manager ? manager->GetSpriteByName(name) : nullptr;
}

}  // namespace zentrapix
