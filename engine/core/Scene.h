#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

// A loaded set of root objects. Its hidden root node owns them; they report no parent.
class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    bool IsLoaded() const { return m_Loaded; }

    // Creates a root object of this scene.
    Node& CreateNode(std::string name) { return m_Root.AddChild(std::move(name)); }
    Node& AddRoot(std::unique_ptr<Node> node) { return m_Root.AddChild(std::move(node)); }
    size_t RootCount() const { return m_Root.ChildCount(); }
    Node* RootAt(size_t i) const { return m_Root.Child(i); }
    // "Root/child/grandchild" from the scene's top.
    Node* Find(std::string_view path) const { return m_Root.Find(path); }
    Node& Root() { return m_Root; }

    // Activates the root objects: their components wake and enable, parents first.
    void SetLoaded();
    // Runs OnDisable and OnDestroy on every object and frees them.
    void Unload();

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        return m_Root.GetComponentInChildren<T>(includeInactive);
    }

  private:
    std::string m_Name;
    Node m_Root;
    bool m_Loaded = false;
};

}  // namespace engine
