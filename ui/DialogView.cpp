#include "ui/DialogView.h"

#include <utility>

#include "app/AppServices.h"
#include "engine/app/Log.h"

namespace zentrapix {

namespace {

// An empty key leaves the template's text.
void SetLabel(const engine::Handle<LocalizedText>& label, const std::string& key) {
    if (label && !key.empty())
        label->SetTextID(key);
}

}  // namespace

void DialogView::OnInit() {
    AnimateView::OnInit();
    const auto self = engine::Handle<DialogView>(this);
    if (btnOk)
        btnOk->OnClick().AddListener([self] {
            if (self)
                self->OnOkClick();
        });
    else
        engine::Log::Error("DialogView '" + GetNode().Name() + "' has no OK button (btnOk)");
    for (const auto& button : {btnCenter, btnClose})
        if (button)
            button->OnClick().AddListener([self] {
                if (self)
                    self->OnCenterClick();
            });
}

void DialogView::OnEnter(const ContextPtr& context) {
    // Opened again while the last closing still plays out: that closing ends here, so that its
    // action is neither lost nor run with this opening's.
    if (m_Closing)
        FinishClosing(true);
    ++m_Openings;

    mDialogContext = std::dynamic_pointer_cast<DialogContext>(context);
    if (mDialogContext) {
        SetLabel(txtTitle, mDialogContext->title);
        SetLabel(txtContent, mDialogContext->content);
        SetLabel(txtOk, mDialogContext->okText);
        SetLabel(txtCenter, mDialogContext->centerText);
        onOk = mDialogContext->onOk;
        onCenter = mDialogContext->onCenter;
    } else {
        engine::Log::Warning("DialogView '" + GetNode().Name() +
                             "' was given a context that is no DialogContext; it shows its template's texts");
        onOk = nullptr;
        onCenter = nullptr;
    }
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
    m_Closing = true;
    const uint64_t opening = m_Openings;
    const std::shared_ptr<DialogContext> dialog = mDialogContext;

    // Without an "OnExit" state the exit ends inside this call; its end waits until the action
    // that belongs to the start of the closing has run.
    m_InsideExit = true;
    AnimateView::OnExit(context);
    m_InsideExit = false;

    if (dialog && !dialog->isExitAnimCall)
        if (DialogContext::Action action = TakeChosenAction())
            GuardedCall(action);
    // The action may have opened this dialog again; the rest belonged to the closing it ended.
    if (opening != m_Openings)
        return;
    if (dialog && dialog->isNoHideAnim)
        SetActive(false);
    if (std::exchange(m_EndedInsideExit, false))
        FinishClosing(false);
}

void DialogView::OnExitAnimateEnd(const ContextPtr& context) {
    AnimateView::OnExitAnimateEnd(context);
    if (m_InsideExit) {
        m_EndedInsideExit = true;
        return;
    }
    FinishClosing(false);
}

void DialogView::FinishClosing(bool reopening) {
    if (!m_Closing)
        return;
    m_Closing = false;
    m_EndedInsideExit = false;

    const std::shared_ptr<DialogContext> dialog = mDialogContext;
    DialogContext::Action action = !dialog || dialog->isExitAnimCall ? TakeChosenAction() : nullptr;
    if (reopening) {
        if (action)
            GuardedCall(action);
        return;
    }
    SetActive(false);
    if (dialog && dialog->isShowAD) {
        // The ad facade calls onClose exactly once, also when it shows nothing. The action travels
        // with the callback: a later opening has actions of its own.
        AppServices::Instance().adTool->ShowIntAd(IAdTool::IntType::CDT45, source,
                                                  [action = std::move(action)] {
                                                      if (action)
                                                          GuardedCall(action);
                                                  },
                                                  {});
        return;
    }
    if (action)
        GuardedCall(action);
}

DialogContext::Action DialogView::TakeChosenAction() {
    DialogContext::Action chosen = isOk ? std::move(onOk) : std::move(onCenter);
    onOk = nullptr;
    onCenter = nullptr;
    return chosen;
}

void DialogView::SetButtonsInteractable(bool interactable) {
    for (const auto& button : {btnOk, btnCenter, btnClose})
        if (button)
            button->SetInteractable(interactable);
}

}  // namespace zentrapix
