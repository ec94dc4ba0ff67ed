/*
 * Turns the JSON text of a template into a tree of TemplateNode values and wraps it in a Template.
 * Read parses the text and settles the root's path, then one NodeParser walks the object
 * recursively, fixing each child's path before parsing it so that messages can point at it. A
 * member with a bad value is logged and left unset while its siblings are still read; a syntax
 * error in the text yields null. Nested templates, references and component fields are only stored
 * here, not loaded or resolved.
 */
#include "engine/templates/TemplateReader.h"

#include "engine/app/Log.h"
#include "engine/core/Layers.h"
#include "engine/templates/JsonValues.h"
#include "engine/templates/TemplateDiagnostics.h"

namespace engine {

namespace {

using json_values::Expected;
using json_values::ToFloat;
using json_values::ToFloats;
using nlohmann::json;

// Deeper trees than this are certainly broken files; stopping keeps the stack safe.
constexpr int kMaxDepth = 128;

// Must name the same keys as ParseRect, whose last branch takes whatever is left as the size: a
// key added here alone would overwrite the size.
bool IsRectKey(std::string_view key) {
    return key == "anchorMin" || key == "anchorMax" || key == "pivot" || key == "pos" || key == "size" ||
           key == "rotation" || key == "scale";
}

bool ToVec2(const json& v, Vec2& out) {
    float xy[2];
    if (!ToFloats(v, 2, 2, xy))
        return false;
    out = {xy[0], xy[1]};
    return true;
}

// A lone number scales all three axes and [x, y] leaves z at 1: 2 gives (2, 2, 2), [2, 3] gives
// (2, 3, 1). On failure out may be half written, so the caller should pass a temporary, as
// ParseRect does.
bool ToScale(const json& v, Vec3& out) {
    float uniform = 0;
    if (ToFloat(v, uniform)) {
        out = {uniform, uniform, uniform};
        return true;
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        return false;
    out = {1, 1, 1};
    return ToFloat(v[0], out.x) && ToFloat(v[1], out.y) && (v.size() == 2 || ToFloat(v[2], out.z));
}

// A child whose "template" names another template instead of describing its own tree.
bool IsNested(const json& object) {
    auto it = object.find("template");
    return it != object.end() && !it->is_null();
}

// "UI/Prefabs/HomeView" gives "HomeView"; a path with no slash comes back whole.
std::string LeafName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Fills nodes in place and reports against one template path. It holds that path by reference, so
// the string must outlive the parser.
class NodeParser {
  public:
    explicit NodeParser(const std::string& templatePath) : m_Template(templatePath) {}

    void Parse(const json& object, TemplateNode& node, bool isRoot, int depth) {
        // The root never counts as nested, so a "template" member there falls through to the last
        // branch and its warning.
        const bool nested = !isRoot && IsNested(object);
        for (const auto& [key, value] : object.items()) {
            // Null counts as absent, so the member keeps its default without a message.
            if (value.is_null())
                continue;
            if (key == "name") {
                if (value.is_string())
                    node.name = value.get<std::string>();
                else
                    Error(node, key, Expected("a string", value));
            } else if (key == "active") {
                if (value.is_boolean())
                    node.active = value.get<bool>();
                else
                    Error(node, key, Expected("true or false", value));
            } else if (key == "layer") {
                ParseLayer(value, node);
            } else if (IsRectKey(key)) {
                ParseRect(key, value, node);
            } else if (key == "template" && nested) {
                if (value.is_string() && !value.get_ref<const std::string&>().empty())
                    node.nested = value.get<std::string>();
                else
                    Error(node, key, Expected("a template path", value));
            } else if (nested && (key == "components" || key == "children")) {
                // This branch stands before the plain "components" and "children" ones, which
                // would otherwise give a nested child a tree of its own beside the template it
                // names.
                Warn(node, key,
                     "a nested template takes only name, active, layer and rect overrides; ignored");
            } else if (key == "components") {
                ParseComponents(value, node);
            } else if (key == "children") {
                ParseChildren(value, node, depth);
            } else {
                Warn(node, key, "not a node field; ignored");
            }
        }
    }

    // The path for messages is known before the members are read, so the name comes first.
    static std::string NameForPath(const json& object, const std::string& fallback) {
        if (auto it = object.find("name"); it != object.end() && it->is_string())
            return it->get<std::string>();
        // A child that only names "UI/Prefabs/CoinBar" appears in messages as "CoinBar", while
        // node.name stays unset so that the nested root's name is not overridden.
        if (auto it = object.find("template"); it != object.end() && it->is_string())
            return LeafName(it->get<std::string>());
        return fallback;
    }

  private:
    void Error(const TemplateNode& node, std::string_view field, std::string_view problem) const {
        ReportTemplateError(m_Template, node.path, field, std::string(problem) + "; ignored");
    }
    void Warn(const TemplateNode& node, std::string_view field, std::string_view problem) const {
        ReportTemplateWarning(m_Template, node.path, field, problem);
    }

    void ParseLayer(const json& value, TemplateNode& node) {
        if (!value.is_string())
            return Error(node, "layer", Expected("a layer name", value));
        const int layer = Layer::NameToLayer(value.get_ref<const std::string&>());
        if (layer < 0)
            return Error(node, "layer", "unknown layer " + value.dump());
        node.layer = layer;
    }

    void ParseRect(const std::string& key, const json& value, TemplateNode& node) {
        TemplateRect& rect = node.rect;
        if (key == "rotation") {
            float degrees = 0;
            if (!ToFloat(value, degrees))
                return Error(node, key, Expected("a number of degrees", value));
            rect.rotation = degrees;
            return;
        }
        if (key == "scale") {
            Vec3 scale;
            if (!ToScale(value, scale))
                return Error(node, key, Expected("a number, [x, y] or [x, y, z]", value));
            rect.scale = scale;
            return;
        }
        Vec2 v;
        if (!ToVec2(value, v))
            return Error(node, key, Expected("[x, y]", value));
        if (key == "anchorMin")
            rect.anchorMin = v;
        else if (key == "anchorMax")
            rect.anchorMax = v;
        else if (key == "pivot")
            rect.pivot = v;
        else if (key == "pos")
            rect.pos = v;
        else
            rect.size = v;
    }

    void ParseComponents(const json& value, TemplateNode& node) {
        if (!value.is_array())
            return Error(node, "components", Expected("an array", value));
        for (size_t i = 0; i < value.size(); ++i) {
            const json& entry = value[i];
            const std::string field = "components[" + std::to_string(i) + "]";
            if (!entry.is_object()) {
                Error(node, field, Expected("an object", entry));
                continue;
            }
            auto type = entry.find("type");
            if (type == entry.end() || !type->is_string() || type->get_ref<const std::string&>().empty()) {
                // Reported directly rather than through Error, whose "; ignored" ending would
                // follow the text's own "component skipped".
                ReportTemplateError(m_Template, node.path, field + ".type",
                                    "a component needs a \"type\"; component skipped");
                continue;
            }
            TemplateComponent component;
            component.type = type->get<std::string>();
            // The position in the file, counted over skipped entries too: if components[0] has no
            // type, the next one still gets index 1.
            component.index = i;
            // A bad "enabled" is logged but does not cost the component, which stays enabled.
            if (auto enabled = entry.find("enabled"); enabled != entry.end() && !enabled->is_null()) {
                if (enabled->is_boolean())
                    component.enabled = enabled->get<bool>();
                else
                    Error(node, field + ".enabled", Expected("true or false", *enabled));
            }
            component.fields = entry;
            node.components.push_back(std::move(component));
        }
    }

    void ParseChildren(const json& value, TemplateNode& node, int depth) {
        if (!value.is_array())
            return Error(node, "children", Expected("an array", value));
        // The root is at depth 0, so a node at depth 127 is still kept but its children are
        // refused (127 + 1 >= 128), giving at most 128 levels.
        if (depth + 1 >= kMaxDepth)
            return Error(node, "children", "the tree is nested too deeply");
        for (size_t i = 0; i < value.size(); ++i) {
            const json& entry = value[i];
            if (!entry.is_object()) {
                Error(node, "children[" + std::to_string(i) + "]", Expected("an object", entry));
                continue;
            }
            TemplateNode child;
            // The path is fixed before Parse runs, since the child's own messages and its
            // children's paths build on it: an unnamed child of "HomeView" becomes
            // "HomeView/Node".
            child.path = node.path + "/" + NameForPath(entry, "Node");
            Parse(entry, child, false, depth + 1);
            // A "template" that is empty or not a string leaves nested empty; keeping the child
            // would put a bare node where an instance was meant.
            if (IsNested(entry) && child.nested.empty())
                continue;  // its fault is logged
            node.children.push_back(std::move(child));
        }
    }

    const std::string& m_Template;
};

}  // namespace

std::shared_ptr<Template> TemplateReader::Read(const std::string& path, std::string_view text,
                                               std::shared_ptr<const ComponentRegistry> registry) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        Log::Error("Template '" + path + "' is not valid JSON: " + e.what());
        return nullptr;
    }
    if (!document.is_object()) {
        Log::Error("Template '" + path + "' is not a JSON object");
        return nullptr;
    }
    TemplateNode root;
    root.path = NodeParser::NameForPath(document, LeafName(path));
    NodeParser(path).Parse(document, root, true, 0);
    // Done after parsing, so a name of the wrong type is logged first and then replaced by the
    // file's name too.
    if (!root.name)
        root.name = LeafName(path);
    return std::make_shared<Template>(path, std::move(root), std::move(registry));
}

}  // namespace engine
