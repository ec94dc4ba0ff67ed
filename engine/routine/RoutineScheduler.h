#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

// Owns the running routines and resumes them from the frame loop.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first suspension. A null owner makes an app-lifetime routine.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(Component* owner);
    void StopEverything();

    // Resumes every routine of this phase whose wait is over.
    void Tick(RoutinePhase phase);
    size_t RunningCount() const;

  private:
    struct Entry {
        std::coroutine_handle<Routine::promise_type> handle;
        Handle<Component> owner;
        bool hasOwner = false;
        std::shared_ptr<RoutineState> state;
    };
    // Resumes once; false when the routine ended (returned, threw, or its owner is gone).
    bool Resume(Entry& entry);
    void Finish(Entry& entry);
    void Compact();

    std::vector<Entry> m_Entries;
    uint64_t m_NextId = 1;
    int m_TickDepth = 0;
};

}  // namespace engine
