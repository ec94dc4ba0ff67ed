#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/LocalizedText.h"

namespace zentrapix {

// A hook for the events of templates (animation events, button clicks): switches a label's key.
class SetLocalizedText final : public engine::Component {
  public:
    // Sets text.TextID; a missing label is logged and skipped.
    void SetupTextID(std::string textId);

    engine::Handle<LocalizedText> text;
};

}  // namespace zentrapix
