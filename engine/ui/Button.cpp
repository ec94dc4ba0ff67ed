/*
 * Pointer clicks and scripted presses both pass Press's active and interactable checks before
 * listeners run.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return false;
    m_OnClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

}  // namespace engine
