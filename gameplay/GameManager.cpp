/*
 * Carries out the large steps of a game by writing start values into the shared GameDataManager,
 * driving the play controller and pushing the next view's context. Starting always goes through
 * GameStart, which refills the revivals, shows the board and then hands it to the waiting state.
 * The revival offer and the end of a game first move the controller to a state in which its Update
 * does nothing, then open their view. InitGame and GameRestart set the speeds before GameStart.
 */
#include "gameplay/GameManager.h"

#include <memory>
#include <string>

#include "app/AppServices.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "gameplay/ContinueGameContext.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GameOverContext.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/ResurrectionContext.h"
#include "ui/ContextManager.h"

namespace zentrapix {

namespace {

using ItemType = IGameData::ItemType;

// Null when no player data service is set; callers check for it and skip the item or count zero.
IGameData* PlayerData() {
    return AppServices::Instance().gameData.get();
}

}  // namespace

// Callers test the result separately from their data work, so GameRestart still saves even when no
// controller is there.
GamePlayManager* GameManager::Play(std::string_view step) {
    GamePlayManager* play = GamePlayManager::Instance();
    if (!play)
        engine::Log::Warning("GameManager." + std::string(step) + ": no play controller in the scene");
    return play;
}

// Descend reads m_DownSpeed every frame, so this also puts back a speed that changed during the
// previous game.
void GameManager::SetUpSpeeds() {
    if (GameDataManager* data = GameDataManager::Instance()) {
        data->m_DownSpeedDef = kDownSpeed;
        data->m_HitValue = kHitValue;
        data->m_DownSpeed = kDownSpeed;
    }
}

void GameManager::InitGame() {
    engine::Engine::Instance().GetTime().setTargetFrameRate(kFrameRate);
    SetUpSpeeds();
    GameStart();
    const GameDataManager* data = GameDataManager::Instance();
    if (!data || data->m_BrickCount <= 0)
        return;
    // A positive brick count means a saved board. GameStart has already left the controller
    // waiting for play, so Pause replaces that state until the player chooses in the view pushed
    // below.
    m_Resume = true;
    if (GamePlayManager* play = Play("InitGame"))
        play->ChangeState(GameState::Pause);
    ContextManager::Instance().Push(std::make_shared<ContinueGameContext>());
}

void GameManager::GameStart() {
    // The count is passed as a difference: a player holding 5 hearts gets -3 and one holding 0
    // gets +2, so leftovers do not carry over.
    if (IGameData* player = PlayerData())
        player->ChangeItemCnt(ItemType::Heart, kHeartsPerGame - player->GetItemCnt(ItemType::Heart));
    GamePlayManager* play = Play("GameStart");
    if (!play)
        return;
    play->Show();
    play->RefreshInitInfo();
    // Comes last because it sets the state that lets Update act on the board.
    play->GameStartForWait();
}

void GameManager::GameRestart() {
    SetUpSpeeds();
    if (GameDataManager* data = GameDataManager::Instance()) {
        data->SaveDataForGameOver(0, 2, true);
        // Must precede GameStart: GameStartForWait asks Course() whether to enter the tutorial or
        // the normal wait.
        if (!data->Course())
            data->CompleteCourse();
    }
    GameStart();
}

void GameManager::GameStartForContinue() {
    if (GamePlayManager* play = Play("GameStartForContinue"))
        play->GameStartForWait();
}

void GameManager::StopCourse() {
    if (GamePlayManager* play = Play("StopCourse"))
        play->SetHand(false);
}

void GameManager::CompleteCourse() {
    if (GameDataManager* data = GameDataManager::Instance()) {
        // Finishing the tutorial counts as the first shot, reported only if none was recorded
        // before.
        if (data->m_ProcessFirstShoot == 0)
            data->GAFirstShoot();
        data->CompleteCourse();
    }
    if (GamePlayManager* play = Play("CompleteCourse"))
        play->SetHand(false);
}

void GameManager::ContinueGame() {
    GamePlayManager* play = Play("ContinueGame");
    if (!play)
        return;
    // ContinueWait keeps the board from descending while the revival animation runs; the
    // controller leaves it by itself when the board has risen.
    play->ChangeState(GameState::ContinueWait);
    play->ContinueGame();
}

void GameManager::OpenContinuePanel() {
    // Leaving Handle stops the game-over test, which would otherwise push another offer on the
    // next frame.
    if (GamePlayManager* play = Play("OpenContinuePanel"))
        play->ChangeState(GameState::ContinueWait);
    const IGameData* player = PlayerData();
    ContextManager::Instance().Push(
        std::make_shared<ResurrectionContext>(player ? player->GetItemCnt(ItemType::Heart) : 0));
}

void GameManager::GameOver() {
    GamePlayManager* play = Play("GameOver");
    if (!play)
        return;
    // Read once, so that the save and the game-over view get the same score.
    const int score = play->Score();
    if (GameDataManager* data = GameDataManager::Instance())
        data->SaveDataForGameOver(score, 2, false);
    play->ChangeState(GameState::GameOver);
    // Hides only the content node; the controller stays alive and can still be asked for its
    // scores below.
    play->Hide();
    ContextManager::Instance().Push(
        std::make_shared<GameOverContext>(score, play->MaxSocre(), play->NewRecordScore()));
}

void GameManager::ContinueToGameOver() {
    GameOver();
}

void GameManager::Update() {
    GameDataManager* data = GameDataManager::Existing();
    // The flag is tested first, so input is no longer polled once the first touch has been
    // recorded.
    if (data && data->m_isFirstTouch == 0 && engine::Engine::Instance().GetInput().PointerReleasedThisFrame())
        data->GAFirstTouch();
}

}  // namespace zentrapix
