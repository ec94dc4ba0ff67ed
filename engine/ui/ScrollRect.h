#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Signal.h"

namespace engine {

class ComponentRegistry;

// A scroll view: the content node (a child of the viewport) moves inside the viewport when dragged
// or scrolled with the wheel, horizontally and/or vertically. Clipping is the viewport's own
// RectMask2D (or Mask). After a drag the content glides on and slows down (inertia); past its
// bounds it springs back (elastic), stops hard (clamped) or goes anywhere (unrestricted).
//
// Positions are the content's anchored position; the normalized position is 0 at the left or
// bottom end of the content and 1 at the right or top end. Time is real time, so scrolling works
// while the game is paused.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Node* Content() const { return m_Content.Get(); }
    void SetContent(Node* content) { m_Content = content; }
    // The clipping rectangle the content scrolls in; the scroll view's own node unless set.
    Node* Viewport() const;
    void SetViewport(Node* viewport) { m_Viewport = viewport; }

    bool Horizontal() const { return m_Horizontal; }
    bool Vertical() const { return m_Vertical; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    void SetVertical(bool on) { m_Vertical = on; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    // Seconds the elastic spring takes, roughly, to bring the content back.
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds > 0 ? seconds : 0; }
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool on) { m_Inertia = on; }
    // The share of the velocity kept after one second of gliding (0..1).
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate);
    // Canvas units the content moves per wheel notch.
    float ScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float units) { m_ScrollSensitivity = units; }

    // Units per second of the content while it glides (or is dragged).
    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

    // The normalized position, whenever the content moved.
    Signal<Vec2>& OnValueChanged() { return m_OnValueChanged; }

    void OnInitializePotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    friend void RegisterUiTemplateReaders(ComponentRegistry& registry);

    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
    };
    // Viewport and content rectangles in the viewport's space; content smaller than the viewport
    // counts as the viewport's size, placed by its pivot.
    bool ComputeBounds(Bounds& view, Bounds& content) const;
    // How far the content, moved by delta, would have to move back to be inside its bounds.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    void SetNormalizedAlong(int axis, float value);
    // The pointer in the content's parent space.
    bool PointerInContentParent(Vec2 screenPoint, Vec2& local) const;
    void NotifyIfMoved();

    Handle<Node> m_Content;
    Handle<Node> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 60;

    Vec2 m_Velocity;
    bool m_Dragging = false;
    bool m_Scrolling = false;
    Vec2 m_PointerStart;
    Vec2 m_ContentStart;
    Vec2 m_PreviousPosition;
    Vec2 m_NotifiedPosition;  // the content's position when onValueChanged last ran
    bool m_Tracking = false;
    Signal<Vec2> m_OnValueChanged;
};

}  // namespace engine
