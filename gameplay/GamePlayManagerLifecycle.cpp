#include "gameplay/GameDataManager.h"
#include "gameplay/GamePlayManager.h"

namespace zentrapix {

namespace {
// States in which the board is a game the player may come back to. The tutorial, an ended game and
// a pending revival are not: the tutorial restarts, the other two wait for their view's decision.
bool IsLivePlay(GameState state) {
    switch (state) {
        case GameState::StartWait:
        case GameState::Handle:
        case GameState::Check:
        case GameState::Tween:
            return true;
        default:
            return false;
    }
}
}  // namespace

bool GamePlayManager::GameInProgress() const {
    return IsLivePlay(m_State) || (m_State == GameState::Pause && IsLivePlay(stateWhenPause));
}

void GamePlayManager::OnApplicationPause(bool paused) {
    if (!paused || !GameInProgress())
        return;
    if (GameDataManager* data = GameDataManager::Existing())
        data->SaveDataForAppPause(m_Score, m_ContinueGame);
}

void GamePlayManager::OnApplicationQuit() {
    OnApplicationPause(true);
}

}  // namespace zentrapix
