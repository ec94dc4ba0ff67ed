/*
 * Holds an on/off value and keeps its graphic, its group and its listeners in step with it. Clicks
 * and both public setters end in one method, which stores the value, lets an active group correct
 * it, updates the graphic and then notifies. The toggle is a member of its group while it is
 * enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

// The value is stored before the group is asked, since the group counts this toggle too. The
// others are switched off before this toggle's listeners run, so those see the group settled.
// Comparing with the old value means that a click the group refuses raises no event.
void Toggle::Set(bool on, bool notify) {
    const bool before = m_IsOn;
    m_IsOn = on;
    ToggleGroup* group = Group();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // A group that may not be empty keeps its last toggle on.
        if (m_IsOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            m_IsOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic();
    if (notify && m_IsOn != before)
        m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    ShowGraphic();
}

// The old group is left first, so the toggle is never listed in two.
void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = Group(); old && old != group)
        old->Unregister(*this);
    m_Group = group;
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (m_IsOn)
            group->NotifyToggleOn(*this, true);
    }
}

bool Toggle::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return false;
    SetIsOn(!m_IsOn);
    return true;
}

void Toggle::OnPointerClick(const PointerEventData&) {
    Press();
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = Group()) {
        group->Register(*this);
        // The toggle enabled last with its value on wins, as when it is switched on.
        if (m_IsOn)
            group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = Group())
        group->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = GetGraphic())
        graphic->SetEnabled(m_IsOn);
}

}  // namespace engine
