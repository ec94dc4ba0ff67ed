#include "app/standins/GameView.h"

#include "app/AppServices.h"
#include "app/GlobalGameManager.h"

namespace zentrapix::standins {

void GameView::OnInit() {
    BaseView::OnInit();
    if (homeBtn)
        homeBtn->OnClick().AddListener([] {
            if (GlobalGameManager* manager = GlobalGameManager::Instance())
                manager->ToHome("GAME_HOME", 0);
        });
}

void GameView::OnEnter(const ContextPtr& context) {
    BaseView::OnEnter(context);
    SetActive(true);
    AppServices::Instance().gameData->SetHasFinishTutorial(true);
}

void GameView::OnExit(const ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}

}  // namespace zentrapix::standins
