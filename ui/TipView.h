#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/dispatch/Dispatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "ui/AnimateView.h"
#include "ui/TipContext.h"

namespace zentrapix {

// Shows a TipContext: the text fades in ("OnEnter"), and once the start (kStartDelay) has passed the
// tip counts its duration, then fades out ("OnExit") and hides by itself. Its context stays on the
// stack until the next tip replaces it; popping a tip that has already gone changes nothing.
// Serves TipView and GameTipView.
class TipView : public AnimateView {
  public:
    // Seconds between the enter and the start of counting.
    static constexpr float kStartDelay = 0.15f;

    // --- fields (set by the template) -----------------------------------------------------------
    engine::Handle<engine::Text> contextTxt;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    // The tip's rectangle, sized to the text by `fitter`.
    engine::Handle<engine::Node> panel;
    engine::Handle<engine::ContentSizeFitter> fitter;
    // The label is as wide as its text up to this width, and wraps beyond it.
    float maxTextWidth = 860;

    // --- state ----------------------------------------------------------------------------------
    // When counting began, in game seconds.
    double showTime = 0;
    // The tip on screen (null once it has faded out).
    std::shared_ptr<TipContext> _tipContext;
    // The tip is counting its time.
    bool isStart = false;

    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void StartCounting();
    void CancelStart();
    static double Now();

    engine::Dispatcher::TimerId m_StartTimer = 0;
    bool m_Exiting = false;
    // The last tip that faded out by itself.
    int m_LastFadedId = -1;
};

}  // namespace zentrapix
