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
    if (it == m_Timers.end()) return false;
    m_Timers.erase(it);
    return true;
}

size_t Dispatcher::PendingTimers() const {
    std::lock_guard lock(m_Mutex);
    return m_Timers.size();
}

void Dispatcher::Drain(double gameTime, double realTime) {
    std::vector<Action> ready;
    {
        std::lock_guard lock(m_Mutex);
        m_GameTime = gameTime;
        m_RealTime = realTime;
        ready.swap(m_Posted);
        // Due timers run in the order they fall due; ties keep their posting order.
        std::vector<Timer> due;
        auto split = std::stable_partition(m_Timers.begin(), m_Timers.end(), [&](const Timer& t) {
            return (t.kind == TimeKind::Game ? gameTime : realTime) < t.due;
        });
        std::move(split, m_Timers.end(), std::back_inserter(due));
        m_Timers.erase(split, m_Timers.end());
        std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
        for (auto& t : due) ready.push_back(std::move(t.action));
    }
    // Actions run outside the lock: they may post or cancel freely.
    for (auto& action : ready) action();
}

}  // namespace engine
