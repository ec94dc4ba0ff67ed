#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/dispatch/Dispatcher.h"
#include "engine/tween/Tween.h"
#include "ui/BaseView.h"
#include "ui/IAnim.h"

namespace zentrapix {

// A view whose enter, pause, resume and exit are states of its animator ("OnEnter", "OnPause",
// "OnResume", "OnExit" on the "Base Layer"). Each plays from its start; when its clip has played
// (in game time), the matching hook runs: OnEnterAnimateEnd, OnPauseAnimateEnd, OnResumeAnimateEnd,
// OnExitAnimateEnd. A view without the state gets the hook at once. An animated view hides itself
// in OnExitAnimateEnd.
class AnimateView : public BaseView {
  public:
    static constexpr char kFlyInSound[] = "audio/common_audio_pause_in";
    static constexpr char kFlyOutSound[] = "audio/common_audio_pause_out";

    // --- fields ---------------------------------------------------------------------------------
    // The animator on the view root when not set.
    engine::Handle<engine::Animator> _animator;
    std::vector<std::shared_ptr<const engine::AnimationClip>> clips;
    // The pending end-of-state call (0: none).
    engine::Dispatcher::TimerId animatorTimer = 0;
    int animatorLayer = 0;
    // Seconds of the clip named "OnExit"; 0 when there is none.
    float exitAnimationLength = 0;
    // Animated parts; each is a component implementing IAnim, or a node with one.
    std::vector<engine::Handle<engine::Component>> anims;

    // --- lifecycle ------------------------------------------------------------------------------
    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;
    void OnPause(const ContextPtr& context) override;
    void OnResume(const ContextPtr& context) override;
    using BaseView::UIPopSelf;
    // Pops without hiding first: the view hides itself when its exit animation ends.
    void UIPopSelf(const UIType& uiType) override;

    virtual void OnEnterAnimateEnd(const ContextPtr& context);
    virtual void OnPauseAnimateEnd(const ContextPtr& context);
    virtual void OnResumeAnimateEnd(const ContextPtr& context);
    virtual void OnExitAnimateEnd(const ContextPtr& context);

    // --- animation ------------------------------------------------------------------------------
    // Plays the state (if the animator has it) and schedules its hook; see the class comment.
    void SetAnimatorState(const ContextPtr& context, const std::string& stateName);
    // Plays a state and returns the length of the clip of that name.
    float PlayAnimation(std::string_view stateName, int layerIndex, float normalizedTime);
    // The length of the clip of that name (the clip's file name, else the clip of the state of that
    // name); 0 when there is none.
    float GetAnimationLength(std::string_view clipName) const;
    float GetAnimationStateLenght(std::string_view clipName) const { return GetAnimationLength(clipName); }
    std::shared_ptr<const engine::AnimationClip> GetAnimatorClipInfo(std::string_view clipName) const;
    float GetExitAnimationLength() const { return exitAnimationLength; }
    // Cancels the pending end-of-state call.
    void ResetTimer();

    // An endless pulse of `target` to 1.1 times its size over a second and back, at timeScale speed.
    engine::Tween PlayBreathAnim(engine::Node* target, float timeScale = 1);

    void PlayFlyInAudio();
    void PlayFlyOutAudio();
    void PlayFlyInAudioDelay(float delay);
    void PlayFlyOutAudioDelay(float delay);

  protected:
    void OnDestroy() override;

  private:
    void EndOfState(const ContextPtr& context, const std::string& stateName);
    void ForEachAnim(void (IAnim::*call)());
    void PlaySoundAfter(double seconds, const char* sound);
};

}  // namespace zentrapix
