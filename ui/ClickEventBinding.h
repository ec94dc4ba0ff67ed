#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"

namespace zentrapix {

// Lets a key click a button of a view: by default the back key (Escape) presses it, as a tap would.
class ClickEventBinding : public engine::Component {
  public:
    // The button on this node when not set.
    engine::Handle<engine::Button> keyButton;
    engine::Key keyCode = engine::Key::Escape;

  protected:
    void Awake() override;
    // On the frame the key is released, clicks the button if it is there and interactable.
    void Update() override;
};

}  // namespace zentrapix
