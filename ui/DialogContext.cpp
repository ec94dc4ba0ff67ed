/*
 * Builds the descriptors of the generic dialog and pushes them on the context stack, where the
 * view reads their texts, flags and actions. The push functions share one order: construct, set
 * the flags, then move the pointer into Push, after which the local one is empty. The exit
 * confirmation also wraps its push in play-state messages, so the pause sent before it is matched
 * by a resume in both of its actions.
 */
#include "ui/DialogContext.h"

#include <memory>
#include <utility>

#include "app/GlobalGameManager.h"
#include "ui/ContextManager.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"

namespace zentrapix {

namespace {

// These keys repeat string constants of LangProxy; a key renamed in the text table has to change
// in both places.
constexpr char kExitAffirmTitle[] = "LB_DIALOG_EXITAFFIRM_TITLE";
constexpr char kExitAffirmContent[] = "LB_DIALOG_EXITAFFIRM_CONTEXT";
constexpr char kExitAffirmOk[] = "LB_DIALOG_EXITAFFIRM_BTN_OK";
constexpr char kExitAffirmCenter[] = "LB_DIALOG_EXITAFFIRM_BTN_CENTER";
constexpr char kCompletedNoticeTitle[] = "LB_COMPLETED_NOTICE_TITLE";

void SendPlayState(MsgSubType state) {
    Message::Send(MsgType::GAME_PLAY_STATE, state);
}

}  // namespace

DialogContext::DialogContext(std::string title, std::string content, Action onOk, Action onCenter,
                             bool isShowAD, const UIType& uiType)
    : BaseContext(uiType),
      title(std::move(title)),
      content(std::move(content)),
      isShowAD(isShowAD),
      onOk(std::move(onOk)),
      onCenter(std::move(onCenter)) {}

void DialogContext::PushDialog(std::string title, std::string content, Action ok, Action center,
                               bool isShowAd, const UIType& uiType) {
    auto dialog = std::make_shared<DialogContext>(std::move(title), std::move(content), std::move(ok),
                                                  std::move(center), isShowAd, uiType);
    dialog->isExitAnimCall = false;
    ContextManager::Instance().Push(std::move(dialog), true);
}

void DialogContext::PushExitAffirm(const std::string& source, Action okAction) {
    SendPlayState(MsgSubType::GAME_PAUSE);
    // The lambda runs long after this function has returned, so it keeps its own copy of source,
    // which arrives by reference. A missing manager skips the trip home, but okAction still runs.
    auto leave = [source, okAction = std::move(okAction)] {
        SendPlayState(MsgSubType::GAME_RESUME);
        if (GlobalGameManager* manager = GlobalGameManager::Instance())
            manager->ToHome(source, 0);
        if (okAction)
            okAction();
    };
    // DialogView picks this action for a closing without OK, so a pop from elsewhere resumes the
    // game too.
    auto stay = [] { SendPlayState(MsgSubType::GAME_RESUME); };
    auto dialog = std::make_shared<DialogContext>(kExitAffirmTitle, kExitAffirmContent, std::move(leave),
                                                  std::move(stay), true, UIType::ExitAffirmView());
    dialog->okText = kExitAffirmOk;
    dialog->centerText = kExitAffirmCenter;
    dialog->hasCloseBtn = false;
    dialog->isExitAnimCall = false;
    dialog->isNoHideAnim = true;
    // This mark is what isOpenExit looks for; the title and view type play no part.
    dialog->m_IsExitAffirm = true;
    ContextManager::Instance().Push(std::move(dialog), true);
}

void DialogContext::PushCompletedNitice(std::string text, Action onClose) {
    auto notice = std::make_shared<DialogContext>(kCompletedNoticeTitle, std::move(text), std::move(onClose),
                                                  nullptr, true, UIType::CompetedNoticeView());
    // The single button fills the OK slot because onClose was passed as the OK action; the second
    // slot has no action.
    notice->okText = kExitAffirmCenter;
    notice->isExitAnimCall = false;
    notice->isNoHideAnim = true;
    ContextManager::Instance().Push(std::move(notice), true);
}

bool DialogContext::isOpenExit() {
    if (!ContextManager::Exists())
        return false;
    // The stack mixes context kinds, so the cast sorts out those that are no dialog before the
    // mark is read.
    for (const ContextPtr& context : ContextManager::Instance().Contexts())
        if (const auto* dialog = dynamic_cast<const DialogContext*>(context.get());
            dialog && dialog->m_IsExitAffirm)
            return true;
    return false;
}

}  // namespace zentrapix
