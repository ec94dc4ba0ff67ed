#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zentrapix {

// Registers the text components of templates: "LocalizedText" ("_textID", the key its label shows)
// and "SetLocalizedText" ("text", the LocalizedText it switches).
void RegisterLangTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
