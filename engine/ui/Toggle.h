#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch (off unless set): a click flips it, its graphic (a check mark) shows only while it
// is on. In a toggle group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    bool IsOn() const { return m_IsOn; }
    // Notifies onValueChanged when the value changes (and the group, when turned on).
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Signal<bool>& OnValueChanged() { return m_OnValueChanged; }

    Graphic* GetGraphic() const { return m_Graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return m_Group.Get(); }
    // Null leaves the current group.
    void SetGroup(ToggleGroup* group);

    // A click as a player would make it; false when the toggle is not active and interactable.
    bool Press();
    void OnPointerClick(const PointerEventData& event) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ToggleGroup;
    friend void RegisterUiTemplateReaders(ComponentRegistry& registry);

    void Set(bool on, bool notify);
    void ShowGraphic();

    bool m_IsOn = false;
    Handle<Graphic> m_Graphic;
    Handle<ToggleGroup> m_Group;
    Signal<bool> m_OnValueChanged;
};

}  // namespace engine
