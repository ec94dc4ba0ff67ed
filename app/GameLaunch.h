#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace zentrapix {

// The launch object of the "GameLauncher" scene. When the scene starts it brings the services up
// in a fixed order, one step per frame or wait, reporting progress to the launch view (5, 7, 8, 10,
// 60, 80, 100), then enters the first-run guide or the home screen and reports the load time.
//
// The order is a contract the rest of the app relies on: configuration and texts before anything
// that shows text; ads and analytics before the remote configuration; the save file before the
// player data; the view loader, context stack and event manager before the first view is pushed;
// the skin index before the game-data manager.
class GameLaunch : public engine::Component {
  public:
    // Ends the launch: destroys the launch view, then the home screen (tutorial done) or the guide.
    void EnterHome();
    void SetProgress(const std::string& context, int progress);

    // Real seconds since the app started, when the launch began; -1 before it has.
    double launchStartTime() const { return m_LaunchStartTime; }
    // The launch has sent its load time and ended.
    bool Finished() const { return m_Finished; }

    // The launch's frame-rate cap.
    static constexpr int kTargetFrameRate = 30;
    // The pause on the full bar before entering, in seconds of game time.
    static constexpr float kEnterDelay = 1.5f;

  protected:
    void Start() override;

  private:
    engine::Routine Launch();
    static double RealTimeNow();

    double m_LaunchStartTime = -1;
    bool m_ConfigAndTextsLoaded = false;
    bool m_Finished = false;
};

}  // namespace zentrapix
