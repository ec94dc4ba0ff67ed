/*
 * Carries a dialog from its context to one chosen action. OnEnter copies the texts and both
 * actions out of the context, a click records the choice in isOk and pops the view, and the exit
 * callbacks run the action that matches. With isExitAnimCall false that happens in OnExit;
 * otherwise it waits for OnExitAnimateEnd, and for the interstitial to close when isShowAD is set.
 */
#include "app/standins/DialogView.h"

#include "app/AppServices.h"

namespace zentrapix::standins {

namespace {
void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
    // An empty text leaves the template's own.
    if (label && !text.empty())
        label->SetText(text);
}
}  // namespace

void DialogView::OnInit() {
    AnimateView::OnInit();
    auto self = engine::Handle<DialogView>(this);
    if (btnOk)
        btnOk->OnClick().AddListener([self] {
            if (self)
                self->OnOkClick();
        });
    // The second and the close button share one handler, so the action cannot tell which of them
    // was tapped.
    for (const auto& button : {btnCenter, btnClose})
        if (button)
            button->OnClick().AddListener([self] {
                if (self)
                    self->OnCenterClick();
            });
}

void DialogView::OnEnter(const ContextPtr& context) {
    mDialogContext = std::dynamic_pointer_cast<DialogContext>(context);
    if (mDialogContext) {
        SetLabel(txtTitle, mDialogContext->title);
        SetLabel(txtContent, mDialogContext->content);
        SetLabel(txtOk, mDialogContext->okText);
        SetLabel(txtCenter, mDialogContext->centerText);
        onOk = mDialogContext->onOk;
        onCenter = mDialogContext->onCenter;
    }
    // Clears the choice of the previous opening; a close that goes through neither click handler
    // therefore runs onCenter.
    isOk = false;
    SetButtonsInteractable(true);
    SetActive(true);
    if (btnClose)
        btnClose->GetNode().SetActive(!mDialogContext || mDialogContext->hasCloseBtn);
    AnimateView::OnEnter(context);
}

void DialogView::OnOkClick() {
    isOk = true;
    UIPopSelf();
}

void DialogView::OnCenterClick() {
    isOk = false;
    UIPopSelf();
}

void DialogView::OnExit(const ContextPtr& context) {
    SetButtonsInteractable(false);
    AnimateView::OnExit(context);
    // An action run here is not repeated later, because callAtEnd is then false in
    // OnExitAnimateEnd.
    if (mDialogContext && !mDialogContext->isExitAnimCall)
        RunChosenAction();
    if (mDialogContext && mDialogContext->isNoHideAnim)
        SetActive(false);
}

void DialogView::OnExitAnimateEnd(const ContextPtr& context) {
    AnimateView::OnExitAnimateEnd(context);
    SetActive(false);
    // Captured by value below, so the ad's callback keeps this closing's setting even if the view
    // has received another context by then.
    const bool callAtEnd = !mDialogContext || mDialogContext->isExitAnimCall;
    if (mDialogContext && mDialogContext->isShowAD) {
        AppServices::Instance().adTool->ShowIntAd(IAdTool::IntType::CDT45, source,
                                                  [self = engine::Handle<DialogView>(this), callAtEnd] {
                                                      if (self && callAtEnd)
                                                          self->RunChosenAction();
                                                  },
                                                  {});
        // Leaves the action to the ad's close callback; falling through would run it before the ad
        // has closed.
        return;
    }
    if (callAtEnd)
        RunChosenAction();
}

void DialogView::SetButtonsInteractable(bool interactable) {
    for (const auto& button : {btnOk, btnCenter, btnClose})
        if (button)
            button->SetInteractable(interactable);
}

void DialogView::RunChosenAction() {
    // Each opening runs at most one action, once.
    auto action = isOk ? std::move(onOk) : std::move(onCenter);
    // Both are emptied before the call: the action not chosen is dropped too, and an action that
    // reopens this dialog can set new ones without losing them on return.
    onOk = nullptr;
    onCenter = nullptr;
    if (action)
        action();
}

}  // namespace zentrapix::standins
