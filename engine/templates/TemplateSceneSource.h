#pragma once

#include <string>

#include "engine/core/SceneManager.h"

namespace engine {

// Scenes by name from templates: "Home" is built from the template "<folder>/Home", whose root's
// children become the scene's root objects. Needs the template loader registered.
void InstallTemplateSceneSource(SceneManager& scenes, std::string folder = "Scenes");

}  // namespace engine
