#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/Template.h"
#include "app/services/INativeAdSlot.h"
#include "engine/ui/Button.h"
#include "ui/BaseContext.h"
#include "ui/CutoutSafeArea.h"
#include "ui/ViewAnalytics.h"

namespace zentrapix {

// The component on the root of every view template. The context stack drives it:
//
// - OnInit: once, when the view object is created (the common wiring below runs there).
// - OnEnter(context): on every push of its descriptor, and again when a context of the same class
//   is pushed while it is on top. The view shows itself (SetActive(true)), reads its arguments and
//   starts its enter animation.
// - OnPause(context): when a view is pushed above it with isCallPause. It stays shown unless the
//   new top is full-screen.
// - OnResume(context): when it becomes the top again through a pop with needResume.
// - OnExit(context): when its context is popped. The view hides itself (a plain view at once); a
//   view that does not stays on screen.
//
// The stack sets the view's context before each of these calls. A subclass overrides the ones it
// needs and calls the base.
class BaseView : public engine::Component {
  public:
    // --- fields (the template sets the first four) ---------------------------------------------
    // The native-ad slots this view shows while it is entered.
    std::vector<NativeAdType> nativeAdTypes;
    // One shared slot per listed type, from the ad facade at creation (none without ads).
    std::map<NativeAdType, engine::Handle<INativeAdSlot>> nativeAdUIs;
    // Where the view's extra content goes; the view root when not set.
    engine::Handle<engine::Node> adParent;
    // Optional background mask and close button: a click on either closes the view.
    engine::Handle<engine::Button> mMaskBtn;
    engine::Handle<engine::Button> mCloseBtn;

    // Copies made through Instantiate, destroyed by ClearCaches.
    std::vector<engine::Handle<engine::Node>> mCaches;
    // The context the view serves now.
    ContextPtr mContext;
    // The first cut-out safe area under the view at creation, inactive ones included; the banner
    // slots ask it for room.
    engine::Handle<CutoutSafeArea> safeArea;
    // Every button under the view at creation, inactive ones included.
    std::vector<engine::Handle<engine::Button>> btns;
    // The view's name, from its template; the source of its analytics events.
    std::string source;

    // --- lifecycle ----------------------------------------------------------------------------------
    virtual void OnInit();
    virtual void OnEnter(const ContextPtr& context);
    virtual void OnExit(const ContextPtr& context);
    virtual void OnPause(const ContextPtr& context);
    virtual void OnResume(const ContextPtr& context);
    // Hides the view, then pops `uiType` with resume.
    virtual void UIPopSelf(const UIType& uiType);
    // Pops the view's own context with resume.
    virtual void UIPopSelf();
    virtual void UIPopSelf(bool needResume);

    // Runs OnInit unless it ran already. The view loader calls it after creating the view, for a
    // template whose root starts inactive (and so wakes later).
    void EnsureInitialized();
    bool IsInitialized() const { return m_Initialized; }

    void SetContext(ContextPtr context) { mContext = std::move(context); }
    // Shows or hides the view object (only when that changes something).
    void SetActive(bool active);

    // A copy of `original` (a root of the active scene, or under `parent`), kept until ClearCaches.
    engine::Node& Instantiate(const engine::Template& original);
    engine::Node& Instantiate(const engine::Template& original, engine::Node& parent);
    void ClearCaches();
    void DestroySelf();

    // Shows or hides one native-ad slot of the view.
    void ShowNaitve(NativeAdType type);
    void HideNative(NativeAdType type, bool needUnReady);

    static void SendAnalytics(const std::string& event, AnalyticsParams params = {});

  protected:
    // Creation runs OnInit; subclasses set themselves up there, not in Awake.
    void Awake() final { EnsureInitialized(); }

    // Runs `action`; a failure is logged in the app's form for guarded calls and goes no further.
    static void GuardedCall(const std::function<void()>& action);

  private:
    void CloseOnClick(const engine::Handle<engine::Button>& button);

    bool m_Initialized = false;
};

}  // namespace zentrapix
