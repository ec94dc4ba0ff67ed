/*
 * Helpers that let in-game views show an ad and pause or resume the play through messages.
 */
#include "gameplay/InGameViewSupport.h"

#include <utility>

#include "app/AppServices.h"
#include "gameplay/GameContext.h"
#include "ui/ContextManager.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"
#include "ui/TipContext.h"

namespace zentrapix::ingame {

void ShowInterstitial(const std::string& source, std::function<void()> onClose) {
    IAdTool* ads = AppServices::Instance().adTool.get();
    if (!ads) {
        // Without an ad tool nothing else would call back, so the caller's next step runs here.
        if (onClose)
            onClose();
        return;
    }
    ads->ShowIntAd(IAdTool::IntType::CDT123, source, std::move(onClose), {});
}

void PauseGame() {
    Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_PAUSE);
}

void ResumeGameIfOnTop() {
    const ContextPtr top = ContextManager::Instance().PeekOrNull<TipContext>();
    // The type of the context decides, so a null top or another kind of context sends nothing.
    if (top && dynamic_cast<const GameContext*>(top.get()))
        Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_RESUME);
}

}  // namespace zentrapix::ingame
