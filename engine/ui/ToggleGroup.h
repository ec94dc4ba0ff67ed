#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (tabs, choices). Unless switching off is allowed, one of them
// is always on: the group turns the first one on when none is, and a click on the toggle that is on
// leaves it on.
class ToggleGroup : public Component {
  public:
    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow);

    // Active and enabled members that are on (at most one once the group has settled).
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    // Turns every member off (when switching off is allowed).
    void SetAllTogglesOff(bool notify = true);
    // Active and enabled members in the order they joined.
    std::vector<Toggle*> Toggles() const;

  protected:
    void Start() override { EnsureValidState(); }

  private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // A member turned on: the others go off.
    void NotifyToggleOn(Toggle& toggle, bool notify);
    void EnsureValidState();

    bool m_AllowSwitchOff = false;
    std::vector<Handle<Toggle>> m_Toggles;
};

}  // namespace engine
