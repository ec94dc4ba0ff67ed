/*
 * Keeps a widget's tint and scale in step with a state that is worked out afresh from its own
 * flag, the canvas groups above, the press and the pointer's position. Pointer events and setters
 * change those inputs and call RefreshLook, and LateUpdate repeats the call. RefreshLook does
 * nothing while inactive, so OnDisable takes back the tint and scale itself.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    // Without this, enabling the widget again under a pointer that is still down would bring the
    // pressed look back.
    if (!interactable)
        m_Held = false;
    RefreshLook();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::Effective(GetNode()).interactable;
}

void Selectable::SetTransition(Transition transition) {
    m_Transition = transition;
    // ApplyTint does nothing under None, so the last tint has to be cleared here.
    if (Graphic* target = TargetGraphic(); target && transition == Transition::None)
        target->SetTint(Color::White());
    RefreshLook();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    RefreshLook();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // ApplyTint reaches only the current target, so a replaced graphic would keep its last tint.
    if (Graphic* old = TargetGraphic(); old && old != graphic)
        old->SetTint(Color::White());
    m_TargetGraphic = graphic;
    RefreshLook();
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable())
        return State::Disabled;
    if (m_Held && IsActiveAndEnabled()) {
        const Vec2 pointer = Engine::Instance().GetInput().PointerPosition();
        Vec2 local;
        // At a pressed scale of 0.9, a point 45 rest units from the origin reads as 50 here;
        // multiplying by 0.9 restores 45.
        if (RectTransformUtility::ScreenPointToLocalPoint(GetNode(), pointer, local)) {
            // Test against the rest size, or a pressed scale would flicker at the edge.
            if (m_ScaledDown)
                local = local * m_PressedScale;
            if (GetNode().LocalRect().Contains(local))
                return State::Pressed;
        }
    }
    return State::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable())
        return;
    m_Held = true;
    RefreshLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    m_Held = false;
    RefreshLook();
}

void Selectable::Awake() {
    if (!m_TargetGraphic)
        m_TargetGraphic = GetNode().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EventSystem::Ensure();
    RefreshLook();
}

void Selectable::OnDisable() {
    m_Held = false;
    ApplyScale(false);
    if (Graphic* target = TargetGraphic(); target && m_Transition == Transition::ColorTint)
        target->SetTint(Color::White());
}

void Selectable::LateUpdate() {
    // Groups above may change interactability at any time, and the pointer may leave while held.
    RefreshLook();
}

void Selectable::RefreshLook() {
    if (!IsActiveAndEnabled())
        return;
    const State state = CurrentState();
    ApplyTint(state);
    ApplyScale(state == State::Pressed);
}

void Selectable::ApplyTint(State state) {
    Graphic* target = TargetGraphic();
    if (!target || m_Transition != Transition::ColorTint)
        return;
    const Color base = state == State::Pressed    ? m_Colors.pressedColor
                       : state == State::Disabled ? m_Colors.disabledColor
                                                  : m_Colors.normalColor;
    // The multiplier also applies to alpha: at 2, a disabled alpha of 0.5 becomes 1, the cap.
    const float k = m_Colors.colorMultiplier;
    target->SetTint({std::min(1.f, base.r * k), std::min(1.f, base.g * k), std::min(1.f, base.b * k),
                     std::min(1.f, base.a * k)});
}

void Selectable::ApplyScale(bool pressed) {
    Node& node = GetNode();
    // Acting only on the change matters because this runs every frame: a repeat would shrink the
    // node again and save the shrunken scale as the rest scale.
    if (pressed && !m_ScaledDown && m_PressedScale != 1) {
        m_RestScale = node.LocalScale();
        node.SetLocalScale({m_RestScale.x * m_PressedScale, m_RestScale.y * m_PressedScale, m_RestScale.z});
        m_ScaledDown = true;
    } else if (!pressed && m_ScaledDown) {
        // Restoring the saved scale stays exact even if m_PressedScale changed during the press.
        node.SetLocalScale(m_RestScale);
        m_ScaledDown = false;
    }
}

}  // namespace engine
