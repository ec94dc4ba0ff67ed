/*
 * Looks up recorded bindings by linear search, either from a known owner on its own node or by a
 * qualified name across a whole subtree. The Binding pointers returned point into a component's
 * vector, so a later Add to that component may invalidate them.
 */
#include "engine/templates/TemplateBindings.h"

namespace engine {

const TemplateBindings::Binding* TemplateBindings::Find(const Component& owner,
                                                        std::string_view field) const {
    for (const Binding& b : m_Bindings)
        if (b.owner == &owner && b.field == field)
            return &b;
    return nullptr;
}

const TemplateBindings::Binding* TemplateBindings::Find(std::string_view ownerType,
                                                        std::string_view field) const {
    for (const Binding& b : m_Bindings)
        if (b.owner && b.ownerType == ownerType && b.field == field)
            return &b;
    return nullptr;
}

Node* TemplateBindings::BoundNode(const Component& owner, std::string_view field) {
    const auto* bindings = owner.GetNode().GetComponent<TemplateBindings>();
    const Binding* binding = bindings ? bindings->Find(owner, field) : nullptr;
    return binding ? binding->node.Get() : nullptr;
}

const TemplateBindings::Binding* TemplateBindings::FindField(const Node& under,
                                                             std::string_view qualifiedField) {
    // The type name has no dots; the field may ("slots[0].icon").
    const size_t dot = qualifiedField.find('.');
    if (dot == std::string_view::npos)
        return nullptr;
    // Splitting at the first dot keeps dotted fields whole: "ExitAffirmView.slots[1].icon" gives
    // type "ExitAffirmView" and field "slots[1].icon".
    const std::string_view ownerType = qualifiedField.substr(0, dot);
    const std::string_view field = qualifiedField.substr(dot + 1);
    const Binding* fallback = nullptr;
    for (const TemplateBindings* bindings : under.GetComponentsInChildren<TemplateBindings>(true)) {
        for (const Binding& b : bindings->m_Bindings) {
            if (!b.owner || !b.node || b.ownerType != ownerType || b.field != field)
                continue;
            if (b.owner->IsActiveAndEnabled())
                return &b;
            // Only the first inactive match is remembered. With matches A (disabled), B (enabled)
            // and C (enabled) the loop returns B; if all three are disabled, it ends with A.
            if (!fallback)
                fallback = &b;
        }
    }
    return fallback;
}

Node* TemplateBindings::FindBoundNode(Scene& scene, std::string_view qualifiedField) {
    const Binding* binding = FindField(scene, qualifiedField);
    return binding ? binding->node.Get() : nullptr;
}

}  // namespace engine
