#pragma once

// Internal to the tween library: the state every tween and sequence shares, and the timeline
// arithmetic (delay, loops, completion) on top of which the value tweens and sequences draw.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/dispatch/Dispatcher.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class TweenManager;
}

namespace engine::tween_detail {

// Times closer than this count as equal, so float durations and summed frame deltas meet on the
// frame one expects (0.3 s at 60 frames per second ends on frame 18, not 19).
inline constexpr double kTimeEpsilon = 1e-5;
inline constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();
// A tiny looping tween after a long hitch would otherwise fire its per-loop work without bound.
inline constexpr long long kMaxLoopsPerUpdate = 1000;

// Update plays through the time passed and fires the callbacks on the way; Silent only sets the
// state (Goto, Complete, rewinding a loop), firing nothing inside a sequence.
enum class RenderMode { Update, Silent };

// Where a position falls on the timeline: which loop, how far into it, and the loop's progress 0..1
// before easing (not yet mirrored for yoyo).
struct LoopPoint {
    long long loop = 0;
    double local = 0;
    double progress = 0;
};

class TweenCore : public std::enable_shared_from_this<TweenCore> {
  public:
    struct Settings {
        Ease ease = Ease::OutQuad;
        double delay = 0;
        int loops = 1;  // -1: forever
        LoopType loopType = LoopType::Restart;
        std::string id;
        TimeKind timeKind = TimeKind::Game;
        bool autoKill = true;
    };
    struct Callbacks {
        std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    };

    TweenCore(double duration, Ease ease);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Written by the Tween handle.
    Settings settings;
    Callbacks callbacks;

    void SetTarget(const Object* target);
    const Object* Target() const { return m_Target; }
    // True once the target this tween was tied to is destroyed.
    bool TargetGone() const { return m_HasTarget && m_TargetAnchor.expired(); }

    // --- timeline -------------------------------------------------------------------------------
    double LoopDuration() const { return m_Duration; }
    // Loops that actually play: forever needs a positive duration and no enclosing sequence.
    long long EffectiveLoops() const;
    bool LoopsForever() const { return EffectiveLoops() < 0; }
    // All loops; infinite when it loops forever.
    double TotalDuration() const;
    // The stretch of a sequence's timeline this tween takes: its delay, then all its loops.
    double Footprint() const { return settings.delay + TotalDuration(); }
    LoopPoint LoopAt(double position, bool atLoopEnd) const;

    // --- state ----------------------------------------------------------------------------------
    bool IsKilled() const { return m_Killed; }
    bool IsStarted() const { return m_Started; }
    bool IsComplete() const { return m_Complete; }
    bool IsPaused() const { return m_Paused; }
    bool IsPlaying() const { return !m_Killed && !m_Paused && !m_Complete; }
    double Position() const { return m_Position; }
    const LoopPoint& At() const { return m_At; }
    bool IsNested() const { return m_Parent != nullptr; }
    bool IsInside(const TweenCore& ancestor) const;
    TweenManager* Manager() const { return m_Manager; }

    // --- control (top-level tweens; the Tween handle ignores these for nested ones) ---------------
    // Moves the clock on by delta seconds of its time kind: first the delay, then the loops.
    void Advance(double delta);
    void Kill(bool complete);
    void Complete();
    void Goto(double position, bool andPlay);
    void Restart();
    void Pause() { m_Paused = true; }
    void Play() { m_Paused = false; }
    // Removes it for good: OnKill fires, nothing else. Also used by sequences for their children.
    void KillInternal();

    // --- wiring -----------------------------------------------------------------------------------
    void AttachTo(TweenManager& manager) { m_Manager = &manager; }
    // The manager is going away: dead from now on, without a callback.
    void Abandon();
    void SetParent(TweenCore* parent) { m_Parent = parent; }
    // Drops every callback, getter and setter so that captured handles and objects are freed.
    virtual void ReleaseResources();

    // Brings the tween to `to` seconds into its loops (delay excluded). Backward travel (a sequence
    // playing in reverse or rewinding) fires no step or completion callbacks.
    void Render(double to, RenderMode mode, bool backward, bool atLoopEnd = false);

  protected:
    void SetLoopDuration(double seconds) { m_Duration = seconds; }
    // Once, when it starts (after its delay): value tweens read their start value here.
    virtual void CaptureStart() {}
    // Draws the timeline at `to`, coming from `from`.
    virtual void ApplyPosition(const LoopPoint& from, const LoopPoint& to, RenderMode mode,
                               bool backward) = 0;
    virtual void OnKilled() {}

    // Runs a callback slot so that the callback may replace or clear its own slot safely.
    void Invoke(std::function<void()>& slot);
    // Whether a callback just killed this tween or moved its outermost tween (Goto, Complete, ...).
    uint64_t ControlVersion() const;
    bool Interrupted(uint64_t version) const { return m_Killed || ControlVersion() != version; }
    // Eased progress through loop `at.loop`, with yoyo's backward loops mirrored.
    float EasedProgress(const LoopPoint& at) const;

  private:
    TweenCore& Outermost();
    const TweenCore& Outermost() const;
    void BumpControlVersion() { ++Outermost().m_ControlVersion; }
    // Completes from the current state; returns false if a callback interrupted it.
    bool FinishNow();
    // A tween whose object is gone must not write to it: any control call just kills it.
    bool DroppedForGoneTarget();
    void Retire();

    double m_Duration;
    TweenManager* m_Manager = nullptr;
    TweenCore* m_Parent = nullptr;
    const Object* m_Target = nullptr;
    std::weak_ptr<Object::Anchor> m_TargetAnchor;
    bool m_HasTarget = false;

    double m_DelayElapsed = 0;
    double m_Elapsed = 0;   // time into the loops as the clock counts it
    double m_Position = 0;  // the position last drawn (m_Elapsed clamped and snapped to the ends)
    LoopPoint m_At;         // and where on the timeline that is
    bool m_Started = false;
    bool m_Complete = false;
    bool m_Paused = false;
    bool m_Killed = false;
    bool m_Released = false;
    uint64_t m_ControlVersion = 0;
};

// Hands a new tween to the running engine's manager (logs and leaves it idle when no engine runs).
void Launch(const std::shared_ptr<TweenCore>& core);

}  // namespace engine::tween_detail
