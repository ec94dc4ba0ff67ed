#pragma once

#include <memory>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateNode.h"

namespace engine {

// A parsed template: a node tree with components and their fields (see TemplateReader.h for the
// format). Instantiating builds the tree detached, sets every field and reference, and only then
// attaches it, so the components' Awake and OnEnable already see their fields set.
class Template {
  public:
    Template(std::string path, TemplateNode root, std::shared_ptr<const ComponentRegistry> registry);

    // Through the engine's resources ("UI/Prefabs/HomeView"); a missing or broken template is a
    // logged null.
    static std::shared_ptr<Template> Load(const std::string& path);
    // Load and Instantiate(parent) in one; null (and logged) when the template cannot be loaded.
    static Node* InstantiateFrom(const std::string& path, Node& parent);

    const std::string& Path() const { return m_Path; }
    const TemplateNode& Root() const { return m_Root; }
    const ComponentRegistry& Registry() const { return *m_Registry; }

    // A child of `parent` keeping the template's own anchors, position and size.
    Node& Instantiate(Node& parent) const;
    // A root object of `scene`.
    Node& Instantiate(Scene& scene) const;
    // A scene template: the root's children become the scene's root objects.
    void InstantiateScene(Scene& scene) const;
    // The tree fully set up but detached; nothing has woken. Nodes that name no layer at the top
    // take `layer`.
    std::unique_ptr<Node> Build(int layer = Layer::Default) const;

  private:
    std::string m_Path;
    TemplateNode m_Root;
    std::shared_ptr<const ComponentRegistry> m_Registry;
};

}  // namespace engine
