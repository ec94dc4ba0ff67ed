#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

// What each reference field of the components on this node was bound to when their template was
// instantiated, so that a field can be found by name: the node behind "ExitAffirmView.btnOk" is the
// one a scripted tap should press. Added by the template builder beside the components it describes.
class TemplateBindings final : public Component {
  public:
    struct Binding {
        Handle<Component> owner;      // the component whose field this is
        std::string ownerType;        // its registered type name ("ExitAffirmView")
        std::string field;            // "btnOk", "slots[1].icon"
        Handle<Node> node;            // the bound node (the component's node for a component field)
        Handle<Component> component;  // null for a node field
    };

    void Add(Binding binding) { m_Bindings.push_back(std::move(binding)); }
    const std::vector<Binding>& All() const { return m_Bindings; }

    const Binding* Find(const Component& owner, std::string_view field) const;
    const Binding* Find(std::string_view ownerType, std::string_view field) const;

    // The node bound to `field` of `owner`, or null (unknown field, or the node is gone).
    static Node* BoundNode(const Component& owner, std::string_view field);
    // "ExitAffirmView.btnOk" anywhere under `under`, inactive nodes included. When several instances
    // match, one whose component is active and enabled wins, then the first in hierarchy order.
    static const Binding* FindField(const Node& under, std::string_view qualifiedField);
    static const Binding* FindField(Scene& scene, std::string_view qualifiedField) {
        return FindField(scene.Root(), qualifiedField);
    }
    static Node* FindBoundNode(Scene& scene, std::string_view qualifiedField);

  private:
    std::vector<Binding> m_Bindings;
};

}  // namespace engine
