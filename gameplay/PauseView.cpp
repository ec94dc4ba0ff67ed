/*
 * Pauses the game while the panel is open and turns one tap into one way out. OnEnter fills the
 * scores, pauses and hides the board; the end of the exit animation asks for the resume. Each
 * button handler first passes TakeChoice, which OnEnter re-arms. Continue and restart pop the view
 * inside the interstitial's callback, while home pops at once and hands over to a confirmation.
 */
#include "gameplay/PauseView.h"

#include <string>
#include <utility>

#include "app/GlobalGameManager.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/InGameViewSupport.h"
#include "gameplay/PauseContext.h"
#include "gameplay/ScoreAlignment.h"
#include "ui/DialogContext.h"

namespace zentrapix {

void PauseView::OnInit() {
    AnimateView::OnInit();
    const auto self = engine::Handle<PauseView>(this);
    // The listener holds a handle instead of a bare pointer, so a click that arrives after the
    // view is destroyed does nothing.
    const auto wire = [self](const engine::Handle<engine::Button>& button, void (PauseView::*choice)()) {
        if (button)
            button->OnClick().AddListener([self, choice] {
                if (self)
                    (self.Get()->*choice)();
            });
    };
    wire(continueBtn, &PauseView::Continue);
    wire(restartBtn, &PauseView::Restart);
    wire(homeBtn, &PauseView::Home);
}

void PauseView::OnEnter(const ContextPtr& context) {
    m_Chosen = false;
    SetActive(true);
    if (const auto* pause = dynamic_cast<const PauseContext*>(context.get())) {
        if (scoreTxt)
            scoreTxt->SetText(std::to_string(pause->score));
        if (scoreHightTxt)
            scoreHightTxt->SetText(std::to_string(pause->highScore));
        // Has to follow both SetText calls, because the padding is computed from the texts the
        // labels hold.
        AlignScoreTexts(scoreTxt.Get(), scoreHightTxt.Get());
    }
    AnimateView::OnEnter(context);
    ingame::PauseGame();
    if (GamePlayManager* play = GamePlayManager::Instance())
        play->Hide();
}

void PauseView::OnExitAnimateEnd(const ContextPtr& context) {
    AnimateView::OnExitAnimateEnd(context);
    ingame::ResumeGameIfOnTop();
    SetActive(false);
}

bool PauseView::TakeChoice() {
    // The old flag is returned as the new one is set: the first call gives true, later ones false.
    return !std::exchange(m_Chosen, true);
}

void PauseView::Continue() {
    if (!TakeChoice())
        return;
    ingame::ShowInterstitial(kContinueSource, [self = engine::Handle<PauseView>(this)] {
        if (self)
            self->UIPopSelf();
        // Kept outside the check on self, so the board returns even if the view has gone by then.
        if (GamePlayManager* play = GamePlayManager::Instance()) {
            play->Show();
            play->GamePlay();
        }
    });
}

void PauseView::Restart() {
    if (!TakeChoice())
        return;
    ingame::ShowInterstitial(kRestartSource, [self = engine::Handle<PauseView>(this)] {
        if (self)
            self->UIPopSelf();
        if (GlobalGameManager* manager = GlobalGameManager::Instance())
            manager->RestartGame(kRestartSource, 0);
    });
}

void PauseView::Home() {
    if (!TakeChoice())
        return;
    UIPopSelf();
    // The board comes back under the confirmation: declining it plays on, and the game must not run
    // on hidden.
    if (GamePlayManager* play = GamePlayManager::Instance())
        play->Show();
    DialogContext::PushExitAffirm(kHomeSource, [] {
        if (GameDataManager* data = GameDataManager::Instance())
            data->SaveDataForGameOver(0, 2, false);
    });
}

}  // namespace zentrapix
