#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace zentrapix {

// Press feedback. Zoom: while the node is held down it shrinks to 0.8 of its size over 0.2 seconds;
// released, it is back to its size at once.
//
// It follows the press the event system gives its node, whichever handler on the node took it:
// a button beside it keeps working, and on a node without one the effect takes the press itself.
class UIEffect : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
  public:
    enum class Type { None = 0, Zoom = 1 };
    static constexpr float kPressedScale = 0.8f;
    static constexpr float kPressTime = 0.2f;

    Type type = Type::None;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

  protected:
    void Start() override;
    void LateUpdate() override { Follow(); }
    void OnDisable() override;

  private:
    // Starts or ends the effect when the node's press state changed.
    void Follow();
    void Press();
    void Release();
    // The event reaches only the first handler of a node; the others on it get it from here.
    template <class Handler>
    void ForwardToOthers(const engine::PointerEventData& event,
                         void (Handler::*call)(const engine::PointerEventData&));

    engine::Vec3 m_StartScale = engine::Vec3::One();
    bool m_Started = false;
    bool m_Pressed = false;
};

}  // namespace zentrapix
