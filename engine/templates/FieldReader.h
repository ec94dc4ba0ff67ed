#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Vector.h"

namespace engine {

class ComponentRegistry;
class TemplateBuilder;

// One name of an enum as templates spell it. A binder passes a table of them:
//     static constexpr EnumName<FillMode> kFillModes[] = {{"Horizontal", FillMode::Horizontal}, ...};
//     f.Read("fillMethod", c.fillMethod, kFillModes);
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// The component instance whose fields a reader fills, and where its entry sits.
struct ComponentSite {
    std::string templatePath;
    std::string nodePath;
    std::string typeName;
    Handle<Component> owner;
    Node* root = nullptr;  // the root of the template the fields were written in
    const ComponentRegistry* registry = nullptr;
};

// Reads the fields of one component entry of a template. Every Read leaves the field untouched when
// the member is absent or null, and also when it has the wrong type, which it logs with the
// template, node and field. Reads return true when they set the field.
//
// References are paths inside the template, relative to its root ("Panel/BtnOk", "" for the root,
// "Panel/BtnOk:Button" to name the component type). They are resolved once the whole tree is built,
// so the Handle (or vector of them) must be a member of the component, not a local.
class FieldReader {
  public:
    // Binds a resolved reference: returns the bound node or component, or null if the target has
    // nothing of the field's type.
    using ReferenceBinder = std::function<Object*(Node& node, Component* named)>;

    FieldReader(TemplateBuilder& builder, const ComponentSite& site, const nlohmann::json& fields,
                std::string prefix = {});
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    bool Has(std::string_view key) const;

    bool Read(std::string_view key, bool& out);
    bool Read(std::string_view key, int& out);
    bool Read(std::string_view key, float& out);
    bool Read(std::string_view key, double& out);
    bool Read(std::string_view key, std::string& out);
    bool Read(std::string_view key, Vec2& out);   // [x, y]
    bool Read(std::string_view key, Vec3& out);   // [x, y] or [x, y, z]
    bool Read(std::string_view key, Color& out);  // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1

    // An array of any of the types above; on a bad element the whole field is left as it was.
    template <class T>
    bool Read(std::string_view key, std::vector<T>& out) {
        std::vector<T> values;
        const bool ok = ReadArray(key, [&values](const nlohmann::json& v, std::string& why) {
            T value{};
            if (!Convert(v, value, why))
                return false;
            values.push_back(std::move(value));
            return true;
        });
        if (ok)
            out = std::move(values);
        return ok;
    }

    // An enum by name, from the binder's table.
    template <class E>
    bool Read(std::string_view key, E& out, std::type_identity_t<std::span<const EnumName<E>>> names) {
        const nlohmann::json* v = Take(key);
        if (!v)
            return false;
        std::string why;
        if (!ConvertEnum(*v, out, names, why)) {
            ReportError(key, why);
            return false;
        }
        return true;
    }
    template <class E>
    bool Read(std::string_view key, std::vector<E>& out,
              std::type_identity_t<std::span<const EnumName<E>>> names) {
        std::vector<E> values;
        const bool ok = ReadArray(key, [&values, names](const nlohmann::json& v, std::string& why) {
            E value{};
            if (!ConvertEnum(v, value, names, why))
                return false;
            values.push_back(value);
            return true;
        });
        if (ok)
            out = std::move(values);
        return ok;
    }

    // A node (Handle<Node>) or a component (Handle<SomeComponent>) inside the template.
    template <class T>
    void Reference(std::string_view key, Handle<T>& out) {
        static_assert(std::is_same_v<T, Node> || std::is_base_of_v<Component, T>,
                      "a reference is a node or a component");
        const nlohmann::json* v = Take(key);
        if (!v)
            return;
        AddReference(FieldName(key), *v, typeid(T),
                     [&out](Node& node, Component* named) { return BindHandle(out, node, named); });
    }
    // An array of paths; unresolved entries stay null, so indices keep their meaning.
    template <class T>
    void References(std::string_view key, std::vector<Handle<T>>& out) {
        static_assert(std::is_same_v<T, Node> || std::is_base_of_v<Component, T>,
                      "a reference is a node or a component");
        const nlohmann::json* v = Take(key);
        if (!v)
            return;
        if (!v->is_array()) {
            ReportError(key, "expected an array of paths");
            return;
        }
        out.assign(v->size(), Handle<T>{});
        for (size_t i = 0; i < v->size(); ++i) {
            AddReference(FieldName(key) + "[" + std::to_string(i) + "]", (*v)[i], typeid(T),
                         [&out, i](Node& node, Component* named) -> Object* {
                             return i < out.size() ? BindHandle(out[i], node, named) : nullptr;
                         });
        }
    }

