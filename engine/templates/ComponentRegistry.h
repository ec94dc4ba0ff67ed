#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

class FieldReader;

// The component types a template may name, by type name. Each type registers how it is made and a
// small explicit binder that reads its fields:
//
//     registry.Register<MyView>("MyView", [](MyView& c, FieldReader& f) {
//         f.Read("speed", c.speed);
//         f.Reference("btnOk", c.btnOk);
//     });
//
// Registering a name again replaces the earlier entry.
class ComponentRegistry {
  public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<Component&(Node&)> add;
        std::function<void(Component&, FieldReader&)> bind;
        std::function<Component*(const Node&)> find;  // the first component of this type on a node
    };

    template <std::derived_from<Component> T>
    requires std::default_initializable<T>
    void Register(std::string name, std::function<void(T&, FieldReader&)> binder = {}) {
        Entry entry;
        entry.name = name;
        entry.type = typeid(T);
        entry.add = [](Node& node) -> Component& { return node.AddComponent<T>(); };
        entry.bind = [binder = std::move(binder)](Component& c, FieldReader& f) {
            if (binder)
                binder(static_cast<T&>(c), f);
        };
        entry.find = [](const Node& node) -> Component* { return node.GetComponent<T>(); };
        Add(std::move(entry));
    }

    const Entry* Find(std::string_view name) const;
    // The registered name of a component type; empty if it is not registered.
    std::string NameOf(std::type_index type) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

  private:
    void Add(Entry entry);

    std::map<std::string, Entry, std::less<>> m_Entries;
    std::map<std::type_index, std::string> m_Names;
};

}  // namespace engine
