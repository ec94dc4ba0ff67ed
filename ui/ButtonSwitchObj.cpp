/*
 * Looks the button up on first need and keeps it in btn; a failed search is repeated on the next
 * call.
 */
#include "ui/ButtonSwitchObj.h"

namespace zentrapix {

void ButtonSwitchObj::SetButtonEnable(bool enable) {
    if (!btn)
        btn = GetNode().GetComponent<engine::Button>();
    if (!btn)
        return;
    btn->SetInteractable(enable);
    if (onGo)
        onGo->SetActive(enable);
    if (offGo)
        offGo->SetActive(!enable);
}

}  // namespace zentrapix
