#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/dispatch/Dispatcher.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/web/WebClient.h"

namespace engine {

class Component;
class UiSystem;

struct EngineConfig {
    std::string dataDir;      // empty: the default data folder; see Application
    std::string resourceDir;  // the baked resource folder
    bool fixedStep = false;   // advance exactly fixedDelta per frame
    double fixedDelta = 1.0 / 60.0;
    bool writeLogFile = true;  // <data-dir>/log.txt
    bool headless = false;     // no window; sound goes to the silent null device
};

// The frame loop and the services that live as long as it. One engine runs at a time; the few
// engine-wide services are reached through Engine::Instance().
class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static Engine* TryInstance();

    Time& GetTime() { return m_Time; }
    SceneManager& Scenes() { return *m_Scenes; }
    RoutineScheduler& Routines() { return m_Routines; }
    Dispatcher& GetDispatcher() { return m_Dispatcher; }
    TweenManager& Tweens() { return m_Tweens; }
    Input& GetInput() { return m_Input; }
    InputInjector& Injector() { return m_Injector; }
    Resources& GetResources() { return m_Resources; }
    AudioSystem& Audio() { return m_Audio; }
    PlayerPrefs& Prefs() { return m_Prefs; }
    Application& App() { return m_App; }
    Device& GetDevice() { return m_Device; }
    WebClient& Web() { return m_Web; }
    // Cameras, canvases and the drawing order (engine/ui/UiSystem.h).
    UiSystem& Ui() { return *m_Ui; }
    const EngineConfig& Config() const { return m_Config; }

    // Runs one frame. With a fixed step the frame lasts fixedDelta; otherwise `realSeconds`.
    void Step(double realSeconds);
    void Step() { Step(m_Config.fixedDelta); }
    void StepFrames(int frames);
    // Steps fixed frames until the condition holds or maxSeconds of game time pass; true if it held.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds);

    // An app-lifetime routine with no owning component.
    RoutineHandle StartRoutine(Routine routine) { return m_Routines.Start(nullptr, std::move(routine)); }

    // Platform hooks: the event pump runs at the start of a frame, the renderer after LateUpdate.
    void SetEventPump(std::function<void()> pump) { m_EventPump = std::move(pump); }
    void SetRenderer(std::function<void()> render) { m_Render = std::move(render); }

    // Application notifications, delivered to every live component before returning.
    void NotifyBackground(bool background);
    // Delivers OnApplicationQuit and saves the settings store. Runs at most once.
    void NotifyQuit();
    bool QuitNotified() const { return m_QuitNotified; }

    // Bookkeeping for components and deferred destruction.
    void RegisterLive(Component& component);
    void UnregisterLive(Component& component);
    void RequestDestroy(Node& node);
    void RequestDestroy(Component& component);
    size_t LiveComponentCount() const { return m_Live.size() - m_LiveHoles; }

  private:
    void RunStarts();
    // Calls fn on each live component; ones made live during the walk wait for the next walk.
    template <class Fn>
    void ForEachLive(Fn&& fn) {
        CompactLive();
        ++m_Iterating;
        const size_t count = m_Live.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = m_Live[i])
                fn(*c);
        --m_Iterating;
    }
    void CompactLive();
    void FlushDestroys();

    EngineConfig m_Config;
    Time m_Time;
    Application m_App;
    Device m_Device;
    Dispatcher m_Dispatcher;
    Input m_Input;
    InputInjector m_Injector{m_Input};
    Resources m_Resources;
    AudioSystem m_Audio;  // after m_Resources and m_Time, which it uses
    PlayerPrefs m_Prefs;
    WebClient m_Web;
    std::unique_ptr<UiSystem> m_Ui;
    TweenManager m_Tweens;
    RoutineScheduler m_Routines;
    std::unique_ptr<SceneManager> m_Scenes;

    std::vector<Component*> m_Live;
    size_t m_LiveHoles = 0;
    int m_Iterating = 0;
    std::vector<Handle<Component>> m_PendingStart;
    std::vector<Handle<Node>> m_DestroyNodes;
    std::vector<Handle<Component>> m_DestroyComponents;
    std::function<void()> m_EventPump;
    std::function<void()> m_Render;
    bool m_QuitNotified = false;
};

}  // namespace engine
