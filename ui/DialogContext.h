#pragma once

#include <functional>
#include <string>

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// The arguments of the generic dialog (DialogView): a title, a text and up to two buttons, each with
// an optional action. One view class serves several descriptors: the plain dialog, the exit
// confirmation, the completion notice, and the red-packet, item and battle dialogs. Texts are keys
// of the text table (a display text that is no key shows as it is).
class DialogContext : public BaseContext {
  public:
    using Action = std::function<void()>;

    static constexpr char kDefaultOkText[] = "确定";
    static constexpr char kDefaultCenterText[] = "取消";

    DialogContext(std::string title, std::string content, Action onOk, Action onCenter, bool isShowAD,
                  const UIType& uiType);

    std::string title;
    std::string content;
    // Offer an interstitial when the dialog's exit animation ends.
    bool isShowAD;
    std::string okText = kDefaultOkText;
    std::string centerText = kDefaultCenterText;
    // Run when the dialog closes by OK / by the second or the close button (or by any other pop).
    Action onOk;
    Action onCenter;
    bool hasCloseBtn = true;
    // Run the chosen action when the exit animation ends (true) or as soon as the dialog starts
    // to close (false).
    bool isExitAnimCall = true;
    // Hide at once on closing instead of at the end of the exit animation.
    bool isNoHideAnim = false;

    // A dialog for `uiType` whose action runs as soon as it starts closing, pushed pausing the view
    // below.
    static void PushDialog(std::string title, std::string content, Action ok, Action center, bool isShowAd,
                           const UIType& uiType = UIType::DialogView());
    // The leave-the-game confirmation of the game screen. It pauses the game; OK resumes it, goes
    // home (with `source` for the ads) and then runs `okAction`; the second button resumes it. An
    // interstitial is offered when the dialog has gone.
    static void PushExitAffirm(const std::string& source, Action okAction);
    // A notice with one button that runs `onClose` as it closes; an interstitial follows.
    static void PushCompletedNitice(std::string text, Action onClose);

    // A leave-the-game confirmation is open: pushed by PushExitAffirm and not yet closing. Read off
    // the stack, so that a confirmation the stack never took (another dialog was on top) or one
    // popped by a scene change cannot leave it set.
    static bool isOpenExit();

  private:
    bool m_IsExitAffirm = false;
};

}  // namespace zentrapix
