#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class Component;

// Settings that a scene template holds on a component, read without loading the scene: the first
// node of the template (nested templates aside) that carries a `type` component is built on its
// own, detached, so its fields are read exactly as a scene load reads them, and nothing in it
// wakes. `use` sees the built component; false when the template or the component is missing
// (logged).
bool ReadDetachedComponent(const std::string& templatePath, std::type_index type,
                           const std::function<void(Component&)>& use);

template <class T>
bool ReadDetachedComponent(const std::string& templatePath, const std::function<void(T&)>& use) {
    return ReadDetachedComponent(templatePath, typeid(T), [&use](Component& c) { use(static_cast<T&>(c)); });
}

}  // namespace engine
