/*
 * Runs the frame loop and the deferred start and destroy work behind components. A component
 * enters m_Live through RegisterLive, gets Start from a RunStarts pass, and is then updated
 * through ForEachLive until UnregisterLive empties its slot. RequestDestroy only queues;
 * FlushDestroys, late in Step and in the destructor, delivers the callbacks and frees the objects.
 * g_Instance is set in the constructor and cleared at the end of the destructor body, so
 * Instance() needs an engine between those points.
 */
#include "engine/core/Engine.h"

#include <cassert>

#include "engine/app/Log.h"
#include "engine/core/Component.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
Engine* g_Instance = nullptr;
}

namespace routine_detail {
uint64_t FrameCount() {
    return Engine::Instance().GetTime().frameCount();
}
double GameTime() {
    return Engine::Instance().GetTime().time();
}
double RealTime() {
    return Engine::Instance().GetTime().unscaledTime();
}
RoutineHandle StartChild(Component* owner, Routine child) {
    return Engine::Instance().Routines().Start(owner, std::move(child));
}
}  // namespace routine_detail

Engine::Engine(EngineConfig config)
    : m_Config(std::move(config)), m_Audio(m_Resources, m_Time, m_Config.headless) {
    assert(!g_Instance && "one engine at a time");
    // Set before UiSystem and SceneManager are built, so code they run can already reach
    // Instance(). The plain members were constructed earlier, while it was still null.
    g_Instance = this;
    // Must come first: the log file, the settings and the device id below all take their folder
    // from DataPath().
    m_App.SetDataPath(m_Config.dataDir);
    if (m_Config.writeLogFile)
        Log::SetFile(m_App.DataPath() + "/log.txt");
    m_Prefs.Open(m_App.DataPath());
    m_Device.LoadUniqueId(m_App.DataPath());
    m_Resources.SetRoot(m_Config.resourceDir);
    m_Ui = std::make_unique<UiSystem>(m_Resources);
    m_Scenes = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Tween callbacks may reach their components: end the tweens while those still exist.
    m_Tweens.KillAll();
    m_Scenes->UnloadAll();
    // No Step follows, so destroys requested while the scenes unload have to be carried out here.
    FlushDestroys();
    m_Routines.StopEverything();
    // Catches tweens started by callbacks during the unload and the flush.
    m_Tweens.KillAll();
    // m_Live and the destroy queues are declared after m_Scenes and would be destroyed before it.
    // Resetting here ends the scenes while those lists and g_Instance still exist.
    m_Scenes.reset();
    if (m_Prefs.Dirty())
        m_Prefs.Save();
    if (m_Config.writeLogFile)
        Log::SetFile("");
    g_Instance = nullptr;
}

Engine& Engine::Instance() {
    assert(g_Instance && "no engine is running");
    return *g_Instance;
}

Engine* Engine::TryInstance() {
    return g_Instance;
}

void Engine::Step(double realSeconds) {
    m_Time.Advance(m_Config.fixedStep ? m_Config.fixedDelta : realSeconds);
    if (m_EventPump)
        m_EventPump();
    m_Input.BeginFrame();
    // A fixed-step run is repeatable only if background reads cannot lose a race with the frame
    // loop: each one finishes before the next frame, so a load asked for in one frame completes in
    // the next, however fast the frames run and however busy the machine is.
    if (m_Config.fixedStep)
        GetResources().FinishPendingReads();
    m_Dispatcher.Drain(m_Time.time(), m_Time.unscaledTime());
    m_Web.Poll();
    m_Scenes->UpdateLoads();
    RunStarts();
    ForEachLive([](Component& c) {
        if (c.m_Started)
            c.Update();
    });
    m_Routines.Tick(RoutinePhase::Update);
    m_Tweens.Update(m_Time.deltaTime(), m_Time.unscaledDeltaTime());
    ForEachLive([](Component& c) {
        if (c.m_Started)
            c.LateUpdate();
    });
    if (m_Render)
        m_Render();
    m_Routines.Tick(RoutinePhase::EndOfFrame);
    // An object queued during Update or LateUpdate exists until this point, so its own method can
    // finish running on it.
    FlushDestroys();
    m_Scenes->EndOfFrame();
    if (m_Prefs.Dirty())
        m_Prefs.Save();
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames && !m_App.QuitRequested(); ++i)
        Step();
}

