/*
 * Turns frame deltas and jumps into a position on a looped timeline, lets the derived class draw
 * it, and fires the callbacks. Advance spends the delay and then calls Render; Complete, Goto and
 * Restart reach the same Render in Silent mode and fire completion themselves where it applies.
 * Because a callback may kill or move the tween, each jump raises a version counter on the
 * outermost tween, and code that has just run a callback stops if that version changed. Every kill
 * ends in KillInternal, which retires the tween through its manager.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween_detail {

// A negative or NaN duration fails the comparison and becomes 0.
TweenCore::TweenCore(double duration, Ease ease) : m_Duration(duration > 0 ? duration : 0) {
    settings.ease = ease;
}

TweenCore::~TweenCore() = default;

void TweenCore::SetTarget(const Object* target) {
    m_Target = target;
    // Kept apart from the anchor because an empty weak_ptr also reports expired: without the flag,
    // a tween that never had a target would look like one whose target is gone.
    m_HasTarget = target != nullptr;
    m_TargetAnchor = target ? target->WeakAnchor() : std::weak_ptr<Object::Anchor>{};
}

// The result is -1 or at least 1, never 0, so LoopAt can use loops - 1 as the last loop.
long long TweenCore::EffectiveLoops() const {
    if (settings.loops >= 1)
        return settings.loops;
    if (settings.loops == 0)
        return 1;
    // Forever only makes sense for something that takes time and that nobody else has to wait for.
    return m_Duration > 0 && !m_Parent ? -1 : 1;
}

double TweenCore::TotalDuration() const {
    const long long loops = EffectiveLoops();
    return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(loops) * m_Duration;
}

LoopPoint TweenCore::LoopAt(double position, bool atLoopEnd) const {
    const double duration = m_Duration;
    const long long loops = EffectiveLoops();
    // A loop's end belongs to the loop just finished, not to the start of the next. With 2 s
    // loops, position 6 gives loop 2 at local 2; rounding absorbs small errors in the division.
    if (atLoopEnd) {
        const long long loop =
            duration > 0 ? std::max(0LL, std::llround(position / duration) - 1) : std::max(0LL, loops - 1);
        return {loop, duration, 1.0};
    }
    if (!(duration > 0))
        return {};
    // With 2 s loops, position 5 gives loop 2, local 1 and progress 0.5.
    double loop = std::floor(position / duration);
    double local = position - loop * duration;
    // A hair before a loop boundary already counts as the next loop.
    if (local >= duration - kTimeEpsilon) {
        loop += 1;
        local = 0;
    }
    // Two loops of 2 s at position 4 would give loop 2, which does not exist, so the point is
    // pinned to the end of loop 1.
    if (loops >= 0 && loop >= static_cast<double>(loops))
        return {loops - 1, duration, 1.0};
    // Rounding in the subtraction can leave a value just below zero.
    local = std::max(0.0, local);
    return {static_cast<long long>(loop), local, local / duration};
}

bool TweenCore::IsInside(const TweenCore& ancestor) const {
    for (const TweenCore* p = m_Parent; p; p = p->m_Parent)
        if (p == &ancestor)
            return true;
    return false;
}

TweenCore& TweenCore::Outermost() {
    TweenCore* core = this;
    while (core->m_Parent)
        core = core->m_Parent;
    return *core;
}

const TweenCore& TweenCore::Outermost() const {
    const TweenCore* core = this;
    while (core->m_Parent)
        core = core->m_Parent;
    return *core;
}

uint64_t TweenCore::ControlVersion() const {
    // Nested tweens read the outermost counter, so a jump of the whole sequence also stops
    // callbacks running deep inside it.
    return Outermost().m_ControlVersion;
}

float TweenCore::EasedProgress(const LoopPoint& at) const {
    double progress = at.progress;
    // Mirroring comes before easing, so loop 1 at progress 0.25 draws the same value as loop 0 at
    // 0.75.
    if (settings.loopType == LoopType::Yoyo && at.loop % 2 == 1)
        progress = 1 - progress;
    return EaseValue(settings.ease, static_cast<float>(progress));
}

void TweenCore::Invoke(std::function<void()>& slot) {
    if (!slot)
        return;
    // The callback runs from a local so that it may set or clear its own slot meanwhile.
    std::function<void()> running = std::move(slot);
    // A moved-from std::function is in an unspecified state, and the test after the call needs a
    // slot that is surely empty.
    slot = nullptr;
    running();
    // After ReleaseResources nothing is put back, or the objects the callback captured would be
    // held again.
    if (!slot && !m_Released)
        slot = std::move(running);
}

void TweenCore::Advance(double delta) {
    if (!IsPlaying())
        return;
    if (!(delta > 0))
        delta = 0;
    if (m_DelayElapsed < settings.delay) {
        // With a delay of 0.5, 0.49 already waited and a delta of 0.02, the wait ends and 0.01
        // goes to the first loop.
        m_DelayElapsed += delta;
        if (m_DelayElapsed + kTimeEpsilon < settings.delay)
            return;
        // The part of the frame after the delay already counts towards the first loop.
        delta = std::max(0.0, m_DelayElapsed - settings.delay);
        m_DelayElapsed = settings.delay;
    }
    m_Elapsed += delta;
    Render(m_Elapsed, RenderMode::Update, false);
}

void TweenCore::Render(double to, RenderMode mode, bool backward, bool atLoopEnd) {
    const uint64_t version = ControlVersion();
    const double total = TotalDuration();
    const bool forever = LoopsForever();
    // NaN is caught first because clamp would not turn it into a valid position.
    to = std::isnan(to) ? 0 : std::clamp(to, 0.0, total);
    // Snapping makes the last draw land exactly on the end: with a total of 0.3, position 0.299995
    // becomes 0.3.
    if (!forever && to >= total - kTimeEpsilon)
        to = total;

    if (!m_Started) {
        // Set before the callback, so a Goto from inside onStart does not capture the start values
        // again.
        m_Started = true;
        CaptureStart();
        Invoke(callbacks.onStart);
        if (Interrupted(version))
            return;
    }

    // A zero-length tween is at its end going forward and at its start going backward.
    const bool atEnd = atLoopEnd || (!forever && to >= total && (!backward || m_Duration > 0));
    // The old state is saved before it is overwritten; the step count and the completion test
    // below compare against it.
    const bool wasComplete = m_Complete;
    const LoopPoint from = m_At;
    const LoopPoint here = LoopAt(to, atEnd);
    m_Position = to;
    m_At = here;
    // Going backward never completes a tween; it can only stay complete if it already was and is
    // still at its end.
    m_Complete = atEnd && (!backward || wasComplete);

    ApplyPosition(from, here, mode, backward);
    if (Interrupted(version))
        return;
    if (callbacks.onUpdate) {
        Invoke(callbacks.onUpdate);
        if (Interrupted(version))
            return;
    }
    if (mode != RenderMode::Update || backward)
        return;

    // A finished loop counts only once the next begins, or at completion. Three 1 s loops going
    // from 0.5 to 2.2 give 2 steps, and from 0.5 to 3 give 3. Steps above kMaxLoopsPerUpdate are
    // dropped.
    const long long loopsDone = m_Complete ? here.loop + 1 : here.loop;
    const long long loopsDoneBefore = wasComplete ? from.loop + 1 : from.loop;
    for (long long steps = std::min(loopsDone - loopsDoneBefore, kMaxLoopsPerUpdate);
         steps > 0 && callbacks.onStepComplete; --steps) {
        Invoke(callbacks.onStepComplete);
        if (Interrupted(version))
            return;
    }
    if (m_Complete && !wasComplete) {
        Invoke(callbacks.onComplete);
        if (Interrupted(version))
            return;
        // A nested tween stays alive after completing, since its sequence may play it again.
        if (!m_Parent && settings.autoKill)
            KillInternal();
    }
}

bool TweenCore::FinishNow() {
    // The version is raised before it is read: a Render already under way further up the stack
    // stops, while this call does not interrupt itself.
    BumpControlVersion();
    const uint64_t version = ControlVersion();
    m_DelayElapsed = settings.delay;
    if (LoopsForever()) {
        // No last loop: stop at the end value where the current loop ends (yoyo: the next forward one).
        long long loop = m_At.loop;
        if (settings.loopType == LoopType::Yoyo && loop % 2 == 1)
            ++loop;
        // A yoyo with 2 s loops stopped in loop 1 moves on to loop 2 and ends at 6 s, where it
        // shows the end value.
        m_Elapsed = static_cast<double>(loop + 1) * m_Duration;
        Render(m_Elapsed, RenderMode::Silent, false, true);
    } else {
        m_Elapsed = TotalDuration();
        Render(m_Elapsed, RenderMode::Silent, false);
    }
    if (Interrupted(version))
        return false;
    Invoke(callbacks.onComplete);
    return !Interrupted(version);
}

bool TweenCore::DroppedForGoneTarget() {
    if (!TargetGone())
        return false;
    KillInternal();
    return true;
}

void TweenCore::Complete() {
    if (m_Killed || m_Complete || !m_Manager)
        return;
    TweenManager::BusyScope busy(*m_Manager);
    if (DroppedForGoneTarget())
        return;
    if (FinishNow() && settings.autoKill)
        KillInternal();
}

void TweenCore::Kill(bool complete) {
    if (m_Killed)
        return;
    std::optional<TweenManager::BusyScope> busy;
    if (m_Manager)
        busy.emplace(*m_Manager);
    // With its target gone the tween skips the jump, which would write to the target, but is still
    // killed. The kill also follows when a callback interrupted the jump.
    if (complete && !m_Complete && m_Manager && !TargetGone())
        FinishNow();
    KillInternal();
}

void TweenCore::Goto(double position, bool andPlay) {
    if (m_Killed || !m_Manager)
        return;
    TweenManager::BusyScope busy(*m_Manager);
    if (DroppedForGoneTarget())
        return;
    BumpControlVersion();
    const uint64_t version = ControlVersion();
    const double to = std::isnan(position) ? 0 : std::clamp(position, 0.0, TotalDuration());
    const bool wasComplete = m_Complete;
    m_DelayElapsed = settings.delay;
    m_Elapsed = to;
    m_Paused = !andPlay;
    // Zero counts as backward even from zero, so a zero-length tween shows its start instead of
    // completing.
    Render(to, RenderMode::Silent, to <= 0 || to < m_Position);
    // A tween that was already complete does not fire onComplete again.
    if (Interrupted(version) || !m_Complete || wasComplete)
        return;
    Invoke(callbacks.onComplete);
    if (!Interrupted(version) && settings.autoKill)
        KillInternal();
}

void TweenCore::Restart() {
    if (m_Killed || !m_Manager)
        return;
    TweenManager::BusyScope busy(*m_Manager);
    if (DroppedForGoneTarget())
        return;
    BumpControlVersion();
    m_DelayElapsed = 0;
    m_Elapsed = 0;
    m_Paused = false;
    // Back to the start values captured the first time; the delay runs again.
    if (m_Started)
        Render(0, RenderMode::Silent, true);
    m_Complete = false;
}

void TweenCore::KillInternal() {
    if (m_Killed)
        return;
    std::optional<TweenManager::BusyScope> busy;
    if (m_Manager)
        busy.emplace(*m_Manager);
    // Set before the hooks run, so a Kill from inside onKill returns at once and any Render in
    // progress sees the interruption.
    m_Killed = true;
    OnKilled();
    Invoke(callbacks.onKill);
    Retire();
}

void TweenCore::Retire() {
    // The lock fails when no shared_ptr owns the tween; then, as without a manager, its resources
    // are dropped right here.
    auto self = weak_from_this().lock();
    if (m_Manager && self) {
        m_Manager->Retire(std::move(self));
    } else {
        ReleaseResources();
    }
}

void TweenCore::Abandon() {
    // Marked dead and detached first, because freeing the callbacks can run destructors that call
    // back into this tween.
    m_Killed = true;
    m_Manager = nullptr;
    ReleaseResources();
}

void TweenCore::ReleaseResources() {
    // Tells an Invoke still on the stack not to restore its callback.
    m_Released = true;
    callbacks = {};
}

void Launch(const std::shared_ptr<TweenCore>& core) {
    if (Engine* engine = Engine::TryInstance()) {
        engine->Tweens().Add(core);
    } else {
        Log::Error("A tween was made while no engine runs; it will never play");
    }
}

}  // namespace engine::tween_detail
