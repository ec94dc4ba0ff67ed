#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "engine/core/Layers.h"
#include "engine/dispatch/Dispatcher.h"
#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

class BaseView;

// The stack of view contexts. The app pushes a context to show its view and pops the context's
// descriptor to close it; the stack calls the views' lifecycle operations (see BaseView), reports
// every push and pop to analytics, and hides the views beneath a full-screen top by moving them to
// the render layer "OutUI" (dialogs and overlays leave them on "ForwardUI", visible).
//
// Made by the launch sequence; main thread only.
class ContextManager : public Singleton<ContextManager> {
  public:
    static constexpr int FORWARD_UI_LAYER = engine::Layer::ForwardUI;
    static constexpr int OUTUI = engine::Layer::OutUI;
    // How long HintNetError's tip stays up.
    static constexpr float kNetErrorTipSeconds = 2;

    // Shows the view of `nextContext` on top. If the top context is of exactly the same class, the
    // view already open is entered again with its own context and nothing is added. With
    // isCallPause the view below is paused.
    void Push(ContextPtr nextContext, bool isCallPause = true);
    static void PushContext(ContextPtr nextContext, bool isCallPause = true) {
        Instance().Push(std::move(nextContext), isCallPause);
    }
    // Removes the lowest context of `uiType` and exits its view; the top then resumes (with
    // needResume), also when nothing was removed.
    void Pop(const UIType& uiType, bool needResume = true);
    // Pops, from the top down and with resume, every context whose descriptor is not in `ignores`.
    void PopAll(const std::vector<const UIType*>& ignores = {});

    // The top context, or null.
    ContextPtr PeekOrNull() const;
    // The topmost context that is not a T (PeekOrNull<TipContext>() looks past tips), or null.
    template <class T>
    ContextPtr PeekOrNull() const {
        for (auto it = _contextStack.rbegin(); it != _contextStack.rend(); ++it)
            if (!dynamic_cast<const T*>(it->get()))
                return *it;
        return nullptr;
    }
    // The lowest context of `uiType`, or null.
    ContextPtr GetUIType(const UIType& uiType) const;
    // Whether the top context is of exactly the class of `context`.
    bool IsTargetContext(const BaseContext& context) const;
    // Whether the top context is a T (or of a class derived from T).
    template <class T>
    bool IsTargetContext() const {
        return !_contextStack.empty() && dynamic_cast<const T*>(_contextStack.back().get());
    }
    int GetCount() const { return static_cast<int>(_contextStack.size()); }
    // Bottom first.
    const std::vector<ContextPtr>& Contexts() const { return _contextStack; }
    // The context removed by the last pop.
    ContextPtr GetPopPreContext() const { return popPreContext; }
    // Banners are placed by the ad layer; the stack leaves them alone.
    void SetBanner(bool) {}

    // --- tips -----------------------------------------------------------------------------------
    // A TipContext for TipView replacing the tip shown before, pushed without pausing the view
    // below. The content goes through the text translator first.
    static void PushTip(const std::string& content, float duration);
    // The same with GameTipView.
    static void PushGameTip(const std::string& content, float duration);
    static void PushTipDebug(const std::string& content, float duration) { PushTip(content, duration); }
    // The network-error tip for two seconds, with ":" and `msg` after it when there is one.
    static void HintNetError(const std::string& msg);

    // Turns a text key into the player's language. The text table sets it; until then texts show
    // as they are given.
    using TextTranslator = std::function<std::string(const std::string&)>;
    void SetTextTranslator(TextTranslator translator) { m_TextTranslator = std::move(translator); }
    std::string Translate(const std::string& text) const {
        return m_TextTranslator ? m_TextTranslator(text) : text;
    }

  private:
    static void PushTipFor(const UIType& tipView, const std::string& content, float duration);
    // The live view of a context, with its BaseView; null when it has none.
    static BaseView* ViewOf(const UIType& uiType, bool refreshLayer);
    // Top view on "ForwardUI"; the rest on "ForwardUI" under a dialog or overlay, "OutUI" under a
    // full-screen view.
    void RefreshLayers();

    std::vector<ContextPtr> _contextStack;
    ContextPtr popPreContext;
    engine::Dispatcher::TimerId _timer = 0;
    TextTranslator m_TextTranslator;
};

}  // namespace zentrapix
