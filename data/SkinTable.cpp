#include "data/SkinTable.h"

#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/app/Log.h"
#include "engine/templates/Template.h"

namespace zentrapix {

namespace {
const engine::TemplateNode* FindNodeWithComponent(const engine::TemplateNode& node, const std::string& type) {
    for (const engine::TemplateComponent& component : node.components)
        if (component.type == type)
            return &node;
    for (const engine::TemplateNode& child : node.children)
        if (child.nested.empty())
            if (const engine::TemplateNode* found = FindNodeWithComponent(child, type))
                return found;
    return nullptr;
}
}  // namespace

std::vector<SkinInfo> SkinTable::ReadFromTemplate(const std::string& templatePath) {
    const std::shared_ptr<engine::Template> scene = engine::Template::Load(templatePath);
    if (!scene)
        return {};  // logged by the loader
    const std::string typeName = scene->Registry().NameOf(typeid(SkinTable));
    const engine::TemplateNode* holder =
        typeName.empty() ? nullptr : FindNodeWithComponent(scene->Root(), typeName);
    if (!holder) {
        engine::Log::Warning("Template '" + templatePath + "' holds no skin records (SkinTable): no skins");
        return {};
    }
    // Only the holder's own node is built, detached, so that its fields are read the way a scene
    // load reads them; nothing in it wakes.
    engine::TemplateNode alone = *holder;
    alone.children.clear();
    const engine::Template part(templatePath, std::move(alone),
                                std::shared_ptr<const engine::ComponentRegistry>(scene, &scene->Registry()));
    const std::unique_ptr<engine::Node> node = part.Build();
    SkinTable* table = node->GetComponent<SkinTable>();
    return table ? std::move(table->m_ConfigList) : std::vector<SkinInfo>{};
}

}  // namespace zentrapix
