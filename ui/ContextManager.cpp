/*
 * Keeps the open views as a stack of contexts and drives each view through enter, pause, resume
 * and exit as the stack changes. Push and Pop report to analytics first, then edit the stack
 * around the view calls, and once the views are settled RefreshLayers sorts them into render
 * layers by the new top. A view is given its context with SetContext before each lifecycle call.
 * Pop also announces the cutout config of the new top, at once or after a delay. PopAll and the
 * tip functions are built on Pop and Push.
 */
#include "ui/ContextManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "ui/AnimateView.h"
#include "ui/BaseView.h"
#include "ui/EventManager.h"
#include "ui/TipContext.h"
#include "ui/UIManager.h"
#include "ui/ViewAnalytics.h"

namespace zentrapix {

namespace {

void AnnounceCutout(const CutoutConfig& config) {
    EventParams params;
    params.cutoutConfig_param1 = config;
    EventManager::Instance().DispatchUIEvent(EventID::UI_UPDATE_CUTOUT, params);
}

}  // namespace

BaseView* ContextManager::ViewOf(const UIType& uiType, bool refreshLayer) {
    engine::Node* view = UIManager::Instance().GetSingleUI(uiType, refreshLayer);
    return view ? view->GetComponent<BaseView>() : nullptr;
}

void ContextManager::Push(ContextPtr nextContext, bool isCallPause) {
    if (!nextContext) {
        engine::Log::Error("ContextManager.Push: no context to push");
        return;
    }
    const ContextPtr top = PeekOrNull();
    ViewAnalytics::Send("Page_Show", {{"Page", nextContext->ViewType.Name}});

    // typeid compares the exact dynamic class, not the descriptor, so a top of the same class
    // takes this path even when the two descriptors differ. The view is entered with the context
    // already on the stack, nextContext is dropped and the count stays the same.
    if (top && typeid(*top) == typeid(*nextContext)) {
        if (BaseView* view = ViewOf(top->ViewType, true)) {
            view->SetContext(top);
            view->OnEnter(top);
        }
        RefreshLayers();
        return;
    }

    if (top) {
        if (BaseView* view = ViewOf(top->ViewType, false)) {
            view->SetContext(top);
            if (isCallPause)
                view->OnPause(top);
        }
    }

    // The context joins the stack before its view is fetched and entered, so code run by OnEnter
    // already finds it on top.
    _contextStack.push_back(nextContext);

    engine::Node* object = UIManager::Instance().GetSingleUI(nextContext->ViewType, true);
    BaseView* view = object ? object->GetComponent<BaseView>() : nullptr;
    if (!view) {
        // The context stays: popping its descriptor later still works as usual.
        engine::Log::Error(object ? "ContextManager.Push: the view object of " +
                                        nextContext->ViewType.ToString() + " has no BaseView"
                                  : "ContextManager.Push: no view object for " +
                                        nextContext->ViewType.ToString());
        return;
    }
    view->SetContext(nextContext);
    view->OnEnter(nextContext);
    RefreshLayers();
}

void ContextManager::Pop(const UIType& uiType, bool needResume) {
    ViewAnalytics::Send("Page_Close", {{"Page", uiType.Name}});

    auto lowest = std::find_if(_contextStack.begin(), _contextStack.end(),
                               [&uiType](const ContextPtr& context) { return context->ViewType == uiType; });
    if (lowest != _contextStack.end()) {
        // This copy keeps the context alive past the erase, which matters when uiType refers into
        // the context itself, as it does in a call from PopAll. OnExit then runs with the stack
        // already shortened.
        const ContextPtr popped = *lowest;
        popPreContext = popped;
        _contextStack.erase(lowest);
        if (BaseView* view = ViewOf(popped->ViewType, false)) {
            view->SetContext(popped);
            view->OnExit(popped);
        }
    }

    if (_contextStack.empty())
        return;
    // Held by value because OnResume may push or pop; the config announced below is still the one
    // of this context.
    const ContextPtr top = _contextStack.back();
    BaseView* view = ViewOf(top->ViewType, false);
    if (view) {
        view->SetContext(top);
        if (needResume)
            view->OnResume(top);
    }
    // An animated top announces once the length of its exit has passed; an announcement scheduled
    // before is not cancelled.
    const auto* animated = dynamic_cast<AnimateView*>(view);
    if (animated && animated->exitAnimationLength > 0) {
        // The config is captured by value, since the context may have left the stack and been
        // destroyed by the time the delay ends.
        _timer = engine::Engine::Instance().GetDispatcher().PostAfter(
            animated->exitAnimationLength, [config = top->ViewType.cutoutConfig] { AnnounceCutout(config); });
    } else {
        AnnounceCutout(top->ViewType.cutoutConfig);
    }
    RefreshLayers();
}

void ContextManager::PopAll(const std::vector<const UIType*>& ignores) {
    auto ignored = [&ignores](const ContextPtr& context) {
        return std::any_of(ignores.begin(), ignores.end(),
                           [&context](const UIType* type) { return type && *type == context->ViewType; });
    };
    // One context goes per round; views that push while they exit cannot keep this going forever.
    for (size_t rounds = _contextStack.size(); rounds > 0; --rounds) {
        // The search runs from the top, but Pop removes the lowest context with that descriptor.
        // With A, B, A on the stack and nothing ignored, the rounds remove the lower A, then the
        // upper A, then B.
        auto topmost = std::find_if_not(_contextStack.rbegin(), _contextStack.rend(), ignored);
        if (topmost == _contextStack.rend())
            return;
        Pop((*topmost)->ViewType, true);
    }
}

ContextPtr ContextManager::PeekOrNull() const {
    return _contextStack.empty() ? nullptr : _contextStack.back();
}

ContextPtr ContextManager::GetUIType(const UIType& uiType) const {
    for (const ContextPtr& context : _contextStack)
        if (context->ViewType == uiType)
            return context;
    return nullptr;
}

bool ContextManager::IsTargetContext(const BaseContext& context) const {
    return !_contextStack.empty() && typeid(*_contextStack.back()) == typeid(context);
}

void ContextManager::RefreshLayers() {
    if (_contextStack.empty())
        return;
    UIManager& loader = UIManager::Instance();
    const UIType& topType = _contextStack.back()->ViewType;
    engine::Node* topView = loader.FindSingleUI(topType);
    // The engine culls node by node, so a view's whole tree changes layer, not just its root.
    if (topView)
        UIManager::InitTransformLayer(*topView, FORWARD_UI_LAYER);
    const int beneath = topType.canvansConfig.cameraType == CameraType::Normal ? OUTUI : FORWARD_UI_LAYER;
    // Starts one below the top, so a stack of one context leaves the loop nothing to do.
    for (auto it = std::next(_contextStack.rbegin()); it != _contextStack.rend(); ++it) {
        engine::Node* view = loader.FindSingleUI((*it)->ViewType);
        // A descriptor on the stack twice has one view: the top's stays visible.
        if (view && view != topView)
            UIManager::InitTransformLayer(*view, beneath);
    }
}

void ContextManager::PushTipFor(const UIType& tipView, const std::string& content, float duration) {
    ContextManager& stack = Instance();
    auto tip = std::make_shared<TipContext>(content, duration, tipView);
    // The old tip of this descriptor goes first: were it still on top, Push would find the same
    // class, enter it again with its old text and drop the new context. Passing false keeps the
    // view below from resuming between the two tips.
    stack.Pop(tipView, false);
    stack.Push(std::move(tip), false);
}

void ContextManager::PushTip(const std::string& content, float duration) {
    PushTipFor(UIType::TipView(), content, duration);
}

void ContextManager::PushGameTip(const std::string& content, float duration) {
    PushTipFor(UIType::GameTipView(), content, duration);
}

void ContextManager::HintNetError(const std::string& msg) {
    std::string text = Instance().Translate("网络异常");
    if (!msg.empty())
        text += ":" + msg;
    PushTip(text, kNetErrorTipSeconds);
}

}  // namespace zentrapix
