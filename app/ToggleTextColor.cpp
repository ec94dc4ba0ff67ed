/*
 * Subscribes to the toggle on waking, so that each later change recolours the label.
 */
#include "app/ToggleTextColor.h"

namespace zentrapix {

void ToggleTextColor::Awake() {
    if (!text)
        text = GetNode().GetComponent<engine::Text>();
    if (toggle)
        toggle->OnValueChanged().AddListener([self = engine::Handle<ToggleTextColor>(this)](bool) {
            // The handle tests false once this component is destroyed.
            if (self)
                self->Refresh();
        });
}

void ToggleTextColor::Refresh() {
    if (toggle && text)
        text->SetColor(toggle->IsOn() ? selectedColor : normalColor);
}

}  // namespace zentrapix
