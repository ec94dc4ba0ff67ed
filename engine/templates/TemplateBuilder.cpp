/*
 * Builds a node tree depth first: each node gets its properties, layer, components and their
 * fields before its children are created. References met while reading fields are queued in
 * m_Pending and resolved once the outermost tree is complete, which also records each one in a
 * TemplateBindings component. Nested templates recurse through the same path with a scope of their
 * own, so their references start at their own root.
 */
#include "engine/templates/TemplateBuilder.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateBindings.h"
#include "engine/templates/TemplateDiagnostics.h"

namespace engine {

namespace {

// Writes only the members that are present, so a second call layers over the first: if a nested
// root sets pos and size and the including entry sets only pos, the size survives.
void ApplyProperties(const TemplateNode& data, Node& node) {
    if (data.name)
        node.SetName(*data.name);
    if (data.active)
        node.SetActive(*data.active);
    const TemplateRect& rect = data.rect;
    if (rect.anchorMin)
        node.SetAnchorMin(*rect.anchorMin);
    if (rect.anchorMax)
        node.SetAnchorMax(*rect.anchorMax);
    if (rect.pivot)
        node.SetPivot(*rect.pivot);
    if (rect.pos)
        node.SetAnchoredPosition(*rect.pos);
    if (rect.size)
        node.SetSizeDelta(*rect.size);
    if (rect.rotation)
        node.SetLocalRotation(*rect.rotation);
    if (rect.scale)
        node.SetLocalScale(*rect.scale);
}

// Walks child names from the template's root. ".." is refused: a reference stays inside its template.
Node* FindInside(Node& root, std::string_view path, std::string& why) {
    // An empty path yields the root itself. Among siblings with the same name, the first one wins.
    Node* current = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // The npos case must be explicit: npos + 1 wraps to 0, so substr would return the whole
        // path again and the last name would be looked up repeatedly.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            why = "a reference cannot leave its template";
            return nullptr;
        }
        Node* next = nullptr;
        for (size_t i = 0; i < current->ChildCount() && !next; ++i)
            if (current->Child(i)->Name() == part)
                next = current->Child(i);
        if (!next) {
            why = "no node '" + std::string(part) + "'";
            return nullptr;
        }
        current = next;
    }
    return current;
}

}  // namespace

std::unique_ptr<Node> TemplateBuilder::Build(const Template& source, int inheritedLayer) {
    auto root = std::make_unique<Node>(source.Root().name.value_or("Node"));
    m_Including.push_back(source.Path());
    BuildNode(Scope{source, *root}, source.Root(), *root, inheritedLayer, nullptr);
    m_Including.pop_back();
    // References last, when every node and component of every nested template exists.
    for (const PendingReference& reference : m_Pending)
        Resolve(reference);
    // Cleared only after resolving, because pending references use registries that the templates
    // in m_Nested keep alive.
    m_Pending.clear();
    m_Nested.clear();
    return root;
}

// `overrides` is set only for the root of a nested template, and supplies just its properties and
// layer. The layer is the override's, else the node's own, else the inherited one: with 5
// inherited, 3 in the data and no override, the node and its unnamed descendants get 3.
void TemplateBuilder::BuildNode(const Scope& scope, const TemplateNode& data, Node& node, int inheritedLayer,
                                const TemplateNode* overrides) {
    ApplyProperties(data, node);
    if (overrides)
        ApplyProperties(*overrides, node);
    // Layers flow down: a node that names none shares its parent's.
    const int layer = overrides && overrides->layer ? *overrides->layer : data.layer.value_or(inheritedLayer);
    node.SetLayer(layer);
    // Binders run here, before this node's children exist, which is why references have to be
    // queued and not bound on the spot.
    AddComponents(scope, data, node);
    for (const TemplateNode& child : data.children) {
        if (!child.nested.empty()) {
            BuildNested(scope, child, node, layer);
            continue;
        }
        Node& childNode = node.AddChild(child.name.value_or("Node"));
        BuildNode(scope, child, childNode, layer, nullptr);
    }
}

void TemplateBuilder::BuildNested(const Scope& outer, const TemplateNode& data, Node& parent,
                                  int inheritedLayer) {
    const std::string& path = data.nested;
    // m_Including holds only the current chain of templates, not all those seen. A including B
    // including A is refused, but A may include B twice side by side, since B is popped in
    // between.
    if (std::find(m_Including.begin(), m_Including.end(), path) != m_Including.end()) {
        ReportTemplateError(outer.source.Path(), data.path, "template",
                            "'" + path + "' includes itself; child skipped");
        return;
    }
    std::shared_ptr<const Template> nested = Template::Load(path);
    if (!nested) {
        ReportTemplateError(outer.source.Path(), data.path, "template",
                            "no template '" + path + "' could be loaded; child skipped");
        return;
    }
    m_Nested.push_back(nested);
    m_Including.push_back(path);
    Node& root = parent.AddChild(nested->Root().name.value_or("Node"));
    // The new scope makes the nested template's own root and registry apply to everything inside
    // it, while `data` from the outer template overrides the root's properties.
    BuildNode(Scope{*nested, root}, nested->Root(), root, inheritedLayer, &data);
    m_Including.pop_back();
}

