/*
 * Keeps a list of enabled toggles and switches the others off when one goes on. It works together
 * with the toggles' own setter, which calls back into the group, so the order of their steps
 * matters.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::SetAllowSwitchOff(bool allow) {
    m_AllowSwitchOff = allow;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& handle : m_Toggles)
        if (Toggle* toggle = handle.Get(); toggle && toggle->IsActiveAndEnabled())
            out.push_back(toggle);
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out = Toggles();
    std::erase_if(out, [](const Toggle* t) { return !t->IsOn(); });
    return out;
}

// Switching off is allowed for the length of the loop; otherwise the last toggle would find none
// on and turn itself on again.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = m_AllowSwitchOff;
    m_AllowSwitchOff = true;
    for (Toggle* toggle : Toggles())
        toggle->Set(false, notify);
    m_AllowSwitchOff = allow;
}

// Dead handles are dropped on the way, and a toggle already listed keeps its place in the joining
// order.
void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(m_Toggles, [](const Handle<Toggle>& h) { return !h; });
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end())
        m_Toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(m_Toggles, [&toggle](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

// The given toggle must already be on: each one switched off then finds another on and does not
// turn itself back on.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : Toggles())
        if (other != &toggle && other->IsOn())
            other->Set(false, notify);
}

// With several on, the one that joined first stays on.
void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.empty()) {
        const std::vector<Toggle*> members = Toggles();
        if (!m_AllowSwitchOff && !members.empty())
            members.front()->SetIsOn(true);
    } else if (on.size() > 1) {
        NotifyToggleOn(*on.front(), true);
    }
}

}  // namespace engine
