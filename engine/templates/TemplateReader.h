#pragma once

// Template files: a JSON object describing one node tree.
//
//   {
//     "name": "HomeView",               node name (the root defaults to the file's name, others to "Node")
//     "active": true,                   activeSelf (default true)
//     "layer": "ForwardUI",             render layer by name; absent: the parent's layer
//     "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//     "pos": [0, -40],                  anchored position
//     "size": [0, 0],                   size delta
//     "rotation": 0,                    degrees about z
//     "scale": 1,                       a number, [x, y] or [x, y, z]
//     "components": [
//       { "type": "HomeView", "enabled": true, "speed": 3, "btnOk": "Panel/BtnOk" }
//     ],
//     "children": [
//       { "name": "Panel", "children": [ ... ] },
//       { "template": "UI/Prefabs/CoinBar", "name": "Coins", "pos": [0, 860] }
//     ]
//   }
//
// Unset rect members keep the node defaults (centre anchors and pivot, 100 x 100). A component entry
// names a registered type; its other members are that type's fields, read by its binder (see
// FieldReader for the value forms: numbers, strings, [x, y], colours "#RRGGBB" / "#RRGGBBAA" /
// [r, g, b, a], enum names, arrays, nested objects and references). References are paths from the
// template's root: "Panel/BtnOk" for a node, "Panel/BtnOk:Button" for a named component type, or a
// path alone when the field's type says which component.
//
// A child with "template" instantiates that template (loaded through the resources by path) in its
// place; only "name", "active", "layer" and the rect members may override the nested root. The
// nested template's references stay relative to its own root.
//
// Faults never stop a load: each is logged once as "Template '<path>', node '<node path>', field
// '<field>': <problem>" and that member is skipped. Only text that is not a JSON object fails.

#include <memory>
#include <string>
#include <string_view>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"

namespace engine {

class TemplateReader {
  public:
    // `path` names the template in messages and is the default name of its root ("UI/Prefabs/HomeView"
    // -> "HomeView"). Null, logged, when the text is not a JSON object.
    static std::shared_ptr<Template> Read(const std::string& path, std::string_view text,
                                          std::shared_ptr<const ComponentRegistry> registry);
};

}  // namespace engine
