/*
 * Runs the home screen: it wires the buttons, refreshes the red packet button and the best score
 * on each entry, and leads on to a game, the settings or the help. An ad may stand between a click
 * and its result, so the follow-up is then passed to the ad tool as a callback. needStartIntAd
 * arrives with the HomeContext and decides whether starting a game goes through an ad first.
 */
#include "app/HomeView.h"

#include <memory>
#include <string>

#include "app/AppServices.h"
#include "app/GlobalGameManager.h"
#include "app/HelpContext.h"
#include "app/HomeContext.h"
#include "app/SettingContext.h"
#include "gameplay/GameDataManager.h"
#include "ui/ContextManager.h"
#include "ui/Message.h"
#include "ui/MsgType.h"

namespace zentrapix {

namespace {

template <class View>
void OnClickCall(const engine::Handle<engine::Button>& button, View* view, void (View::*action)()) {
    if (!button)
        return;
    // The listener holds a handle instead of the raw pointer, so a click that comes after the view
    // is gone does nothing.
    button->OnClick().AddListener([self = engine::Handle<View>(view), action] {
        if (self)
            (self.Get()->*action)();
    });
}

}  // namespace

void HomeView::OnInit() {
    BaseView::OnInit();
    OnClickCall(startBtn, this, &HomeView::StartGame);
    OnClickCall(settingBtn, this, &HomeView::OnSettingClick);
    OnClickCall(helpBtn, this, &HomeView::OnHelpClick);
}

void HomeView::OnEnter(const ContextPtr& context) {
    BaseView::OnEnter(context);
    SetActive(true);
    // A context of another type leaves the flag from the previous entry in place.
    if (auto home = std::dynamic_pointer_cast<HomeContext>(context))
        needStartIntAd = home->needStartIntAd;
    // StartGame switches the button off against a second press, so each entry has to switch it on
    // again.
    if (startBtn)
        startBtn->SetInteractable(true);
    ShowRedPacketButton();
    ShowBestScore();
}

void HomeView::OnExit(const ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}

void HomeView::ShowRedPacketButton() {
    ISpriteManager& redPackets = *AppServices::Instance().spriteManager;
    const bool working = redPackets.IsRedPacketWorking();
    if (btnRedPackage)
        btnRedPackage->GetNode().SetActive(working);
    if (!working) {
        // Logging the account in is what may bring the feature up for the next visit.
        redPackets.Init();
        return;
    }
    if (btnRedPackage)
        redPackets.OnRedPacketResumeUi(*btnRedPackage);
}

void HomeView::ShowBestScore() {
    if (!bestScoreTxt)
        return;
    // The best score lives with the game-data manager (the player record's copy is never written).
    const GameDataManager* data = GameDataManager::Existing();
    bestScoreTxt->replaces = {{"score", std::to_string(data ? data->m_MaxScore : 0)}};
    bestScoreTxt->Refresh();
}

void HomeView::StartGame() {
    if (startBtn)
        startBtn->SetInteractable(false);
    AppServices& services = AppServices::Instance();
    // Strictly more: were the limit 3, the message would first go out at the fourth start.
    if (services.gameData->startAppCnt() > kBackHomeAfterStarts)
        Message::Send(MsgType::BACK_HOME, std::string(kBackHomeArgument));
    // This may run much later, from the ad tool, when the view no longer exists; hence the handle.
    auto enterGame = [self = engine::Handle<HomeView>(this)] {
        if (!self)
            return;
        // The name is copied first because popping may end the view that owns it; nothing after
        // the pop touches self.
        const std::string from = self->source;
        self->UIPopSelf();
        if (GlobalGameManager* manager = GlobalGameManager::Instance())
            manager->StartGame(from, 0);
    };
    if (needStartIntAd)
        services.adTool->ShowIntAd(IAdTool::IntType::CDT123, source, std::move(enterGame), {});
    else
        enterGame();
}

void HomeView::OnSettingClick() {
    AppServices::Instance().adTool->ShowIntAd(
        IAdTool::IntType::CDT123, kSettingAdSource,
        [] { ContextManager::Instance().Push(std::make_shared<SettingContext>(), true); }, {});
}

void HomeView::OnHelpClick() {
    AppServices::Instance().adTool->ShowIntAd(
        IAdTool::IntType::CDT123, kHelpAdSource,
        [] { ContextManager::Instance().Push(std::make_shared<HelpContext>(), true); }, {});
}

}  // namespace zentrapix
