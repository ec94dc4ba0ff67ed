#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Routes the frame's input to the UI. Each frame it reads engine::Input's events in order and sends
// press, release, click, drag and wheel events to the top-most raycast target under the pointer
// (overlay canvases first, then what the cameras draw, top-most first), bubbling up to the nearest
// handler (see EventHandlers.h). A target under a canvas group that is not interactable swallows the
// event; groups that do not block raycasts let it through to what lies below. One pointer at a time:
// a second press while one is held is ignored. Keys and text go to the selected node.
//
// One per engine, on a root of the survive-scene-loads scene: Ensure() makes it on first use, and
// the interactive widgets call it when they are enabled.
class EventSystem : public Component {
  public:
    // The engine's event system, or null while there is none.
    static EventSystem* Current();
    static EventSystem& Ensure();

    // How far (screen units) the pointer must travel from the press before a drag begins.
    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float threshold) { m_DragThreshold = threshold > 0 ? threshold : 0; }

    // Raycast targets under a screen point, top-most first (interactable or not).
    std::vector<RaycastHit> RaycastAll(Vec2 screenPoint) const;
    // The node of the top-most raycast target under a screen point, or null.
    Node* ObjectUnderPoint(Vec2 screenPoint) const;
    // The node that would handle `Handler` events at a screen point: the nearest handler above the
    // top-most target, null if nothing handles them there or an uninteractable group is in the way.
    template <class Handler>
    Node* HandlerUnderPoint(Vec2 screenPoint) const {
        Node* target = InteractableTargetAt(screenPoint);
        Handler* handler = target ? FindHandler<Handler>(*target) : nullptr;
        return handler ? &dynamic_cast<Component*>(handler)->GetNode() : nullptr;
    }
    // True when the pointer is over a raycast target (so a press there belongs to the UI).
    bool IsPointerOverUi() const;

    // The selected node (an input field being typed into, say), or null.
    Node* Selected() const { return m_Selected.Get(); }
    // Deselects the current node (OnDeselect) and selects `node` (OnSelect on its ISelectHandler).
    void SetSelected(Node* node);

    bool IsPointerPressed() const { return m_Pressed; }
    bool IsDragging() const { return m_Pressed && m_Pointer.dragging; }
    const PointerEventData& Pointer() const { return m_Pointer; }

    // The first active and enabled component of the node that implements Handler.
    template <class Handler>
    static Handler* HandlerOn(const Node& node) {
        if (!node.ActiveInHierarchy())
            return nullptr;
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            Component* c = node.ComponentAt(i);
            if (!c->Enabled())
                continue;
            if (auto* handler = dynamic_cast<Handler*>(c))
                return handler;
        }
        return nullptr;
    }
    // The handler on the node or its nearest ancestor that has one.
    template <class Handler>
    static Handler* FindHandler(const Node& node) {
        for (const Node* n = &node; n; n = n->Parent())
            if (Handler* handler = HandlerOn<Handler>(*n))
                return handler;
        return nullptr;
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Dispatch(const InputEvent& event);
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void Scroll(Vec2 position, float amount);
    void KeyOrText(const InputEvent& event);
    // The top-most target if it is interactable; null when nothing is hit or the hit is blocked.
    Node* InteractableTargetAt(Vec2 screenPoint) const;
    void CancelPress();

    float m_DragThreshold = 10;
    PointerEventData m_Pointer;
    bool m_Pressed = false;
    bool m_EligibleForClick = false;
    Handle<Node> m_Selected;
};

}  // namespace engine
