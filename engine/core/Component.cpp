/*
 * Guards the lifecycle callbacks with flags so that they come in the order waking, enabling,
 * disabling, destroying, without repeats for one change. Each flag is set before its callback
 * runs, so a callback that re-enters these methods finds the new state. From enabling to
 * disabling, the component is registered in the engine's live list.
 */
#include "engine/core/Component.h"

#include "engine/app/Log.h"
#include "engine/core/Engine.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    if (!m_Node || !m_Node->ActiveInHierarchy())
        return;
    if (enabled) {
        EnsureAwake();
        // Awake may have disabled the component again, which must keep OnEnable from running.
        if (m_Enabled)
            DeliverEnable();
    } else {
        DeliverDisable();
    }
}

void Component::EnsureAwake() {
    if (m_Awoken || m_Destroyed)
        return;
    m_Awoken = true;
    Awake();
}

void Component::DeliverEnable() {
    if (m_Live || m_Destroyed)
        return;
    m_Live = true;
    Engine::Instance().RegisterLive(*this);
    OnEnable();
}

void Component::DeliverDisable() {
    if (!m_Live)
        return;
    m_Live = false;
    Engine::Instance().UnregisterLive(*this);
    // Routines belong to the active node: deactivating it ends them (disabling the component does not).
    if (m_RoutineCount > 0 && !m_Node->ActiveInHierarchy())
        Engine::Instance().Routines().StopAll(this);
    OnDisable();
}

void Component::DeliverDestroy() {
    if (m_Destroyed)
        return;
    DeliverDisable();
    // A disabled component on an active node is not live, so DeliverDisable returned early and its
    // routines may still be running.
    if (m_RoutineCount > 0)
        Engine::Instance().Routines().StopAll(this);
    m_Destroyed = true;
    if (m_Awoken)
        OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A disabled component may start routines; what counts is that its node is active.
    if (!m_Node || !m_Node->ActiveInHierarchy() || m_Destroyed) {
        Log::Error("Cannot start a routine on " +
                   (m_Node ? m_Node->Path() : std::string("a detached component")) +
                   ": the node is inactive");
        return {};
    }
    return Engine::Instance().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (routine.IsRunning())
        Engine::Instance().Routines().Stop(routine.Id());
}

void Component::StopAllRoutines() {
    if (m_RoutineCount > 0)
        Engine::Instance().Routines().StopAll(this);
}

void Destroy(Node& node) {
    Engine::Instance().RequestDestroy(node);
}
void Destroy(Component& component) {
    Engine::Instance().RequestDestroy(component);
}

}  // namespace engine
