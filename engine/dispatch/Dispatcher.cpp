#include "engine/dispatch/Dispatcher.h"

#include <algorithm>

namespace engine {

void Dispatcher::Post(Action action) {
    std::lock_guard lock(m_Mutex);
    m_Posted.push_back(std::move(action));
}

Dispatcher::TimerId Dispatcher::PostAfter(double seconds, Action action, TimeKind kind) {
    std::lock_guard lock(m_Mutex);
    const TimerId id = m_NextId++;
    const double now = kind == TimeKind::Game ? m_GameTime : m_RealTime;
    m_Timers.push_back({id, now + std::max(0.0, seconds), kind, std::move(action)});
    return id;
}

bool Dispatcher::Cancel(TimerId id) {
    std::lock_guard lock(m_Mutex);
    auto it = std::find_if(m_Timers.begin(), m_Timers.end(), [id](const Timer& t) { return t.id == id; });
    if (it == m_Timers.end())
        return false;
    m_Timers.erase(it);
    return true;
}

size_t Dispatcher::PendingTimers() const {
    std::lock_guard lock(m_Mutex);
    return m_Timers.size();
}

void Dispatcher::Drain(double gameTime, double realTime) {
    std::vector<Action> posted;
    TimerId newestAtStart = 0;
    {
        std::lock_guard lock(m_Mutex);
        m_GameTime = gameTime;
        m_RealTime = realTime;
        posted.swap(m_Posted);
        newestAtStart = m_NextId;
    }
    // Actions run outside the lock: they may post or cancel freely.
    for (auto& action : posted)
        action();
    // Due timers run one at a time, earliest first, so that one may still cancel another. Timers made
    // during this drain wait for the next frame.
    for (;;) {
        Action action;
        {
            std::lock_guard lock(m_Mutex);
            auto due = m_Timers.end();
            for (auto it = m_Timers.begin(); it != m_Timers.end(); ++it) {
                // A hair of tolerance so that a delay of n frames ends on frame n despite rounding.
                const bool ready = it->id < newestAtStart &&
                                   (it->kind == TimeKind::Game ? gameTime : realTime) >= it->due - 1e-9;
                if (ready && (due == m_Timers.end() || it->due < due->due))
                    due = it;
            }
            if (due == m_Timers.end())
                break;
            action = std::move(due->action);
            m_Timers.erase(due);
        }
        action();
    }
}

}  // namespace engine
