#pragma once

namespace engine {

class ComponentRegistry;

// Teaches templates every component type of engine/ui, and the camera, by their class names
// ("Canvas", "Image", "Button", "ScrollRect", ...). Fields take the names of the widgets' settings
// in camelCase ("fillAmount", "childAlignment"), enums by their value names ("Filled",
// "MiddleCenter"), sprites and fonts by resource path, and the widgets' links to other nodes
// ("targetGraphic", "content", "worldCamera") as paths inside the template.
void RegisterUiTemplateReaders(ComponentRegistry& registry);

}  // namespace engine
