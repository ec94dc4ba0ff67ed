/*
 * Entering shows the screen, records the tutorial as done and starts a game on the board, while
 * the home button hands control back to GlobalGameManager.
 */
#include "app/standins/GameView.h"

#include "app/AppServices.h"
#include "app/GlobalGameManager.h"
#include "engine/ui/Text.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayManager.h"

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
    // The board starts a game once the screen is up; the real game view also hands over its texts.
    if (GamePlayManager* play = GamePlayManager::Instance()) {
        // Without this node the board keeps whatever score text it already had.
        if (engine::Node* score = GetNode().Find("TopBar/Score/Value"))
            play->m_ScoreText = score->GetComponent<engine::Text>();
        // The score text is assigned before Initialize, and InitGame follows it; with no
        // GamePlayManager, neither call is made and the screen opens without a game.
        play->Initialize();
        if (GameManager* game = GameManager::Instance())
            game->InitGame();
    }
}

void GameView::OnExit(const ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}

}  // namespace zentrapix::standins
