#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class ComponentRegistry;
class Graphic;

// The tints of a selectable's target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;  // brightens or darkens every tint
    bool operator==(const ColorBlock&) const = default;
};

// Base of the widgets a player presses (button, toggle, input field): whether it is interactable,
// and its looks while normal, pressed (held down with the pointer over it) and disabled, shown as
// a tint of its target graphic and, optionally, a scale of its node while pressed.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Pressed, Disabled };

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    // Interactable itself and under canvas groups that all allow interaction.
    bool IsInteractable() const;

    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    // The graphic the tints apply to; the graphic on the selectable's own node unless set.
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // Scale of the node while pressed (1: unchanged), relative to its scale when the press began.
    float PressedScale() const { return m_PressedScale; }
    void SetPressedScale(float scale) { m_PressedScale = scale > 0 ? scale : 1; }

    State CurrentState() const;
    // Held down by the pointer (whether or not the pointer is still over it).
    bool IsHeld() const { return m_Held; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Shows the current state's look now.
    void RefreshLook();

  private:
    friend void RegisterUiTemplateReaders(ComponentRegistry& registry);

    void ApplyTint(State state);
    void ApplyScale(bool pressed);

    bool m_Interactable = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    Handle<Graphic> m_TargetGraphic;
    float m_PressedScale = 1;

    bool m_Held = false;
    bool m_ScaledDown = false;
    Vec3 m_RestScale = Vec3::One();
};

}  // namespace engine
