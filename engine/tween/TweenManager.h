#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

// Owns the playing tweens and advances them once a frame. Tweens inside a sequence belong to the
// sequence, so the queries and kills here see only the outermost tweens.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes a new tween. Made before this frame's Update, it advances in it by the frame's delta;
    // made during it (in a tween callback), it starts with the next frame.
    void Add(const std::shared_ptr<tween_detail::TweenCore>& core);

    void Update(float gameDelta, float realDelta);

    // Return how many tweens they killed or completed.
    int Kill(const std::string& id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    int Complete(const std::string& id);
    int KillAll(bool complete = false);
    bool IsTweening(const std::string& id) const;
    bool IsTweening(const Object* target) const;
    // Alive, not paused and not complete.
    size_t PlayingCount() const;

    // Randomness for shakes; seeded the same every run so headless runs repeat.
    std::minstd_rand& ShakeRandom() { return m_ShakeRandom; }

  private:
    friend class tween_detail::TweenCore;

    // Tween code (callbacks, setters) runs inside a busy scope. What it kills is released when the
    // outermost scope ends, so no callback ever runs on a freed closure or tween.
    class BusyScope {
      public:
        explicit BusyScope(TweenManager& manager) : m_Manager(manager) { ++m_Manager.m_Busy; }
        ~BusyScope() {
            if (--m_Manager.m_Busy == 0)
                m_Manager.ReleaseRetired();
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

      private:
        TweenManager& m_Manager;
    };

    void Retire(std::shared_ptr<tween_detail::TweenCore> core);
    void ReleaseRetired();
    void DropFinished();
    template <class Matches>
    int KillMatching(Matches matches, bool complete);
    template <class Matches>
    bool AnyAlive(Matches matches) const;

    std::vector<std::shared_ptr<tween_detail::TweenCore>> m_Tweens;
    std::vector<std::shared_ptr<tween_detail::TweenCore>> m_Added;  // during Update, for the next frame
    std::vector<std::shared_ptr<tween_detail::TweenCore>> m_Retired;
    std::vector<std::shared_ptr<tween_detail::TweenCore>> m_Releasing;
    std::vector<std::shared_ptr<tween_detail::TweenCore>> m_Dropped;
    int m_Busy = 0;
    bool m_Updating = false;
    std::minstd_rand m_ShakeRandom{0x5eed};
};

}  // namespace engine
