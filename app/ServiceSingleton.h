#pragma once

#include <mutex>
#include <string>

#include "app/SingletonSupport.h"
#include "engine/app/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace zentrapix {

// An app-lifetime service: a component on an object that survives scene loads.
//
// The first access finds an instance in the loaded scenes or, if there is none, creates an object
// named after the class (T::TypeName()) under the survive-scene-loads root. Once the app has begun
// quitting, an access that finds no live instance returns null and creates nothing. A second
// instance destroys its object as it wakes. The instance is forgotten when its object is destroyed,
// so every engine run starts without one.
//
//   class GlobalGameManager : public ServiceSingleton<GlobalGameManager> {
//     public:
//       static constexpr std::string_view TypeName() { return "GlobalGameManager"; }
//   };
template <class T>
class ServiceSingleton : public engine::Component {
  public:
    // Checked here, where T is complete.
    ServiceSingleton() {
        static_assert(NamedSingleton<T>, "a ServiceSingleton names its object: give T a static TypeName()");
    }

    static T* Instance() {
        engine::Engine* engine = engine::Engine::TryInstance();
        if (!engine)
            return nullptr;
        std::lock_guard lock(s_Lock);
        if (T* live = s_Instance.Get())
            return live;
        if (isQuit())
            return nullptr;
        if (T* found = Find(*engine)) {
            s_Instance = found;
            return found;
        }
        return &singleton_detail::CreatePersistent<T>(*engine, std::string(T::TypeName()), s_Instance);
    }
    static T* GetSingleton() { return Instance(); }
    static T* GetInstance() { return Instance(); }

    // The live instance, if any, without finding or creating one.
    static T* Existing() { return s_Instance.Get(); }

    // True once the quit notification went out (or while the engine shuts down, or without one).
    static bool isQuit() {
        engine::Engine* engine = engine::Engine::TryInstance();
        return !engine || engine->QuitNotified() || singleton_detail::ShuttingDown(*engine);
    }

    // Set-up that must wait for other services; the launch sequence calls it where its order needs.
    virtual void Initialize() {}

  protected:
    // Runs once when the instance wakes (not for a duplicate).
    virtual void onAwake() {}

    void Awake() final {
        // Recursive: onAwake may use the accessor of its own class.
        std::lock_guard lock(s_Lock);
        T* self = static_cast<T*>(this);
        if (T* current = s_Instance.Get(); current && current != self) {
            m_Duplicate = true;
            engine::Log::Warning("A second " + std::string(T::TypeName()) + " on '" + GetNode().Path() +
                                 "' destroys its object: the service already exists");
            engine::Destroy(GetNode());
            return;
        }
        s_Instance = self;
        KeepAcrossSceneLoads();
        onAwake();
    }

  private:
    static T* Find(engine::Engine& engine) {
        auto usable = [](const T& candidate) { return !candidate.m_Duplicate; };
        if (T* inScene = singleton_detail::FindInScene<T>(engine.Scenes().ActiveScene(), usable))
            return inScene;
        return singleton_detail::FindInScene<T>(engine.Scenes().PersistentScene(), usable);
    }

    // A service placed in a scene moves under the survive-scene-loads root. Not at once: it may be
    // waking while its scene walks its root objects, and moving one then would skip its neighbour.
    // At the end of the frame nothing is walking the tree, and no scene switch has happened yet.
    void KeepAcrossSceneLoads() {
        engine::Engine& engine = engine::Engine::Instance();
        engine::Node* top = &GetNode();
        while (top->Parent())
            top = top->Parent();
        if (top->GetScene() == &engine.Scenes().PersistentScene())
            return;
        engine.StartRoutine(MoveToPersistentRoot(engine::Handle<engine::Node>(GetNode())));
    }
    static engine::Routine MoveToPersistentRoot(engine::Handle<engine::Node> node) {
        co_await engine::EndOfFrame{};
        if (node && !node->IsDestroying())
            engine::Engine::Instance().Scenes().DontDestroyOnLoad(*node);
    }

    bool m_Duplicate = false;

    static inline engine::Handle<T> s_Instance;
    static inline std::recursive_mutex s_Lock;
};

}  // namespace zentrapix
