#pragma once

#include <memory>

#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

// Lets `resources.Load<Template>("UI/Prefabs/HomeView")` read <root>/UI/Prefabs/HomeView.json. The
// templates it reads make their components from `registry`, which may still gain types afterwards.
void RegisterTemplateLoader(Resources& resources, std::shared_ptr<const ComponentRegistry> registry);

}  // namespace engine
