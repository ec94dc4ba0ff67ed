#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace zentrapix {

// A class whose objects the component singletons create names them: `static constexpr
// std::string_view TypeName() { return "GlobalGameManager"; }`.
template <class T>
concept NamedSingleton = requires {
    { T::TypeName() } -> std::convertible_to<std::string_view>;
};

namespace singleton_detail {

// While the engine tears its app-lifetime objects down nothing new may be made there.
inline bool ShuttingDown(engine::Engine& engine) {
    return engine.Scenes().PersistentScene().Root().IsDestroying();
}

// Active now, or about to wake because its scene is being activated parent by parent.
inline bool WillBeActive(const engine::Node& node) {
    if (node.IsDestroying() || !node.GetScene() || !node.GetScene()->IsLoaded())
        return false;
    for (const engine::Node* n = &node; n; n = n->Parent())
        if (!n->ActiveSelf())
            return false;
    return true;
}

// The first component of type T in the scene that is or is about to be active and that `accept`s.
template <class T, class Accept>
T* FindInScene(engine::Scene& scene, Accept accept) {
    for (T* candidate : scene.Root().GetComponentsInChildren<T>(true))
        if (WillBeActive(candidate->GetNode()) && accept(*candidate))
            return candidate;
    return nullptr;
}

// A new object under the survive-scene-loads root, named `name`, holding a new T. The component is
// registered before it wakes, so Awake, onAwake and anything they call see it as the instance.
template <class T>
T& CreatePersistent(engine::Engine& engine, std::string name, engine::Handle<T>& registered) {
    engine::Node& node = engine.Scenes().PersistentScene().CreateNode(std::move(name));
    node.SetActive(false);
    T& component = node.AddComponent<T>();
    registered = &component;
    node.SetActive(true);
    return component;
}

}  // namespace singleton_detail

}  // namespace zentrapix
