/*
 * Pairs a raw pointer with a weak reference to the object's anchor; Get() checks the anchor on
 * each access, so an expired handle yields null instead of a stale address.
 */
#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to a node or component: it turns null once the object is destroyed.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_Ptr(object) {
        if (object)
            m_Anchor = static_cast<const Object*>(object)->WeakAnchor();
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return m_Anchor.expired() ? nullptr : m_Ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Compares what Get() returns, so two handles whose objects are gone are equal to each other
    // and to an empty handle.
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    std::weak_ptr<Object::Anchor> m_Anchor;
    T* m_Ptr = nullptr;
};

}  // namespace engine
