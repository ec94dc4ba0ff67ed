#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace zentrapix {

// Colours a toggle's label by the toggle's state: selectedColor while on, normalColor while off.
class ToggleTextColor : public engine::Component {
  public:
    // --- fields (set by the template) -----------------------------------------------------------
    engine::Handle<engine::Toggle> toggle;
    // The label on its own object when not set.
    engine::Handle<engine::Text> text;
    engine::Color normalColor = engine::Color::White();
    engine::Color selectedColor = engine::Color::White();

    // Gives the label the colour of the toggle's state now.
    void Refresh();

  protected:
    void Awake() override;
    void Start() override { Refresh(); }
};

}  // namespace zentrapix
