/*
 * Presents the result of a finished game and turns one button press into a restart or a return
 * home. OnEnter fills in the texts and pauses the game, and the end of the enter animation adds
 * the sound and any celebration. Both buttons share m_Chosen, so one choice is accepted per entry.
 * The chosen action runs in the interstitial's callback, which closes this view before calling the
 * app-wide manager.
 */
#include "gameplay/GameOverView.h"

#include <memory>
#include <string>
#include <utility>

#include "app/GlobalGameManager.h"
#include "gameplay/GameOverContext.h"
#include "gameplay/InGameViewSupport.h"
#include "gameplay/NewRecordContext.h"
#include "gameplay/ScoreAlignment.h"
#include "ui/ContextManager.h"
#include "ui/UiSound.h"

namespace zentrapix {

void GameOverView::OnInit() {
    AnimateView::OnInit();
    // The listeners hold a handle and test it on each click, so a click after the view is gone
    // does nothing.
    const auto self = engine::Handle<GameOverView>(this);
    const auto wire = [self](const engine::Handle<engine::Button>& button, void (GameOverView::*choice)()) {
        if (button)
            button->OnClick().AddListener([self, choice] {
                if (self)
                    (self.Get()->*choice)();
            });
    };
    wire(resetBtn, &GameOverView::Restart);
    wire(homeBtn, &GameOverView::Home);
}

void GameOverView::OnEnter(const ContextPtr& context) {
    // Reopens the choice; without this the buttons would stay dead when the view is entered for a
    // second game.
    m_Chosen = false;
    SetActive(true);
    const auto* over = dynamic_cast<const GameOverContext*>(context.get());
    if (over) {
        if (rankObj)
            rankObj->SetActive(over->newHighScore);
        if (scoreTxt)
            scoreTxt->SetText(std::to_string(over->score));
        // The context carries the old best. A score of 900 over a best of 700 shows 900 in both
        // texts, while 500 against 700 shows 500 and 700.
        if (hightScoreTxt)
            hightScoreTxt->SetText(std::to_string(over->newHighScore ? over->score : over->hightScore));
        AlignScoreTexts(scoreTxt.Get(), hightScoreTxt.Get());
    }
    // The texts are in place before the enter runs: without an enter state its end comes at once.
    AnimateView::OnEnter(context);
    ingame::PauseGame();
    // Sends the old best even on a new record, so the event for 900 over 700 reports 900 and 700,
    // unlike the screen.
    if (over)
        SendAnalytics(kFinishEvent, {{"score", std::to_string(over->score)},
                                     {"hightScore", std::to_string(over->hightScore)}});
}

void GameOverView::OnEnterAnimateEnd(const ContextPtr& context) {
    AnimateView::OnEnterAnimateEnd(context);
    const auto* over = dynamic_cast<const GameOverContext*>(context.get());
    const bool newRecord = over && over->newHighScore;
    if (newRecord)
        ContextManager::Instance().Push(std::make_shared<NewRecordContext>(), true);
    PlayInterfaceSound(newRecord ? velmor::eAudioId::common_Congrats : velmor::eAudioId::common_Fail);
    if (infoRoot) {
        // Both calls run back to back, so the texts are not seen to vanish, and the node ends up
        // active whatever it was before.
        infoRoot->SetActive(false);
        infoRoot->SetActive(true);
    }
}

void GameOverView::OnExitAnimateEnd(const ContextPtr& context) {
    AnimateView::OnExitAnimateEnd(context);
    SetActive(false);
    // Counterpart of the PauseGame call in OnEnter.
    ingame::ResumeGameIfOnTop();
}

// The exchange returns the old value: the first call finds false and yields true, later ones find
// true and yield false until OnEnter resets the flag.
bool GameOverView::TakeChoice() {
    return !std::exchange(m_Chosen, true);
}

void GameOverView::Restart() {
    if (!TakeChoice())
        return;
    // The manager is called even if the view died during the interstitial; only the pop depends on
    // the handle.
    ingame::ShowInterstitial(kRestartSource, [self = engine::Handle<GameOverView>(this)] {
        if (self)
            self->UIPopSelf();
        if (GlobalGameManager* manager = GlobalGameManager::Instance())
            manager->RestartGame(kRestartSource, 0);
    });
}

void GameOverView::Home() {
    // Pressing home while the interstitial of a restart is pending is refused here, so the two
    // actions cannot both run.
    if (!TakeChoice())
        return;
    ingame::ShowInterstitial(kHomeSource, [self = engine::Handle<GameOverView>(this)] {
        if (self)
            self->UIPopSelf();
        if (GlobalGameManager* manager = GlobalGameManager::Instance())
            manager->ToHome(kHomeSource, 0);
    });
}

}  // namespace zentrapix
