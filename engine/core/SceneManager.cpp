/*
 * Keeps one current scene and one persistent scene, and replaces the current one only at the end
 * of a frame. Requests are merely recorded: a name for a plain load, a shared operation for a
 * background one. UpdateLoads raises the operations' progress, then EndOfFrame picks at most one
 * request and hands it to Switch, which builds the new scene through a registered builder or else
 * the source.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr float kLoadStepPerFrame = 0.3f;
constexpr float kHeldProgress = 0.9f;
}  // namespace

SceneManager::SceneManager()
    : m_Active(std::make_unique<Scene>("Empty")), m_Persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    m_Active->SetLoaded();
    m_Persistent->SetLoaded();
}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::UnloadAll() {
    if (m_Active)
        m_Active->Unload();
    if (m_Persistent)
        m_Persistent->Unload();
}

bool SceneManager::Exists(const std::string& name) const {
    if (m_Builders.count(name))
        return true;
    if (!m_Source)
        return false;
    // The source answers by filling a scene, so it gets a throwaway one that is never set loaded.
    Scene probe(name);
    return m_Source(name, probe);
}

void SceneManager::LoadScene(const std::string& name) {
    // A later call in the same frame replaces the earlier name.
    m_PendingLoad = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->m_Scene = name;
    m_Operations.push_back(op);
    return op;
}

void SceneManager::DontDestroyOnLoad(Node& node) {
    Node* top = &node;
    while (top->Parent())
        top = top->Parent();
    if (top->GetScene() == m_Persistent.get())
        return;
    // Reparenting keeps the objects alive and active; they simply change scenes.
    top->SetParent(&m_Persistent->Root(), false);
}

void SceneManager::UpdateLoads() {
    for (auto& op : m_Operations) {
        // Progress goes 0.3, 0.6, 0.9 over three frames and is capped there until EndOfFrame
        // finishes the load.
        if (op->m_Progress < kHeldProgress)
            op->m_Progress = std::min(kHeldProgress, op->m_Progress + kLoadStepPerFrame);
    }
}

void SceneManager::EndOfFrame() {
    // The first background load whose loading is over and whose activation is allowed wins.
    for (auto it = m_Operations.begin(); it != m_Operations.end(); ++it) {
        auto op = *it;
        if (op->m_Progress >= kHeldProgress && op->allowSceneActivation) {
            // Erased before the switch, because code run by the switch may queue another load and
            // invalidate the iterator.
            m_Operations.erase(it);
            op->m_Failed = !Switch(op->m_Scene);
            op->m_Progress = 1;
            op->m_Done = true;
            return;
        }
    }
    if (!m_PendingLoad.empty()) {
        // Emptied first, so a LoadScene call made during the switch is kept for a later frame.
        const std::string name = std::exchange(m_PendingLoad, {});
        Switch(name);
    }
}

bool SceneManager::Build(const std::string& name, Scene& scene) {
    if (auto it = m_Builders.find(name); it != m_Builders.end()) {
        it->second(scene);
        return true;
    }
    return m_Source && m_Source(name, scene);
}

bool SceneManager::Switch(const std::string& name) {
    auto next = std::make_unique<Scene>(name);
    // Built while the old scene is still whole, so an unknown name leaves the current scene
    // running.
    if (!Build(name, *next)) {
        Log::Error("Scene '" + name + "' does not exist; staying in '" + m_Active->Name() + "'");
        return false;
    }
    m_Active->Unload();
    m_Active = std::move(next);
    // Marked before activation, so waking components already measure time from this load.
    Engine::Instance().GetTime().MarkLevelLoaded();
    m_Active->SetLoaded();
    Log::Info("Scene '" + name + "' loaded");
    for (size_t i = 0; i < m_Loaded.size(); ++i)
        m_Loaded[i](*m_Active);
    return true;
}

}  // namespace engine
