#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

enum class TimeKind { Game, Real };

// Runs actions on the main thread. Post is safe from any thread; delayed posts count game time
// (paused by a zero time scale) or real time.
class Dispatcher {
  public:
    using Action = std::function<void()>;
    using TimerId = uint64_t;

    void Post(Action action);
    TimerId PostAfter(double seconds, Action action, TimeKind kind = TimeKind::Game);
    // True if the timer was still waiting.
    bool Cancel(TimerId id);
    size_t PendingTimers() const;

    // Main thread, once a frame: runs everything posted so far and the timers that are due.
    void Drain(double gameTime, double realTime);

  private:
    struct Timer {
        TimerId id;
        double due;
        TimeKind kind;
        Action action;
    };
    mutable std::mutex m_Mutex;
    std::vector<Action> m_Posted;
    std::vector<Timer> m_Timers;
    TimerId m_NextId = 1;
    double m_GameTime = 0;
    double m_RealTime = 0;
};

}  // namespace engine
