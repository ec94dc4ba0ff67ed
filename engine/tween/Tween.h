#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/dispatch/Dispatcher.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

namespace tween_detail {
struct TweenCore;
}

// A running animation from a start value to an end value over a duration, or a sequence of them.
// Tweens are created by the factories in TweenFactories.h and by Sequence; the manager owns them.
// This handle is cheap to copy; calls on a killed tween do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<tween_detail::TweenCore> core) : m_Core(std::move(core)) {}

    // --- settings (call before the tween starts playing; they return *this to chain) -----------
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: -1 plays forever. Incremental adds the change of each loop to the next.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    Tween& SetId(long long id) { return SetId(std::to_string(id)); }
    // The tween is killed when its target is destroyed (factories set their node as target).
    Tween& SetTarget(const Object* target);
    // Real time ignores the time scale (for views shown while the game is paused).
    Tween& SetUpdate(TimeKind kind);
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // --- control ------------------------------------------------------------------------------
    // Kills it; with complete, it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Restart();
    // Jumps to this many seconds into the tween (loops included).
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const;  // not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = false) const;
    float Elapsed(bool includeLoops = true) const;
    // 0..1 through the current loop.
    float ElapsedPercentage() const;
    const std::string& Id() const;

    explicit operator bool() const { return IsActive(); }
    const std::shared_ptr<tween_detail::TweenCore>& Core() const { return m_Core; }

private:
    std::shared_ptr<tween_detail::TweenCore> m_Core;
};

// Plays tweens one after another (Append), together (Join), or at set times (Insert), with
// intervals and callbacks in between. Tweens added to a sequence are driven by it.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
};

}  // namespace engine
