/*
 * Works through the hidden root node: loading refreshes its active state, and unloading tears the
 * tree down before freeing it.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::Scene(std::string name) : m_Name(std::move(name)), m_Root("<scene root>") {
    m_Root.m_IsSceneRoot = true;
    m_Root.m_Scene = this;
}

Scene::~Scene() {
    Unload();
}

void Scene::SetLoaded() {
    if (m_Loaded)
        return;
    m_Loaded = true;
    m_Root.RefreshActiveInHierarchy();
}

void Scene::Unload() {
    if (m_Root.m_Children.empty() && !m_Loaded)
        return;
    m_Root.TearDown();
    m_Root.m_Children.clear();
    // The root outlives its children, so the scene can be filled again.
    m_Root.m_Destroying = false;
    m_Loaded = false;
}

}  // namespace engine
