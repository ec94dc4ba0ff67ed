#pragma once

#include <memory>
#include <string>

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

namespace zentrapix {

// One registry with every component type a template may name: the engine's widgets, animator and
// particles, the view layer's components and the app's.
std::shared_ptr<engine::ComponentRegistry> MakeComponentRegistry(engine::Engine& engine);

// Readies an engine for the game: templates load through the registry, scenes come from the
// templates under "Scenes/", the view layer's analytics go to the analytics facade, and the first
// scene, "GameLauncher", is loaded at the end of the next frame.
void SetUpGame(engine::Engine& engine, const std::string& firstScene = "");

}  // namespace zentrapix
