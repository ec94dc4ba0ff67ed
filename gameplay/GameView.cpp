/*
 * Connects the game screen to the running play. Entering shows the view, sets up the buttons and
 * gives the score texts to the play controller before the game starts; covering and uncovering the
 * view only send GAME_PLAY_STATE messages. Button clicks and Escape open further contexts. The
 * tutorial's end arrives as a message and repeats the button setup done on entry.
 */
#include "gameplay/GameView.h"

#include <memory>
#include <utility>

#include "app/AppServices.h"
#include "app/HelpContext.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/PauseContext.h"
#include "ui/ContextManager.h"
#include "ui/DialogContext.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"

namespace zentrapix {

namespace {

void ShowButton(const engine::Handle<engine::Button>& button, bool show) {
    if (button)
        button->GetNode().SetActive(show);
}

// Without game data the tutorial counts as unfinished, so all four buttons stay hidden.
bool TutorialFinished() {
    const IGameData* player = AppServices::Instance().gameData.get();
    return player && player->HasFinishTutorial();
}

}  // namespace

void GameView::OnInit() {
    BaseView::OnInit();
    const auto self = engine::Handle<GameView>(this);
    const auto wire = [self](const engine::Handle<engine::Button>& button, void (GameView::*action)()) {
        if (button)
            button->OnClick().AddListener([self, action] {
                // The listener checks a handle instead of using a bare this, so a click that
                // outlives the view does nothing.
                if (self)
                    (self.Get()->*action)();
            });
    };
    wire(backBtn, &GameView::Leave);
    wire(pauseBtn, &GameView::Pause);
    wire(helpBtn, &GameView::Help);
    Message::AddListener(MsgType::TUTORIAL_FINISH, MessageListener(this, &GameView::OnTutorialFinish));
    m_Listening = true;
}

void GameView::OnDestroy() {
    // The exchange clears the flag while testing it, so the listener is removed at most once, and
    // only if OnInit had added it.
    if (std::exchange(m_Listening, false))
        Message::RemoveListener(MsgType::TUTORIAL_FINISH, MessageListener(this, &GameView::OnTutorialFinish));
    BaseView::OnDestroy();
}

void GameView::OnEnter(const ContextPtr& context) {
    BaseView::OnEnter(context);
    SetActive(true);
    RefreshButtons();
    HandOverRedButton();
    GamePlayManager* play = GamePlayManager::Instance();
    if (!play) {
        engine::Log::Warning("GameView: no play controller in the scene; no game starts");
        return;
    }
    // The score refresh writes through these handles and skips empty ones, so they are set before
    // Initialize and InitGame can change a score.
    play->m_ScoreText = scoreTxt;
    play->m_MaxScoreText = highTxt;
    play->Initialize();
    if (GameManager* game = GameManager::Instance())
        game->InitGame();
}

void GameView::OnExit(const ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}

void GameView::OnPause(const ContextPtr& context) {
    BaseView::OnPause(context);
    Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_PAUSE);
}

void GameView::OnResume(const ContextPtr& context) {
    BaseView::OnResume(context);
    Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_RESUME);
}

void GameView::Leave() {
    DialogContext::PushExitAffirm(kLeaveSource, nullptr);
}

void GameView::Pause() {
    const GamePlayManager* play = GamePlayManager::Instance();
    // With no play controller the pause view still opens, showing 0 for both scores.
    ContextManager::Instance().Push(
        std::make_shared<PauseContext>(play ? play->Score() : 0, play ? play->MaxSocre() : 0), true);
}

void GameView::Help() {
    ContextManager::Instance().Push(std::make_shared<HelpContext>(), true);
}

void GameView::Update() {
    // One confirmation at a time: a second press while it is open leaves it as it is.
    if (engine::Engine::Instance().GetInput().GetKeyDown(engine::Key::Escape) &&
        !DialogContext::isOpenExit() && !AppServices::Instance().AdCoversScreen())
        Leave();
}

void GameView::OnTutorialFinish() {
    RefreshButtons();
    HandOverRedButton();
}

void GameView::RefreshButtons() {
    const bool finished = TutorialFinished();
    ShowButton(backBtn, finished);
    ShowButton(pauseBtn, finished);
    ShowButton(helpBtn, finished);
    const ISpriteManager* redPackets = AppServices::Instance().spriteManager.get();
    // Needs the finished tutorial, a sprite manager and a working feature; if one is missing, the
    // button is hidden.
    ShowButton(redBtn, finished && redPackets && redPackets->IsRedPacketWorking());
}

void GameView::HandOverRedButton() {
    ISpriteManager* redPackets = AppServices::Instance().spriteManager.get();
    // An absent button also skips OnStageStart, not just the handover.
    if (!redPackets || !redBtn)
        return;
    redPackets->OnRedPacketResumeUi(*redBtn);
    redPackets->OnStageStart();
}

}  // namespace zentrapix