    // A nested object of fields, read by `read` with a reader of its own.
    bool ReadObject(std::string_view key, const std::function<void(FieldReader&)>& read);
    // An array of objects into `out`, one element each. `out` is sized before any element is read, so
    // references inside the elements stay valid; do not resize it afterwards in the binder.
    template <class T>
    bool ReadObjects(std::string_view key, std::vector<T>& out,
                     const std::type_identity_t<std::function<void(FieldReader&, T&)>>& read) {
        const nlohmann::json* v = Take(key);
        if (!v)
            return false;
        if (!IsArrayOfObjects(key, *v))
            return false;
        out.clear();
        out.resize(v->size());
        for (size_t i = 0; i < out.size(); ++i) {
            FieldReader element(m_Builder, m_Site, (*v)[i], FieldName(key) + "[" + std::to_string(i) + "].");
            read(element, out[i]);
            element.WarnUnread();
        }
        return true;
    }

    // Logs a fault of a field in the same form as the reader's own (for binders that check values).
    void ReportError(std::string_view key, std::string_view problem) const;
    // Warns once per member that no read asked for, which is usually a misspelt field name.
    void WarnUnread(std::initializer_list<std::string_view> reserved = {}) const;

  private:
    using ElementReader = std::function<bool(const nlohmann::json&, std::string& why)>;

    const nlohmann::json* Take(std::string_view key);
    bool ReadValue(std::string_view key, const ElementReader& convert);
    bool ReadArray(std::string_view key, const ElementReader& element);
    bool IsArrayOfObjects(std::string_view key, const nlohmann::json& v) const;
    std::string FieldName(std::string_view key) const { return m_Prefix + std::string(key); }
    void AddReference(std::string field, const nlohmann::json& value, std::type_index wanted,
                      ReferenceBinder bind);

    static bool Convert(const nlohmann::json& v, bool& out, std::string& why);
    static bool Convert(const nlohmann::json& v, int& out, std::string& why);
    static bool Convert(const nlohmann::json& v, float& out, std::string& why);
    static bool Convert(const nlohmann::json& v, double& out, std::string& why);
    static bool Convert(const nlohmann::json& v, std::string& out, std::string& why);
    static bool Convert(const nlohmann::json& v, Vec2& out, std::string& why);
    static bool Convert(const nlohmann::json& v, Vec3& out, std::string& why);
    static bool Convert(const nlohmann::json& v, Color& out, std::string& why);

    template <class E>
    static bool ConvertEnum(const nlohmann::json& v, E& out, std::span<const EnumName<E>> names,
                            std::string& why) {
        std::string name;
        if (Convert(v, name, why)) {
            for (const auto& entry : names)
                if (entry.name == name) {
                    out = entry.value;
                    return true;
                }
            why = "unknown value '" + name + "'";
        }
        why += " (expected one of";
        for (const auto& entry : names)
            why.append(" ").append(entry.name);
        why += ")";
        return false;
    }

    template <class T>
    static Object* BindHandle(Handle<T>& out, Node& node, Component* named) {
        if constexpr (std::is_same_v<T, Node>) {
            out = &node;
            return &node;
        } else {
            T* component = named ? dynamic_cast<T*>(named) : node.GetComponent<T>();
            if (!component)
                return nullptr;
            out = component;
            return component;
        }
    }

    TemplateBuilder& m_Builder;
    const ComponentSite& m_Site;
    const nlohmann::json& m_Fields;
    std::string m_Prefix;  // "slots[2]." inside an array of objects
    std::set<std::string, std::less<>> m_Read;
};

}  // namespace engine
