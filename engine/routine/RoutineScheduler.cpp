/*
 * Drives coroutines from the frame loop: Start runs a routine to its first suspension, Tick polls
 * the wait stored in each promise and resumes the routines that are ready, and Finish destroys the
 * frame and marks the shared state done. Entries own their coroutine frames, and a null handle
 * marks an empty slot. Because Tick walks the list by index, slots are emptied in place and
 * Compact erases them only when no Tick is running.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/app/Log.h"
#include "engine/core/Component.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid())
        return {};
    Entry entry;
    entry.handle = routine.Release();
    entry.handle.promise().owner = owner;
    entry.owner = owner;
    // Remembered apart from the handle, so an owner that has since died is not mistaken for an
    // app-lifetime routine.
    entry.hasOwner = owner != nullptr;
    entry.state = std::make_shared<RoutineState>();
    entry.state->id = m_NextId++;
    if (owner)
        ++owner->m_RoutineCount;
    RoutineHandle watcher(entry.state);
    if (Resume(entry)) {
        m_Entries.push_back(std::move(entry));
    } else {
        Finish(entry);
    }
    return watcher;
}

bool RoutineScheduler::Resume(Entry& entry) {
    if (entry.hasOwner) {
        Component* owner = entry.owner.Get();
        if (!owner || !owner->GetNode().ActiveInHierarchy() || owner->m_Destroyed)
            return false;
    }
    auto handle = entry.handle;
    // Cleared before resuming because the next co_await writes its new wait into this same slot;
    // clearing it afterwards would lose that wait.
    handle.promise().wait = {};
    handle.resume();
    auto& promise = handle.promise();
    if (promise.exception) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(promise.exception);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Component* owner = entry.owner.Get();
        Log::Error("Routine " + std::to_string(entry.state->id) + " of " +
                   (owner ? owner->GetNode().Path() : std::string("the app")) +
                   " ended by exception: " + what);
        return false;
    }
    // final_suspend keeps a finished frame alive, so done() can be asked here and Finish destroys
    // the frame later.
    return !handle.done();
}

void RoutineScheduler::Finish(Entry& entry) {
    // An emptied slot is skipped, so a frame is destroyed, and its owner's count lowered, only
    // once.
    if (!entry.handle)
        return;
    entry.handle.destroy();
    entry.handle = {};
    entry.state->done = true;
    if (Component* owner = entry.owner.Get())
        --owner->m_RoutineCount;
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& entry : m_Entries)
        if (entry.handle && entry.state->id == id)
            Finish(entry);
    Compact();
}

void RoutineScheduler::StopAll(Component* owner) {
    for (auto& entry : m_Entries)
        if (entry.handle && entry.hasOwner && entry.owner.Get() == owner)
            Finish(entry);
    Compact();
}

void RoutineScheduler::StopEverything() {
    for (auto& entry : m_Entries)
        Finish(entry);
    m_Entries.clear();
}

void RoutineScheduler::Tick(RoutinePhase phase) {
    ++m_TickDepth;
    // Routines started during this pass lie beyond count and have already run to their first
    // suspension, so they wait for a later Tick.
    const size_t count = m_Entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (!m_Entries[i].handle)
            continue;
        RoutineWait& wait = m_Entries[i].handle.promise().wait;
        if (wait.phase != phase)
            continue;
        if (wait.ready && !wait.ready())
            continue;
        // Resume may start routines and grow the vector: work on a moved-out copy.
        Entry entry = std::move(m_Entries[i]);
        // Moving a coroutine handle only copies it, so the slot must be emptied or two entries
        // would own one frame.
        m_Entries[i] = {};
        const bool running = Resume(entry);
        if (running) {
            m_Entries[i] = std::move(entry);
        } else {
            Finish(entry);
        }
    }
    --m_TickDepth;
    Compact();
}

void RoutineScheduler::Compact() {
    if (m_TickDepth > 0)
        return;
    std::erase_if(m_Entries, [](const Entry& e) { return !e.handle; });
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return e.handle; }));
}

}  // namespace engine
