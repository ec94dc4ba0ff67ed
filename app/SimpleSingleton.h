#pragma once

#include <memory>
#include <stdexcept>

namespace zentrapix {

// A plain app-lifetime object made when the class is first used. A T whose constructor is private
// befriends SimpleSingleton<T>. Main thread only.
template <class T>
class SimpleSingleton {
  public:
    static T& GetSingleton() {
        if (!s_Instance) {
            if (s_Creating)
                throw std::logic_error("a singleton was used from its own constructor");
            s_Creating = true;
            struct ClearFlag {
                ~ClearFlag() { s_Creating = false; }
            } clear;
            s_Instance.reset(new T());  // new, not make_unique: T may make only SimpleSingleton<T> a friend
        }
        return *s_Instance;
    }

    // Drops the instance; the next use makes a new one. Each test starts from a fresh object.
    static void Reset() { s_Instance.reset(); }

  protected:
    SimpleSingleton() = default;

  private:
    static inline std::unique_ptr<T> s_Instance;
    static inline bool s_Creating = false;
};

}  // namespace zentrapix