void TemplateBuilder::AddComponents(const Scope& scope, const TemplateNode& data, Node& node) {
    const ComponentRegistry& registry = scope.source.Registry();
    for (const TemplateComponent& entry : data.components) {
        const std::string field = "components[" + std::to_string(entry.index) + "]";
        const ComponentRegistry::Entry* type = registry.Find(entry.type);
        if (!type) {
            ReportTemplateError(scope.source.Path(), data.path, field + ".type",
                                "unknown component type '" + entry.type + "'; component skipped");
            continue;
        }
        Component& component = type->add(node);
        component.SetEnabled(entry.enabled);
        // The site stores the address of the root node, not of the short-lived Scope, so copies of
        // it in pending references stay usable until Resolve.
        const ComponentSite site{scope.source.Path(),          data.path,   type->name,
                                 Handle<Component>(component), &scope.root, &registry};
        FieldReader reader(*this, site, entry.fields);
        // After a throw the component stays on the node with whatever fields were set, and
        // references already queued are still resolved.
        try {
            type->bind(component, reader);
        } catch (const std::exception& e) {
            // A binder's own fault must not take the whole tree down with it.
            ReportTemplateError(scope.source.Path(), data.path, field,
                                std::string("reading the fields of ") + type->name + " failed: " + e.what());
        }
        // These two members belong to the entry itself and are handled outside the binder, so they
        // must not be reported as unread.
        reader.WarnUnread({"type", "enabled"});
    }
}

void TemplateBuilder::Resolve(const PendingReference& reference) {
    const ComponentSite& site = reference.site;
    const std::string field = site.typeName + "." + reference.field;
    auto fail = [&](const std::string& problem) {
        ReportTemplateError(site.templatePath, site.nodePath, field, problem + "; left null");
    };
    // The binder writes through a reference to a field inside the owner, so it must not run once
    // that component is gone.
    if (!site.owner || !site.root)
        return;

    std::string_view nodePath = reference.path;
    std::string_view typeName;
    // "Panel/BtnOk:Button" splits into the node path "Panel/BtnOk" and the type "Button";
    // ":Button" means a Button on the root. Without a colon `named` stays null, and a component
    // field takes whatever GetComponent finds for its type.
    if (const size_t colon = nodePath.rfind(':'); colon != std::string_view::npos) {
        typeName = nodePath.substr(colon + 1);
        nodePath = nodePath.substr(0, colon);
    }
    std::string why;
    Node* target = FindInside(*site.root, nodePath, why);
    if (!target)
        return fail("broken path '" + reference.path + "': " + why);

    Component* named = nullptr;
    if (!typeName.empty()) {
        const ComponentRegistry::Entry* type = site.registry->Find(typeName);
        if (!type)
            return fail("broken path '" + reference.path + "': unknown component type '" +
                        std::string(typeName) + "'");
        named = type->find(*target);
        if (!named)
            return fail("broken path '" + reference.path + "': no " + std::string(typeName) + " there");
    }

    Object* bound = reference.bind(*target, named);
    if (!bound) {
        // A field's type may have no registered name, so the message needs a generic wording to
        // fall back on.
        std::string wanted = site.registry->NameOf(reference.wanted);
        if (wanted.empty())
            wanted = "component of the field's type";
        return fail(named ? "'" + reference.path + "' is not a " + wanted
                          : "no " + wanted + " at '" + reference.path + "'");
    }

    // BindHandle returns either a Node or a Component, so whatever fails this cast is a Node and
    // the static_cast holds.
    Component* component = dynamic_cast<Component*>(bound);
    Node* node = component ? &component->GetNode() : static_cast<Node*>(bound);
    Node& ownerNode = site.owner->GetNode();
    auto* bindings = ownerNode.GetComponent<TemplateBindings>();
    // Created on the first bound reference and shared by all components on the owner's node, which
    // is where BoundNode looks for it.
    if (!bindings)
        bindings = &ownerNode.AddComponent<TemplateBindings>();
    bindings->Add(
        {site.owner, site.typeName, reference.field, Handle<Node>(node), Handle<Component>(component)});
}

}  // namespace engine
