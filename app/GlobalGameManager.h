#pragma once

#include <string>
#include <string_view>

#include "app/ServiceSingleton.h"

namespace zentrapix {

// The app-wide manager: the scene transitions the rest of the app asks for (start a game, restart,
// revive, go home), the back key, saving when the app goes to the background or quits, and the
// interstitial shown when the app comes back after a while.
class GlobalGameManager : public ServiceSingleton<GlobalGameManager> {
  public:
    static constexpr std::string_view TypeName() { return "GlobalGameManager"; }

    static constexpr char kExitTitle[] = "退出游戏";
    static constexpr char kExitContent[] = "确定退出游戏吗？";
    static constexpr char kExitOkText[] = "退出游戏";
    static constexpr char kExitCenterText[] = "继续游戏";
    static constexpr char kAppResumeSource[] = "AppResume";

    // Enters a game (scene "Main") under the loading view and pushes the game view.
    void StartGame(const std::string& source, float delay);
    // Restarts the running game without a scene change (`delay` is not used).
    void RestartGame(const std::string& source, float delay);
    // Continues the current game by spending one heart.
    void ResurrectionGame();
    // Leaves to the home screen (scene "Home") under the loading view.
    void ToHome(const std::string& source, float delay);
    // The home entry at the end of the launch.
    void LaunchToHome();
    // The pause/resume interstitial decision of the pause handler.
    void TryShowAd(bool pause);

    // When the app last went to the background while no ad was showing, in seconds of the app's
    // real-time clock (the wall clock in a paced run, simulated in a fixed-step one).
    double pauseStartTime = 0;
    // The last pause happened while no ad was on screen: only such a pause may lead to an
    // interstitial on return.
    bool isStandardPause = false;

  protected:
    // The back key.
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

  private:
    void OnBackKey();
    void PushExitDialog();
    static double Now();
};

}  // namespace zentrapix
