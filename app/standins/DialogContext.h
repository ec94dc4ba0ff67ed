#pragma once

#include <functional>
#include <string>

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix::standins {

// Stands in for the generic dialog's context until the dialogs are built: a title, a text and up to
// two buttons, each with an optional action.
class DialogContext : public BaseContext {
  public:
    using Action = std::function<void()>;

    DialogContext(std::string title, std::string content, Action onOk, Action onCenter, bool isShowAD,
                  const UIType& uiType)
        : BaseContext(uiType),
          title(std::move(title)),
          content(std::move(content)),
          isShowAD(isShowAD),
          onOk(std::move(onOk)),
          onCenter(std::move(onCenter)) {}

    std::string title;
    std::string content;
    // Offer an interstitial when the dialog's exit animation ends.
    bool isShowAD;
    std::string okText = "确定";
    std::string centerText = "取消";
    // Run when the dialog closes by OK / by the second or the close button.
    Action onOk;
    Action onCenter;
    bool hasCloseBtn = true;
    // Run the chosen action when the exit animation ends (true) or as the dialog starts to close.
    bool isExitAnimCall = true;
    // Hide at once on closing instead of at the end of the exit animation.
    bool isNoHideAnim = false;
};

}  // namespace zentrapix::standins
