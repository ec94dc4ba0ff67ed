#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zentrapix {

// The play controller and the board's components in templates: "GamePlayManager", "Brick", "Next",
// "BricksFactoryManager".
void RegisterGameplayTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
