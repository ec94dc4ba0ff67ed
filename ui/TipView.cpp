#include "ui/TipView.h"

#include <algorithm>
#include <utility>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/LayoutRebuilder.h"

namespace zentrapix {

double TipView::Now() {
    // Game time, not time since the scene loaded: a tip that outlives a scene load still leaves.
    return engine::Engine::Instance().GetTime().time();
}

void TipView::OnEnter(const ContextPtr& context) {
    std::shared_ptr<TipContext> previous = std::exchange(_tipContext, nullptr);
    isStart = false;
    m_Exiting = false;
    CancelStart();

    auto tip = std::dynamic_pointer_cast<TipContext>(context);
    if (!tip) {
        engine::Log::Warning("TipView '" + GetNode().Name() + "' was given a context that is no TipContext");
        SetActive(false);
    } else if (tip->id == m_LastFadedId) {
        // The stack enters the top view again when a context of its class is pushed over it; a tip
        // that has already faded out does not come back.
        SetActive(false);
    } else {
        _tipContext = tip;
        if (canvasGroup)
            canvasGroup->SetAlpha(0);
        if (contextTxt) {
            contextTxt->SetText(tip->content);
            engine::Node& label = contextTxt->GetNode();
            label.SetSizeDelta({std::min(contextTxt->PreferredWidth(), maxTextWidth), label.SizeDelta().y});
        }
        SetActive(true);
        // The panel fits the new text before the first frame draws it.
        if (panel)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
        if (_animator)
            _animator->SetEnabled(true);
        AnimateView::OnEnter(context);
        // Without an enter animation nothing would fade the tip in.
        if (canvasGroup && !(_animator && _animator->HasState("OnEnter", animatorLayer)))
            canvasGroup->SetAlpha(1);
        m_StartTimer = engine::Engine::Instance().GetDispatcher().PostAfter(
            kStartDelay, [view = engine::Handle<TipView>(this), tip] {
                if (!view || view->_tipContext != tip)
                    return;
                view->m_StartTimer = 0;
                view->StartCounting();
            });
    }

    // Last, so that a completion that pushes another tip finds this one in place. A tip entered
    // again is still on screen.
    if (previous && previous != _tipContext && previous->completed)
        GuardedCall(std::exchange(previous->completed, nullptr));
}

void TipView::StartCounting() {
    showTime = Now();
    isStart = true;
}

void TipView::Update() {
    if (isStart && _tipContext && Now() >= showTime + _tipContext->duration) {
        isStart = false;
        OnExit(_tipContext);
    }
}

void TipView::OnExit(const ContextPtr& context) {
    // A tip that has faded out already, or is fading, is left alone.
    if (!_tipContext || m_Exiting)
        return;
    m_Exiting = true;
    isStart = false;
    CancelStart();
    AnimateView::OnExit(context);
}

void TipView::OnExitAnimateEnd(const ContextPtr& context) {
    AnimateView::OnExitAnimateEnd(context);
    if (!m_Exiting)
        return;
    m_Exiting = false;
    SetActive(false);
    std::shared_ptr<TipContext> tip = std::exchange(_tipContext, nullptr);
    if (_animator)
        _animator->SetEnabled(false);
    if (tip) {
        m_LastFadedId = tip->id;
        // Last: the completion may push the next tip.
        if (tip->completed)
            GuardedCall(std::exchange(tip->completed, nullptr));
    }
}

void TipView::CancelStart() {
    if (m_StartTimer == 0)
        return;
    if (engine::Engine* engine = engine::Engine::TryInstance())
        engine->GetDispatcher().Cancel(m_StartTimer);
    m_StartTimer = 0;
}

void TipView::OnDestroy() {
    CancelStart();
    AnimateView::OnDestroy();
}

}  // namespace zentrapix
