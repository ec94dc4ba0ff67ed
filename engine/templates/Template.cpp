/*
 * Turns a parsed template into live nodes. The tree comes out of Build detached, with its
 * references already bound, and the Instantiate functions then hand it to a parent node or a
 * scene. A child takes the parent's layer as its default, while a scene root takes Layer::Default.
 */
#include "engine/templates/Template.h"

#include "engine/core/Engine.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateDiagnostics.h"

namespace engine {

Template::Template(std::string path, TemplateNode root, std::shared_ptr<const ComponentRegistry> registry)
    : m_Path(std::move(path)), m_Root(std::move(root)), m_Registry(std::move(registry)) {
    if (!m_Registry)
        m_Registry = std::make_shared<const ComponentRegistry>();
}

std::shared_ptr<Template> Template::Load(const std::string& path) {
    return Engine::Instance().GetResources().Load<Template>(path);
}

Node* Template::InstantiateFrom(const std::string& path, Node& parent) {
    const std::shared_ptr<Template> source = Load(path);
    return source ? &source->Instantiate(parent) : nullptr;
}

std::unique_ptr<Node> Template::Build(int layer) const {
    return TemplateBuilder{}.Build(*this, layer);
}

Node& Template::Instantiate(Node& parent) const {
    return parent.AddChild(Build(parent.GetLayer()));
}

Node& Template::Instantiate(Scene& scene) const {
    return scene.AddRoot(Build());
}

void Template::InstantiateScene(Scene& scene) const {
    if (!m_Root.components.empty())
        ReportTemplateError(
            m_Path, m_Root.path, "components",
            "a scene template's root only holds the scene's objects; its components are dropped");
    std::unique_ptr<Node> root = Build();
    // Detaching child 0 moves the next one into its place, so the roots keep the template's order.
    // The emptied root is destroyed on return, along with any components on it.
    while (root->ChildCount() > 0)
        scene.AddRoot(root->Child(0)->Detach());
}

}  // namespace engine
