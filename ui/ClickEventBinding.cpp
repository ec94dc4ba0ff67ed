/*
 * Settles the button once in Awake, then polls the key in Update; a button added to the node later
 * is not looked up.
 */
#include "ui/ClickEventBinding.h"

#include "engine/core/Engine.h"

namespace zentrapix {

void ClickEventBinding::Awake() {
    if (!keyButton)
        keyButton = GetNode().GetComponent<engine::Button>();
}

void ClickEventBinding::Update() {
    if (!engine::Engine::Instance().GetInput().GetKeyUp(keyCode))
        return;
    if (keyButton && keyButton->IsInteractable())
        keyButton->Press();
}

}  // namespace zentrapix
