/*
 * Looks up the button and the image afresh on each call, and updates one even when the other is
 * absent.
 */
#include "ui/ButtonSwitchSprite.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace zentrapix {

void ButtonSwitchSprite::SetButtonEnable(bool enable) {
    if (auto* button = GetNode().GetComponent<engine::Button>())
        button->SetInteractable(enable);
    if (auto* image = GetNode().GetComponent<engine::Image>())
        image->SetSprite(enable ? spriteOn : spriteOff);
}

}  // namespace zentrapix
