#pragma once

#include "app/SingletonSupport.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace zentrapix {

// A component placed in a scene (the play controller in "Main"). Access never creates it: the first
// access finds it in the current scene, and it is forgotten when its object goes with the scene.
// After the quit notification an access that has no live instance finds nothing.
template <class T>
class SceneSingleton : public engine::Component {
  public:
    static T* Instance() {
        engine::Engine* engine = engine::Engine::TryInstance();
        if (!engine)
            return nullptr;
        if (T* live = s_Instance.Get())
            return live;
        if (engine->QuitNotified())
            return nullptr;
        s_Instance =
            singleton_detail::FindInScene<T>(engine->Scenes().ActiveScene(), [](const T&) { return true; });
        return s_Instance.Get();
    }
    static T* GetSingleton() { return Instance(); }

  private:
    static inline engine::Handle<T> s_Instance;
};

}  // namespace zentrapix
