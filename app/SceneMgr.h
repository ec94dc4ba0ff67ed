#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/ServiceSingleton.h"
#include "engine/routine/Routine.h"

namespace zentrapix {

// Switches between the app's three scenes, optionally under the full-screen loading view.
class SceneMgr : public ServiceSingleton<SceneMgr> {
  public:
    static constexpr std::string_view TypeName() { return "SceneMgr"; }
    // Activation is held back until the background load has come this far.
    static constexpr float kActivationProgress = 0.9f;

    // Replaces the current scene at the end of this frame, then calls `callback` (if given). A
    // scene that does not exist is logged and the callback does not run.
    void LoadScene(const std::string& sceneName, std::function<void()> callback = {});
    // Loads in the background on this object's routine: after `delay` seconds of game time, with
    // the loading view shown over the switch when `showLoading`, then `callback` (if given).
    void LoadSceneAsync(const std::string& sceneName, bool showLoading, std::function<void()> callback = {},
                        float delay = 0);
    // The name of the active scene.
    std::string CurrentSceneName() const;
    // A scene-loading routine is running.
    bool IsLoading() const { return m_RunningLoads > 0; }

  protected:
    void onAwake() override;

  private:
    engine::Routine AfterSwitch(uint64_t loadsBefore, std::string sceneName, std::function<void()> callback);
    engine::Routine LoadSceneRoutine(std::string sceneName, bool showLoading, std::function<void()> callback,
                                     float delay);

    // Scenes switched to since this manager woke.
    uint64_t m_SceneLoads = 0;
    int m_RunningLoads = 0;
};

}  // namespace zentrapix
