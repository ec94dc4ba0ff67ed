/*
 * Passes a text key from a template event to the referenced label, logging the node's path when
 * that reference is empty.
 */
#include "ui/SetLocalizedText.h"

#include <utility>

#include "engine/app/Log.h"

namespace zentrapix {

void SetLocalizedText::SetupTextID(std::string textId) {
    if (!text) {
        engine::Log::Warning("SetLocalizedText on '" + GetNode().Path() + "' has no LocalizedText for '" +
                             textId + "'");
        return;
    }
    text->SetTextID(std::move(textId));
}

}  // namespace zentrapix
