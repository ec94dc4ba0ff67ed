/*
 * Finds the first node of a template that holds the wanted component, copies it without its
 * children into a one-node template, builds that and lends the component to a callback.
 */
#include "engine/templates/DetachedComponent.h"

#include "engine/app/Log.h"
#include "engine/core/Node.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"

namespace engine {

namespace {
// Searches depth first, a node before its children, so the first match in that order wins.
const TemplateNode* FindNodeWithComponent(const TemplateNode& node, const std::string& type) {
    for (const TemplateComponent& component : node.components)
        if (component.type == type)
            return &node;
    for (const TemplateNode& child : node.children)
        if (child.nested.empty())
            if (const TemplateNode* found = FindNodeWithComponent(child, type))
                return found;
    return nullptr;
}
}  // namespace

bool ReadDetachedComponent(const std::string& templatePath, std::type_index type,
                           const std::function<void(Component&)>& use) {
    const std::shared_ptr<Template> whole = Template::Load(templatePath);
    if (!whole)
        return false;  // logged by the loader
    const std::string typeName = whole->Registry().NameOf(type);
    const TemplateNode* holder = typeName.empty() ? nullptr : FindNodeWithComponent(whole->Root(), typeName);
    if (!holder) {
        Log::Warning("Template '" + templatePath + "' holds no " + (typeName.empty() ? "such" : typeName) +
                     " component");
        return false;
    }
    TemplateNode alone = *holder;
    alone.children.clear();
    // The aliasing pointer refers to the registry but shares ownership of whole, which keeps the
    // registry alive as long as part needs it.
    const Template part(templatePath, std::move(alone),
                        std::shared_ptr<const ComponentRegistry>(whole, &whole->Registry()));
    const std::unique_ptr<Node> node = part.Build();
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
        Component& component = *node->ComponentAt(i);
        // The exact dynamic type is compared, so a component of a derived class does not match.
        if (std::type_index(typeid(component)) == type) {
            // The node is destroyed on return, so the callback must copy what it needs and keep no
            // pointer to the component.
            use(component);
            return true;
        }
    }
    return false;
}

}  // namespace engine
