/*
 * Leads from the start button into a game. OnEnter takes the interstitial choice from the context,
 * and StartGame either enters the game directly or passes the same step to the ad as its close
 * callback.
 */
#include "app/standins/HomeView.h"

#include <memory>
#include <string>

#include "app/AppServices.h"
#include "app/GlobalGameManager.h"
#include "app/standins/HomeContext.h"
#include "ui/Message.h"
#include "ui/MsgType.h"

namespace zentrapix::standins {

void HomeView::OnInit() {
    BaseView::OnInit();
    if (startBtn)
        startBtn->OnClick().AddListener([self = engine::Handle<HomeView>(this)] {
            if (self)
                self->StartGame();
        });
}

void HomeView::OnEnter(const ContextPtr& context) {
    BaseView::OnEnter(context);
    SetActive(true);
    // A context of another type leaves the previous needStartIntAd in place.
    if (auto home = std::dynamic_pointer_cast<HomeContext>(context))
        needStartIntAd = home->needStartIntAd;
    // Undoes the disabling in StartGame, so the button works again on return.
    if (startBtn)
        startBtn->SetInteractable(true);
}

void HomeView::OnExit(const ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}

void HomeView::StartGame() {
    if (startBtn)
        startBtn->SetInteractable(false);
    AppServices& services = AppServices::Instance();
    // The message starts with the third app start: a count of 2 sends nothing, 3 does.
    if (services.gameData->startAppCnt() > 2)
        Message::Send(MsgType::BACK_HOME, std::string("LaunchHome"));
    auto enterGame = [self = engine::Handle<HomeView>(this)] {
        if (!self)
            return;
        // Copied before the pop, so the value passed to StartGame does not depend on what closing
        // does to the view.
        const std::string from = self->source;
        self->UIPopSelf();
        if (GlobalGameManager* manager = GlobalGameManager::Instance())
            manager->StartGame(from, 0);
    };
    if (needStartIntAd)
        services.adTool->ShowIntAd(IAdTool::IntType::CDT123, source, enterGame, {});
    else
        enterGame();
}

}  // namespace zentrapix::standins
