#pragma once

#include <string>

#include "app/SingletonSupport.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace zentrapix {

// An app-lifetime component made on first access: an object named after the class (T::TypeName())
// under the survive-scene-loads root. It is forgotten when its object is destroyed, so every engine
// run makes its own. Null without an engine and while the engine shuts down.
template <class T>
class ObjectSingleton : public engine::Component {
  public:
    static T* Instance() {
        engine::Engine* engine = engine::Engine::TryInstance();
        if (!engine)
            return nullptr;
        if (T* live = s_Instance.Get())
            return live;
        if (singleton_detail::ShuttingDown(*engine))
            return nullptr;
        static_assert(NamedSingleton<T>, "an ObjectSingleton names its object: give T a static TypeName()");
        return &singleton_detail::CreatePersistent<T>(*engine, std::string(T::TypeName()), s_Instance);
    }
    static T* GetSingleton() { return Instance(); }

  private:
    static inline engine::Handle<T> s_Instance;
};

}  // namespace zentrapix
