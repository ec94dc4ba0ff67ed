/*
 * Offers three choices over a saved board, all through one path: Choose accepts the first tap,
 * shows an interstitial, pops the view and then runs the chosen action. OnEnter rearms it for the
 * next opening.
 */
#include "gameplay/ContinueGameView.h"

#include <string>
#include <utility>

#include "app/GlobalGameManager.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/InGameViewSupport.h"

namespace zentrapix {

void ContinueGameView::OnInit() {
    AnimateView::OnInit();
    const auto self = engine::Handle<ContinueGameView>(this);
    // Binds a button to a member function; a button the template leaves out is skipped.
    const auto wire = [self](const engine::Handle<engine::Button>& button,
                             void (ContinueGameView::*choice)()) {
        if (button)
            button->OnClick().AddListener([self, choice] {
                if (self)
                    (self.Get()->*choice)();
            });
    };
    wire(homeBtn, &ContinueGameView::Home);
    wire(continueBtn, &ContinueGameView::Continue);
    wire(resetBtn, &ContinueGameView::NewGame);
}

void ContinueGameView::OnEnter(const ContextPtr& context) {
    m_Chosen = false;
    SetActive(true);
    AnimateView::OnEnter(context);
}

void ContinueGameView::OnExitAnimateEnd(const ContextPtr& context) {
    AnimateView::OnExitAnimateEnd(context);
    SetActive(false);
}

// The action is a plain function pointer, so it cannot capture the view. It gets a copy of the
// source instead, and still runs when the view has gone during the interstitial.
void ContinueGameView::Choose(void (*then)(const std::string& source)) {
    if (std::exchange(m_Chosen, true))
        return;
    ingame::ShowInterstitial(source, [self = engine::Handle<ContinueGameView>(this), then, from = source] {
        if (self)
            self->UIPopSelf();
        then(from);
    });
}

void ContinueGameView::Home() {
    Choose([](const std::string& source) {
        // State 2 clears the score and the stored brick count; the true keeps the games-played and
        // grade counters from rising.
        if (GameDataManager* data = GameDataManager::Instance())
            data->SaveDataForGameOver(0, 2, true);
        if (GlobalGameManager* manager = GlobalGameManager::Instance())
            manager->ToHome(source, 0);
    });
}

void ContinueGameView::Continue() {
    Choose([](const std::string&) {
        if (GameManager* game = GameManager::Instance())
            game->GameStartForContinue();
    });
}

void ContinueGameView::NewGame() {
    Choose([](const std::string&) {
        if (GameManager* game = GameManager::Instance())
            game->GameRestart();
    });
}

}  // namespace zentrapix
