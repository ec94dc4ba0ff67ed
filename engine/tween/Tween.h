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
class TweenCore;
class SequenceCore;
}  // namespace tween_detail

// A running animation from a start value to an end value over a duration, or a sequence of them.
// Tweens are created by the factories in TweenFactories.h and by Sequence; the manager owns them.
// This handle is cheap to copy; calls on a killed tween do nothing.
//
// A tween reads its start value when it starts (after its delay), eases towards its end and writes
// exactly the end value on its last update; then OnComplete runs and it is killed (OnKill) unless
// auto-kill is off. A tween put into a sequence is driven by the sequence: its own control calls
// are ignored (with a warning). Callbacks may make, kill or complete any tween, their own included.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<tween_detail::TweenCore> core) : m_Core(std::move(core)) {}

    // --- settings (call before the tween starts playing; they return *this to chain) -----------
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: -1 plays forever (inside a sequence: once). Incremental adds the change of each loop
    // to the next (a sequence restarts instead).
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
    // Runs whenever it is removed, also when its target was destroyed: it must not touch the target.
    Tween& OnKill(std::function<void()> callback);

    // --- control ------------------------------------------------------------------------------
    // Kills it where it is; with complete, it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end and calls OnComplete (then it is killed with auto-kill). A tween looping
    // forever stops at its end value at the end of the current loop. Callbacks inside a sequence
    // that it jumps over do not run.
    void Complete();
    void Pause();
    void Play();
    // Back to the start values it captured, and plays again from its delay.
    void Restart();
    // Jumps to this many seconds into the tween (loops included, delay skipped) without running the
    // callbacks on the way; pauses unless andPlay. Landing on the end completes it.
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const;  // not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop, or all of them (infinite when it loops forever). The delay is not included.
    float Duration(bool includeLoops = false) const;
    float Elapsed(bool includeLoops = true) const;
    // 0..1 through the current loop.
    float ElapsedPercentage() const;
    const std::string& Id() const;

    explicit operator bool() const { return IsActive(); }
    const std::shared_ptr<tween_detail::TweenCore>& Core() const { return m_Core; }

  private:
    // The core, if this handle may control it (alive and not inside a sequence).
    std::shared_ptr<tween_detail::TweenCore> Controllable(const char* call) const;

    std::shared_ptr<tween_detail::TweenCore> m_Core;
};

// Plays tweens one after another (Append), together (Join), or at set times (Insert), with
// intervals and callbacks in between. Tweens added to a sequence are driven by it; a tween's delay
// moves its start within the sequence. Build it in the frame it is made: once it plays it cannot
// change, and only tweens that have not started can join it. Callbacks run once each time the
// sequence's time passes them (also going back, in a yoyo loop). The default ease is Linear.
class Sequence : public Tween {
  public:
    // A new, empty sequence, playing from this frame.
    Sequence();

    // At the current end.
    Sequence& Append(const Tween& tween);
    // At the same start as the tween placed last (by Append, Insert or Prepend).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    // At the beginning; everything already placed moves later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  private:
    tween_detail::SequenceCore* Timeline() const;
};

}  // namespace engine
