/*
 * Plays child tweens along one shared timeline. Before the sequence starts, the building calls
 * place children at absolute times and stretch the loop duration to fit; CaptureStart then sorts
 * them by start time. ApplyPosition turns each move of the sequence into one or more PlayTo calls,
 * which shift the playhead m_Time and have Reach render the children it crossed. A child can run a
 * callback that takes control of the sequence, so the playing methods check a control version on
 * the way and stop once interrupted.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <string>

#include "engine/app/Log.h"
#include "engine/tween/CallbackTween.h"

namespace engine::tween_detail {
namespace {

double NonNegative(double seconds) {
    return seconds > 0 ? seconds : 0;
}

}  // namespace

SequenceCore::SequenceCore() : TweenCore(0, Ease::Linear) {}

bool SequenceCore::CanChange(const char* what) const {
    if (IsKilled()) {
        Log::Warning(std::string("Sequence.") + what + " on a killed sequence is ignored");
        return false;
    }
    // PlayTo relies on the order made by CaptureStart, so a child added later could sit out of
    // order and be missed.
    if (IsStarted()) {
        Log::Warning(std::string("Sequence.") + what + " after the sequence started playing is ignored");
        return false;
    }
    return true;
}

bool SequenceCore::CanTake(const std::shared_ptr<TweenCore>& child) const {
    const char* problem = nullptr;
    if (!child) {
        problem = "an empty tween";
    } else if (child.get() == this || IsInside(*child)) {
        problem = "a sequence into itself";
    } else if (child->IsKilled()) {
        problem = "a killed tween";
    } else if (child->IsNested()) {
        problem = "a tween that is already in a sequence";
    } else if (child->IsStarted()) {
        problem = "a tween that already started playing";
    }
    if (problem)
        Log::Warning(std::string("A sequence cannot take ") + problem + "; it is left out");
    return problem == nullptr;
}

void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& child) {
    if (child->settings.loops < 0)
        Log::Warning("A tween looping forever plays once inside a sequence");
    // The parent link comes before TotalDuration because it can turn an endless loop into a single
    // pass, and that length is what gets stored. The delay goes into the start: at 2 with delay
    // 0.5 and length 1, the child runs from 2.5 to 3.5.
    child->SetParent(this);
    if (!child->Manager() && Manager())
        child->AttachTo(*Manager());
    const double start = at + NonNegative(child->settings.delay);
    const double length = child->TotalDuration();
    m_Children.push_back({child, start, length});
    SetLoopDuration(std::max(LoopDuration(), start + length));
}

void SequenceCore::ShiftAll(double seconds) {
    for (auto& child : m_Children)
        child.start += seconds;
    // Moved along with the children so that a Join after PrependInterval still lines up with the
    // same one.
    m_LastPlacedAt += seconds;
    SetLoopDuration(LoopDuration() + seconds);
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& child) {
    if (!CanChange("Append") || !CanTake(child))
        return false;
    // The end includes trailing intervals: after a 2 s tween and AppendInterval(1), the child
    // lands at 3, and a following Join starts beside it.
    m_LastPlacedAt = LoopDuration();
    Place(m_LastPlacedAt, child);
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& child) {
    if (!CanChange("Join") || !CanTake(child))
        return false;
    Place(m_LastPlacedAt, child);
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& child) {
    if (!CanChange("Insert") || !CanTake(child))
        return false;
    m_LastPlacedAt = NonNegative(at);
    Place(m_LastPlacedAt, child);
    return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& child) {
    if (!CanChange("Prepend") || !CanTake(child))
        return false;
    // The child's own loop count decides its length, which the parent link can change (forever -> once).
    child->SetParent(this);
    ShiftAll(child->Footprint());
    child->SetParent(nullptr);
    m_LastPlacedAt = 0;
    Place(0, child);
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange("AppendInterval"))
        return false;
    // m_LastPlacedAt stays put, so a Join after an interval still pairs with the last placed
    // tween.
    SetLoopDuration(LoopDuration() + NonNegative(seconds));
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange("PrependInterval"))
        return false;
    ShiftAll(NonNegative(seconds));
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange("InsertCallback"))
        return false;
    if (!callback)
        return true;  // nothing to call; the timeline stays as it was
    Place(NonNegative(at), std::make_shared<CallbackTween>(std::move(callback)));
    return true;
}

void SequenceCore::CaptureStart() {
    // Placement order breaks ties, so of two tweens on one property starting together the later wins.
    std::stable_sort(m_Children.begin(), m_Children.end(),
                     [](const Child& a, const Child& b) { return a.start < b.start; });
}

double SequenceCore::SequenceTime(const LoopPoint& at) const {
    const double duration = LoopDuration();
    if (!(duration > 0))
        return 0;
    // Odd yoyo loops run back: with duration 4, loop 1 at local 1 gives 3.
    const bool reversed = settings.loopType == LoopType::Yoyo && at.loop % 2 == 1;
    if (settings.ease == Ease::Linear)
        return reversed ? duration - at.local : at.local;
    // Back and Elastic curves leave 0..1, so the time is held inside the timeline.
    return std::clamp(static_cast<double>(EasedProgress(at)) * duration, 0.0, duration);
}

void SequenceCore::ApplyPosition(const LoopPoint& from, const LoopPoint& to, RenderMode mode, bool backward) {
    // A rewind parks the playhead before the start rather than at 0; at 0, PlayTo would count a
    // zero-length child there, such as a callback, as already played.
    const bool rewinding = to.loop == 0 && to.progress <= 0 && (backward || mode == RenderMode::Silent);
    if (rewinding)
        return PlayTo(kBeforeStart, RenderMode::Silent);
    if (mode == RenderMode::Silent || backward || to.loop <= from.loop)
        return PlayTo(SequenceTime(to), mode);

    // Playing on across loop ends: finish each loop so every callback on the way fires, in order.
    const uint64_t version = ControlVersion();
    const bool restarts = settings.loopType != LoopType::Yoyo;
    long long loop = from.loop;
    // After a very long step just the last kMaxLoopsPerUpdate loops and the current one are
    // played; callbacks in the skipped ones do not run.
    if (to.loop - loop > kMaxLoopsPerUpdate) {
        loop = to.loop - kMaxLoopsPerUpdate;
        PlayTo(restarts ? kBeforeStart : SequenceTime({loop, 0, 0}), RenderMode::Silent);
    }
    for (;; ++loop) {
        const bool last = loop == to.loop;
        // Going from loop 0 to loop 2 finishes loops 0 and 1, each followed by a silent jump back,
        // then plays loop 2 up to the target. Yoyo needs no jump, as one loop ends where the next
        // begins.
        PlayTo(last ? SequenceTime(to) : SequenceTime({loop, LoopDuration(), 1}), mode);
        if (Interrupted(version) || last)
            return;
        if (restarts)
            PlayTo(kBeforeStart, RenderMode::Silent);
        if (Interrupted(version))
            return;
    }
}

void SequenceCore::PlayTo(double time, RenderMode mode) {
    const double previous = m_Time;
    if (time == previous)
        return;
    const uint64_t version = ControlVersion();
    m_Time = time;
    if (time > previous) {
        // Moving from 0.5 to 2 over children at 0..1 and 1..3 renders the first at its end and the
        // second at 1; the next move forward skips the first. The break needs the children sorted
        // by start.
        for (auto& child : m_Children) {
            if (time + kTimeEpsilon < child.start)
                break;
            if (previous + kTimeEpsilon >= child.start + child.length)
                continue;  // played through before
            if (!Reach(child, time - child.start, mode, false, version))
                return;
        }
    } else {
        // Walking in reverse lets the earlier of two tweens on one property write last, as undoing
        // needs. Ends are not sorted, hence continue rather than break.
        for (auto it = m_Children.rbegin(); it != m_Children.rend(); ++it) {
            if (previous - kTimeEpsilon <= it->start)
                continue;  // not reached before
            if (time - kTimeEpsilon > it->start + it->length)
                continue;
            if (!Reach(*it, time - it->start, mode, true, version))
                return;
        }
    }
}

bool SequenceCore::Reach(Child& child, double time, RenderMode mode, bool backward, uint64_t version) {
    TweenCore& core = *child.core;
    if (core.IsKilled())
        return true;
    if (core.TargetGone()) {
        // Its object is gone: drop it without touching the object; the rest plays on.
        core.KillInternal();
    } else {
        // The clamp makes a child that was jumped over land exactly on its start or end.
        core.Render(std::clamp(time, 0.0, child.length), mode, backward);
    }
    return !Interrupted(version);
}

void SequenceCore::OnKilled() {
    for (auto& child : m_Children)
        child.core->KillInternal();
}

void SequenceCore::ReleaseResources() {
    // Abandoned rather than just released: nothing may reach the manager through them later.
    for (auto& child : m_Children)
        child.core->Abandon();
    m_Children.clear();
    TweenCore::ReleaseResources();
}

}  // namespace engine::tween_detail
