/*
 * Sets a view up once, then ties its native ads and its closing to the context stack.
 * EnsureInitialized guards OnInit, which wires the closing buttons, the click analytics and the ad
 * slots that OnEnter shows and OnExit hides. A click on the mask or close button goes through
 * UIPopSelf to ContextManager, which needs the context set beforehand. Listeners hold handles and
 * test them at the click, since the view or the button may be gone by then.
 */
#include "ui/BaseView.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "app/AppServices.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "ui/ContextManager.h"

namespace zentrapix {

namespace {

// The instantiation suffix some tools add to a copy's name.
std::string WithoutCopySuffix(std::string name) {
    constexpr std::string_view kSuffix = "(Clone)";
    // One suffix goes, along with the spaces before it: "Shop (Clone)" gives "Shop". A name
    // without the suffix keeps its trailing spaces.
    if (name.ends_with(kSuffix)) {
        name.erase(name.size() - kSuffix.size());
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
    }
    return name;
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer is released with free. On
    // failure the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void BaseView::EnsureInitialized() {
    if (m_Initialized)
        return;
    // Set before OnInit runs, so a call made from inside OnInit returns at once instead of wiring
    // the buttons twice.
    m_Initialized = true;
    OnInit();
}

void BaseView::OnInit() {
    CloseOnClick(mMaskBtn);
    CloseOnClick(mCloseBtn);

    source = WithoutCopySuffix(GetNode().Name());
    safeArea = GetNode().GetComponentInChildren<CutoutSafeArea>(true);

    btns.clear();
    for (engine::Button* button : GetNode().GetComponentsInChildren<engine::Button>(true)) {
        btns.emplace_back(button);
        button->OnClick().AddListener(
            [view = engine::Handle<BaseView>(this), button = engine::Handle<engine::Button>(button)] {
                if (!view || !button)
                    return;
                GuardedCall([&] {
                    // The page is the node's name as it stands, a copy suffix included, unlike the
                    // stripped name in the source field.
                    SendAnalytics("Button_Click",
                                  {{"Page", view->GetNode().Name()}, {"source", button->GetNode().Name()}});
                });
            });
    }

    if (!adParent)
        adParent = &GetNode();

    // A type for which the facade gives no slot gets no entry, so the show and hide calls pass
    // over it.
    nativeAdUIs.clear();
    for (NativeAdType type : nativeAdTypes)
        if (INativeAdSlot* slot = AppServices::Instance().adTool->CreateNativeAdSlot(*this, type))
            nativeAdUIs[type] = slot;
}

void BaseView::CloseOnClick(const engine::Handle<engine::Button>& button) {
    if (!button)
        return;
    button->OnClick().AddListener([view = engine::Handle<BaseView>(this)] {
        if (view)
            view->UIPopSelf();
    });
}

// A subclass that overrides this without calling the base shows no native ads on entering.
void BaseView::OnEnter(const ContextPtr&) {
    for (auto& [type, slot] : nativeAdUIs)
        if (slot)
            slot->Show(*this);
}

void BaseView::OnExit(const ContextPtr&) {
    for (auto& [type, slot] : nativeAdUIs)
        if (slot)
            slot->Hide(*this, false);
}

void BaseView::ShowNaitve(NativeAdType type) {
    // find rather than operator[], so asking for a type the view lacks adds no empty entry to the
    // map.
    if (auto found = nativeAdUIs.find(type); found != nativeAdUIs.end() && found->second)
        found->second->Show(*this);
}

void BaseView::HideNative(NativeAdType type, bool needUnReady) {
    if (auto found = nativeAdUIs.find(type); found != nativeAdUIs.end() && found->second)
        found->second->Hide(*this, needUnReady);
}
void BaseView::OnPause(const ContextPtr&) {}
void BaseView::OnResume(const ContextPtr&) {}

// Works without a context, because the caller names the descriptor. The view is hidden here first,
// while the other overloads leave hiding to OnExit.
void BaseView::UIPopSelf(const UIType& uiType) {
    SetActive(false);
    ContextManager::Instance().Pop(uiType, true);
}

void BaseView::UIPopSelf() {
    UIPopSelf(true);
}

void BaseView::UIPopSelf(bool needResume) {
    if (!mContext) {
        engine::Log::Warning("UIPopSelf: the view '" + GetNode().Name() + "' serves no context");
        return;
    }
    ContextManager::Instance().Pop(mContext->ViewType, needResume);
}

void BaseView::SetActive(bool active) {
    if (GetNode().ActiveSelf() != active)
        GetNode().SetActive(active);
}

engine::Node& BaseView::Instantiate(const engine::Template& original) {
    engine::Node& copy = original.Instantiate(engine::Engine::Instance().Scenes().ActiveScene());
    mCaches.emplace_back(copy);
    return copy;
}

engine::Node& BaseView::Instantiate(const engine::Template& original, engine::Node& parent) {
    engine::Node& copy = original.Instantiate(parent);
    mCaches.emplace_back(copy);
    return copy;
}

void BaseView::ClearCaches() {
    // A copy may have been destroyed by other code, which leaves its handle empty. Clearing the
    // list afterwards keeps a second call from destroying anything again.
    for (const auto& copy : mCaches)
        if (copy)
            engine::Destroy(*copy);
    mCaches.clear();
}

void BaseView::DestroySelf() {
    engine::Destroy(GetNode());
}

void BaseView::SendAnalytics(const std::string& event, AnalyticsParams params) {
    ViewAnalytics::Send(event, std::move(params));
}

// Used for listeners, so that an exception from one click does not travel up into the button's
// signal.
void BaseView::GuardedCall(const std::function<void()>& action) {
    auto report = [](const std::string& error, const std::string& trace) {
        engine::Log::Error("TryCatchAction Exception (callback)  , error : " + error +
                           " , stackTrace: " + trace + " .");
    };
    try {
        action();
    } catch (const std::exception& failure) {
        // C++ keeps no trace of where an exception came from; its type is the closest clue.
        report(failure.what(), Demangled(typeid(failure)));
    } catch (...) {
        report("unknown exception", "unavailable");
    }
}

}  // namespace zentrapix
