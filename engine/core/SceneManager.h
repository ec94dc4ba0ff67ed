#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// A background scene load. Progress stops at 0.9 while activation is held back, then reaches 1
// when the scene has replaced the current one.
class AsyncOperation {
  public:
    float progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    bool Failed() const { return m_Failed; }
    bool allowSceneActivation = true;

  private:
    friend class SceneManager;
    std::string m_Scene;
    float m_Progress = 0;
    bool m_Done = false;
    bool m_Failed = false;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    // Tried for names without a registered builder (the template loader); false if unknown.
    using Source = std::function<bool(const std::string& name, Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder builder) { m_Builders[name] = std::move(builder); }
    void SetSource(Source source) { m_Source = std::move(source); }
    bool Exists(const std::string& name) const;

    // Replaces the current scene at the end of this frame.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene& ActiveScene() { return *m_Active; }
    // Objects here survive scene loads.
    Scene& PersistentScene() { return *m_Persistent; }
    void DontDestroyOnLoad(Node& node);

    void AddSceneLoadedListener(std::function<void(Scene&)> listener) {
        m_Loaded.push_back(std::move(listener));
    }

    // Called by the frame loop: advances background loads, then switches scenes at the frame's end.
    void UpdateLoads();
    void EndOfFrame();
    void UnloadAll();

  private:
    bool Build(const std::string& name, Scene& scene);
    bool Switch(const std::string& name);

    std::map<std::string, Builder> m_Builders;
    Source m_Source;
    std::unique_ptr<Scene> m_Active;
    std::unique_ptr<Scene> m_Persistent;
    std::string m_PendingLoad;
    std::vector<std::shared_ptr<AsyncOperation>> m_Operations;
    std::vector<std::function<void(Scene&)>> m_Loaded;
};

}  // namespace engine
