#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace zentrapix {

// A two-state button (the page arrows of the guide and the help pages): clickable or not, with one
// object shown for each state.
class ButtonSwitchObj : public engine::Component {
  public:
    // The button on its own node when not set.
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Node> onGo;
    engine::Handle<engine::Node> offGo;

    // The button is clickable exactly when `enable`; onGo shows when enabled, offGo when not.
    // Nothing happens without a button.
    void SetButtonEnable(bool enable);
};

}  // namespace zentrapix
