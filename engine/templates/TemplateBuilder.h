#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Node.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/TemplateNode.h"

namespace engine {

class Template;

// A reference field waiting for the whole tree to exist.
struct PendingReference {
    ComponentSite site;
    std::string field;  // "btnOk", "slots[1].icon"
    std::string path;   // "Panel/BtnOk" or "Panel/BtnOk:Button"
    std::type_index wanted;
    FieldReader::ReferenceBinder bind;
};

// Turns a template into a detached node tree in three passes: nodes and components (nested templates
// included), then the fields of each component, then every reference, relative to the root of the
// template it was written in. Nothing wakes: the tree is detached until the caller attaches it.
class TemplateBuilder {
  public:
    // `inheritedLayer` is the layer of nodes that name none at the top (the parent's, usually).
    std::unique_ptr<Node> Build(const Template& source, int inheritedLayer);

    void AddReference(PendingReference reference) { m_Pending.push_back(std::move(reference)); }

  private:
    struct Scope {
        const Template& source;
        Node& root;
    };

    void BuildNode(const Scope& scope, const TemplateNode& data, Node& node, int inheritedLayer,
                   const TemplateNode* overrides);
    void BuildNested(const Scope& outer, const TemplateNode& data, Node& parent, int inheritedLayer);
    void AddComponents(const Scope& scope, const TemplateNode& data, Node& node);
    void Resolve(const PendingReference& reference);

    std::vector<std::string> m_Including;  // templates being built, outermost first (to catch cycles)
    std::vector<std::shared_ptr<const Template>> m_Nested;  // kept alive until the build is over
    std::vector<PendingReference> m_Pending;
};

}  // namespace engine
