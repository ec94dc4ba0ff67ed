#pragma once

#include <memory>

namespace engine {

// Base of everything a Handle can point at (nodes and components). The anchor is shared with
// handles as a weak pointer, so "the object is gone" is a single expiry check.
class Object {
  public:
    Object() : m_Anchor(std::make_shared<Anchor>(Anchor{this})) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    struct Anchor {
        Object* object;
    };
    std::weak_ptr<Anchor> WeakAnchor() const { return m_Anchor; }

  private:
    std::shared_ptr<Anchor> m_Anchor;
};

}  // namespace engine
