/*
 * Drives a view's enter, pause, resume and exit through animator states and calls a hook when each
 * has played. The four lifecycle methods pass a state name to SetAnimatorState, which plays it and
 * either posts a timer for the clip's length or ends the state at once; EndOfState then picks the
 * hook by name. All states share the single timer id in animatorTimer, so at most one hook is
 * pending. OnInit has to run first, since it finds the animator, its layer and the clips that the
 * lengths are taken from.
 */
#include "ui/AnimateView.h"

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenFactories.h"
#include "ui/ContextManager.h"
#include "ui/UiSound.h"

namespace zentrapix {

namespace {

// "Anim/Dialog/OnExit" -> "OnExit": clips are named by their resource path.
std::string_view BaseName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    // A name without a slash is returned whole. The result points into `path`, so it must not
    // outlive that string.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The component itself is tried first, then the others on its node in order, and the first that
// implements IAnim wins. Null when there is none.
IAnim* AnimOf(engine::Component* component) {
    if (!component)
        return nullptr;
    if (auto* anim = dynamic_cast<IAnim*>(component))
        return anim;
    const engine::Node& node = component->GetNode();
    for (size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* anim = dynamic_cast<IAnim*>(node.ComponentAt(i)))
            return anim;
    return nullptr;
}

}  // namespace

void AnimateView::OnInit() {
    BaseView::OnInit();
    if (!_animator)
        _animator = GetNode().GetComponent<engine::Animator>();
    // Without an animator the clip list and the exit length keep their defaults, and every state
    // ends the moment it is set.
    if (!_animator)
        return;
    // Filled before the exit length is looked up, because GetAnimationLength searches this list
    // first.
    clips = _animator->Clips();
    // A negative index from the lookup becomes layer 0.
    animatorLayer = std::max(0, _animator->GetLayerIndex(engine::Animator::kBaseLayer));
    exitAnimationLength = GetAnimationLength("OnExit");
}

void AnimateView::OnEnter(const ContextPtr& context) {
    SetContext(context);
    BaseView::OnEnter(context);
    PlaySoundAfter(0, kFlyInSound);
    // When there is no clip to wait for, OnEnterAnimateEnd runs inside this call, so before the
    // animated parts get their OnEnter.
    SetAnimatorState(context, "OnEnter");
    ForEachAnim(&IAnim::OnEnter);
}

void AnimateView::OnPause(const ContextPtr& context) {
    SetAnimatorState(context, "OnPause");
}

void AnimateView::OnResume(const ContextPtr& context) {
    SetContext(context);
    SetAnimatorState(context, "OnResume");
}

void AnimateView::OnExit(const ContextPtr& context) {
    BaseView::OnExit(context);
    PlaySoundAfter(0.1, kFlyOutSound);
    SetAnimatorState(context, "OnExit");
    ForEachAnim(&IAnim::OnExit);
}

void AnimateView::UIPopSelf(const UIType& uiType) {
    ContextManager::Instance().Pop(uiType, true);
}

void AnimateView::OnEnterAnimateEnd(const ContextPtr&) {}
void AnimateView::OnPauseAnimateEnd(const ContextPtr&) {}
void AnimateView::OnResumeAnimateEnd(const ContextPtr&) {}
void AnimateView::OnExitAnimateEnd(const ContextPtr&) {}

void AnimateView::SetAnimatorState(const ContextPtr& context, const std::string& stateName) {
    // Drops the hook of the state before: if OnExit is set 0.2 s into a 0.5 s OnEnter clip,
    // OnEnterAnimateEnd is not called.
    ResetTimer();
    float duration = 0;
    if (_animator && _animator->HasState(stateName, animatorLayer)) {
        duration = GetAnimationLength(stateName);
        _animator->Play(stateName, animatorLayer, 0.f);
        // The first pose shows at once, not a frame late.
        _animator->Update(0.f);
    }
    if (duration > 0) {
        // The lambda holds a handle rather than `this`, so a view destroyed in the meantime is
        // noticed. The context is held by copy until the timer runs or is dropped.
        animatorTimer = engine::Engine::Instance().GetDispatcher().PostAfter(
            duration, [view = engine::Handle<AnimateView>(this), context, stateName] {
                if (!view)
                    return;
                // Cleared before the hook runs, because the hook may set another state; clearing
                // it afterwards would lose the new timer's id.
                view->animatorTimer = 0;
                view->EndOfState(context, stateName);
            });
    } else {
        EndOfState(context, stateName);
    }
}

void AnimateView::EndOfState(const ContextPtr& context, const std::string& stateName) {
    if (stateName == "OnEnter")
        OnEnterAnimateEnd(context);
    else if (stateName == "OnPause")
        OnPauseAnimateEnd(context);
    else if (stateName == "OnResume")
        OnResumeAnimateEnd(context);
    else if (stateName == "OnExit")
        OnExitAnimateEnd(context);
    else
        engine::Log::Error("SetAnimatorState failured:" + std::to_string(animatorLayer) + " " + stateName);
}

void AnimateView::ResetTimer() {
    if (animatorTimer == 0)
        return;
    // With no engine there is no dispatcher to cancel in, and the id is cleared all the same.
    if (engine::Engine* engine = engine::Engine::TryInstance())
        engine->GetDispatcher().Cancel(animatorTimer);
    animatorTimer = 0;
}

float AnimateView::PlayAnimation(std::string_view stateName, int layerIndex, float normalizedTime) {
    if (_animator)
        _animator->Play(stateName, layerIndex, normalizedTime);
    // The full clip length, wherever play starts: a 2 s clip begun at 0.5 still gives 2. No hook
    // is scheduled here and a pending one is left alone.
    return GetAnimationLength(stateName);
}

std::shared_ptr<const engine::AnimationClip> AnimateView::GetAnimatorClipInfo(
    std::string_view clipName) const {
    // Names are compared by their last path part, so of two clips in different folders with the
    // same file name the first is returned.
    for (const auto& clip : clips)
        if (clip && BaseName(clip->Name()) == clipName)
            return clip;
    return nullptr;
}

float AnimateView::GetAnimationLength(std::string_view clipName) const {
    if (auto clip = GetAnimatorClipInfo(clipName))
        return clip->Length();
    if (_animator)
        return _animator->ClipLength(clipName).value_or(0.f);
    return 0;
}

// One way takes 1 / timeScale seconds: 2 gives 0.5 s up and 0.5 s back. At zero or below, the
// pulse is built with 1 s and left paused, which also avoids dividing by zero.
engine::Tween AnimateView::PlayBreathAnim(engine::Node* target, float timeScale) {
    if (!target) {
        engine::Log::Error("PlayBreathAnim error: ,rootTf is null");
        return {};
    }
    // A sequence has no speed of its own: a faster pulse is a shorter one.
    const float seconds = timeScale > 0 ? 1 / timeScale : 1;
    engine::Sequence pulse;
    pulse.Append(engine::tween::Scale(*target, 1.1f, seconds));
    pulse.SetLoops(-1, engine::LoopType::Yoyo);
    pulse.SetTarget(target);
    if (timeScale <= 0)
        pulse.Pause();
    return pulse;
}

void AnimateView::PlayFlyInAudio() {
    PlayInterfaceSound(kFlyInSound);
}

void AnimateView::PlayFlyOutAudio() {
    PlayInterfaceSound(kFlyOutSound);
}

void AnimateView::PlayFlyInAudioDelay(float delay) {
    PlaySoundAfter(delay, kFlyInSound);
}

void AnimateView::PlayFlyOutAudioDelay(float delay) {
    PlaySoundAfter(delay, kFlyOutSound);
}

// `sound` is kept as a bare pointer until the call runs, so it must point to text that lasts, as
// the two class constants do.
void AnimateView::PlaySoundAfter(double seconds, const char* sound) {
    auto play = [view = engine::Handle<AnimateView>(this), sound] {
        if (view)
            PlayInterfaceSound(sound);
    };
    engine::Dispatcher& dispatcher = engine::Engine::Instance().GetDispatcher();
    // Not at once even without a delay: the view is still being set up this frame.
    if (seconds > 0)
        dispatcher.PostAfter(seconds, std::move(play));
    else
        dispatcher.Post(std::move(play));
}

void AnimateView::ForEachAnim(void (IAnim::*call)()) {
    for (const auto& part : anims)
        if (IAnim* anim = AnimOf(part.Get()))
            GuardedCall([anim, call] { (anim->*call)(); });
}

void AnimateView::OnDestroy() {
    // Cancelled before the base class tears down, so no hook is left waiting for this view.
    ResetTimer();
    BaseView::OnDestroy();
}

}  // namespace zentrapix
