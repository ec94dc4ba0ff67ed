#pragma once

#include <string_view>

#include "app/ServiceSingleton.h"

namespace zentrapix {

class GamePlayManager;

// The game-level steps around the play controller: start, restart, the tutorial's end, playing on
// a saved board, the revival offer and the end of a game. The game view, the in-game views and the
// app-wide manager call it; it reaches the play controller of the running game scene, and does
// nothing (with a warning) when there is none.
class GameManager : public ServiceSingleton<GameManager> {
  public:
    static constexpr std::string_view TypeName() { return "GameManager"; }

    // Every game starts with this many revivals.
    static constexpr int kHeartsPerGame = 2;
    static constexpr int kFrameRate = 60;
    static constexpr float kDownSpeed = 2.4f;
    static constexpr float kHitValue = 22.0f;

    // The game view calls it on entering, after GamePlayManager::Initialize: a fresh game, or the
    // saved one paused under the continue-or-new view.
    void InitGame();
    void GameStart();
    // Abandons the running game without counting it and starts a new one.
    void GameRestart();
    // Plays on the saved board as it was loaded.
    void GameStartForContinue();
    void StopCourse();
    void CompleteCourse();
    // A revival was paid for: the board drops its lower rows and play resumes.
    void ContinueGame();
    void OpenContinuePanel();
    void GameOver();
    // The revival offer was declined or ran out: the game ends as in GameOver.
    void ContinueToGameOver();

    // Set when a game starts on a saved board.
    bool m_Resume = false;

  protected:
    void Update() override;

  private:
    // The play controller, or null with a warning naming the step that needed it.
    static GamePlayManager* Play(std::string_view step);
    static void SetUpSpeeds();
};

}  // namespace zentrapix
