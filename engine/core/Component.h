#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Engine;

// Behaviour attached to a node. The engine calls, in this order: Awake (once, the first time the node
// is active in a loaded scene), OnEnable (each time it becomes active and enabled), Start (once, before
// its first Update), Update and LateUpdate every frame, OnDisable, and OnDestroy (once, if it woke).
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    Node& GetNode() const { return *m_Node; }
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Enabled && m_Node && m_Node->ActiveInHierarchy(); }
    bool HasWoken() const { return m_Awoken; }

    // Runs until its first suspension now, then from the frame loop. Stopped when the node is
    // deactivated or destroyed. Starting on an inactive node logs an error and runs nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application notifications, delivered to every live component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class Node;
    friend class Engine;
    friend class RoutineScheduler;

    void EnsureAwake();
    void DeliverEnable();
    void DeliverDisable();
    void DeliverDestroy();

    Node* m_Node = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Live = false;  // OnEnable delivered and not yet matched by OnDisable
    bool m_Destroyed = false;
    int m_RoutineCount = 0;
    size_t m_LiveIndex = 0;  // slot in the engine's list of live components
};

// Deferred to the end of the frame; safe while iterating. Destroying twice is harmless.
void Destroy(Node& node);
void Destroy(Component& component);

}  // namespace engine
