#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// The rectangle transform of a template node; unset members keep the node's defaults.
struct TemplateRect {
    std::optional<Vec2> anchorMin;
    std::optional<Vec2> anchorMax;
    std::optional<Vec2> pivot;
    std::optional<Vec2> pos;   // anchored position
    std::optional<Vec2> size;  // size delta
    std::optional<float> rotation;
    std::optional<Vec3> scale;
};

struct TemplateComponent {
    std::string type;
    bool enabled = true;
    size_t index = 0;       // position in the node's "components", for messages
    nlohmann::json fields;  // the whole entry; its binder reads the members it knows
};

// One node of a parsed template. A child with `nested` set instantiates that template instead, and
// its name, active flag, layer and rect override the nested root's.
struct TemplateNode {
    std::string path;  // where the node sits in its template ("HomeView/Panel"), for messages
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<int> layer;
    TemplateRect rect;
    std::string nested;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

}  // namespace engine
