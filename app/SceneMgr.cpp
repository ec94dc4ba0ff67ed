#include "app/SceneMgr.h"

#include <memory>

#include "app/SceneLoadingContext.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "ui/ContextManager.h"
#include "ui/UIType.h"

namespace zentrapix {

void SceneMgr::onAwake() {
    // The engine keeps its listeners for its lifetime; the handle makes this one inert once the
    // manager is gone.
    engine::Engine::Instance().Scenes().AddSceneLoadedListener(
        [self = engine::Handle<SceneMgr>(this)](engine::Scene&) {
            if (self)
                ++self->m_SceneLoads;
        });
}

std::string SceneMgr::CurrentSceneName() const {
    return engine::Engine::Instance().Scenes().ActiveScene().Name();
}

void SceneMgr::LoadScene(const std::string& sceneName, std::function<void()> callback) {
    engine::Engine::Instance().Scenes().LoadScene(sceneName);
    StartRoutine(AfterSwitch(m_SceneLoads, sceneName, std::move(callback)));
}

engine::Routine SceneMgr::AfterSwitch(uint64_t loadsBefore, std::string sceneName,
                                      std::function<void()> callback) {
    // The switch happens at the end of the requesting frame, or one frame later when a background
    // load took that frame's turn.
    for (int frame = 0; frame < 2 && m_SceneLoads == loadsBefore; ++frame)
        co_await engine::NextFrame{};
    if (m_SceneLoads == loadsBefore || CurrentSceneName() != sceneName) {
        engine::Log::Warning("SceneMgr: scene '" + sceneName + "' was not loaded");
        co_return;
    }
    if (callback)
        callback();
}

void SceneMgr::LoadSceneAsync(const std::string& sceneName, bool showLoading, std::function<void()> callback,
                              float delay) {
    StartRoutine(LoadSceneRoutine(sceneName, showLoading, std::move(callback), delay));
}

engine::Routine SceneMgr::LoadSceneRoutine(std::string sceneName, bool showLoading,
                                           std::function<void()> callback, float delay) {
    // Counted while the routine lives; the frame may outlive this object, hence the handle.
    ++m_RunningLoads;
    struct Done {
        engine::Handle<SceneMgr> self;
        ~Done() {
            if (self)
                --self->m_RunningLoads;
        }
    } done{this};

    if (delay > 0)
        co_await engine::WaitSeconds{delay};
    auto operation = engine::Engine::Instance().Scenes().LoadSceneAsync(sceneName);
    if (!showLoading) {
        co_await operation;
        if (callback)
            callback();
        co_return;
    }

    ContextManager::Instance().Push(std::make_shared<SceneLoadingContext>(), true);
    // The loading view covers the switch: the new scene waits until it has loaded far enough.
    operation->allowSceneActivation = false;
    // (A plain pointer: temporaries of a co_await expression should be trivial to destroy; the
    // operation lives in this frame.)
    const engine::AsyncOperation* load = operation.get();
    co_await engine::WaitUntil{[load] { return load->progress() >= kActivationProgress; }};
    operation->allowSceneActivation = true;
    co_await operation;
    ContextManager::Instance().Pop(UIType::SceneLoadingView(), true);
    if (callback)
        callback();
}

}  // namespace zentrapix
