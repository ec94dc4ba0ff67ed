#include "ui/LangTemplateReaders.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "ui/LocalizedText.h"
#include "ui/SetLocalizedText.h"

namespace zentrapix {

void RegisterLangTemplateReaders(engine::ComponentRegistry& registry) {
    // The key is only stored here: the label shows it when it wakes, once the whole tree is built.
    registry.Register<LocalizedText>(
        "LocalizedText", [](LocalizedText& c, engine::FieldReader& f) { f.Read("_textID", c._textID); });
    registry.Register<SetLocalizedText>(
        "SetLocalizedText", [](SetLocalizedText& c, engine::FieldReader& f) { f.Reference("text", c.text); });
}

}  // namespace zentrapix