// The condition is tested before the first frame and again after each one. With maxSeconds 0 a
// false condition returns false without stepping.
bool Engine::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double end = m_Time.time() + maxSeconds;
    while (!condition()) {
        if (m_Time.time() >= end)
            return false;
        Step();
    }
    return true;
}

void Engine::RunStarts() {
    // Start may enable further components; they start in this same pass.
    while (!m_PendingStart.empty()) {
        // Taking the list out lets Start append to m_PendingStart without disturbing this loop;
        // the outer loop picks up what was added.
        auto pending = std::move(m_PendingStart);
        m_PendingStart.clear();
        for (auto& handle : pending) {
            Component* c = handle.Get();
            // Skips components destroyed, already started or disabled since they were queued. A
            // disabled one is queued again by RegisterLive, as m_Started is still false.
            if (!c || c->m_Started || !c->m_Live)
                continue;
            c->m_Started = true;
            c->Start();
        }
    }
}

// Closes the gaps left by UnregisterLive and renumbers the survivors: [A, null, B] becomes [A, B],
// with B's index going from 2 to 1. During a walk it does nothing, because moving entries would
// make ForEachLive skip some.
void Engine::CompactLive() {
    if (m_Iterating > 0 || m_LiveHoles == 0)
        return;
    size_t out = 0;
    for (Component* c : m_Live) {
        if (!c)
            continue;
        c->m_LiveIndex = out;
        m_Live[out++] = c;
    }
    m_Live.resize(out);
    m_LiveHoles = 0;
}

void Engine::RegisterLive(Component& component) {
    component.m_LiveIndex = m_Live.size();
    m_Live.push_back(&component);
    if (!component.m_Started)
        m_PendingStart.emplace_back(&component);
}

void Engine::UnregisterLive(Component& component) {
    // The slot must still hold this component, so a repeated call changes nothing and cannot clear
    // another component's slot.
    if (component.m_LiveIndex < m_Live.size() && m_Live[component.m_LiveIndex] == &component) {
        m_Live[component.m_LiveIndex] = nullptr;
        ++m_LiveHoles;  // compacted before the next walk over the list
    }
}

void Engine::RequestDestroy(Node& node) {
    m_DestroyNodes.emplace_back(&node);
}
void Engine::RequestDestroy(Component& component) {
    m_DestroyComponents.emplace_back(&component);
}

void Engine::FlushDestroys() {
    // OnDestroy may destroy more objects; they go in the same flush.
    while (!m_DestroyNodes.empty() || !m_DestroyComponents.empty()) {
        auto components = std::move(m_DestroyComponents);
        m_DestroyComponents.clear();
        // An object queued twice is handled once: after the first pass frees it, the second handle
        // gives null.
        for (auto& handle : components) {
            Component* c = handle.Get();
            if (!c)
                continue;
            c->DeliverDestroy();
            c->m_Node->RemoveComponent(c);
        }
        auto nodes = std::move(m_DestroyNodes);
        m_DestroyNodes.clear();
        for (auto& handle : nodes) {
            Node* n = handle.Get();
            if (!n)
                continue;
            // Callbacks run while the whole tree is still intact; only then is it detached and
            // freed. A node without a parent is torn down but stays with its holder.
            n->TearDown();
            if (n->m_Parent)
                n->Detach();  // the returned owner frees the tree here
        }
    }
}

// Leaving reports lost focus before the pause, and returning mirrors that order. Settings are
// saved on leaving even if they are not marked dirty.
void Engine::NotifyBackground(bool background) {
    if (m_App.m_Background == background)
        return;
    m_App.m_Background = background;
    Log::Info(background ? "Application went to the background" : "Application came to the foreground");
    if (background) {
        ForEachLive([](Component& c) { c.OnApplicationFocus(false); });
        ForEachLive([](Component& c) { c.OnApplicationPause(true); });
        m_Prefs.Save();
    } else {
        ForEachLive([](Component& c) { c.OnApplicationPause(false); });
        ForEachLive([](Component& c) { c.OnApplicationFocus(true); });
    }
}

void Engine::NotifyQuit() {
    if (m_QuitNotified)
        return;
    // Set before the callbacks, so a component that calls NotifyQuit from OnApplicationQuit does
    // not start a second round.
    m_QuitNotified = true;
    Log::Info("Application quitting");
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
    m_Prefs.Save();
}

}  // namespace engine
