/*
 * Forwards the public tween and sequence handles to the shared core they hold. Settings and
 * callbacks are written straight into the core, except that delay and loops are refused once the
 * tween sits in a sequence. Control calls first pass one gate, Controllable, which turns away
 * killed and nested tweens, while queries read the state of the core's last render. Sequence calls
 * reach the same core through a cast to its sequence type, and that core decides whether a tween
 * can be placed.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace engine {

using tween_detail::SequenceCore;
using tween_detail::TweenCore;

namespace {

// The result is false so that a check can log and refuse in one expression.
bool Warn(const char* call, const char* why) {
    Log::Warning(std::string("Tween.") + call + " " + why + " is ignored");
    return false;
}

// The delay and the loops lay out a sequence's timeline: once placed in one, they are fixed.
bool CanReshape(const TweenCore& core, const char* call) {
    return !core.IsNested() || Warn(call, "on a tween inside a sequence");
}

}  // namespace

// Null tells the caller to do nothing: an empty handle or a killed tween is turned away silently,
// a nested one with a warning.
std::shared_ptr<TweenCore> Tween::Controllable(const char* call) const {
    if (!m_Core || m_Core->IsKilled())
        return nullptr;
    if (m_Core->IsNested()) {
        Warn(call, "on a tween inside a sequence (control the sequence)");
        return nullptr;
    }
    return m_Core;  // a copy: the tween stays alive even if a callback drops this handle
}

Tween& Tween::SetEase(Ease ease) {
    if (m_Core)
        m_Core->settings.ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The null test must come first, since CanReshape takes the core by reference.
    if (!m_Core || !CanReshape(*m_Core, "SetDelay"))
        return *this;
    // A started tween has already waited out or skipped its delay, so a new value would come too
    // late for this run.
    if (m_Core->IsStarted()) {
        Warn("SetDelay", "after the tween started");
        return *this;
    }
    // A negative or NaN delay fails the comparison and becomes 0.
    m_Core->settings.delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!m_Core || !CanReshape(*m_Core, "SetLoops"))
        return *this;
    // SetLoops(-5) is stored as -1 and loops forever; SetLoops(0) is stored as 1 and plays once.
    m_Core->settings.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_Core->settings.loopType = type;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (m_Core)
        m_Core->settings.id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (m_Core)
        m_Core->SetTarget(target);
    return *this;
}

Tween& Tween::SetUpdate(TimeKind kind) {
    if (m_Core)
        m_Core->settings.timeKind = kind;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (m_Core)
        m_Core->settings.autoKill = autoKill;
    return *this;
}

// A running callback may store its own successor here: Invoke then keeps the new one rather than
// putting the old one back.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (m_Core)
        m_Core->callbacks.onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (m_Core)
        m_Core->callbacks.onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (m_Core)
        m_Core->callbacks.onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (m_Core)
        m_Core->callbacks.onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (m_Core)
        m_Core->callbacks.onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto core = Controllable("Kill"))
        core->Kill(complete);
}

void Tween::Complete() {
    if (auto core = Controllable("Complete"))
        core->Complete();
}

void Tween::Pause() {
    if (auto core = Controllable("Pause"))
        core->Pause();
}

void Tween::Play() {
    if (auto core = Controllable("Play"))
        core->Play();
}

void Tween::Restart() {
    if (auto core = Controllable("Restart"))
        core->Restart();
}

void Tween::Goto(float seconds, bool andPlay) {
    if (auto core = Controllable("Goto"))
        core->Goto(seconds, andPlay);
}

bool Tween::IsActive() const {
    return m_Core && !m_Core->IsKilled();
}

bool Tween::IsPlaying() const {
    return m_Core && m_Core->IsPlaying();
}

bool Tween::IsComplete() const {
    return m_Core && m_Core->IsComplete();
}

float Tween::Duration(bool includeLoops) const {
    if (!m_Core)
        return 0;
    // For an endless tween the total is infinity, which survives the conversion to float.
    return static_cast<float>(includeLoops ? m_Core->TotalDuration() : m_Core->LoopDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (!m_Core)
        return 0;
    // With 2 s loops, 5 s into the tween gives 5 here and 1 below. The delay is in neither figure.
    if (includeLoops)
        return static_cast<float>(m_Core->Position());
    return static_cast<float>(m_Core->At().local);
}

float Tween::ElapsedPercentage() const {
    if (!m_Core)
        return 0;
    // This is progress before easing and before yoyo mirroring, so it also rises from 0 to 1 in a
    // backward loop.
    return static_cast<float>(m_Core->At().progress);
}

const std::string& Tween::Id() const {
    // The function returns a reference, so the empty handle needs a string that outlives the call.
    static const std::string kNone;
    return m_Core ? m_Core->settings.id : kNone;
}

// The base class must hold the core before the body runs, because Launch passes that same core to
// the manager.
Sequence::Sequence() : Tween(std::make_shared<SequenceCore>()) {
    tween_detail::Launch(Core());
}

SequenceCore* Sequence::Timeline() const {
    // The cast is unchecked and relies on the constructor having made a SequenceCore. A moved-from
    // sequence holds no core and yields null, which the callers test.
    return static_cast<SequenceCore*>(Core().get());
}

Sequence& Sequence::Append(const Tween& tween) {
    // The core's result is dropped, so a chain of calls continues even when this tween was
    // refused.
    if (auto* timeline = Timeline())
        timeline->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* timeline = Timeline())
        timeline->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* timeline = Timeline())
        timeline->Insert(atSeconds, tween.Core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* timeline = Timeline())
        timeline->Prepend(tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* timeline = Timeline())
        timeline->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* timeline = Timeline())
        timeline->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The current end is the length of one loop, without the sequence's own delay or repeats:
    // after a 1 s and a 2 s tween are appended without delays, the callback sits at 3 s.
    if (auto* timeline = Timeline())
        timeline->InsertCallback(timeline->LoopDuration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* timeline = Timeline())
        timeline->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace engine
