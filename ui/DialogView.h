#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "ui/AnimateView.h"
#include "ui/DialogContext.h"
#include "ui/LocalizedText.h"

namespace zentrapix {

// The generic dialog: shows a DialogContext's texts, closes by OK (OnOkClick) or by the second or
// the close button (OnCenterClick), and runs the action of the closing button once: as the dialog
// starts to close, or when its exit animation has ended (isExitAnimCall), then after an offered
// interstitial when the context asks for one.
//
// Only OK is required; a template without the second or the close button simply lacks them, and
// each label is optional.
class DialogView : public AnimateView {
  public:
    // --- fields (set by the template) -----------------------------------------------------------
    engine::Handle<engine::Button> btnOk;
    engine::Handle<engine::Button> btnCenter;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<LocalizedText> txtTitle;
    engine::Handle<LocalizedText> txtContent;
    engine::Handle<LocalizedText> txtOk;
    engine::Handle<LocalizedText> txtCenter;

    // --- state of the current opening -----------------------------------------------------------
    DialogContext::Action onOk;
    DialogContext::Action onCenter;
    // The context this opening shows (null when it was given another kind of context).
    std::shared_ptr<DialogContext> mDialogContext;
    // The dialog is closing by OK.
    bool isOk = false;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

    void OnOkClick();
    void OnCenterClick();

  private:
    void SetButtonsInteractable(bool interactable);
    // The chosen action (OK's when isOk, else the second one's); both are forgotten, so that an
    // opening runs at most one action, once.
    DialogContext::Action TakeChosenAction();
    // The end of a closing: hides the view, runs the action kept for this moment and offers the
    // interstitial. A dialog opened again before its exit animation ended finishes its closing
    // at once instead, without the interstitial and without hiding.
    void FinishClosing(bool reopening);

    // A closing whose end has not been handled yet.
    bool m_Closing = false;
    // The exit animation ended while OnExit was still running (a template without "OnExit").
    bool m_EndedInsideExit = false;
    bool m_InsideExit = false;
    // Counts openings, so that a closing step notices the dialog was opened again meanwhile.
    uint64_t m_Openings = 0;
};

}  // namespace zentrapix
