/*
 * Keeps two maps in step, from name to entry and from type to name, so that a component can be
 * looked up either way.
 */
#include "engine/templates/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::Add(Entry entry) {
    // A type registered under two names keeps the name it was given last.
    if (auto old = m_Entries.find(entry.name); old != m_Entries.end()) {
        // When a name passes to another type, the old type loses its reverse entry only if that
        // still points to this name.
        auto named = m_Names.find(old->second.type);
        if (named != m_Names.end() && named->second == entry.name)
            m_Names.erase(named);
    }
    m_Names[entry.type] = entry.name;
    std::string name = entry.name;
    m_Entries.insert_or_assign(std::move(name), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    auto it = m_Entries.find(name);
    return it == m_Entries.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    auto it = m_Names.find(type);
    return it == m_Names.end() ? std::string{} : it->second;
}

}  // namespace engine
