#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zentrapix {

// Template readers of the ad components: the native-ad root and slots, and the simulated ad SDK's
// full-screen and sponsor cards.
void RegisterAdTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
