#pragma once

#include <functional>
#include <memory>

namespace zentrapix {

// Posts work to the engine's main-thread queue on behalf of one owner: what is still queued when the
// owner goes away is dropped instead of running into a destroyed object. Delays count real time, so
// a paused board (or a zero time scale) holds no ad work back. Without an engine nothing is posted.
class MainThreadPoster {
  public:
    MainThreadPoster() = default;
    MainThreadPoster(const MainThreadPoster&) = delete;
    MainThreadPoster& operator=(const MainThreadPoster&) = delete;

    // Runs `action` at the main thread's next drain (safe from any thread).
    void Post(std::function<void()> action) const;
    // Runs `action` on the main thread after `seconds` of real time.
    void PostAfter(double seconds, std::function<void()> action) const;

  private:
    std::function<void()> Guarded(std::function<void()> action) const;

    std::shared_ptr<char> m_Alive = std::make_shared<char>();
};

}  // namespace zentrapix
