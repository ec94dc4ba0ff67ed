#pragma once

#include <memory>
#include <stdexcept>

namespace zentrapix {

// A plain app-lifetime object, made by Create() or by the first access. T may derive from
// Singleton<T> (EventManager::Instance()) or be used through it as it is (Singleton<UIManager>).
// A T whose constructor is private befriends Singleton<T>. Main thread only.
template <class T>
class Singleton {
  public:
    // Makes the instance if there is none yet; either way returns it.
    static T& Create() {
        if (!s_Instance) {
            if (s_Creating)
                throw std::logic_error("a singleton was used from its own constructor");
            s_Creating = true;
            struct ClearFlag {
                ~ClearFlag() { s_Creating = false; }
            } clear;
            s_Instance.reset(new T());  // new, not make_unique: T may make only Singleton<T> a friend
        }
        return *s_Instance;
    }
    static T& Instance() { return Create(); }
    static T& instance() { return Create(); }
    static T& GetSingleton() { return Create(); }

    static bool Exists() { return s_Instance != nullptr; }
    // Drops the instance; the next access makes a new one. Each test starts from a fresh object.
    static void Reset() { s_Instance.reset(); }

  protected:
    Singleton() = default;

  private:
    static inline std::unique_ptr<T> s_Instance;
    static inline bool s_Creating = false;
};

}  // namespace zentrapix
