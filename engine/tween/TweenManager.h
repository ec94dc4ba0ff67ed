#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

// Owns the playing tweens and advances them once a frame.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();

    // Takes a new tween; it starts playing this frame (after its delay).
    void Add(const std::shared_ptr<tween_detail::TweenCore>& core);

    void Update(float gameDelta, float realDelta);

    // Return how many tweens they killed or completed.
    int Kill(const std::string& id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    int Complete(const std::string& id);
    int KillAll(bool complete = false);
    bool IsTweening(const std::string& id) const;
    bool IsTweening(const Object* target) const;
    size_t PlayingCount() const;

private:
    std::vector<std::shared_ptr<tween_detail::TweenCore>> m_Tweens;
    bool m_Updating = false;
};

}  // namespace engine
