#pragma once

#include <memory>

#include "app/standins/DialogContext.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/AnimateView.h"

namespace zentrapix::standins {

// Stands in for the generic dialog view until the dialogs are built: shows the context's texts,
// closes by OK or by the second/close button and runs the chosen action once. Texts are shown as
// given (translation comes with the text table).
class DialogView : public AnimateView {
  public:
    engine::Handle<engine::Button> btnOk;
    engine::Handle<engine::Button> btnCenter;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtContent;
    engine::Handle<engine::Text> txtOk;
    engine::Handle<engine::Text> txtCenter;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

    void OnOkClick();
    void OnCenterClick();

  private:
    void SetButtonsInteractable(bool interactable);
    void RunChosenAction();

    std::shared_ptr<DialogContext> mDialogContext;
    DialogContext::Action onOk;
    DialogContext::Action onCenter;
    bool isOk = false;
};

}  // namespace zentrapix::standins
