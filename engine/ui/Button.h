#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

// A selectable that runs its onClick listeners when clicked (pressed and released on it).
class Button : public Selectable, public IPointerClickHandler {
  public:
    Signal<>& OnClick() { return m_OnClick; }

    // Clicks the button as a player would (scripted sessions, keyboard shortcuts): nothing happens
    // unless it is active and interactable. True when the click went through.
    bool Press();

    void OnPointerClick(const PointerEventData& event) override;

  private:
    Signal<> m_OnClick;
};

}  // namespace engine
